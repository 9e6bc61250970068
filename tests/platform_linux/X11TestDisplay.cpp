#include "X11TestDisplay.h"

#include "TestSupport.h"

#include "platform/linux/XcbConnection.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>

#include <csignal>

#include <sys/prctl.h>

namespace {

// The tests talk to private buses only: neither the user's buses nor one started
// on demand for the test display may see them.
[[maybe_unused]] const bool busesOff = [] {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/worklark-test-bus");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/worklark-test-bus");
    return true;
}();

bool windowManagerRuns(wl::XcbConnection &x)
{
    const xcb_atom_t check = x.atom("_NET_SUPPORTING_WM_CHECK");
    const auto window = wl::XcbConnection::cardinal(x.property(x.root(), check, 1));
    // The check window goes with the window manager; the root's property may stay behind.
    return window && wl::XcbConnection::cardinal(x.property(*window, check, 1)) == window;
}

bool managed(wl::XcbConnection &x, quint32 window)
{
    return wl::XcbConnection::cardinals(x.property(x.root(), x.atom("_NET_CLIENT_LIST"))).contains(window);
}

} // namespace

namespace wl::test {


X11TestDisplay::X11TestDisplay(bool withWindowManager)
{
    m_running = startServer() && (!withWindowManager || startWindowManager());
    if (!m_running) {
        stop();
    }
}

X11TestDisplay::~X11TestDisplay()
{
    stop();
}

void X11TestDisplay::stop()
{
    stop(m_windowManager);
    stop(m_server);
    m_running = false;
}

bool X11TestDisplay::restartWindowManager()
{
    stop(m_windowManager);
    m_running = startWindowManager();
    return m_running;
}

void X11TestDisplay::stop(QProcess &process)
{
    stopProcess(process);
}

QProcessEnvironment X11TestDisplay::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLatin1(m_name));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

bool X11TestDisplay::startServer()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        m_failure = QStringLiteral("Xvfb is not installed");
        return false;
    }
    // The server picks a free display itself and writes its number to our pipe.
    endWithTestProgram(m_server);
    m_server.start(program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!m_server.waitForStarted(5000)) {
        m_failure = QStringLiteral("Xvfb did not start");
        return false;
    }
    QByteArray output;
    QDeadlineTimer deadline(10000);
    while (!output.contains('\n')) {
        if (deadline.hasExpired() || !m_server.waitForReadyRead(int(deadline.remainingTime()))) {
            m_failure = QStringLiteral("Xvfb did not tell its display: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
            return false;
        }
        output += m_server.readAllStandardOutput();
    }
    m_name = ':' + output.trimmed();
    return true;
}

bool X11TestDisplay::startWindowManager()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (program.isEmpty()) {
        m_failure = QStringLiteral("openbox is not installed");
        return false;
    }
    // Openbox runs its start-up command once it has taken the screen on; the file it
    // touches says so. Windows mapped before that may be missed.
    m_readyFile = std::make_unique<QTemporaryDir>();
    const QString readyFile = m_readyFile->filePath(QStringLiteral("ready"));
    m_windowManager.setProcessEnvironment(environment());
    endWithTestProgram(m_windowManager);
    m_windowManager.start(program, {QStringLiteral("--sm-disable"), QStringLiteral("--startup"), QStringLiteral("touch ") + readyFile});
    if (!m_windowManager.waitForStarted(5000)) {
        m_failure = QStringLiteral("openbox did not start");
        return false;
    }
    if (!waitUntil([&] { return QFileInfo::exists(readyFile); }, 30000)) {
        m_failure = QStringLiteral("openbox did not finish starting");
        return false;
    }
    auto connection = XcbConnection::open(m_name);
    if (!connection) {
        m_failure = QStringLiteral("The test display cannot be reached");
        return false;
    }
    // Openbox announces itself before it takes windows on; a probe window tells when it does.
    const auto clientList = [&] {
        return XcbConnection::cardinals(connection->property(connection->root(), connection->ewmh()->_NET_CLIENT_LIST, 1024));
    };
    // Generous waits: on a busy machine openbox can take many seconds to start.
    bool ready = waitUntil([&] { return connection->property(connection->root(), connection->ewmh()->_NET_SUPPORTING_WM_CHECK, 1).ok; },
                           30000);
    if (ready) {
        TestWindow probe(*this, {QStringLiteral("--title"), QStringLiteral("probe")});
        ready = probe.opened() && waitUntil([&] { return clientList().contains(probe.id()); }, 30000);
        probe.quit();
        ready = ready && waitUntil([&] { return !clientList().contains(probe.id()); }, wl::test::patience);
    }
    if (!ready) {
        m_failure = QStringLiteral("openbox did not take the display: ") + QString::fromLocal8Bit(m_windowManager.readAllStandardError());
    }
    return ready;
}

bool X11TestDisplay::xdotool(const QStringList &arguments, int timeoutMilliseconds) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(timeoutMilliseconds)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

TestWindow::TestWindow(const X11TestDisplay &display, const QStringList &arguments)
    : m_display(display.name())
{
    m_process.setProcessEnvironment(display.environment());
    endWithTestProgram(m_process);
    m_process.start(wl::test::place("WL_TEST_WINDOW"), arguments);
    if (!m_process.waitForStarted(5000)) {
        return;
    }
    QByteArray output;
    QDeadlineTimer deadline(5000);
    while (!output.contains('\n')) {
        if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime()))) {
            return;
        }
        output += m_process.readAllStandardOutput();
    }
    m_id = output.trimmed().toUInt();
    // A window that goes before the window manager took it on leaves the manager working
    // on its id, and the X server hands the same id to the next test's window: that one
    // is then never managed. So a window counts as opened once it is managed.
    if (const std::unique_ptr<XcbConnection> x = XcbConnection::open(m_display)) {
        waitUntil([&] { return managed(*x, m_id) || !windowManagerRuns(*x); });
    }
}

TestWindow::~TestWindow()
{
    quit();
}

void TestWindow::send(const QByteArray &line)
{
    m_process.write(line + '\n');
    m_process.waitForBytesWritten(1000);
}

void TestWindow::quit()
{
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    m_process.closeWriteChannel();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
    // The X server gives the next client the same window id at once: the window manager
    // must have let go of this window before the next test's window comes.
    if (m_id == 0) {
        return;
    }
    if (const std::unique_ptr<XcbConnection> x = XcbConnection::open(m_display)) {
        waitUntil([&] { return !managed(*x, m_id) || !windowManagerRuns(*x); });
    }
}

} // namespace wl::test
