/*
 * Checks the shared look pieces: capsule button measures and clicks, the painted card background,
 * and the app mark. The painting tests draw into images and compare single pixels, chosen to lie
 * clearly inside or outside a shape. The last test draws several pieces in one window and saves
 * the picture to disk.
 */
#include "look/AppMark.h"
#include "look/CapsuleButton.h"
#include "look/Card.h"
#include "look/CardBackground.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace wl;

TEST(CapsuleButton, PaddingAndFontFollowTheControlSize)
{
    const QFont base;
    // The three smaller sizes share one set of measures and the two larger ones another, so
    // changing one size alone fails here.
    for (const auto size : {ControlSize::Mini, ControlSize::Small, ControlSize::Regular}) {
        EXPECT_EQ(CapsuleButton::padding(size), QMarginsF(12, 5, 12, 5));
        EXPECT_EQ(CapsuleButton::font(size, base).pixelSize(), 12);
    }
    for (const auto size : {ControlSize::Large, ControlSize::ExtraLarge}) {
        EXPECT_EQ(CapsuleButton::padding(size), QMarginsF(16, 8, 16, 8));
        EXPECT_EQ(CapsuleButton::font(size, base).pixelSize(), 13);
    }
    EXPECT_EQ(CapsuleButton::font(ControlSize::Regular, base).weight(), QFont::Medium);
    EXPECT_DOUBLE_EQ(CapsuleButton::opacity(false), 0.4);
    EXPECT_DOUBLE_EQ(CapsuleButton::plainFillOpacity(true), 0.14);
    EXPECT_DOUBLE_EQ(CapsuleButton::scale(true), 0.97);
}

TEST(CapsuleButton, ClicksAndGrowsWithItsLabel)
{
    CapsuleButton shortButton(QStringLiteral("Start"), true);
    CapsuleButton longButton(QStringLiteral("Start counting now"), true);
    EXPECT_GT(longButton.sizeHint().width(), shortButton.sizeHint().width());
    // The button gets its own preferred size first, so that the click, which lands in the middle
    // by default, hits it.
    shortButton.resize(shortButton.sizeHint());
    shortButton.show();
    int clicks = 0;
    QObject::connect(&shortButton, &QAbstractButton::clicked, [&] { ++clicks; });
    QTest::mouseClick(&shortButton, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST(CardBackground, TintIsLaidBetweenMaterialAndOutline)
{
    QImage plain(100, 60, QImage::Format_ARGB32_Premultiplied);
    QImage tinted = plain;
    // A new QImage holds undefined pixels, so both are cleared before painting; otherwise the
    // corner check would read leftovers.
    plain.fill(Qt::transparent);
    tinted.fill(Qt::transparent);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    {
        // The braces end the painter before the image is read, and a painter must be finished by
        // then.
        QPainter painter(&plain);
        paintCardBackground(painter, QRectF(0, 0, 100, 60), CardShape::rounded(22), std::nullopt, palette);
    }
    {
        QPainter painter(&tinted);
        QColor tint(Qt::blue);
        tint.setAlphaF(0.18f);
        paintCardBackground(painter, QRectF(0, 0, 100, 60), CardShape::rounded(22), tint, palette);
    }
    // Inside, the tint shows over the material; the rounded corner stays empty.
    EXPECT_GT(qBlue(tinted.pixel(50, 30)), qRed(tinted.pixel(50, 30)));
    // Over a white window the untinted material is neutral, with red equal to blue, so the extra
    // blue in the other image comes from the tint.
    EXPECT_EQ(qRed(plain.pixel(50, 30)), qBlue(plain.pixel(50, 30)));
    // The corner arc has its centre at (22, 22). This pixel is about 29 away from it, beyond the
    // radius of 22, so nothing is painted there.
    EXPECT_EQ(qAlpha(plain.pixel(1, 1)), 0);
}

TEST(AppMark, FillsOnlyWhereExactlyOneDiscLies)
{
    const QImage mark = appMarkImage(1.0);
    EXPECT_EQ(mark.size(), QSize(18, 18));
    // Where the discs overlap the mark is empty, so the two fills cancel out instead of adding up.
    EXPECT_EQ(qAlpha(mark.pixel(8, 11)), 0);        // inside both discs
    EXPECT_GT(qAlpha(mark.pixel(12, 6)), 200);      // only the first disc
    EXPECT_GT(qAlpha(mark.pixel(3, 16)), 200);      // only the second disc
    const QImage white = appMarkImage(Qt::white, 2.0);
    EXPECT_EQ(white.size(), QSize(36, 36));
    // At twice the scale (24, 12) matches (12, 6) above, inside the first disc only. The mask
    // drops the alpha and compares the colour alone.
    EXPECT_EQ(QColor(white.pixel(24, 12)).rgb() & 0xffffff, 0xffffffu);
}

TEST(LookPicture, RendersTheSharedPieces)
{
    // Not a check: leaves a picture of the pieces for a person to look at.
    QWidget window;
    window.setFixedSize(520, 140);
    auto *layout = new QHBoxLayout(&window);
    auto *card = new Card(16);
    card->setContent(new QLabel(QStringLiteral("A card")));
    layout->addWidget(card);
    auto *background = new CardBackground(CardShape::rounded(22));
    QColor tint = QColor::fromRgbF(0.36f, 0.55f, 0.90f);
    tint.setAlphaF(0.18f);
    background->setTint(tint);
    background->setMinimumSize(120, 80);
    layout->addWidget(background);
    layout->addWidget(new CapsuleButton(QStringLiteral("Start"), true));
    layout->addWidget(new CapsuleButton(QStringLiteral("Not now"), false));
    auto *mark = new QLabel;
    mark->setPixmap(QPixmap::fromImage(appMarkImage(2.0)));
    layout->addWidget(mark);
    window.show();
    // The environment variable chooses the folder, with the temporary folder as the default.
    // Saving does not create a folder, so the test fails if the chosen one does not exist.
    const QString folder = qEnvironmentVariable("WORKLARK_PICTURES", QDir::tempPath());
    EXPECT_TRUE(window.grab().save(folder + QStringLiteral("/look.png")));
}
