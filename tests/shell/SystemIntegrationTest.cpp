#include "ShellTestSupport.h"

#include "platform/linux/AutostartLoginItem.h"
#include "shell/LaunchAtLogin.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

TEST(LaunchAtLogin, TurnsTheLoginItemOnAtTheFirstOrdinaryLaunchOnly)
{
    ScopedEnvironment data("WORKLARK_DATA", std::nullopt);
    QTemporaryDir folder;
    Settings settings(folder.path() + QStringLiteral("/settings.ini"));
    SimLoginItem item;
    LaunchAtLogin::configureLaunchAtLoginOnce(&settings, &item);
    EXPECT_TRUE(item.isEnabled());
    EXPECT_TRUE(settings.boolValue(QStringLiteral("launchAtLoginConfigured")));
    // The user switched it off; the next launch leaves that alone.
    LaunchAtLogin::setLaunchAtLogin(&item, false);
    LaunchAtLogin::configureLaunchAtLoginOnce(&settings, &item);
    EXPECT_FALSE(item.isEnabled());
}

TEST(LaunchAtLogin, SeparateDataLeavesEverythingUntouched)
{
    ScopedEnvironment data("WORKLARK_DATA", QStringLiteral("/tmp/worklark-test-data"));
    QTemporaryDir folder;
    Settings settings(folder.path() + QStringLiteral("/settings.ini"));
    SimLoginItem item;
    LaunchAtLogin::configureLaunchAtLoginOnce(&settings, &item);
    EXPECT_FALSE(item.isEnabled());
    EXPECT_FALSE(settings.contains(QStringLiteral("launchAtLoginConfigured")));
}

TEST(LaunchAtLogin, AFailedChangeIsLoggedAndTheFlagStays)
{
    class FailingLoginItem final : public LoginItem
    {
    public:
        bool isEnabled() const override { return false; }
        bool setEnabled(bool) override { return false; }
    };
    ScopedEnvironment data("WORKLARK_DATA", std::nullopt);
    QTemporaryDir folder;
    Settings settings(folder.path() + QStringLiteral("/settings.ini"));
    FailingLoginItem item;
    LogCapture log;
    LaunchAtLogin::configureLaunchAtLoginOnce(&settings, &item);
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines.first().startsWith(QStringLiteral("Worklark: launch at login change failed: ")));
    EXPECT_TRUE(settings.boolValue(QStringLiteral("launchAtLoginConfigured")));
}

TEST(LaunchAtLogin, FirstOrdinaryLaunchWritesTheAutostartEntry)
{
    ScopedEnvironment data("WORKLARK_DATA", std::nullopt);
    QTemporaryDir folder;
    Settings settings(folder.path() + QStringLiteral("/settings.ini"));
    const QString entry = folder.path() + QStringLiteral("/autostart/nl.tobrindunhaveld.worklark.desktop");
    AutostartLoginItem item(entry, QStringLiteral("/opt/Work Lark/worklark"));
    LaunchAtLogin::configureLaunchAtLoginOnce(&settings, &item);
    QFile file(entry);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[Desktop Entry]"));
    EXPECT_TRUE(text.contains("Exec="));
    EXPECT_TRUE(item.isEnabled());
    LaunchAtLogin::setLaunchAtLogin(&item, false);
    EXPECT_FALSE(item.isEnabled());
}
