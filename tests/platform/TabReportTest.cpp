#include "platform/TabReport.h"

#include <gtest/gtest.h>

using namespace wl;

namespace {

QString describe(const std::optional<TabReport> &report)
{
    return report ? report->address + QStringLiteral(" | ") + report->title : QStringLiteral("(refused)");
}

} // namespace

TEST(TabReport, theExtensionsMessageIsDecodedStrictlyAndCutDownToItsSite)
{
    const struct
    {
        QByteArray json;
        QString expected;
    } cases[] = {
        {R"({"url":"https://www.example.org/a/b?q=1#top","title":"Example"})", QStringLiteral("https://www.example.org | Example")},
        {R"({"title":"Example","url":"HTTP://Example.ORG:8080/"})", QStringLiteral("http://example.org | Example")},
        {R"({"url":"https://user:secret@example.org/","title":""})", QStringLiteral("https://example.org | ")},
        {R"({"url":"http://[::1]:8000/x","title":"Local"})", QStringLiteral("http://[::1] | Local")},
        // Titles are plain text on one line.
        {R"({"url":"https://a.test","title":"  Re:\tOffer\r\ndraft \u2028 <b>x</b>  "})", QStringLiteral("https://a.test | Re: Offer draft <b>x</b>")},
        // Anything but a website reads as nothing, and its title goes with it.
        {R"({"url":"file:///home/u/secret.pdf","title":"secret.pdf"})", QStringLiteral(" | ")},
        {R"({"url":"chrome://settings","title":"Settings"})", QStringLiteral(" | ")},
        {R"({"url":"about:blank","title":""})", QStringLiteral(" | ")},
        {R"({"url":"https://","title":"x"})", QStringLiteral(" | ")},
        {R"({"url":"","title":""})", QStringLiteral(" | ")},
        // Not the message the extension sends.
        {R"({"url":"https://a.test"})", QStringLiteral("(refused)")},
        {R"({"url":"https://a.test","title":"A","history":[]})", QStringLiteral("(refused)")},
        {R"({"url":1,"title":"A"})", QStringLiteral("(refused)")},
        {R"({"url":null,"title":"A"})", QStringLiteral("(refused)")},
        {R"(["https://a.test","A"])", QStringLiteral("(refused)")},
        {R"({"url":"https://a.test","title":"A"} trailing)", QStringLiteral("(refused)")},
        {"", QStringLiteral("(refused)")},
    };
    for (const auto &item : cases) {
        EXPECT_EQ(describe(tabReports::fromExtensionMessage(item.json)), item.expected) << item.json.constData();
    }
}

TEST(TabReport, limitsTheLengthsOfWhatComesIn)
{
    const QString longTitle(5000, QLatin1Char('t'));
    const auto report = tabReports::fromTexts(QStringLiteral("https://a.test"), longTitle);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->title.size(), tabReports::maximumTitleLength);
    EXPECT_FALSE(tabReports::fromTexts(QStringLiteral("https://a.test/") + QString(9000, QLatin1Char('p')), {}));
    EXPECT_FALSE(tabReports::fromExtensionMessage(QByteArray(R"({"url":"https://a.test","title":")") + QByteArray(17000, 't') + "\"}"));
}

TEST(TabReport, travelsToTheProgramAsArgumentsAndIsCheckedAgainThere)
{
    const TabReport report {QStringLiteral("https://a.test"), QStringLiteral("A")};
    EXPECT_EQ(tabReports::fromArguments(tabReports::toArguments(report)), report);
    EXPECT_EQ(tabReports::fromArguments(tabReports::toArguments(TabReport {})), TabReport {});
    EXPECT_TRUE(tabReports::isReport({QStringLiteral("--browser-tab")}));
    EXPECT_FALSE(tabReports::isReport({QStringLiteral("worklark://open")}));
    // Only what a host would have sent: the site alone, and three arguments.
    EXPECT_FALSE(tabReports::fromArguments({QStringLiteral("--browser-tab"), QStringLiteral("https://a.test/path"), {}}));
    EXPECT_FALSE(tabReports::fromArguments({QStringLiteral("--browser-tab"), QStringLiteral("https://a.test")}));
    EXPECT_FALSE(tabReports::fromArguments({QStringLiteral("--browser-tab"), QStringLiteral("javascript:alert(1)"), QStringLiteral("x")}));
}
