#include "LogCapture.h"
#include "ScopedEnvironment.h"

#include "program/ServiceAddress.h"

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
