/*
 * Starts a real kwin_wayland in a temporary runtime folder on a private bus and drives it through
 * its scripting interface. The constructor calls start(), which prepares the folders, a copy of
 * the program and a small ready script, then waits until KWin has its bus name and an X display.
 * If a step fails, m_failure tells why and running() stays false. environment() serves both KWin
 * itself and its later clients, and changes once the X display is known. The script methods talk
 * over m_testBus and so need a running session.
 */
#include "KWinTestSession.h"

#include "TestSupport.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace wl::test {

namespace {

// A bare name, which Wayland resolves inside XDG_RUNTIME_DIR. Each session has its own runtime
// folder, so the fixed name does not clash between sessions.
const QString socketName = QStringLiteral("wayland-kwin-test");
const QString kwinService = QStringLiteral("org.kde.KWin");

// Only builds the message; the caller sends it. Arguments must have the types KWin's method
// expects, and start() takes an empty list.
QDBusMessage scripting(const QString &method, const QVariantList &arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kwinService, QStringLiteral("/Scripting"), QStringLiteral("org.kde.kwin.Scripting"), method);
    message.setArguments(arguments);
    return message;
}

} // namespace

// The bus configuration goes into m_runtime, so that member must be declared, and thereby
// initialised, before m_bus. m_testBus stays a placeholder until start() connects it.
KWinTestSession::KWinTestSession()
    : m_program(QStandardPaths::findExecutable(QStringLiteral("kwin_wayland")))
    , m_bus(PrivateBus::busWithoutServicesConfig(m_runtime.path()))
    , m_testBus(noBus)
{
    if (!installed()) {
        m_failure = QStringLiteral("kwin_wayland is not installed");
        return;
    }
    m_running = start();
    if (!m_running) {
        // start() can fail after the process was launched, for example when KWin never takes its
        // bus name, so the process is stopped here too.
        stopProcess(m_kwin);
    }
}

KWinTestSession::~KWinTestSession()
{
    // KWin ends while its bus and runtime folder still exist, since those members are destroyed
    // only after this body.
    stopProcess(m_kwin);
    // Qt keeps a named connection in a process-wide table; dropping the QDBusConnection object
    // alone would not close it.
    QDBusConnection::disconnectFromBus(m_testBus.name());
}

QByteArray KWinTestSession::socketPath() const
{
    return QFile::encodeName(m_runtime.filePath(socketName));
}

// Starts from the environment of the test program and replaces what would lead a client to the
// user's own folders, bus or display.
QProcessEnvironment KWinTestSession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("HOME"), m_runtime.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_runtime.filePath(QStringLiteral("home/.config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_runtime.filePath(QStringLiteral("home/.local/share")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), m_runtime.filePath(QStringLiteral("home/.cache")));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socketName);
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
    // The bus starts no accessibility bus on demand; GTK programs need not look for one.
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    // A platform plugin forced on the test program, such as offscreen, would otherwise be passed
    // on and keep Qt clients off this compositor.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Still empty when start() builds KWin's own environment, and filled at its end. Until then
    // DISPLAY is removed, so that no client reaches an X server outside the session.
    if (m_xDisplay.isEmpty()) {
        environment.remove(QStringLiteral("DISPLAY"));
    } else {
        environment.insert(QStringLiteral("DISPLAY"), m_xDisplay);
    }
    return environment;
}

bool KWinTestSession::start()
{
    if (!m_runtime.isValid() || !m_bus.running()) {
        m_failure = QStringLiteral("No runtime folder or no private bus (dbus-daemon)");
        return false;
    }
    for (const QString &folder : {QStringLiteral("home/.config"), QStringLiteral("home/.local/share"), QStringLiteral("home/.cache")}) {
        QDir(m_runtime.path()).mkpath(folder);
    }
    // Debian gives kwin_wayland a file capability (CAP_SYS_RESOURCE). Where the bounding set
    // lacks it, as in containers, running that file fails with "Operation not permitted"; a
    // copy of the same program carries no capability and runs.
    const QString program = m_runtime.filePath(QStringLiteral("kwin_wayland"));
    if (!QFile::copy(m_program, program)) {
        m_failure = QStringLiteral("kwin_wayland cannot be copied into the runtime folder");
        return false;
    }
    // KWin starts the program it is given once it and its XWayland are up, with the X display
    // in that program's environment.
    const QString displayFile = m_runtime.filePath(QStringLiteral("x-display"));
    const QString ready = m_runtime.filePath(QStringLiteral("ready.sh"));
    // The single quotes keep a path with spaces in one piece. KWin runs the file as a program, so
    // it also needs the execute permission.
    if (!writeTestFile(ready, "#!/bin/sh\necho \"$DISPLAY\" > '" + QFile::encodeName(displayFile) + "'\n")
        || !QFile::setPermissions(ready, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        m_failure = QStringLiteral("The start script cannot be written");
        return false;
    }

    QProcessEnvironment environment = this->environment();
    // This names the socket KWin itself has to open, so KWin must not get it as a display to
    // connect to.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_kwin.setProcessEnvironment(environment);
    // Puts error output in the same stream, so the failure text below can show both.
    m_kwin.setProcessChannelMode(QProcess::MergedChannels);
    endWithTestProgram(m_kwin);
    m_kwin.start(program, {QStringLiteral("--virtual"), QStringLiteral("--xwayland"), QStringLiteral("--no-lockscreen"),
                           QStringLiteral("--no-global-shortcuts"), QStringLiteral("--no-kactivities"), QStringLiteral("--socket"), socketName,
                           QStringLiteral("--width"), QStringLiteral("1280"), QStringLiteral("--height"), QStringLiteral("800"), ready});
    // This only tells that the process was launched; whether the compositor works is decided by
    // the wait below.
    if (!m_kwin.waitForStarted(5000)) {
        m_failure = QStringLiteral("kwin_wayland did not start: ") + m_kwin.errorString();
        return false;
    }
    m_testBus = m_bus.connect(QStringLiteral("wl-kwin-test"));
    QFile display(displayFile);
    const bool up = waitUntil([&] {
        // The shell creates the file empty before echo fills it, so its size counts and not its
        // existence. The bus name shows that KWin can take script calls, and the process state
        // rules out a KWin that wrote the file and then ended.
        return m_kwin.state() == QProcess::Running && display.size() > 0 && m_testBus.interface()->isServiceRegistered(kwinService);
    });
    if (!up) {
        m_failure = QStringLiteral("kwin_wayland did not come up: ") + QString::fromLocal8Bit(m_kwin.readAll());
        return false;
    }
    display.open(QIODevice::ReadOnly);
    // echo adds a line break, so ":1\n" becomes ":1".
    m_xDisplay = QString::fromLocal8Bit(display.readAll().trimmed());
    return true;
}

bool KWinTestSession::runScript(const QString &name, const QByteArray &script) const
{
    const QString file = m_runtime.filePath(name + QStringLiteral(".js"));
    if (!writeTestFile(file, script)) {
        return false;
    }
    // KWin reads a started script's file in the background, so the script runs a moment after
    // start() answers: the one of the same name from the call before is unloaded only now.
    m_testBus.call(scripting(QStringLiteral("unloadScript"), {name}));
    const QDBusReply<int> loaded = m_testBus.call(scripting(QStringLiteral("loadScript"), {file, name}));
    // Two kinds of refusal: a D-Bus error gives an invalid reply, and KWin itself answers with a
    // negative id.
    if (!loaded.isValid() || loaded.value() < 0) {
        return false;
    }
    // A reply shows that KWin accepted the start, not that the script ran without errors.
    return m_testBus.call(scripting(QStringLiteral("start"), {})).type() == QDBusMessage::ReplyMessage;
}

// The name is pasted as it stands into two JavaScript string literals, so it must not contain a
// double quote, backslash or line break. "kate" gives window.resourceClass == "kate". The result
// is also true when no window matches, so a caller has to wait for the effect itself.
bool KWinTestSession::activate(const QString &windowName) const
{
    return runScript(QStringLiteral("wl-test-activate"), QByteArrayLiteral("var windows = workspace.clientList();\n"
                                                                           "for (var index = 0; index < windows.length; ++index) {\n"
                                                                           "    var window = windows[index];\n"
                                                                           "    if (window.resourceClass == \"")
                         + windowName.toUtf8() + "\" || window.desktopFileName == \"" + windowName.toUtf8()
                         + "\") {\n"
                           "        workspace.activeClient = window;\n"
                           "        break;\n"
                           "    }\n"
                           "}\n");
}

bool KWinTestSession::isScriptLoaded(const QString &name) const
{
    const QDBusReply<bool> loaded = m_testBus.call(scripting(QStringLiteral("isScriptLoaded"), {name}));
    // A failed call counts as not loaded.
    return loaded.isValid() && loaded.value();
}

} // namespace wl::test
