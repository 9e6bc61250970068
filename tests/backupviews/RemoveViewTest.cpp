#include "TestSupport.h"
#include "backupviews/RemoveView.h"

#include <QCheckBox>
#include <QLabel>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace wl;

namespace {

QList<Uninstaller::Item> sampleItems()
{
    return {{QUuid::createUuid(), QStringLiteral("Your projects, clients and hours"), {QStringLiteral("/d")}, true},
            {QUuid::createUuid(), QStringLiteral("Settings"), {QStringLiteral("/s")}, false},
            {QUuid::createUuid(), QStringLiteral("Logs"), {QStringLiteral("/l")}, false}};
}

} // namespace

TEST(RemoveView, KeepHoursSwitchChangesRowsAndButtonAndRemovingHappensOnce)
{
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
    EXPECT_EQ(view.rows(), (QList<QPair<QString, QString>> {{QStringLiteral("Your projects, clients and hours"), kept},
                                                            {QStringLiteral("Settings"), trash},
                                                            {QStringLiteral("Logs"), trash},
                                                            {last, trash}}));
    EXPECT_EQ(view.removeButton()->text(), QStringLiteral("Remove Worklark"));
    EXPECT_TRUE(view.grab().save(QDir(test::testHome()).filePath(QStringLiteral("remove-view.png"))));

    view.keepHoursSwitch()->click();
    EXPECT_EQ(view.rows().first().second, trash);
    EXPECT_EQ(view.removeButton()->text(), QStringLiteral("Remove Worklark and my hours"));
    EXPECT_TRUE(view.grab().save(QDir(test::testHome()).filePath(QStringLiteral("remove-view-all.png"))));

    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(closed, 1);

    view.removeButton()->click();
    EXPECT_TRUE(view.removing());
    EXPECT_FALSE(view.removeButton()->isEnabled());
    view.removeButton()->click();
    ASSERT_TRUE(test::waitUntil([&] { return !removals.isEmpty(); }));
    EXPECT_EQ(removals, QList<bool> {false});
}

TEST(RemoveView, NamesTheBackupsFolderThatStays)
{
    RemoveView::Parts parts;
    parts.backupsFolder = QStringLiteral("/mnt/nas/Worklark Backups");
    RemoveView view(parts);
    const QList<QLabel *> labels = view.findChildren<QLabel *>();
    const bool named = std::any_of(labels.begin(), labels.end(), [](const QLabel *label) {
        return label->text() == QStringLiteral("Your backups in “Worklark Backups” stay where they are.");
    });
    EXPECT_TRUE(named);
    EXPECT_EQ(view.rows().size(), 1);
}
