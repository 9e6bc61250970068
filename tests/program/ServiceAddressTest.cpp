#include "LogCapture.h"
#include "ScopedEnvironment.h"

#include "program/ServiceAddress.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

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

TEST(ServiceAddress, AnInstalledCopyNamesItsServiceInTheServiceUrlSetting)
{
    const QUrl builtIn = ServiceAddress::defaultServiceBaseURL();
    struct Case
    {
        QString override;
        QString setting;
        QUrl chosen;
    };
    const QList<Case> cases {
        {QString(), QStringLiteral("https://hours.example.org/"), QUrl(QStringLiteral("https://hours.example.org/"))},
        {QString(), QStringLiteral("  https://hours.example.org/ "), QUrl(QStringLiteral("https://hours.example.org/"))},
        {QStringLiteral("http://127.0.0.1:4100/"), QStringLiteral("https://hours.example.org/"), QUrl(QStringLiteral("http://127.0.0.1:4100/"))},
        {QStringLiteral("http://example.org/"), QStringLiteral("https://hours.example.org/"), QUrl(QStringLiteral("https://hours.example.org/"))},
        {QString(), QStringLiteral("http://hours.example.org/"), builtIn},
        {QString(), QString(), builtIn},
    };
    for (const Case &test : cases) {
        LogCapture log;
        EXPECT_EQ(ServiceAddress::serviceBaseURLFor(test.override, test.setting), test.chosen)
            << test.override.toStdString() << " / " << test.setting.toStdString();
    }

    // This run's settings file first, then the system's for everyone.
    QTemporaryDir data;
    QTemporaryDir system;
    ScopedEnvironment separate("WORKLARK_DATA", data.path());
    ScopedEnvironment systemFolders("XDG_CONFIG_DIRS", system.path());
    ScopedEnvironment api("WORKLARK_API", std::nullopt);
    EXPECT_EQ(ServiceAddress::serviceBaseURL(), builtIn);
    ASSERT_TRUE(QDir(system.path()).mkpath(QStringLiteral("Worklark")));
    QSettings(system.filePath(QStringLiteral("Worklark/Worklark.conf")), QSettings::IniFormat)
        .setValue(QStringLiteral("serviceURL"), QStringLiteral("https://everyone.example.org/"));
    EXPECT_EQ(ServiceAddress::serviceBaseURL(), QUrl(QStringLiteral("https://everyone.example.org/")));
    QSettings(data.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("serviceURL"), QStringLiteral("https://mine.example.org/"));
    EXPECT_EQ(ServiceAddress::serviceBaseURL(), QUrl(QStringLiteral("https://mine.example.org/")));
    ScopedEnvironment local("WORKLARK_API", QStringLiteral("http://127.0.0.1:4100/"));
    EXPECT_EQ(ServiceAddress::serviceBaseURL(), QUrl(QStringLiteral("http://127.0.0.1:4100/")));
}
