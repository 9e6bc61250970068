/*
 * Runs the real GNOME Shell extension scripts inside a JavaScript engine and checks that the
 * Wayland platform follows windows through them, with no GNOME Shell needed. A test calls
 * install() to run the setup script, startShell() to put the fake shell and idle monitor on a
 * private bus, and desktop() to build the platform on that same bus. From then on shell() changes
 * the fake windows, the extension code queues idle work, and runIdle() lets it emit a signal that
 * travels over D-Bus to the platform. That delivery is asynchronous, so the tests wait for a Qt
 * signal or a state before they check values.
 */
#include "PrivateBus.h"
#include "SwayTestSession.h"
#include "TestSupport.h"

#include "platform/Clock.h"
#include "platform/linux/GnomeShellWindows.h"
#include "platform/linux/Toplevels.h"
#include "platform/linux/WaylandConnection.h"
#include "platform/linux/WaylandPlatform.h"

#include <QDBusContext>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QJSEngine>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::noBus;
using wl::test::PrivateBus;
using wl::test::waitUntil;

namespace {

const QString sourceFolder = wl::test::place("WL_SOURCE_DIR");
// Built from sourceFolder, so it has to stay below it: globals of one source file are initialised
// in the order they are defined.
const QString extensionFolder = sourceFolder + QStringLiteral("/Worklark/platform/linux/gnome-shell");

// The parts of GNOME Shell the extension uses, in JavaScript, with helpers the test
// calls to open, focus, rename and close windows. Work queued for when the shell is
// idle runs when the test says (runIdle).
const char fakeShell[] = R"(
function Emitter() { this.handlers = {}; this.next = 1; }
Emitter.prototype.connect = function (signal, handler) { (this.handlers[signal] = this.handlers[signal] || []).push(handler); return this.next++; };
Emitter.prototype.disconnect = function () {};
Emitter.prototype.emit = function (signal, value) { var self = this; (this.handlers[signal] || []).forEach(function (handler) { handler(self, value); }); };
var firstWorkspace = {}, secondWorkspace = {};
var display = new Emitter();
display.windows = []; display.focus_window = null;
display.list_all_windows = function () { return display.windows; };
var workspaceManager = new Emitter();
workspaceManager.active = firstWorkspace;
workspaceManager.get_active_workspace = function () { return workspaceManager.active; };
var global = {display: display, workspace_manager: workspaceManager};
var tracker = {get_window_app: function (window) { return window.app ? {get_id: function () { return window.app + '.desktop'; }} : null; }};
var Meta = {WindowType: {NORMAL: 0, DIALOG: 3, MODAL_DIALOG: 4, UTILITY: 6}};
var idleQueue = [];
var shellExported = null;
var GLib = {PRIORITY_DEFAULT: 0, SOURCE_REMOVE: false,
            idle_add: function (priority, work) { idleQueue.push(work); return idleQueue.length; },
            source_remove: function () {},
            Variant: function (type, values) { this.values = values; }};
var Gio = {DBus: {session: {}}, DBusExportedObject: {wrapJSObject: function (xml, object) {
    shellExported = object;
    return {export: function () {}, unexport: function () { shellExported = null; },
            emit_signal: function (name, variant) { shellBus.emitSignal(name, variant.values[0]); }};
}}};
var imports = {gi: {GLib: GLib, Gio: Gio, Meta: Meta, Shell: {WindowTracker: {get_default: function () { return tracker; }}}},
               misc: {extensionUtils: {getCurrentExtension: function () { return {imports: {windows: {WindowList: WindowList}}}; }}}};
function runIdle() { var queue = idleQueue; idleQueue = []; queue.forEach(function (work) { work(); }); }
function find(sequence) { return display.windows.filter(function (window) { return window.sequence === sequence; })[0]; }
function openWindow(sequence, app, windowClass, title, pid) {
    var window = new Emitter();
    window.sequence = sequence; window.app = app; window.title = title; window.minimized = false; window.skip_taskbar = false;
    window.workspace = firstWorkspace;
    window.get_stable_sequence = function () { return sequence; };
    window.get_wm_class = function () { return windowClass; };
    window.get_title = function () { return window.title; };
    window.get_pid = function () { return pid; };
    window.is_on_all_workspaces = function () { return false; };
    window.get_workspace = function () { return window.workspace; };
    window.get_window_type = function () { return Meta.WindowType.NORMAL; };
    window.get_frame_rect = function () { return {x: 5, y: 6, width: 700, height: 500}; };
    display.windows.push(window);
    display.emit('window-created', window);
}
function focus(sequence) { display.focus_window = find(sequence); display.emit('notify::focus-window'); }
function rename(sequence, title) { var window = find(sequence); window.title = title; window.emit('notify::title'); }
function switchWorkspace() { workspaceManager.active = secondWorkspace; workspaceManager.emit('active-workspace-changed'); }
function closeWindow(sequence) {
    var window = find(sequence);
    display.windows.splice(display.windows.indexOf(window), 1);
    if (display.focus_window === window) { display.focus_window = null; }
    window.emit('unmanaged');
}
)";

// GNOME Shell's bus side: the extension's object (answered by the extension's own
// code), the Extensions interface that enables it, and Mutter's idle monitor.
class FakeGnomeShell : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "nl.tobrindunhaveld.Worklark.Windows")
public:
    // Loads only the fake shell's globals. The installed folder is not read until enable(), so up
    // to then shellExported is null and List() answers with an error.
    FakeGnomeShell(const QDBusConnection &bus, const QString &installed)
        : m_bus(bus)
        , m_installed(installed)
    {
        // Gives the script's emit_signal a way back into C++: it calls shellBus.emitSignal(),
        // which sends a real D-Bus signal.
        m_engine.globalObject().setProperty(QStringLiteral("shellBus"), m_engine.newQObject(this));
        // The object has no QObject parent, so the engine would otherwise own it and its garbage
        // collector could delete it, while the fixture's unique_ptr owns it already.
        QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
        run(QString::fromUtf8(fakeShell));
    }

    // Evaluates in the one global scope that the fake shell, the extension and the test's commands
    // share, so variables last from call to call. A script that throws stops at that point, and
    // what follows in the same string does not run.
    QJSValue run(const QString &code)
    {
        const QJSValue result = m_engine.evaluate(code);
        // Keeps the first error only, since later ones are often its consequences. It is never
        // cleared, so one failure makes each later shell() call of the test return false.
        if (result.isError() && m_error.isEmpty()) {
            m_error = result.toString() + QStringLiteral(" at line ") + result.property(QStringLiteral("lineNumber")).toString();
        }
        return result;
    }

    // The shell loads the installed extension and enables it.
    void enable()
    {
        // windows.js goes first because it defines the global WindowList, which the fake
        // getCurrentExtension() looks up when the extension asks for its imports.
        run(readInstalled(QStringLiteral("windows.js")));
        run(readInstalled(QStringLiteral("extension.js")));
        // runIdle() at the end carries out what the extension queued while it was being enabled.
        // The queue is swapped for an empty one before it runs, so work queued by that work waits
        // for the next runIdle().
        run(QStringLiteral("var extension = init(); extension.enable(); runIdle();"));
    }

    // Called from JavaScript, not from the bus: the object is registered with ExportAllSlots, and
    // an invokable method is not a slot. The fake emit_signal passes the first value of the
    // variant, so the signal carries one string argument.
    Q_INVOKABLE void emitSignal(const QString &name, const QString &json)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(GnomeShellWindows::objectPath),
                                                         QString::fromLatin1(GnomeShellWindows::interface), name);
        signal << json;
        m_bus.send(signal);
    }

    QString m_error;
    QJSEngine m_engine;

public Q_SLOTS:
    // Answers the D-Bus call with the extension's own List() result. The object is registered on
    // the bus from startShell() on, so the state before enabling has to be imitated here with an
    // error reply.
    QString List()
    {
        if (!m_engine.globalObject().property(QStringLiteral("shellExported")).isObject()) {
            sendErrorReply(QDBusError::UnknownObject, QStringLiteral("No extension exports this object"));
            // After sendErrorReply() Qt sends no normal reply, so this value goes nowhere.
            return {};
        }
        return run(QStringLiteral("shellExported.List()")).toString();
    }

private:
    // A file that does not open gives empty text. If that is extension.js, init() is then
    // undefined and the enabling script leaves its error in m_error.
    QString readInstalled(const QString &name) const
    {
        QFile file(m_installed + u'/' + name);
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }

    QDBusConnection m_bus;
    QString m_installed;
};

// Stands in for the D-Bus interface through which the program asks for an extension to be enabled.
// It records the uuid and enables the extension before it replies, so the extension's object
// already exists when the caller gets its answer.
class FakeShellExtensions : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.Extensions")
public:
    explicit FakeShellExtensions(FakeGnomeShell *shell)
        : m_shell(shell)
    {
    }
    // Each uuid asked for, in order and with repeats, so a test can tell one request from two.
    QStringList enabled;

public Q_SLOTS:
    bool EnableExtension(const QString &uuid)
    {
        enabled.append(uuid);
        m_shell->enable();
        return true;
    }

private:
    // Not owned. The fixture declares the shell before this object, so the shell is destroyed
    // after it.
    FakeGnomeShell *m_shell;
};

// Mutter's idle monitor answers from a thread of its own: the program asks it and waits.
class FakeIdleMonitor : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")
public:
    FakeIdleMonitor()
    {
        // Qt runs the slots of an exported object in the thread the object lives in. Left in the
        // test's thread, GetIdletime() could not run while that thread is blocked waiting for the
        // reply.
        moveToThread(&m_thread);
        m_thread.start();
    }
    ~FakeIdleMonitor() override
    {
        // A QThread must not be destroyed while it runs, so the event loop is told to end and the
        // thread is waited for before the member goes away.
        m_thread.quit();
        m_thread.wait();
    }

    // Written by the test's thread and read by GetIdletime() in m_thread, hence atomic.
    std::atomic<quint64> idleMilliseconds = 0;

public Q_SLOTS:
    quint64 GetIdletime() { return idleMilliseconds; }

private:
    QThread m_thread;
};


// Holds the private bus, the fakes and the platform under test. Members are destroyed in reverse
// order of declaration: the platform goes first, while the clock, the idle monitor and the shell
// it talks to still exist, and the bus goes last.
class GnomeShellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The skip happens in SetUp(), so GoogleTest does not run the test body and no test needs
        // its own check for a bus.
        if (!m_bus.running()) {
            GTEST_SKIP() << "dbus-daemon is not installed";
        }
        ASSERT_TRUE(m_folder.isValid());
    }

    // Installs the extension as the setup does, for the GNOME Shell version given.
    QString install(const QString &shellVersion)
    {
        const QString bin = m_folder.filePath(QStringLiteral("bin"));
        QDir().mkpath(bin);
        QFile fake(bin + QStringLiteral("/gnome-shell"));
        fake.open(QIODevice::WriteOnly);
        fake.write("#!/bin/sh\necho 'GNOME Shell " + shellVersion.toUtf8() + "'\n");
        fake.close();
        // A file written by QFile is not executable by default, and the setup could not run it as
        // a command without this bit.
        fake.setPermissions(fake.permissions() | QFileDevice::ExeOwner);
        QProcess setup;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The folder comes first in PATH, so this gnome-shell is found before one installed on the
        // machine.
        environment.insert(QStringLiteral("PATH"), bin + u':' + environment.value(QStringLiteral("PATH")));
        // A data folder for each version, for example data-43.9 and data-46.2, keeps two installs
        // in one test apart and leaves the user's own extensions alone.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_folder.filePath(QStringLiteral("data-") + shellVersion));
        setup.setProcessEnvironment(environment);
        setup.start(QStringLiteral("bash"), {sourceFolder + QStringLiteral("/scripts/install-gnome-extension.sh")});
        EXPECT_TRUE(setup.waitForFinished(10000));
        EXPECT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().toStdString();
        return m_folder.filePath(QStringLiteral("data-") + shellVersion + QStringLiteral("/gnome-shell/extensions/")
                                 + QString::fromLatin1(GnomeShellWindows::extensionUuid));
    }

    // Takes the folder that install() returned. The ASSERTs in here end this method only, not the
    // test that called it.
    void startShell(const QString &installed)
    {
        m_shellBus = m_bus.connect(QStringLiteral("shell"));
        m_shell = std::make_unique<FakeGnomeShell>(m_shellBus, installed);
        m_extensions = std::make_unique<FakeShellExtensions>(m_shell.get());
        // Objects are registered before the service name is taken, so whoever sees org.gnome.Shell
        // appear can call them at once.
        ASSERT_TRUE(m_shellBus.registerObject(QString::fromLatin1(GnomeShellWindows::objectPath), m_shell.get(), QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(m_shellBus.registerObject(QStringLiteral("/org/gnome/Shell"), m_extensions.get(), QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(m_shellBus.registerService(QStringLiteral("org.gnome.Shell")));
        // The idle monitor gets a connection of its own, so it has a different unique bus name
        // from the shell.
        m_mutterBus = m_bus.connect(QStringLiteral("mutter"));
        ASSERT_TRUE(m_mutterBus.registerObject(QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"), &m_idle, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(m_mutterBus.registerService(QStringLiteral("org.gnome.Mutter.IdleMonitor")));
    }

    // Builds the platform anew on each call and keeps ownership; the pointer is valid until the
    // next call or the end of the test. Called after startShell(), it finds the fake services
    // already on the bus.
    WaylandPlatform *desktop()
    {
        WaylandPlatform::Options options = test::waylandTestOptions(m_folder);
        // Replaces the session bus with the private one, so enabling requests, window lists and
        // signals reach the fakes. The signal test later finds this connection again by the name
        // "worklark".
        options.sessionBus = m_bus.connect(QStringLiteral("worklark"));
        m_backends = std::make_unique<WaylandPlatform>(&m_clock, DesktopFamily::gnome, nullptr, options);
        return m_backends.get();
    }

    // A change in the shell, then the shell's idle turn in which the extension signals it.
    bool shell(const QString &code)
    {
        // The change and the idle turn are one script. If the change throws, for example because
        // find() knows no such window, runIdle() is not reached and the result is false.
        m_shell->run(code + QStringLiteral("; runIdle();"));
        return m_shell->m_error.isEmpty();
    }

    PrivateBus m_bus;
    QTemporaryDir m_folder;
    QDBusConnection m_shellBus {noBus};
    QDBusConnection m_mutterBus {noBus};
    std::unique_ptr<FakeGnomeShell> m_shell;
    std::unique_ptr<FakeShellExtensions> m_extensions;
    FakeIdleMonitor m_idle;
    TestClock m_clock;
    std::unique_ptr<WaylandPlatform> m_backends;
};

// Checks the metadata in the source tree, so it needs neither an install nor a fake shell.
TEST_F(GnomeShellTest, theMetadataNamesTheExtensionForGnomeShell43AndLater)
{
    QFile file(extensionFolder + QStringLiteral("/metadata.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QJsonParseError error;
    const QJsonObject metadata = QJsonDocument::fromJson(file.readAll(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    EXPECT_EQ(metadata.value(QStringLiteral("uuid")).toString(), QString::fromLatin1(GnomeShellWindows::extensionUuid));
    EXPECT_FALSE(metadata.value(QStringLiteral("name")).toString().isEmpty());
    EXPECT_FALSE(metadata.value(QStringLiteral("description")).toString().isEmpty());
    QList<int> versions;
    for (const QJsonValue &value : metadata.value(QStringLiteral("shell-version")).toArray()) {
        bool number = false;
        // The versions have to be JSON strings: for a bare number toString() gives empty text,
        // toInt() fails and the check below reports it.
        versions.append(value.toString().toInt(&number));
        EXPECT_TRUE(number) << value.toString().toStdString();
    }
    ASSERT_FALSE(versions.isEmpty());
    EXPECT_EQ(versions.first(), 43);
    // Each version is one more than the one before, as in 43, 44, 45. A gap, a duplicate or a
    // wrong order fails here.
    for (qsizetype index = 1; index < versions.size(); ++index) {
        EXPECT_EQ(versions.at(index), versions.at(index - 1) + 1);
    }
}

// Installs for a shell on each side of the change to ES modules and loads both results in a
// JavaScript engine, since a check of the text alone would not show that they parse.
TEST_F(GnomeShellTest, theSetupInstallsTheFormEachShellLoads)
{
    const QString older = install(QStringLiteral("43.9"));
    const QString newer = install(QStringLiteral("46.2"));
    QFile olderWindows(older + QStringLiteral("/windows.js"));
    QFile newerExtension(newer + QStringLiteral("/extension.js"));
    ASSERT_TRUE(olderWindows.open(QIODevice::ReadOnly) && newerExtension.open(QIODevice::ReadOnly));
    const QByteArray olderText = olderWindows.readAll();
    // An export statement is a syntax error in a plain script, so no line of the older form may
    // begin with one.
    EXPECT_FALSE(olderText.contains("\nexport "));
    EXPECT_TRUE(newerExtension.readAll().contains("export default class"));
    EXPECT_TRUE(QFile::exists(older + QStringLiteral("/metadata.json")) && QFile::exists(newer + QStringLiteral("/metadata.json")));
    // The older form runs as a script, the newer one loads as a module; both give the window list.
    QJSEngine engine;
    const QJSValue result = engine.evaluate(QString::fromUtf8(olderText));
    EXPECT_FALSE(result.isError()) << result.toString().toStdString();
    // A script leaves WindowList in the global object, while the module further down offers it as
    // a property of its namespace.
    EXPECT_TRUE(engine.globalObject().property(QStringLiteral("WindowList")).isCallable());
    const QJSValue module = engine.importModule(newer + QStringLiteral("/windows.js"));
    EXPECT_FALSE(module.isError()) << module.toString().toStdString();
    EXPECT_TRUE(module.property(QStringLiteral("WindowList")).isCallable());
}

// Follows one session from start to end: not enabled, enabled, focus, title, workspace, close,
// idle time. Each step builds on the windows the earlier ones left.
TEST_F(GnomeShellTest, withTheExtensionEnabledTheShellsWindowsAreFollowed)
{
    startShell(install(QStringLiteral("43.9")));
    // The windows open before the extension runs, so it has to list those already there and cannot
    // rely on window-created. Window 12 has no app, so the tracker gives null, and its class
    // WlBeta is what the program is expected to report as its id.
    ASSERT_TRUE(shell(QStringLiteral("openWindow(11, 'org.gnome.TextEditor', 'gnome-text-editor', 'notes.txt', 5101);"
                                     "openWindow(12, '', 'WlBeta', 'Inbox', 5102); focus(11)")));
    WaylandPlatform *backends = desktop();
    Workspace *workspace = backends->platform().workspace;
    Windows *windows = backends->platform().windows;
    // Not enabled: nothing is seen, and the program says it may not see the windows.
    EXPECT_FALSE(windows->trusted());
    EXPECT_FALSE(workspace->frontApp());

    // The user allows it: the shell enables the extension, which lists the windows.
    windows->requestTrust();
    ASSERT_TRUE(waitUntil([&] { return windows->trusted(); })) << m_shell->m_error.toStdString();
    // Exactly one request with this uuid; asking twice would give a list of two and fail.
    EXPECT_EQ(m_extensions->enabled, QStringList {QString::fromLatin1(GnomeShellWindows::extensionUuid)});
    ASSERT_TRUE(workspace->frontApp());
    EXPECT_EQ(workspace->frontApp()->bundleID, QStringLiteral("org.gnome.TextEditor"));
    EXPECT_EQ(workspace->frontApp()->pid, 5101);
    EXPECT_EQ(windows->focusedWindow()->title, QStringLiteral("notes.txt"));
    EXPECT_TRUE(workspace->isRunning(QStringLiteral("WlBeta")));

    // The spy is made before the change, so the signal cannot slip by between the two. The later
    // steps do the same.
    QSignalSpy frontChanges(workspace, &Workspace::frontAppChanged);
    ASSERT_TRUE(shell(QStringLiteral("focus(12)")));
    ASSERT_TRUE(waitUntil([&] { return !frontChanges.isEmpty(); }));
    EXPECT_EQ(workspace->frontApp()->bundleID, QStringLiteral("WlBeta"));
    QSignalSpy titleChanges(windows, &Windows::titleChanged);
    ASSERT_TRUE(shell(QStringLiteral("rename(12, 'Invoice 12')")));
    ASSERT_TRUE(waitUntil([&] { return !titleChanges.isEmpty(); }));
    EXPECT_EQ(windows->focusedWindow()->title, QStringLiteral("Invoice 12"));

    QSignalSpy desktopChanges(workspace, &Workspace::desktopChanged);
    ASSERT_TRUE(shell(QStringLiteral("switchWorkspace()")));
    ASSERT_TRUE(waitUntil([&] { return !desktopChanges.isEmpty(); }));
    // Both windows stay on the first workspace while the second becomes active, so process 5101
    // still runs but has nothing on screen.
    EXPECT_FALSE(windows->hasWindowOnScreen(5101));

    QSignalSpy ended(workspace, &Workspace::appTerminated);
    // Window 12 is the last one of WlBeta, so closing it counts as the end of the app. It also had
    // the focus, which the fake shell sets to null, and so no app is in front afterwards.
    ASSERT_TRUE(shell(QStringLiteral("closeWindow(12)")));
    ASSERT_TRUE(waitUntil([&] { return !ended.isEmpty(); }));
    EXPECT_EQ(ended.first().first().value<RunningApp>().bundleID, QStringLiteral("WlBeta"));
    EXPECT_FALSE(workspace->frontApp());

    // The monitor speaks in milliseconds and the platform in seconds: 42500 becomes 42.5.
    m_idle.idleMilliseconds = 42500;
    EXPECT_DOUBLE_EQ(backends->platform().idle->secondsSinceLastInput(), 42.5);
}

// Sends a signal with the right path, interface and name from another connection and checks that
// it leaves no trace in the window list.
TEST_F(GnomeShellTest, onlyTheShellMaySignalTheWindows)
{
    startShell(install(QStringLiteral("43.9")));
    // Enabled before the platform exists, so the platform finds the extension's object in place
    // and no request for trust is needed.
    m_shell->enable();
    WaylandPlatform *backends = desktop();
    const Windows *windows = backends->platform().windows;
    ASSERT_TRUE(waitUntil([&] { return windows->trusted(); })) << m_shell->m_error.toStdString();
    // Collects the app ids at each change. The window list at the end alone would not show a
    // forged window that had come and gone.
    QStringList seen;
    QObject::connect(backends->toplevels(), &Toplevels::changed, [&] {
        for (const Toplevel &window : backends->toplevels()->all()) {
            seen.append(window.appId);
        }
    });

    QDBusConnection other = m_bus.connect(QStringLiteral("other"));
    QDBusMessage forged = QDBusMessage::createSignal(QString::fromLatin1(GnomeShellWindows::objectPath),
                                                     QString::fromLatin1(GnomeShellWindows::interface), QStringLiteral("Changed"));
    forged << QStringLiteral(R"({"active": "x", "windows": [{"id": "x", "appId": "evil", "title": "Forged"}]})");
    ASSERT_TRUE(other.send(forged));
    // The unique name of the platform's connection, which lets the ping go to exactly the
    // connection that has to receive the forged signal.
    const QString worklark = QDBusConnection(QStringLiteral("worklark")).baseService();
    const QDBusMessage ping = QDBusMessage::createMethodCall(worklark, QStringLiteral("/"), QStringLiteral("org.freedesktop.DBus.Peer"),
                                                             QStringLiteral("Ping"));
    // D-Bus keeps the order of messages from one sender to one receiver. Once the ping is
    // answered, the forged signal has reached the program's connection too, so the test does not
    // pass merely because it was still on its way.
    ASSERT_EQ(other.call(ping).type(), QDBusMessage::ReplyMessage);
    // A genuine change sent after the forged one. When its title shows up, the earlier signal has
    // had its turn, and seen can be judged.
    ASSERT_TRUE(shell(QStringLiteral("openWindow(21, 'org.gnome.TextEditor', 'gnome-text-editor', 'real', 5201); focus(21)")));
    ASSERT_TRUE(waitUntil([&] { return windows->focusedWindow().has_value(); }));
    EXPECT_EQ(windows->focusedWindow()->title, QStringLiteral("real"));
    EXPECT_FALSE(seen.contains(QStringLiteral("evil")));
}

} // namespace

#include "GnomeShellTest.moc"
