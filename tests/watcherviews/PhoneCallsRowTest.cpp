#include "platform/Settings.h"
#include "watchers/views/PhoneCallsRow.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace wl;

namespace {

class PhoneCallsRowTest : public ::testing::Test
{
protected:
    QTemporaryDir home;
    QString store = PhoneHistory::historyPathIn(home.path());
    Settings settings {home.filePath(QStringLiteral("settings.ini"))};

    static QLabel *stateLabel(PhoneCallsRow &row) { return row.findChild<QLabel *>(QStringLiteral("stateLine")); }
};

} // namespace

TEST_F(PhoneCallsRowTest, OffShowsOnlyTheGeneralTexts)
{
    PhoneCallsRow row(false, &settings, store);
    EXPECT_FALSE(row.expanded());
    EXPECT_TRUE(stateLabel(row)->isHidden());
    EXPECT_TRUE(row.findChild<QWidget *>(QStringLiteral("openSettings"))->parentWidget()->isHidden());
}

TEST_F(PhoneCallsRowTest, StateLineFollowsTheHistoryAndTheNewestCall)
{
    PhoneCallsRow row(true, &settings, store);
    row.show();
    auto *disclosure = row.findChild<QToolButton *>();
    QTest::mouseClick(disclosure, Qt::LeftButton);
    EXPECT_TRUE(row.expanded());
    EXPECT_TRUE(stateLabel(row)->text().startsWith(QStringLiteral("No call history is available on Linux")));

    QDir().mkpath(QFileInfo(store).absolutePath());
    QFile file(store);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    row.refresh();
    EXPECT_EQ(stateLabel(row)->text(), QStringLiteral("No calls have reached this computer since you turned this on."));

    settings.setValue(QStringLiteral("newestPhoneCall"), double(QDateTime(QDate(2026, 4, 1), QTime(9, 30), Qt::UTC).toSecsSinceEpoch()));
    row.refresh();
    EXPECT_TRUE(stateLabel(row)->text().startsWith(QStringLiteral("Latest call that reached this computer: ")));
    EXPECT_TRUE(stateLabel(row)->text().contains(QStringLiteral("2026")));
    const QString folder = qEnvironmentVariable("WORKLARK_PICTURES", QDir::tempPath());
    row.setFixedWidth(420);
    row.resize(420, row.hasHeightForWidth() ? row.heightForWidth(420) : row.sizeHint().height());
    EXPECT_TRUE(row.grab().save(folder + QStringLiteral("/phone-calls-row.png")));
}

TEST(PhoneCallsRowText, WithoutAccessTheLineExplainsTheFolder)
{
    EXPECT_TRUE(PhoneCallsRow::stateLine(true, PhoneHistory::Access::needsFullDiskAccess, 0, QLocale::c())
                    .startsWith(QStringLiteral("The call history is there but Worklark may not read it.")));
    EXPECT_TRUE(PhoneCallsRow::stateLine(false, PhoneHistory::Access::allowed, 5, QLocale::c()).isEmpty());
}
