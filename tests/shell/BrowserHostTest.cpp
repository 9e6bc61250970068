#include "SocketTestSupport.h"
#include "TestSupport.h"

#include "platform/BrowserQuestions.h"
#include "platform/Clock.h"
#include "platform/linux/ExtensionTabs.h"
#include "platform/sim/SimWorkspace.h"
#include "launch/BrowserHost.h"
#include "launch/NativeMessages.h"
#include "launch/SingleInstance.h"
#include "shell/TabReportReceiver.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::waitUntil;

namespace {

const QString chromium = QStringLiteral("chromium");

QByteArray message(const char *json)
{
    return nativeMessage(QByteArray(json));
}

// The test plays the browser: it starts the program as its extension's host, writes
// to the host's input as a browser would, and runs the receiving end of the program
// with this process as the running browser.
class BrowserHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_workspace.activate(RunningApp {chromium, QStringLiteral("Chromium"), QCoreApplication::applicationPid(), true});
        TabReportReceiver::listenOn(m_instance, &m_tabs);
    }

    void TearDown() override
    {
        if (m_host.state() != QProcess::NotRunning) {
            m_host.kill();
            m_host.waitForFinished(5000);
        }
    }

    void startHost()
    {
        test::endWithTestProgram(m_host);
        m_host.start(test::programPath(QStringLiteral("worklark")), {QStringLiteral("chrome-extension://ddjgcaechdfnanhpaioicplponnlgdbj/")});
        ASSERT_TRUE(m_host.waitForStarted(10000));
    }

    void write(const QByteArray &bytes)
    {
        m_host.write(bytes);
        ASSERT_TRUE(m_host.waitForBytesWritten(5000));
    }

    QString frontTab()
    {
        const ScriptReply reply = m_tabs.ask(chromium, browserQuestions::frontTabURLAndTitle(browserQuestions::Form::activeTab, chromium), 1000);
        return reply.status == ScriptReply::Status::Ok ? reply.text : QStringLiteral("(none)");
    }

    bool shows(const QString &text) { return waitUntil([&] { return frontTab() == text; }); }

    int exitCode()
    {
        const bool ended = waitUntil([&] { return m_host.state() == QProcess::NotRunning; });
        EXPECT_TRUE(ended);
        return ended && m_host.exitStatus() == QProcess::NormalExit ? m_host.exitCode() : -1;
    }

    TestClock m_clock;
    SimWorkspace m_workspace;
    ExtensionTabs m_tabs {&m_workspace, &m_clock, test::programPath(QStringLiteral("worklark"))};
    SingleInstance m_instance {SingleInstance::defaultServerName()};
    QProcess m_host;
};

} // namespace

TEST_F(BrowserHostTest, messagesInPiecesAndTogetherReachTheProgramCutDownToTheirSite)
{
    ASSERT_TRUE(m_instance.listen());
    startHost();
    const QByteArray first = message(R"({"url":"https://user:secret@www.example.org:8443/private/path?token=1","title":"Example\nPage"})");
    // The length arrives in two pieces, then the body in two more.
    write(first.left(2));
    write(first.mid(2, 3));
    write(first.mid(5, 10));
    write(first.mid(15));
    EXPECT_TRUE(shows(QStringLiteral("https://www.example.org\nExample Page")));

    // Two messages in one piece: the newest is what the browser shows.
    write(message(R"({"url":"http://a.test/","title":"A"})") + message(R"({"url":"http://b.test/x","title":"B"})"));
    EXPECT_TRUE(shows(QStringLiteral("http://b.test\nB")));

    // A page that is no website, as the extension sends it, leaves nothing to count.
    write(message(R"({"url":"","title":""})"));
    EXPECT_TRUE(shows(QStringLiteral("(none)")));
}

TEST_F(BrowserHostTest, garbageIsSkippedAndTheStreamGoesOn)
{
    ASSERT_TRUE(m_instance.listen());
    startHost();
    write(message("not json") + message(R"(["https://a.test"])") + message(R"({"url":"https://a.test","title":"A","extra":1})")
          + message(R"({"url":5,"title":"A"})") + nativeMessage({}) + message(R"({"url":"file:///etc/passwd","title":"passwd"})"));
    // The file address was a well-formed report of something that may not be read.
    EXPECT_TRUE(shows(QStringLiteral("(none)")));
    write(message(R"({"url":"https://c.test/","title":"C"})"));
    EXPECT_TRUE(shows(QStringLiteral("https://c.test\nC")));
    EXPECT_EQ(m_host.state(), QProcess::Running);
}

TEST_F(BrowserHostTest, anOversizeMessageEndsTheHostAndAClosedPipeEndsItCleanly)
{
    ASSERT_TRUE(m_instance.listen());
    startHost();
    QByteArray oversize = nativeMessage(QByteArray(20000, 'x'));
    write(oversize.left(100));
    EXPECT_EQ(exitCode(), 1);

    startHost();
    write(message(R"({"url":"https://d.test","title":"D"})"));
    EXPECT_TRUE(shows(QStringLiteral("https://d.test\nD")));
    m_host.closeWriteChannel();
    EXPECT_EQ(exitCode(), 0);

    // A stream cut off in the middle of a message is a broken one.
    startHost();
    write(message(R"({"url":"https://e.test","title":"E"})").left(10));
    m_host.closeWriteChannel();
    EXPECT_EQ(exitCode(), 1);
}

TEST_F(BrowserHostTest, aReportWaitsForTheProgramToStart)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WORKLARK_LOG_STDERR"), QStringLiteral("1"));
    m_host.setProcessEnvironment(environment);
    startHost();
    write(message(R"({"url":"https://early.test","title":"Early"})"));
    QByteArray said;
    ASSERT_TRUE(waitUntil([&] {
        said += m_host.readAllStandardError();
        return said.contains("the report waits");
    }));
    write(message(R"({"url":"https://later.test","title":"Later"})"));
    ASSERT_TRUE(m_instance.listen());
    // Only the newest report is handed over once the program listens.
    EXPECT_TRUE(waitUntil([&] { return frontTab() == QStringLiteral("https://later.test\nLater"); },
                          3 * browserHost::retryMilliseconds));
}

TEST_F(BrowserHostTest, onlyABrowsersHostIsHeard)
{
    ASSERT_TRUE(m_instance.listen());
    QSignalSpy handedOver(&m_instance, &SingleInstance::argumentsReceived);

    // This process speaks the host's language but is not the host program.
    const QByteArray report = R"(["--browser-tab","https://a.test","A"])" "\n";
    EXPECT_FALSE(SingleInstance::decodeReply(test::sendRaw(m_instance.serverName(), report)).succeeded);

    // The host program, started by something that is no browser.
    m_workspace.terminate(chromium);
    m_workspace.launch(RunningApp {QStringLiteral("org.gnome.gedit"), QStringLiteral("Text Editor"), QCoreApplication::applicationPid(), true});
    startHost();
    write(message(R"({"url":"https://b.test","title":"B"})"));
    m_host.closeWriteChannel();
    EXPECT_EQ(exitCode(), 0);
    m_workspace.launch(RunningApp {chromium, QStringLiteral("Chromium"), QCoreApplication::applicationPid(), true});
    EXPECT_EQ(m_tabs.ask(chromium, browserQuestions::frontTabURL(browserQuestions::Form::activeTab, chromium), 1000).status,
              ScriptReply::Status::NotAllowed);
    // Neither went on to the program as a link or a command.
    EXPECT_TRUE(handedOver.isEmpty());
}

TEST(BrowserHostLaunch, isToldByTheBrowsersArguments)
{
    const QString firefoxManifest = QStringLiteral("/home/u/.mozilla/native-messaging-hosts/nl.tobrindunhaveld.worklark.json");
    const struct
    {
        QStringList arguments;
        bool host;
    } cases[] = {
        {{QStringLiteral("chrome-extension://ddjgcaechdfnanhpaioicplponnlgdbj/")}, true},
        {{firefoxManifest, browserHost::firefoxExtensionId()}, true},
        {{firefoxManifest, QStringLiteral("other@example.org")}, false},
        {{QStringLiteral("worklark://open")}, false},
        {{}, false},
        {{QStringLiteral("chrome-extension://x/"), QStringLiteral("--parent-window=0")}, false},
    };
    for (const auto &launch : cases) {
        EXPECT_EQ(browserHost::isHostLaunch(launch.arguments), launch.host) << launch.arguments.join(QLatin1Char(' ')).toStdString();
    }
}

// The extension's ids are written in three places: its manifests, the host manifests the
// setup writes and the host's own check of how it was started. A mismatch silently stops
// every report.
TEST(BrowserExtension, itsIdsAreTheOnesTheHostManifestsAllow)
{
    const auto readJson = [](const QString &path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QJsonDocument::fromJson(file.readAll()).object();
    };
    const QString source = wl::test::place("WORKLARK_SOURCE_DIR");
    QFile script(source + QStringLiteral("/scripts/install-browser-host.sh"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    const QString installer = QString::fromUtf8(script.readAll());

    // Chromium derives an unpacked extension's id from the public key in its manifest.
    const QJsonObject chromium = readJson(source + QStringLiteral("/browser-extension/manifest.chromium.json"));
    const QByteArray key = QByteArray::fromBase64(chromium.value(QStringLiteral("key")).toString().toLatin1());
    ASSERT_FALSE(key.isEmpty());
    QString id;
    for (const char digit : QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32)) {
        id.append(QLatin1Char(char('a' + QByteArray(1, digit).toInt(nullptr, 16))));
    }
    EXPECT_TRUE(installer.contains(QStringLiteral("chromium_extension=") + id + QLatin1Char('\n'))) << id.toStdString();
    EXPECT_TRUE(browserHost::isHostLaunch({QStringLiteral("chrome-extension://") + id + QLatin1Char('/')}));

    const QJsonObject firefox = readJson(source + QStringLiteral("/browser-extension/manifest.firefox.json"));
    const QString firefoxId = firefox.value(QStringLiteral("browser_specific_settings")).toObject().value(QStringLiteral("gecko")).toObject().value(QStringLiteral("id")).toString();
    EXPECT_EQ(firefoxId, browserHost::firefoxExtensionId());
    EXPECT_TRUE(installer.contains(QStringLiteral("firefox_extension=") + firefoxId + QLatin1Char('\n')));
    EXPECT_TRUE(installer.contains(QStringLiteral("name=") + browserHost::hostName() + QLatin1Char('\n')));

    QFile extension(source + QStringLiteral("/browser-extension/background.js"));
    ASSERT_TRUE(extension.open(QIODevice::ReadOnly));
    const QByteArray declaration = "const hostName = \"" + browserHost::hostName().toLatin1() + "\";";
    EXPECT_TRUE(extension.readAll().contains(declaration));
}
