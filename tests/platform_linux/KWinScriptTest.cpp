/*
 * Runs the window-reporting script in a QJSEngine against a fake KWin workspace and checks what
 * the program makes of it. A test first calls startKWin(), which puts the fake on a private bus,
 * and then desktop(), which builds the program's side on a second connection. The script comes in
 * through loadScript() and start(); its callDBus() goes through ScriptBus back over the bus, and
 * the results are read from Workspace, Windows and Toplevels. Later changes are made by evaluating
 * helper calls such as activate() in the same engine. Messages travel asynchronously, so the tests
 * wait for an effect before they check it.
 */
#include "PrivateBus.h"
#include "SwayTestSession.h"

#include "platform/Clock.h"
#include "platform/linux/KWinScript.h"
#include "platform/linux/Toplevels.h"
#include "platform/linux/WaylandConnection.h"
#include "platform/linux/WaylandPlatform.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QJSEngine>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::noBus;
using wl::test::PrivateBus;
using wl::test::waitUntil;

namespace {

// A fake KWin workspace in the shape of Plasma 6's scripting interface, with helpers
// the test calls to add, activate, rename and remove windows.
const char plasma6Workspace[] = R"(
function Signal() { this.handlers = []; }
Signal.prototype.connect = function (handler) { this.handlers.push(handler); };
Signal.prototype.fire = function (value) { this.handlers.forEach(function (handler) { handler(value); }); };
var firstDesktop = {name: "1"}, secondDesktop = {name: "2"};
var workspace = {
    list: [], activeWindow: null, currentDesktop: firstDesktop,
    windowList: function () { return this.list; },
    windowAdded: new Signal(), windowRemoved: new Signal(), windowActivated: new Signal(), currentDesktopChanged: new Signal()
};
function find(id) { return workspace.list.filter(function (window) { return window.internalId === id; })[0]; }
function addWindow(id, desktopFileName, resourceClass, caption, pid) {
    var window = {internalId: id, desktopFileName: desktopFileName, resourceClass: resourceClass, caption: caption, pid: pid,
                  minimized: false, normalWindow: true, onAllDesktops: false, desktops: [firstDesktop],
                  frameGeometry: {x: 10, y: 20, width: 900, height: 700},
                  captionChanged: new Signal(), minimizedChanged: new Signal(), desktopsChanged: new Signal()};
    workspace.list.push(window);
    workspace.windowAdded.fire(window);
}
function activate(id) { workspace.activeWindow = find(id); workspace.windowActivated.fire(workspace.activeWindow); }
function rename(id, caption) { var window = find(id); window.caption = caption; window.captionChanged.fire(); }
function minimize(id) { var window = find(id); window.minimized = true; window.minimizedChanged.fire(); }
function switchDesktop() { workspace.currentDesktop = secondDesktop; workspace.currentDesktopChanged.fire(); }
function removeWindow(id) {
    var window = find(id);
    if (workspace.activeWindow === window) { workspace.activeWindow = null; }
    workspace.windowRemoved.fire(window);
    workspace.list.splice(workspace.list.indexOf(window), 1);
}
)";

// The same in Plasma 5's shape: clients, numbered desktops and the workspace's minimise signals.
const char plasma5Workspace[] = R"(
function Signal() { this.handlers = []; }
Signal.prototype.connect = function (handler) { this.handlers.push(handler); };
Signal.prototype.fire = function (value) { this.handlers.forEach(function (handler) { handler(value); }); };
var workspace = {
    list: [], activeClient: null, currentDesktop: 1,
    clientList: function () { return this.list; },
    clientAdded: new Signal(), clientRemoved: new Signal(), clientActivated: new Signal(), currentDesktopChanged: new Signal(),
    clientMinimized: new Signal(), clientUnminimized: new Signal()
};
function addWindow(id, desktopFileName, resourceClass, caption, pid) {
    var window = {internalId: id, desktopFileName: desktopFileName, resourceClass: resourceClass, caption: caption, pid: pid,
                  minimized: false, normalWindow: true, onAllDesktops: false, desktop: 2,
                  geometry: {x: 0, y: 0, width: 640, height: 480}, captionChanged: new Signal(), desktopChanged: new Signal()};
    workspace.list.push(window);
    workspace.clientAdded.fire(window);
}
function activate(id) { workspace.activeClient = workspace.list.filter(function (w) { return w.internalId === id; })[0]; workspace.clientActivated.fire(workspace.activeClient); }
)";

// Calls made by the script, sent over KWin's own bus connection as KWin would.
class ScriptBus : public QObject
{
    Q_OBJECT
public:
    explicit ScriptBus(const QDBusConnection &bus)
        : m_bus(bus)
    {
    }

    // Q_INVOKABLE is what lets JavaScript call this. The single argument arrives as a QVariant, so
    // a script string goes onto the bus as a D-Bus string.
    Q_INVOKABLE void call(const QString &service, const QString &path, const QString &interface, const QString &method,
                          const QVariant &argument)
    {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message << argument;
        // send() queues the message and returns without waiting for an answer. The receiver lives
        // in this same process, so a blocking call could hold up the side that has to answer.
        m_bus.send(message);
    }

private:
    // A copied QDBusConnection shares the underlying connection, so these calls carry the same
    // sender name as the fake KWin that owns the service.
    QDBusConnection m_bus;
};

// KWin's scripting interface: it loads the script file and runs it against a fake workspace.
class FakeKWinScripting : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.kwin.Scripting")
public:
    // The workspace and callDBus() must exist before start() evaluates the script, which expects
    // both as globals.
    FakeKWinScripting(const QDBusConnection &bus, const char *workspace)
        : m_scriptBus(bus)
    {
        // The engine takes ownership of a parentless QObject it wraps, and its garbage collector
        // would then delete this member. CppOwnership prevents that.
        QJSEngine::setObjectOwnership(&m_scriptBus, QJSEngine::CppOwnership);
        m_engine.globalObject().setProperty(QStringLiteral("scriptBus"), m_engine.newQObject(&m_scriptBus));
        run(QString::fromUtf8(workspace));
        // KWin offers callDBus() as a global function; this wrapper gives the script the same with
        // exactly one argument after the method name.
        run(QStringLiteral("function callDBus(service, path, iface, method, argument) { scriptBus.call(service, path, iface, method, argument); }"));
    }

    QString m_plugin;
    // Holds the text of the latest script error. It is not cleared, so one failure stays visible
    // for the rest of the test.
    QString m_error;
    int m_starts = 0;

    // An exception in a signal handler also ends up here, because fire() calls the handlers
    // directly during the evaluation.
    QJSValue run(const QString &code)
    {
        const QJSValue result = m_engine.evaluate(code);
        if (result.isError()) {
            m_error = result.toString();
        }
        return result;
    }

public Q_SLOTS:
    // The slot names and parameter types form the D-Bus interface the program calls, so they must
    // stay as KWin has them. The text is read here and only run by start(). An unreadable file
    // gives -1 and leaves the script and plugin name from before in place.
    int loadScript(const QString &path, const QString &plugin)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return -1;
        }
        m_script = QString::fromUtf8(file.readAll());
        m_plugin = plugin;
        return 7;
    }
    bool isScriptLoaded(const QString &plugin) { return plugin == m_plugin; }
    bool unloadScript(const QString &plugin)
    {
        // Compared before the name is cleared, since the answer tells whether that plugin was
        // loaded up to now.
        const bool loaded = plugin == m_plugin;
        m_plugin.clear();
        return loaded;
    }
    // Evaluates in the engine that holds the fake workspace, so the script's handlers stay
    // connected and react to later run() calls.
    void start()
    {
        ++m_starts;
        run(m_script);
    }

private:
    ScriptBus m_scriptBus;
    QString m_script;

public:
    // Declared after m_scriptBus so that it is destroyed first, while the object it wraps still
    // exists.
    QJSEngine m_engine;
};


// Gives each test its own bus, fake KWin and program side. The members are destroyed from last to
// first, so the program's side goes before the fake KWin and the bus.
class KWinScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp() also keeps the test body from running, so no test gets as far as
        // startKWin() without a bus.
        if (!m_bus.running()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
    }

    void startKWin(const char *workspace)
    {
        m_kwinBus = m_bus.connect(QStringLiteral("kwin"));
        m_kwin = std::make_unique<FakeKWinScripting>(m_kwinBus, workspace);
        // The object is registered before the service name, so whoever sees the name appear can
        // already call /Scripting. ExportAllSlots exports just the slots, under the interface name
        // from Q_CLASSINFO.
        ASSERT_TRUE(m_kwinBus.registerObject(QStringLiteral("/Scripting"), m_kwin.get(), QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(m_kwinBus.registerService(QStringLiteral("org.kde.KWin")));
    }

    // Builds the program's side on the connection named "worklark", a name the last test uses to
    // look that connection up again. The fixture keeps ownership; a second call would destroy the
    // earlier platform.
    WaylandPlatform *desktop()
    {
        WaylandPlatform::Options options = test::waylandTestOptions(m_folder);
        options.sessionBus = m_bus.connect(QStringLiteral("worklark"));
        m_backends = std::make_unique<WaylandPlatform>(&m_clock, DesktopFamily::kde, nullptr, options);
        return m_backends.get();
    }

    // False as soon as any script has failed so far, including the reporting script itself, not
    // just the code passed in.
    bool run(const QString &code)
    {
        m_kwin->run(code);
        return m_kwin->m_error.isEmpty();
    }

    PrivateBus m_bus;
    // QDBusConnection has no default constructor, so it starts from the placeholder until
    // startKWin() replaces it.
    QDBusConnection m_kwinBus {noBus};
    std::unique_ptr<FakeKWinScripting> m_kwin;
    TestClock m_clock;
    QTemporaryDir m_folder;
    // Declared last and so destroyed first, while the clock it was given a pointer to is still
    // alive.
    std::unique_ptr<WaylandPlatform> m_backends;
};

TEST_F(KWinScriptTest, theScriptInKWinReportsTheFrontWindowAndEveryChange)
{
    startKWin(plasma6Workspace);
    // These windows exist before the script is loaded, when the signals have no handlers yet. The
    // script can therefore learn of them only from the window list and the active window.
    ASSERT_TRUE(run(QStringLiteral("addWindow('{a1}', 'org.kde.kate', 'kate', 'notes.txt — Kate', 4101);"
                                   "addWindow('{b2}', '', 'WlBeta', 'Inbox', 4102);"
                                   "activate('{a1}');")));
    WaylandPlatform *backends = desktop();
    Workspace *workspace = backends->platform().workspace;
    Windows *windows = backends->platform().windows;
    ASSERT_TRUE(waitUntil([&] { return windows->trusted(); })) << m_kwin->m_error.toStdString();
    EXPECT_EQ(m_kwin->m_starts, 1);
    EXPECT_EQ(m_kwin->m_plugin, QStringLiteral("worklark-windows"));

    // The desktop-file name names the application, else the window class; KWin tells the process.
    ASSERT_TRUE(workspace->frontApp());
    EXPECT_EQ(workspace->frontApp()->bundleID, QStringLiteral("org.kde.kate"));
    EXPECT_EQ(workspace->frontApp()->pid, 4101);
    EXPECT_TRUE(workspace->isRunning(QStringLiteral("WlBeta")));
    auto window = windows->focusedWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->title, QStringLiteral("notes.txt — Kate"));
    // The fake's frameGeometry is x 10, y 20, width 900 and height 700, in the same order as QRect
    // takes them.
    EXPECT_EQ(window->frame, QRect(10, 20, 900, 700));

    // The spies are made after the first report has come in, so they count only the changes that
    // follow.
    QSignalSpy frontChanges(workspace, &Workspace::frontAppChanged);
    QSignalSpy titleChanges(windows, &Windows::titleChanged);
    ASSERT_TRUE(run(QStringLiteral("activate('{b2}');")));
    ASSERT_TRUE(waitUntil([&] { return !frontChanges.isEmpty(); }));
    EXPECT_EQ(workspace->frontApp()->bundleID, QStringLiteral("WlBeta"));
    ASSERT_TRUE(run(QStringLiteral("rename('{b2}', 'Invoice 12');")));
    ASSERT_TRUE(waitUntil([&] { return !titleChanges.isEmpty(); }));
    EXPECT_EQ(windows->focusedWindow()->title, QStringLiteral("Invoice 12"));

    // Minimised, or on another desktop, a window no longer counts as on screen.
    ASSERT_TRUE(run(QStringLiteral("minimize('{a1}');")));
    // {a1} is the only window of process 4101, so minimising it leaves that process with nothing
    // on screen.
    ASSERT_TRUE(waitUntil([&] { return !windows->hasWindowOnScreen(4101); }));
    QSignalSpy desktopChanges(workspace, &Workspace::desktopChanged);
    ASSERT_TRUE(run(QStringLiteral("switchDesktop();")));
    ASSERT_TRUE(waitUntil([&] { return !desktopChanges.isEmpty(); }));
    // {b2} was never minimised. It lists only the first desktop and the second is now current, so
    // the desktop switch alone explains this.
    EXPECT_FALSE(windows->hasWindowOnScreen(4102));

    QSignalSpy ended(workspace, &Workspace::appTerminated);
    // The fake clears activeWindow without firing windowActivated and takes the window off the
    // list only after windowRemoved. The removal itself must therefore end both the application
    // and its place in front.
    ASSERT_TRUE(run(QStringLiteral("removeWindow('{b2}');")));
    ASSERT_TRUE(waitUntil([&] { return !ended.isEmpty(); }));
    EXPECT_EQ(ended.first().first().value<RunningApp>().bundleID, QStringLiteral("WlBeta"));
    EXPECT_FALSE(workspace->frontApp());
}

TEST_F(KWinScriptTest, theScriptRunsOnPlasma5AndTheProgramsOwnWindowsAreKnown)
{
    startKWin(plasma5Workspace);
    const QString own = QString::number(QCoreApplication::applicationPid());
    // The test's own process id goes into the script as the window's pid, so the window counts as
    // the program's own and is expected under the program's id, not under its class "worklark".
    ASSERT_TRUE(run(QStringLiteral("addWindow('{c3}', '', 'worklark', 'Worklark', %1); activate('{c3}');").arg(own)));
    const Workspace *workspace = desktop()->platform().workspace;
    ASSERT_TRUE(waitUntil([&] { return workspace->frontApp().has_value(); })) << m_kwin->m_error.toStdString();
    EXPECT_EQ(workspace->frontApp()->bundleID, QStringLiteral("nl.tobrindunhaveld.worklark"));
    // Plasma 5 numbers its desktops; the window is on the second while the first is shown.
    EXPECT_FALSE(m_backends->platform().windows->hasWindowOnScreen(QCoreApplication::applicationPid()));
}

TEST_F(KWinScriptTest, onlyKWinItselfMayTellTheWindows)
{
    startKWin(plasma6Workspace);
    const Windows *windows = desktop()->platform().windows;
    ASSERT_TRUE(waitUntil([&] { return windows->trusted(); })) << m_kwin->m_error.toStdString();
    // The fake workspace is still empty, so a focused window seen later must come from one of the
    // calls below.
    ASSERT_FALSE(windows->focusedWindow());

    // Collects the application ids at every change. Looking only at the end would miss a forged
    // window that KWin's next report had already replaced.
    QStringList seen;
    QObject::connect(m_backends->toplevels(), &Toplevels::changed, [&] {
        for (const Toplevel &window : m_backends->toplevels()->all()) {
            seen.append(window.appId);
        }
    });
    // This looks up the connection desktop() opened and takes its unique bus name, so desktop()
    // must have run before.
    const QString worklark = QDBusConnection(QStringLiteral("worklark")).baseService();
    QDBusConnection other = m_bus.connect(QStringLiteral("other"));
    QDBusMessage forged = QDBusMessage::createMethodCall(worklark, QString::fromLatin1(KWinScript::objectPath),
                                                         QStringLiteral("nl.tobrindunhaveld.Worklark.KWin"), QStringLiteral("Update"));
    // The active id matches the listed window, so this report, if accepted, would name a front
    // window.
    forged << QStringLiteral(R"({"active": "x", "windows": [{"id": "x", "appId": "evil", "title": "Forged"}]})");
    ASSERT_TRUE(other.send(forged));
    // Once the ping is answered the forged call has reached the program, ahead of KWin's next one.
    const QDBusMessage ping = QDBusMessage::createMethodCall(worklark, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.Peer"),
                                                             QStringLiteral("Ping"));
    // QtDBus answers Peer.Ping itself, so no object is needed at "/". The bus keeps the order of
    // messages from one sender to one receiver, which is why the ping goes out on the same
    // connection as the forged call.
    ASSERT_EQ(other.call(ping).type(), QDBusMessage::ReplyMessage);
    ASSERT_TRUE(run(QStringLiteral("addWindow('{d4}', 'org.kde.kate', 'kate', 'real', 4104); activate('{d4}');")));
    ASSERT_TRUE(waitUntil([&] { return windows->focusedWindow().has_value(); }));
    EXPECT_EQ(windows->focusedWindow()->title, QStringLiteral("real"));
    EXPECT_FALSE(seen.contains(QStringLiteral("evil")));
}

} // namespace

#include "KWinScriptTest.moc"
