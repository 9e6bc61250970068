/*
 * Checks how a browser is asked for its tabs and how the replies are cut down to host names. The
 * scripts are compared as text; the other browser tests let a SimScripting handler answer and look
 * at what is made of its reply. The bundle id picks the script, and an id that belongs to no
 * browser isn't asked at all.
 */
#include "platform/sim/SimServices.h"
#include "platform/sim/SimWorkspace.h"
#include "watchers/BrowserTabs.h"

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::BrowserTabs;

namespace {

ScriptReply ok(const QString &text)
{
    return {ScriptReply::Status::Ok, text, 0};
}

} // namespace

TEST(BrowserTabs, FamiliesKeepTheirIdentifiersAndGainLinuxOnes)
{
    EXPECT_TRUE(isBrowser(QStringLiteral("com.apple.Safari")));
    EXPECT_TRUE(isBrowser(QStringLiteral("org.mozilla.firefox")));
    EXPECT_TRUE(isBrowser(QStringLiteral("firefox")));
    EXPECT_TRUE(chromiumBrowsers().contains(QStringLiteral("com.operasoftware.Opera")));
    EXPECT_TRUE(chromiumBrowsers().contains(QStringLiteral("chromium")));
    EXPECT_FALSE(isBrowser(QStringLiteral("com.apple.safari"))); // exact, case-sensitive
}

TEST(BrowserTabs, ScriptsAreExactlyTheOnesTheBrowsersUnderstand)
{
    // Safari speaks of a document and the Chromium family of the active tab in a window, so the id
    // picks the wording as well as the program that is asked.
    EXPECT_EQ(frontTabHostScript(QStringLiteral("com.apple.Safari")),
              QStringLiteral("tell application id \"com.apple.Safari\" to return URL of front document"));
    EXPECT_EQ(frontTabHostScript(QStringLiteral("com.google.Chrome")),
              QStringLiteral("tell application id \"com.google.Chrome\" to return URL of active tab of front window"));
    EXPECT_EQ(frontTabHostAndTitleScript(QStringLiteral("com.apple.Safari")),
              QStringLiteral("tell application id \"com.apple.Safari\" to return (URL of front document) & linefeed & (name of front document)"));
    const QString all = browserTabHostsScript(QStringLiteral("com.brave.Browser"));
    EXPECT_EQ(all.count(QLatin1Char('\n')), 10);
    EXPECT_TRUE(all.startsWith(QStringLiteral("set out to \"\"\ntell application id \"com.brave.Browser\"\n    repeat with w in windows")));
    EXPECT_TRUE(all.endsWith(QStringLiteral("end tell\nreturn out")));
    // Firefox is asked as the Chromium family is: the program's extension answers for both here.
    EXPECT_EQ(frontTabHostScript(QStringLiteral("firefox-esr")),
              QStringLiteral("tell application id \"firefox-esr\" to return URL of active tab of front window"));
    EXPECT_TRUE(frontTabHostScript(QStringLiteral("org.gnome.gedit")).isEmpty());
}

TEST(BrowserTabs, FrontTabHost)
{
    SimScripting scripting;
    ScriptReply reply;
    // The handler reads reply by reference, so each new value below is the answer to the next
    // question. It also checks that the timeout passed along is at most 1000.
    scripting.setHandler([&](const QString &, const QString &, int timeout) {
        EXPECT_LE(timeout, 1000);
        return reply;
    });
    const QString safari = QStringLiteral("com.apple.Safari");

    reply = ok(QStringLiteral("https://www.Example.com:8080/path?q=1"));
    EXPECT_EQ(frontTabHost(scripting, safari), (FrontHost {FrontHost::Kind::host, QStringLiteral("Example.com")}));
    reply = ok(QStringLiteral("https://wwwx.example.com/"));
    EXPECT_EQ(frontTabHost(scripting, safari)->host, QStringLiteral("wwwx.example.com"));
    reply = ok(QStringLiteral("about:blank"));
    EXPECT_FALSE(frontTabHost(scripting, safari).has_value());
    // A refusal is told apart here from having no host, but frontTabHostAndTitle gives no value
    // for it.
    reply = {ScriptReply::Status::NotAllowed, {}, -1743};
    EXPECT_EQ(frontTabHost(scripting, safari)->kind, FrontHost::Kind::notAllowed);
    EXPECT_FALSE(frontTabHostAndTitle(scripting, safari).has_value());
    reply = {ScriptReply::Status::TimedOut, {}, 0};
    EXPECT_FALSE(frontTabHost(scripting, safari).has_value());

    // The count of scripts shows that an unknown program isn't asked, which a missing value alone
    // wouldn't prove.
    const auto asked = scripting.askedScripts().size();
    EXPECT_FALSE(frontTabHost(scripting, QStringLiteral("org.gnome.gedit")).has_value());
    EXPECT_EQ(scripting.askedScripts().size(), asked);
    reply = ok(QStringLiteral("https://www.example.org/"));
    EXPECT_EQ(frontTabHost(scripting, QStringLiteral("org.mozilla.firefox"))->host, QStringLiteral("example.org"));
}

TEST(BrowserTabs, FrontTabHostAndTitle)
{
    SimScripting scripting;
    QString text;
    scripting.setHandler([&](const QString &, const QString &, int) { return ok(text); });
    const QString chrome = QStringLiteral("com.google.Chrome");

    // The first line is the address and the rest is the title, in which line breaks become spaces.
    // A reply that ends after the line break has an empty title; one with no line break at all
    // gives no value.
    text = QStringLiteral("https://www.mail.example.org/inbox\nRe: offer\nsecond line");
    EXPECT_EQ(frontTabHostAndTitle(scripting, chrome),
              std::make_pair(QStringLiteral("mail.example.org"), QStringLiteral("Re: offer second line")));
    text = QStringLiteral("https://docs.example.org/\n");
    EXPECT_EQ(frontTabHostAndTitle(scripting, chrome), std::make_pair(QStringLiteral("docs.example.org"), QString()));
    text = QStringLiteral("https://docs.example.org/");
    EXPECT_FALSE(frontTabHostAndTitle(scripting, chrome).has_value());
}

TEST(BrowserTabs, AllTabHostsOnlyOfARunningBrowser)
{
    SimScripting scripting;
    SimWorkspace workspace;
    scripting.setHandler([](const QString &, const QString &, int) {
        return ok(QStringLiteral("https://www.a.com/x\nhttps://b.org/\nchrome://settings\nhttps://a.com/y\n"));
    });
    const QString chrome = QStringLiteral("com.google.Chrome");
    // A browser that isn't running must not be asked, since a tell command would start it on
    // macOS.
    EXPECT_FALSE(browserTabHosts(scripting, workspace, chrome).has_value());
    EXPECT_TRUE(scripting.askedScripts().isEmpty());

    workspace.launch(RunningApp {chrome, QStringLiteral("Chrome"), 5, true});
    const auto hosts = browserTabHosts(scripting, workspace, chrome);
    ASSERT_TRUE(hosts.has_value());
    EXPECT_EQ(*hosts, (QStringList {QStringLiteral("a.com"), QStringLiteral("b.org"), QStringLiteral("settings"), QStringLiteral("a.com")}));
}

TEST(BrowserTabs, SiteHostOfTypedWebsites)
{
    struct Case
    {
        QString typed;
        std::optional<QString> host;
    };
    for (const Case &c : {Case {QStringLiteral("  WWW.Example.COM/Path \t"), QStringLiteral("example.com")},
                          Case {QStringLiteral("figma"), std::nullopt},
                          Case {QStringLiteral("http://intranet.local:8080/x"), QStringLiteral("intranet.local")},
                          Case {QStringLiteral(""), std::nullopt},
                          Case {QStringLiteral("www.www.example.com"), QStringLiteral("www.example.com")}}) {
        EXPECT_EQ(siteHost(c.typed), c.host) << c.typed.toStdString();
    }
}
