#include "TestSupport.h"

#include "platform/BrowserQuestions.h"
#include "platform/Clock.h"
#include "platform/linux/ExtensionTabs.h"
#include "platform/sim/SimWorkspace.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace wl;
using browserQuestions::Form;

namespace {

const QString chromium = QStringLiteral("chromium");
const QString firefox = QStringLiteral("firefox-esr");

// This test process stands for the browser; a child process stands for the host it started.
class ExtensionTabsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::endWithTestProgram(m_host);
        m_host.start(m_hostProgram, {QStringLiteral("60")});
        ASSERT_TRUE(m_host.waitForStarted(5000));
        m_workspace.launch(browser);
        m_workspace.launch(editor);
    }

    void TearDown() override
    {
        m_host.kill();
        m_host.waitForFinished(5000);
    }

    bool report(const QString &address, const QString &title = {})
    {
        return m_tabs.take(m_host.processId(), TabReport {address, title});
    }

    // The answer as the readers see it: the text, or what kind of failure it was.
    QString ask(const QString &script, const QString &bundleID = chromium)
    {
        const ScriptReply reply = m_tabs.ask(bundleID, script, 1000);
        switch (reply.status) {
        case ScriptReply::Status::Ok:
            return reply.text;
        case ScriptReply::Status::NotAllowed:
            return QStringLiteral("(not allowed)");
        case ScriptReply::Status::NotAvailable:
            return QStringLiteral("(not available)");
        default:
            return QStringLiteral("(nothing)");
        }
    }
    QString frontTab() { return ask(browserQuestions::frontTabURLAndTitle(Form::activeTab, chromium)); }

    const RunningApp browser {chromium, QStringLiteral("Chromium"), QCoreApplication::applicationPid(), true};
    const RunningApp editor {QStringLiteral("org.gnome.gedit"), QStringLiteral("Text Editor"), 4242, true};
    QString m_hostProgram = QStandardPaths::findExecutable(QStringLiteral("sleep"));
    QProcess m_host;
    TestClock m_clock;
    SimWorkspace m_workspace;
    ExtensionTabs m_tabs {&m_workspace, &m_clock, m_hostProgram};
};

} // namespace

TEST_F(ExtensionTabsTest, answersTheBrowsersQuestionsFromTheNewestReport)
{
    // Before the extension spoke, the browser cannot be asked; other questions are for nobody here.
    EXPECT_EQ(ask(browserQuestions::frontTabURL(Form::activeTab, chromium)), QStringLiteral("(not allowed)"));
    EXPECT_EQ(ask(QStringLiteral("tell application id \"chromium\" to return name of front document")), QStringLiteral("(not available)"));

    m_workspace.activate(browser);
    ASSERT_TRUE(report(QStringLiteral("https://example.org"), QStringLiteral("Example")));
    EXPECT_EQ(ask(browserQuestions::frontTabURL(Form::activeTab, chromium)), QStringLiteral("https://example.org"));
    EXPECT_EQ(frontTab(), QStringLiteral("https://example.org\nExample"));
    EXPECT_EQ(ask(browserQuestions::allTabURLs(chromium)), QStringLiteral("https://example.org\n"));
    // Another browser's questions are not answered from this one's reports.
    EXPECT_EQ(ask(browserQuestions::frontTabURL(Form::activeTab, firefox), firefox), QStringLiteral("(not allowed)"));

    // A private window or a browser page in focus: nothing to count while it is in front.
    ASSERT_TRUE(report(QString()));
    EXPECT_EQ(frontTab(), QStringLiteral("(nothing)"));
    // Behind other windows, the browser answers with the site the user last saw in it.
    m_workspace.activate(editor);
    EXPECT_EQ(frontTab(), QStringLiteral("https://example.org\nExample"));

    // A browser that quit takes its reports with it.
    m_workspace.terminate(chromium);
    EXPECT_EQ(frontTab(), QStringLiteral("(not allowed)"));
}

TEST_F(ExtensionTabsTest, aReportOlderThanTheBrowsersComingToTheFrontIsNotUsed)
{
    m_workspace.activate(browser);
    ASSERT_TRUE(report(QStringLiteral("https://old.test"), QStringLiteral("Old")));
    m_clock.advance(30);
    m_workspace.activate(editor);
    m_clock.advance(30);
    m_workspace.activate(browser);
    EXPECT_EQ(frontTab(), QStringLiteral("(nothing)"));
    m_clock.advance(0.1);
    ASSERT_TRUE(report(QStringLiteral("https://new.test"), QStringLiteral("New")));
    EXPECT_EQ(frontTab(), QStringLiteral("https://new.test\nNew"));

    // The report a focus change sends may reach the program just before the change itself.
    m_workspace.activate(editor);
    m_clock.advance(10);
    ASSERT_TRUE(report(QStringLiteral("https://crossing.test"), QStringLiteral("Crossing")));
    m_clock.advance(0.5);
    m_workspace.activate(browser);
    EXPECT_EQ(frontTab(), QStringLiteral("https://crossing.test\nCrossing"));
}

TEST_F(ExtensionTabsTest, onlyTheHostProgramStartedByARunningBrowserIsHeard)
{
    // This process itself is no host program.
    EXPECT_FALSE(m_tabs.take(QCoreApplication::applicationPid(), TabReport {QStringLiteral("https://a.test"), {}}));

    // The host program, started by an application that is no browser.
    m_workspace.terminate(chromium);
    m_workspace.launch(RunningApp {QStringLiteral("org.gnome.gedit"), QStringLiteral("Text Editor"), QCoreApplication::applicationPid(), true});
    EXPECT_FALSE(report(QStringLiteral("https://a.test")));

    // Or by a browser the desktop does not show as running.
    m_workspace.terminate(QStringLiteral("org.gnome.gedit"));
    EXPECT_FALSE(report(QStringLiteral("https://a.test")));

    m_workspace.launch(browser);
    EXPECT_TRUE(report(QStringLiteral("https://a.test")));
    EXPECT_FALSE(m_tabs.take(0, TabReport {QStringLiteral("https://a.test"), {}}));
}
