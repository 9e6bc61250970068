#include "ShellTestSupport.h"

#include "platform/linux/AutostartLoginItem.h"
#include "shell/LaunchAtLogin.h"
#include "shell/MachineIdentifier.h"
#include "shell/ServiceAddress.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

TEST(ServiceAddress, OverrideCountsOnlyWhenTheKeyCannotTravelInClearText)
{
    const QUrl builtIn = ServiceAddress::defaultServiceBaseURL();
    EXPECT_EQ(builtIn.scheme(), QStringLiteral("https"));
    struct Case
    {
        QString value;
        bool accepted;
    };
    const QList<Case> cases {
        {QStringLiteral("https://staging.example.org/"), true},
        {QStringLiteral("http://127.0.0.1:8765/"), true},
        {QStringLiteral("http://127.8.9.1/"), true},
        {QStringLiteral("http://localhost:8080/"), true},
        {QStringLiteral("http://[::1]:9000/"), true},
        {QStringLiteral("http://example.org/"), false},
        {QStringLiteral("http://192.168.1.4/"), false},
        {QStringLiteral("http://localhost.example.org/"), false},
        {QStringLiteral("ftp://127.0.0.1/"), false},
        {QStringLiteral("https://user:secret@example.org/"), false},
        {QStringLiteral("not an address"), false},
        {QStringLiteral("/relative/path"), false},
        {QStringLiteral("https://"), false},
    };
    for (const Case &test : cases) {
        LogCapture log;
        const QUrl chosen = ServiceAddress::serviceBaseURLFor(test.value);
        EXPECT_EQ(chosen, test.accepted ? QUrl(test.value) : builtIn) << test.value.toStdString();
        EXPECT_EQ(log.lines.size(), test.accepted ? 0 : 1) << test.value.toStdString();
    }
    EXPECT_EQ(ServiceAddress::serviceBaseURLFor(QString()), builtIn);
}

TEST(ServiceAddress, ReadsTheEnvironmentOnEveryCallAndLogsARefusalOnce)
{
    {
        ScopedEnvironment api("WORKLARK_API", QStringLiteral("http://127.0.0.1:4100/"));
        EXPECT_EQ(ServiceAddress::serviceBaseURL(), QUrl(QStringLiteral("http://127.0.0.1:4100/")));
    }
    EXPECT_EQ(ServiceAddress::serviceBaseURL(), ServiceAddress::defaultServiceBaseURL());
    ScopedEnvironment api("WORKLARK_API", QStringLiteral("http://service.example.net/"));
    LogCapture log;
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(ServiceAddress::serviceBaseURL(), ServiceAddress::defaultServiceBaseURL());
    }
    EXPECT_EQ(log.lines.size(), 1);
}

TEST(MachineIdentifier, DigestOfThePrefixAndTheComputersIdentifier)
{
    EXPECT_EQ(MachineIdentifier::digestOf(QStringLiteral("0f4e2c6a9b1d4e8f8a7b6c5d4e3f2a1b"), QStringLiteral("host")),
              QStringLiteral("5a1e082757c7b5798a95a8f9d081ad514ff410cf07752272b1133f1bdb3fd9f0"));
    // The machine-id file ends in a line break.
    EXPECT_EQ(MachineIdentifier::digestOf(QStringLiteral("0f4e2c6a9b1d4e8f8a7b6c5d4e3f2a1b\n"), QString()),
              MachineIdentifier::digestOf(QStringLiteral("0f4e2c6a9b1d4e8f8a7b6c5d4e3f2a1b"), QString()));
    EXPECT_EQ(MachineIdentifier::digestOf(QString(), QStringLiteral("studio-laptop")),
              QStringLiteral("2a43f62308cd30e068af614dfa4a6414e67af13d8eefd42fe5f4a673066276e8"));
    EXPECT_EQ(MachineIdentifier::digestOf(QString(), QString()),
              QStringLiteral("eb4f3c2325fe8df4e68c6fa1dbe93b549fb4fff6c3d746bf50acbce2743824ed"));
    EXPECT_NE(MachineIdentifier::digestOf(QStringLiteral("a"), QString()),
              MachineIdentifier::digestOf(QStringLiteral("b"), QString()));
}

TEST(MachineIdentifier, IsWorkedOutOnceForTheRun)
{
    SimMachineIdentity identity;
    const QString first = MachineIdentifier::machineIdentifier(&identity);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(first).hasMatch());
    identity.setPlatformUUID(QStringLiteral("another"));
    EXPECT_EQ(MachineIdentifier::machineIdentifier(&identity), first);
}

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
