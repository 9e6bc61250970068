/*
 * Shows a settings row against a simulated phone relay and a settings file in a temporary folder,
 * and reads its labels by object name. Changes to the relay reach the row through a changed()
 * signal that the tests emit themselves, while a value written straight to the settings is picked
 * up by calling refresh().
 */
#include "platform/Settings.h"
#include "platform/sim/SimServices.h"
#include "watcherviews/PhoneCallsRow.h"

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
    Settings settings {home.filePath(QStringLiteral("settings.ini"))};
    SimPhoneRelay relay;

    // Searches all descendants by object name and gives null when none matches.
    static QLabel *label(PhoneCallsRow &row, const char *name) { return row.findChild<QLabel *>(QString::fromLatin1(name)); }
};

} // namespace

TEST_F(PhoneCallsRowTest, WithoutARelayItSaysWhyAndWhatToInstallEvenWhenOff)
{
    PhoneCallsRow row(false, &settings, &relay);
    row.show();
    EXPECT_FALSE(row.expanded());
    EXPECT_TRUE(label(row, "stateLine")->isHidden());
    ASSERT_TRUE(label(row, "missingRelay")->isVisible());
    EXPECT_TRUE(label(row, "missingRelay")->text().startsWith(QStringLiteral("KDE Connect isn't running")));

    relay.setSilentRelayRunning(true);
    Q_EMIT relay.changed();
    EXPECT_TRUE(label(row, "missingRelay")->text().startsWith(QStringLiteral("GSConnect runs, but it tells other programs nothing")));

    relay.setRunning(true);
    Q_EMIT relay.changed();
    EXPECT_FALSE(label(row, "missingRelay")->isVisible());
}

TEST_F(PhoneCallsRowTest, StateLineFollowsTheRelayAndTheNewestCall)
{
    // Set before the row is built, so no changed() is needed here.
    relay.setRunning(true);
    PhoneCallsRow row(true, &settings, &relay);
    row.show();
    QTest::mouseClick(row.findChild<QToolButton *>(QStringLiteral("moreAboutPhoneCalls")), Qt::LeftButton);
    EXPECT_TRUE(row.expanded());
    EXPECT_TRUE(label(row, "stateLine")->text().startsWith(QStringLiteral("KDE Connect runs, but no phone is paired")));

    relay.setDevices({PhoneDevice {QStringLiteral("a1b2"), QStringLiteral("Pixel"), true}});
    Q_EMIT relay.changed();
    EXPECT_EQ(label(row, "stateLine")->text(), QStringLiteral("No calls have reached this computer since you turned this on."));

    // Stored as seconds since the epoch, here 1775035800; a double holds whole numbers of this
    // size exactly.
    settings.setValue(QStringLiteral("newestPhoneCall"), double(QDateTime(QDate(2026, 4, 1), QTime(9, 30), Qt::UTC).toSecsSinceEpoch()));
    row.refresh();
    EXPECT_TRUE(label(row, "stateLine")->text().startsWith(QStringLiteral("Latest call that reached this computer: ")));
    // The year is the same in every time zone, so this holds wherever the test runs.
    EXPECT_TRUE(label(row, "stateLine")->text().contains(QStringLiteral("2026")));
    const QString folder = qEnvironmentVariable("WORKLARK_PICTURES", QDir::tempPath());
    row.setFixedWidth(420);
    // Wrapped text makes the height depend on the width, so it is asked for at 420 pixels before
    // the picture is taken.
    row.resize(420, row.hasHeightForWidth() ? row.heightForWidth(420) : row.sizeHint().height());
    EXPECT_TRUE(row.grab().save(folder + QStringLiteral("/phone-calls-row.png")));
}
