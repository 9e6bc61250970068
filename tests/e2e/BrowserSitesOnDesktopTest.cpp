#include "DesktopTestSupport.h"
#include "X11TestDisplay.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/TabReport.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/sim/SimServices.h"
#include "launch/BrowserHost.h"
#include "launch/SingleInstance.h"
#include "shell/TabReportReceiver.h"
#include "tracking/KnownApps.h"
#include "tracking/Tracker.h"
#include "watchers/Asks.h"
#include "watchers/CallWatcher.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::TestWindow;
using wl::test::waitUntil;
using wl::test::X11DisplayTest;

namespace {

// A browser takes its time to start, load the extension and start the host.
constexpr int browserMilliseconds = 60000;

const QString sourceFolder = wl::test::place("WORKLARK_SOURCE_DIR");
const QString buildFolder = wl::test::place("WORKLARK_BUILD_DIR");

// Serves every address on loopback with a page whose title is the site's name.
class SiteServer : public QTcpServer
{
public:
    SiteServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, socket, [socket] { answer(socket); });
                if (socket->bytesAvailable() > 0) {
                    answer(socket);
                }
            }
        });
        listen(QHostAddress::LocalHost);
    }

private:
    static void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", request);
        if (!request.contains("\r\n\r\n")) {
            return;
        }
        QByteArray host = "page";
        for (const QByteArray &line : request.split('\n')) {
            if (line.toLower().startsWith("host:")) {
                host = line.mid(5).trimmed();
            }
        }
        const QByteArray body = "<!doctype html><title>" + host + " page</title><p>" + host;
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nConnection: close\r\nContent-Length: "
                      + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }
};

// A browser the test drives: how to start it with the program's extension, and the
// keys that pick a tab by its number.
struct Browser
{
    QString program;
    QString windowClass;
    QString tabKey;
};

const Browser chromiumBrowser {QStringLiteral("chromium"), QStringLiteral("chromium"), QStringLiteral("ctrl")};
const Browser firefoxBrowser {QStringLiteral("firefox-esr"), QStringLiteral("firefox-esr"), QStringLiteral("alt")};

// Debian's Chromium and Firefox with the program's extension, on a real X server: the
// extension reports the focused tab through the host the browser starts (the built
// program), and the tracker and the call watcher of this process hear it as the program
// would.
class BrowserSitesOnDesktopTest : public X11DisplayTest, public ::testing::WithParamInterface<Browser>
{
protected:
    void SetUp() override
    {
        X11DisplayTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        m_program = QStandardPaths::findExecutable(GetParam().program);
        if (m_program.isEmpty()) {
            GTEST_SKIP() << GetParam().program.toStdString() << " is not installed (scripts/setup.sh installs it)";
        }
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("entries")));
        ASSERT_TRUE(m_server.isListening());
        // The host that the browser starts finds this process's socket through the same data folder.
        qputenv("WORKLARK_DATA", m_folder.filePath(QStringLiteral("data")).toLocal8Bit());
        installHost();

        m_settings = std::make_unique<Settings>(m_folder.filePath(QStringLiteral("settings.ini")));
        m_store = std::make_unique<Store>(&m_clock, m_folder.filePath(QStringLiteral("data.json")));
        m_project = test::addCountingProject(*m_store, QStringLiteral("Shop website"));
    }

    void TearDown() override
    {
        if (m_browser.state() != QProcess::NotRunning) {
            m_browser.terminate();
            if (!m_browser.waitForFinished(10000)) {
                m_browser.kill();
                m_browser.waitForFinished(5000);
            }
        }
        m_tracker.reset();
        m_instance.reset();
        m_backends.reset();
        if (m_store) {
            m_store->waitForWrites();
        }
        qunsetenv("WORKLARK_DATA");
    }

    QString home() const { return m_folder.filePath(QStringLiteral("home")); }

    // The setup's own script writes the host manifests into this test's folders.
    void installHost()
    {
        QProcess install;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_folder.filePath(QStringLiteral("config")));
        install.setProcessEnvironment(environment);
        install.start(QStringLiteral("bash"), {sourceFolder + QStringLiteral("/scripts/install-browser-host.sh"),
                                               test::programPath(QStringLiteral("worklark"))});
        ASSERT_TRUE(install.waitForFinished(10000));
        ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().constData();
    }

    void startDesktop()
    {
        LinuxPlatform::Options options = test::desktopOptions(*s_display, m_folder);
        options.browserHostProgram = test::programPath(QStringLiteral("worklark"));
        m_backends = LinuxPlatform::create(&m_clock, options);
        ASSERT_TRUE(m_backends);
        m_instance = std::make_unique<SingleInstance>();
        TabReportReceiver::listenOn(*m_instance, m_backends->platform().tabReports);
        ASSERT_TRUE(m_instance->listen());
    }

    QStringList chromiumArguments() const
    {
        const QString port = QString::number(m_server.serverPort());
        return {QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"), QStringLiteral("--no-first-run"),
                QStringLiteral("--no-default-browser-check"), QStringLiteral("--disable-background-networking"),
                QStringLiteral("--disable-component-update"), QStringLiteral("--disable-sync"),
                QStringLiteral("--password-store=basic"),
                // The user data folder is where Chromium looks for the user's host manifests.
                QStringLiteral("--user-data-dir=") + m_folder.filePath(QStringLiteral("config/chromium")),
                QStringLiteral("--load-extension=") + buildFolder + QStringLiteral("/browser-extension/chromium"),
                QStringLiteral("--host-resolver-rules=MAP * 127.0.0.1:") + port, QStringLiteral("--window-size=1000,700")};
    }

    // A fresh profile with the add-on file in it, as an installed add-on; unsigned add-ons
    // are allowed in the ESR. Every name resolves to loopback.
    QStringList firefoxArguments() const
    {
        const QString profile = m_folder.filePath(QStringLiteral("firefox-profile"));
        EXPECT_TRUE(QDir().mkpath(profile + QStringLiteral("/extensions")));
        EXPECT_TRUE(QFile::copy(buildFolder + QStringLiteral("/browser-extension/worklark-firefox.xpi"),
                                profile + QStringLiteral("/extensions/") + browserHost::firefoxExtensionId() + QStringLiteral(".xpi")));
        QFile preferences(profile + QStringLiteral("/user.js"));
        EXPECT_TRUE(preferences.open(QIODevice::WriteOnly));
        for (const char *line : {R"(user_pref("xpinstall.signatures.required", false);)",
                                 R"(user_pref("extensions.autoDisableScopes", 0);)", R"(user_pref("extensions.enabledScopes", 15);)",
                                 R"(user_pref("network.dns.forceResolve", "127.0.0.1");)", R"(user_pref("dom.security.https_first", false);)",
                                 R"(user_pref("browser.shell.checkDefaultBrowser", false);)",
                                 R"(user_pref("browser.aboutwelcome.enabled", false);)",
                                 R"(user_pref("datareporting.policy.dataSubmissionEnabled", false);)",
                                 R"(user_pref("toolkit.telemetry.reportingpolicy.firstRun", false);)",
                                 R"(user_pref("browser.startup.homepage_override.mstone", "ignore");)",
                                 R"(user_pref("app.update.enabled", false);)"}) {
            preferences.write(QByteArray(line) + '\n');
        }
        return {QStringLiteral("--no-remote"), QStringLiteral("--profile"), profile};
    }

    void startBrowser(const QStringList &sites)
    {
        const bool chromium = GetParam().program == chromiumBrowser.program;
        QStringList pages;
        for (const QString &site : sites) {
            // Firefox resolves every name to loopback but keeps the port of the address.
            pages.append(QStringLiteral("http://") + site + (chromium ? QString() : QStringLiteral(":") + QString::number(m_server.serverPort()))
                         + QStringLiteral("/"));
        }
        QProcessEnvironment environment = s_display->environment();
        // Firefox looks for the user's host manifests under the home folder.
        environment.insert(QStringLiteral("HOME"), home());
        m_browser.setProcessEnvironment(environment);
        test::endWithTestProgram(m_browser);
        m_browser.setProcessChannelMode(QProcess::MergedChannels);
        m_browser.start(m_program, (chromium ? chromiumArguments() : firefoxArguments()) + pages);
        ASSERT_TRUE(m_browser.waitForStarted(10000));
    }

    // The browser's window, once the window manager has taken it on.
    std::optional<RunningApp> browserApp() const
    {
        for (const RunningApp &app : m_backends->platform().workspace->runningApps()) {
            if (app.pid == m_browser.processId()) {
                return app;
            }
        }
        return std::nullopt;
    }

    // The host of the site the browser's front tab shows, as the readers get it.
    QString frontHost() const
    {
        const ScriptReply reply = m_backends->platform().scripting->ask(
            m_bundleID, QStringLiteral("tell application id \"") + m_bundleID + QStringLiteral("\" to return URL of active tab of front window"), 1000);
        return reply.status == ScriptReply::Status::Ok ? QUrl(reply.text).host() : QString();
    }

    bool showsSite(const QString &host, int timeout = wl::test::patience) const
    {
        return waitUntil([&] { return frontHost() == host; }, timeout);
    }

    // The newest visible window of the class, as xdotool finds it.
    static QString windowOf(const QString &windowClass)
    {
        QProcess search;
        search.setProcessEnvironment(s_display->environment());
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), windowClass});
        if (!search.waitForFinished(5000)) {
            search.kill();
            search.waitForFinished(1000);
            return {};
        }
        const QList<QByteArray> windows = search.readAllStandardOutput().trimmed().split('\n');
        return QString::fromLatin1(windows.last().trimmed());
    }

    // A window that has only just been mapped may refuse the focus for a moment.
    static bool activate(const QString &windowClass)
    {
        return waitUntil([&] {
            const QString window = windowOf(windowClass);
            return !window.isEmpty()
                && s_display->xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window});
        }, wl::test::patience);
    }

    // Picks the browser's tab by its number, as a user would, until the extension has told it.
    bool switchTab(int number, const QString &host) const
    {
        const QString keys = GetParam().tabKey + QStringLiteral("+") + QString::number(number);
        for (int attempt = 0; attempt < 5; ++attempt) {
            if (s_display->xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys}) && showsSite(host, 2000)) {
                return true;
            }
        }
        return false;
    }

    void tickFor(double seconds) { test::tickFor(m_clock, *m_tracker, seconds); }

    // Seconds counted for the project under the browser on the site.
    double countedOn(const QString &site) const
    {
        double seconds = 0;
        for (const Session &session : m_store->db().sessions) {
            if (session.projectID == m_project && session.bundleID == m_bundleID
                && session.appName.endsWith(QStringLiteral(" · ") + site)) {
                seconds += session.start.secsTo(session.end);
            }
        }
        return seconds;
    }

    QString m_program;
    QString m_bundleID;
    TestClock m_clock;
    QTemporaryDir m_folder;
    SiteServer m_server;
    QProcess m_browser;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<LinuxPlatform> m_backends;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<Tracker> m_tracker;
    QUuid m_project;
};

TEST_P(BrowserSitesOnDesktopTest, aHelperBrowserCountsOnlyOnItsSiteAndAMeetingSiteStartsTheCallQuestion)
{
    auto alpha = std::make_unique<TestWindow>(*s_display, QStringList {QStringLiteral("--class"), QStringLiteral("wlalpha,WlAlpha"),
                                                                      QStringLiteral("--title"), QStringLiteral("Shop.odt")});
    ASSERT_TRUE(alpha->opened());
    startDesktop();
    startBrowser({QStringLiteral("shop.test"), QStringLiteral("news.test"), QStringLiteral("whereby.com")});
    ASSERT_TRUE(waitUntil([&] { return browserApp().has_value(); }, browserMilliseconds)) << m_browser.readAll().constData();
    const RunningApp browser = *browserApp();
    m_bundleID = browser.bundleID;
    ASSERT_TRUE(knownApps::isBrowser(m_bundleID)) << m_bundleID.toStdString();
    // The browser is a helper of the project, on the project's site only.
    m_store->addRule(InstalledApp {m_bundleID, browser.name, {}}, m_project, AppRole::Helper);
    m_store->update([&](Database &db) {
        for (AppRule &rule : db.rules) {
            if (rule.bundleID == m_bundleID) {
                rule.sites = {QStringLiteral("shop.test")};
            }
        }
    });
    m_store->commitPendingEdit();

    // The extension reports the first tab once its window has the focus.
    ASSERT_TRUE(activate(GetParam().windowClass));
    ASSERT_TRUE(showsSite(QStringLiteral("shop.test"), browserMilliseconds)) << m_browser.readAll().constData();

    // The project starts in its work application, then the browser on the project's site counts.
    m_tracker = std::make_unique<Tracker>(m_store.get(), m_backends->platform(), m_settings.get());
    ASSERT_TRUE(activate(QStringLiteral("WlAlpha")));
    ASSERT_TRUE(waitUntil([&] { return m_tracker->frontBundleID() == QStringLiteral("WlAlpha"); }));
    EXPECT_EQ(m_tracker->activeProjectID(), std::optional<QUuid>(m_project));
    tickFor(10);
    ASSERT_TRUE(activate(GetParam().windowClass));
    ASSERT_TRUE(waitUntil([&] { return m_tracker->frontBundleID() == m_bundleID; }));
    // Coming to the front, the browser tells its tab again; until then the old report is not trusted.
    ASSERT_TRUE(showsSite(QStringLiteral("shop.test")));
    tickFor(20);
    EXPECT_GE(countedOn(QStringLiteral("shop.test")), 15);

    // Another tab, another site: nothing counts and the status names the site.
    ASSERT_TRUE(switchTab(2, QStringLiteral("news.test")));
    // The first tick closes the site's session.
    tickFor(5);
    const double beforeNews = countedOn(QStringLiteral("shop.test"));
    tickFor(20);
    EXPECT_EQ(countedOn(QStringLiteral("shop.test")), beforeNews);
    EXPECT_EQ(countedOn(QStringLiteral("news.test")), 0);
    EXPECT_EQ(m_tracker->frontHost(), std::optional<QString>(QStringLiteral("news.test")));

    // Back on the project's site, counting goes on.
    ASSERT_TRUE(switchTab(1, QStringLiteral("shop.test")));
    tickFor(10);
    EXPECT_GT(countedOn(QStringLiteral("shop.test")), beforeNews);

    // A meeting site in the browser, while the browser takes the microphone: the call question.
    ASSERT_TRUE(switchTab(3, QStringLiteral("whereby.com")));
    Asks asks(m_settings.get(), [](const QUuid &, const QString &, const QString &, const QDateTime &, const QDateTime &) {});
    SimMicrophoneUsers microphone;
    microphone.setApplications({m_bundleID});
    CallWatcher calls(&asks, &m_clock, m_backends->platform().workspace, &microphone, m_backends->platform().scripting, {});
    // The user goes on in another window; the meeting goes on in the browser behind it.
    ASSERT_TRUE(activate(QStringLiteral("WlAlpha")));
    calls.tick();
    ASSERT_EQ(asks.items().size(), 1);
    EXPECT_EQ(asks.items().first().kind, (Asks::Kind {Asks::Call {QStringLiteral("Whereby"), m_bundleID}}));
}

INSTANTIATE_TEST_SUITE_P(DebianBrowsers, BrowserSitesOnDesktopTest, ::testing::Values(chromiumBrowser, firefoxBrowser),
                         [](const ::testing::TestParamInfo<Browser> &info) {
                             return info.param.program == chromiumBrowser.program ? std::string("Chromium") : std::string("Firefox");
                         });

} // namespace
