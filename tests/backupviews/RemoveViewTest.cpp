/*
 * Clicks and types into a real RemoveView to check how it asks before it removes anything. Parts
 * supplies the items to list, the backups folder and the callbacks, and here the callbacks just
 * record their calls. The keep-hours switch sets the row symbols and the button text, and decides
 * whether a message box must be answered before removing() turns true. The remove callback may
 * come a little later, so the tests wait for it and then compare the recorded values.
 */
#include "TestSupport.h"
#include "backupviews/RemoveView.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace wl;

namespace {

QList<Uninstaller::Item> sampleItems()
{
    // The last value marks the hours item: its row shows the tick while the hours are kept, and
    // the two rows marked false show the bin either way.
    return {{QUuid::createUuid(), QStringLiteral("Your projects, clients and hours"), {QStringLiteral("/d")}, true},
            {QUuid::createUuid(), QStringLiteral("Settings"), {QStringLiteral("/s")}, false},
            {QUuid::createUuid(), QStringLiteral("Logs"), {QStringLiteral("/l")}, false}};
}

} // namespace

TEST(RemoveView, KeepHoursSwitchChangesRowsAndButtonAndRemovingHappensOnce)
{
    // One entry is added per call, so comparing with a one-element list checks the argument and
    // the number of calls together.
    QList<bool> removals;
    int closed = 0;
    RemoveView::Parts parts;
    parts.items = sampleItems;
    parts.backupsFolder = QStringLiteral("/home/ana/Documents/Worklark Backups");
    parts.remove = [&](bool keepHours) { removals.append(keepHours); };
    parts.onClose = [&] { ++closed; };
    RemoveView view(parts);
    view.show();

    const QString trash = QStringLiteral("trash");
    const QString kept = QStringLiteral("checkmark.circle");
    const QString last = QStringLiteral("Its start at login and its keyring entries");
    EXPECT_TRUE(view.keepHours());
    // Three rows come from sampleItems; the fourth, about login and keyring entries, is added by
    // the view itself and comes last.
    EXPECT_EQ(view.rows(), (QList<QPair<QString, QString>> {{QStringLiteral("Your projects, clients and hours"), kept},
                                                            {QStringLiteral("Settings"), trash},
                                                            {QStringLiteral("Logs"), trash},
                                                            {last, trash}}));
    EXPECT_EQ(view.removeButton()->text(), QStringLiteral("Remove Worklark"));
    EXPECT_TRUE(view.grab().save(QDir(test::testHome()).filePath(QStringLiteral("remove-view.png"))));
    // Taken before the switch is clicked, to compare with the layout once the remove button
    // carries its longer text.
    const QRect cancelAt = view.cancelButton()->geometry();
    const QRect removeAt = view.removeButton()->geometry();

    // Unticking changes the text, not where the buttons are.
    QTest::mouseClick(view.keepHoursSwitch(), Qt::LeftButton, {}, QPoint(8, view.keepHoursSwitch()->height() / 2));
    ASSERT_FALSE(view.keepHours());
    EXPECT_EQ(view.rows().first().second, trash);
    EXPECT_EQ(view.removeButton()->text(), QStringLiteral("Remove Worklark and my hours"));
    EXPECT_TRUE(view.grab().save(QDir(test::testHome()).filePath(QStringLiteral("remove-view-all.png"))));
    EXPECT_EQ(view.cancelButton()->geometry(), cancelAt);
    EXPECT_EQ(view.removeButton()->geometry(), removeAt);

    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(closed, 1);

    // With the hours going too, it asks once more; Return there keeps everything.
    QTest::mouseClick(view.removeButton(), Qt::LeftButton);
    // QPointer turns null when the box is destroyed, so the variable cannot dangle after an
    // answer. It is filled again for the second question.
    QPointer<QMessageBox> question = view.hoursQuestion();
    ASSERT_TRUE(question);
    EXPECT_FALSE(view.removing());
    QTest::keyClick(question, Qt::Key_Return);
    EXPECT_FALSE(view.hoursQuestion());
    EXPECT_FALSE(view.removing());

    QTest::mouseClick(view.removeButton(), Qt::LeftButton);
    question = view.hoursQuestion();
    ASSERT_TRUE(question);
    // The button is found by its text. If none matched, nothing would be clicked and the
    // removing() check below would fail.
    for (QAbstractButton *button : question->buttons()) {
        if (button->text() == QStringLiteral("Remove My Hours")) {
            QTest::mouseClick(button, Qt::LeftButton);
        }
    }
    EXPECT_TRUE(view.removing());
    EXPECT_FALSE(view.removeButton()->isEnabled());
    // click() does nothing on a disabled button, so this second attempt must not lead to another
    // entry in removals.
    view.removeButton()->click();
    // The callback need not have run by the time removing() is true, so events are processed until
    // the first entry arrives.
    ASSERT_TRUE(test::waitUntil([&] { return !removals.isEmpty(); }));
    EXPECT_EQ(removals, QList<bool> {false});
}

// Keeping the hours needs no second question.
TEST(RemoveView, KeepingTheHoursRemovesAtOnce)
{
    QList<bool> removals;
    RemoveView::Parts parts;
    parts.items = sampleItems;
    parts.remove = [&](bool keepHours) { removals.append(keepHours); };
    RemoveView view(parts);
    view.show();
    QTest::mouseClick(view.removeButton(), Qt::LeftButton);
    EXPECT_FALSE(view.hoursQuestion());
    ASSERT_TRUE(test::waitUntil([&] { return !removals.isEmpty(); }));
    // The switch was not touched, so the value true also shows that keeping the hours is the
    // default.
    EXPECT_EQ(removals, QList<bool> {true});
}

TEST(RemoveView, NamesTheBackupsFolderThatStays)
{
    RemoveView::Parts parts;
    parts.backupsFolder = QStringLiteral("/mnt/nas/Worklark Backups");
    RemoveView view(parts);
    const QList<QLabel *> labels = view.findChildren<QLabel *>();
    // The label quotes the folder's own name, without the /mnt/nas part of the path.
    const bool named = std::any_of(labels.begin(), labels.end(), [](const QLabel *label) {
        return label->text() == QStringLiteral("Your backups in “Worklark Backups” stay where they are.");
    });
    EXPECT_TRUE(named);
    // Without items, the row about login and keyring entries is the one that remains.
    EXPECT_EQ(view.rows().size(), 1);
}
