#include "look/SteadyLabel.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace wl;

// A page of nested layouts with a steady label deep inside, on screen.
TEST(SteadyLabel, ANewTextOfTheSameSizeRepaintsOnlyTheLabel)
{
    QWidget page;
    auto *column = new QVBoxLayout(&page);
    auto *row = new QWidget;
    auto *line = new QHBoxLayout(row);
    auto *label = new SteadyLabel(QStringLiteral("1:00:00"));
    auto *plain = new QLabel(QStringLiteral("1:00:00"));
    line->addWidget(label);
    line->addWidget(plain);
    line->addStretch(1);
    column->addWidget(row);
    column->addStretch(1);
    page.resize(400, 300);
    page.show();
    test::settleLayouts();

    test::LayoutRequests requests;
    label->setText(QStringLiteral("1:00:01"));
    test::settleLayouts();
    EXPECT_EQ(requests.count(), 0) << requests.receivers().toStdString();
    EXPECT_EQ(label->text(), QStringLiteral("1:00:01"));
    EXPECT_EQ(label->size(), label->sizeHint());

    // A plain label lays out its row and the page for the same change: what the steady one saves.
    plain->setText(QStringLiteral("1:00:01"));
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(requests.count(), 0);

    // A longer text needs room: the row makes it, and the label is as wide as the text.
    const int before = requests.count();
    label->setText(QStringLiteral("10:00:00 and more"));
    QCoreApplication::sendPostedEvents();
    EXPECT_GT(requests.count(), before);
    EXPECT_EQ(label->size(), label->sizeHint());
    EXPECT_EQ(label->width(), label->minimumWidth());

    // Never narrower than asked, and a new font gets its own size.
    label->setLeastWidth(500);
    EXPECT_EQ(label->width(), 500);
    QFont larger = label->font();
    larger.setPixelSize(40);
    label->setFont(larger);
    EXPECT_EQ(label->height(), label->sizeHint().height());
}
