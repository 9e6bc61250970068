/*
 * Runs a private Sway compositor without a screen and lets tests act on it from outside. start()
 * writes a configuration into a temporary runtime folder, launches Sway and waits for its Wayland
 * and IPC sockets; environment() then passes their names to the programs that join the session.
 * Commands and queries go through short-lived swaymsg and wtype processes, and FootWindow opens a
 * terminal window whose title can be changed while it runs. When the tests run as root, Sway and
 * the X11 clients are started as an unprivileged user, so the files they need have to be within
 * that user's reach.
 */
#include "SwayTestSession.h"

#include "platform/linux/WaylandConnection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace wl::test {

namespace {

// Used as both user and group id when handing over files. The setpriv arguments in start() and
// startX11Client() spell out the same number and have to change with it.
constexpr uid_t nobody = 65534;

} // namespace

SwayTestSession::SwayTestSession(bool withXWayland)
{
    m_running = start(withXWayland);
    // A start can fail with the process already running, for example when Sway is up but no socket
    // appears in time, so it is ended here too.
    if (!m_running) {
        stopProcess(m_sway);
    }
}

SwayTestSession::~SwayTestSession()
{
    // Comes first because a halted process does not act on a request to end until it is continued.
    resume();
    stopProcess(m_sway);
}

// A full path, so code in the test's own process can connect without changing its XDG_RUNTIME_DIR.
QByteArray SwayTestSession::socketPath() const
{
    return QFile::encodeName(m_runtime.filePath(m_socketName));
}

// What a client needs to join this session. The socket names are filled in by start(), so this is
// of use after it has succeeded. DISPLAY is taken out so that a client does not end up on the X11
// display around the test run.
QProcessEnvironment SwayTestSession::environment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_socketName);
    environment.insert(QStringLiteral("SWAYSOCK"), m_ipcSocket);
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("sway"));
    environment.remove(QStringLiteral("DISPLAY"));
    return environment;
}

// Each way of failing leaves its reason in m_failure before false is returned.
bool SwayTestSession::start(bool withXWayland)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("sway"));
    if (program.isEmpty()) {
        m_failure = QStringLiteral("sway is not installed");
        return false;
    }
    if (!m_runtime.isValid()) {
        m_failure = QStringLiteral("No runtime folder");
        return false;
    }
    QFile config(m_runtime.filePath(QStringLiteral("config")));
    if (!config.open(QIODevice::WriteOnly)) {
        m_failure = QStringLiteral("The compositor's configuration cannot be written");
        return false;
    }
    config.write(withXWayland ? "xwayland enable\n" : "xwayland disable\n");
    config.write("output * resolution 1280x800\n");
    config.close();

    // Starts with the program itself because setpriv needs it as an argument. When Sway is
    // launched directly, that first entry is removed again.
    QStringList arguments {program, QStringLiteral("-c"), config.fileName()};
    QString launcher = program;
    if (geteuid() == 0) {
        // Sway will not run as root; the runtime folder becomes the unprivileged user's.
        const QByteArray folder = QFile::encodeName(m_runtime.path());
        // Both have to change hands: Sway creates its sockets in the folder, and the configuration
        // was written by root.
        if (chown(folder.constData(), nobody, nobody) != 0 || chown(QFile::encodeName(config.fileName()).constData(), nobody, nobody) != 0) {
            m_failure = QStringLiteral("The runtime folder cannot be handed to the unprivileged user");
            return false;
        }
        launcher = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        // Prepending builds the list backwards. The result reads: --reuid, --regid,
        // --clear-groups, the path of sway, -c, the configuration.
        arguments.prepend(QStringLiteral("--clear-groups"));
        arguments.prepend(QStringLiteral("--regid=65534"));
        arguments.prepend(QStringLiteral("--reuid=65534"));
    } else {
        arguments.removeFirst();
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("HOME"), m_runtime.path());
    // The headless backend with the software renderer needs neither a graphics card nor a screen,
    // and Sway is told to accept that there are no input devices.
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    m_sway.setProcessEnvironment(environment);
    // Puts error output into the same channel, so the failure text below can quote it.
    m_sway.setProcessChannelMode(QProcess::MergedChannels);
    endWithTestProgram(m_sway);
    m_sway.start(launcher, arguments);
    if (!m_sway.waitForStarted(5000)) {
        m_failure = QStringLiteral("sway did not start");
        return false;
    }
    // Sway makes its sockets once it has taken the headless output on.
    const QDir runtime(m_runtime.path());
    const bool ready = waitUntil([&] {
        // The wildcard would also accept names such as "wayland-1.lock"; the expression keeps just
        // "wayland-" followed by digits. QDir::System is needed for sockets to be listed at all.
        const QStringList display = runtime.entryList({QStringLiteral("wayland-*")}, QDir::System).filter(QRegularExpression(QStringLiteral("^wayland-\\d+$")));
        const QStringList ipc = runtime.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
        if (display.isEmpty() || ipc.isEmpty()) {
            return false;
        }
        m_socketName = display.first();
        m_ipcSocket = runtime.filePath(ipc.first());
        // A socket file can be there before anyone answers on it, so being ready means that a
        // connection succeeds. m_socketName has to be set first, as socketPath() reads it.
        return WaylandConnection::open(socketPath()) != nullptr;
    }, 30000);
    if (!ready) {
        m_failure = QStringLiteral("sway did not open its display: ") + QString::fromLocal8Bit(m_sway.readAll());
    }
    return ready;
}

// Returns the XWayland display's name, or an empty array if none was named before the wait ran
// out. A call can take a while, because each attempt starts a command inside the session and waits
// for its file.
QByteArray SwayTestSession::xDisplay() const
{
    // Sway names its XWayland display in the environment of what it starts, once XWayland is up;
    // on a busy machine what it starts before then finds none, so ask again until it names one.
    const QString path = m_runtime.filePath(QStringLiteral("display"));
    QByteArray display;
    waitUntil([&] {
        // Without this, the answer of an earlier attempt would be taken for the new one.
        QFile::remove(path);
        QProcess process;
        process.setProcessEnvironment(environment());
        // The text reaches Sway unexpanded, and the shell that Sway starts fills in $DISPLAY. This
        // process would not know the value.
        process.start(QStringLiteral("swaymsg"), {QStringLiteral("exec"), QStringLiteral("echo $DISPLAY > ") + path});
        process.waitForFinished(5000);
        QFile file(path);
        // Without a display, echo still writes a line end, so the file has a size but is empty
        // once trimmed. That case ends in false below and leads to another attempt.
        if (!waitUntil([&] { return file.size() > 0; }, 5000)) {
            return false;
        }
        file.open(QIODevice::ReadOnly);
        display = file.readAll().trimmed();
        return !display.isEmpty();
    });
    return display;
}

// True if the program ran to its end with exit code 0. A program that cannot be started, crashes
// or takes longer than five seconds gives false, and one that is still running is killed first.
bool SwayTestSession::run(const QString &program, const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(1000);
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Sway's layout as JSON; empty if swaymsg gave no answer, which makes focusedTitle() empty as
// well.
QByteArray SwayTestSession::tree() const
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(QStringLiteral("swaymsg"), {QStringLiteral("-t"), QStringLiteral("get_tree"), QStringLiteral("--raw")});
    process.waitForFinished(5000);
    return process.readAllStandardOutput();
}

namespace {

// Searches depth first and looks through the tiled children of a node before its floating ones. An
// empty name counts as not found, so the search then goes on with the next child.
QString focusedIn(const QJsonObject &node)
{
    if (node.value(QStringLiteral("focused")).toBool()) {
        return node.value(QStringLiteral("name")).toString();
    }
    for (const QString &children : {QStringLiteral("nodes"), QStringLiteral("floating_nodes")}) {
        for (const QJsonValue &child : node.value(children).toArray()) {
            if (const QString found = focusedIn(child.toObject()); !found.isEmpty()) {
                return found;
            }
        }
    }
    return {};
}

} // namespace

QString SwayTestSession::focusedTitle() const
{
    return focusedIn(QJsonDocument::fromJson(tree()).object());
}

void SwayTestSession::startX11Client(QProcess &process, const QString &program, const QStringList &arguments,
                                     const QProcessEnvironment &extra) const
{
    QProcessEnvironment environment = this->environment();
    // Waits until XWayland has a display to offer, so starting a client can take as long as
    // xDisplay() does.
    environment.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(xDisplay()));
    environment.insert(QStringLiteral("HOME"), m_runtime.path());
    // The test program may itself run with an offscreen Qt platform; a Qt client that inherited it
    // would not open an X11 window.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Inserted last, so the caller's values win over those set above.
    environment.insert(extra);
    process.setProcessEnvironment(environment);
    endWithTestProgram(process);
    if (geteuid() == 0) {
        // The client runs as the same user as the compositor, and that user may have no way into
        // the build folder, hence reachableProgram().
        process.start(QStandardPaths::findExecutable(QStringLiteral("setpriv")),
                      QStringList {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                                   reachableProgram(program)}
                          + arguments);
    } else {
        process.start(program, arguments);
    }
}

// Places a program and the shared libraries beside it in a folder that other users may enter, and
// returns its path there. A bare name without a slash is left for the search path to find.
QString SwayTestSession::reachableProgram(const QString &program) const
{
    if (!program.contains(u'/')) {
        return program;
    }
    // Made on first use and kept for later calls. A QTemporaryDir is open to its owner alone, so
    // others are given the right to read and enter it.
    if (!m_programs) {
        m_programs = std::make_unique<QTemporaryDir>();
        QFile::setPermissions(m_programs->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                      | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
    const QFileInfo source(program);
    const QDir folder = source.absoluteDir();
    QStringList files = folder.entryList({QStringLiteral("*.so")}, QDir::Files);
    files.prepend(source.fileName());
    for (const QString &name : files) {
        const QString from = folder.filePath(name);
        const QString to = m_programs->filePath(name);
        // An earlier call has already put this file here; programs from one build folder share
        // their libraries.
        if (QFileInfo::exists(to)) {
            continue;
        }
        // A link costs nothing where both folders are on one file system; its file is the
        // build's, which the user may read once the folder above it lets them in.
        const bool linked = ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
        // A hard link fails across file systems, and it shares its permissions with the original.
        // If others may not read the file, changing that on the link would change the build's own
        // file too, so the link is replaced by a copy with permissions of its own.
        if (!linked || !(QFile::permissions(to) & QFileDevice::ReadOther)) {
            QFile::remove(to);
            QFile::copy(from, to);
            QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                          | QFileDevice::ExeOther);
        }
    }
    return m_programs->filePath(source.fileName());
}

bool SwayTestSession::swaymsg(const QStringList &arguments) const
{
    return run(QStringLiteral("swaymsg"), arguments);
}

bool SwayTestSession::type(const QString &text) const
{
    return run(QStringLiteral("wtype"), {text});
}

void SwayTestSession::pause()
{
    // Set if the signal was really sent, so resume() knows whether there is something to undo.
    // While halted, Sway keeps its sockets open but answers nothing, so calls such as swaymsg()
    // run into their time limit.
    m_paused = m_sway.state() == QProcess::Running && ::kill(pid_t(m_sway.processId()), SIGSTOP) == 0;
}

void SwayTestSession::resume()
{
    // Clears the mark while reading it, so a second call sends nothing. The destructor can
    // therefore call this whether or not the session was paused.
    if (std::exchange(m_paused, false)) {
        ::kill(pid_t(m_sway.processId()), SIGCONT);
    }
}

FootWindow::FootWindow(const SwayTestSession &session, const QString &appId, const QString &title)
{
    const QString titles = m_folder.filePath(QStringLiteral("titles"));
    // If the pipe cannot be made, the constructor returns before the terminal is started.
    if (!m_folder.isValid() || mkfifo(QFile::encodeName(titles).constData(), 0600) != 0) {
        return;
    }
    // The terminal's command sets each title line it reads as the window title. It holds
    // the pipe open for writing too, so it never reads an end of input and ends the window.
    const QString command = QStringLiteral("exec 3<> '%1'; while read -r title <&3; do printf '\\033]2;%s\\007' \"$title\"; done").arg(titles);
    m_process.setProcessEnvironment(session.environment());
    endWithTestProgram(m_process);
    m_process.start(QStringLiteral("foot"), {QStringLiteral("--app-id"), appId, QStringLiteral("--title"), title,
                                             QStringLiteral("sh"), QStringLiteral("-c"), command});
    // Tells that the process has started; the window itself may appear later, so a test has to
    // wait for it.
    m_opened = m_process.waitForStarted(5000);
}

FootWindow::~FootWindow()
{
    quit();
}

// The line end finishes the title, as the shell reads whole lines; a title with a line break would
// arrive as two. Opening a pipe for writing waits until its other end is open, so a call soon
// after the constructor blocks until the shell in the terminal is up.
void FootWindow::setTitle(const QString &title)
{
    QFile titles(m_folder.filePath(QStringLiteral("titles")));
    if (titles.open(QIODevice::WriteOnly)) {
        titles.write(title.toUtf8() + '\n');
    }
}

// Can be called by a test before the window object goes; the destructor then calls it once more.
void FootWindow::quit()
{
    stopProcess(m_process);
}

} // namespace wl::test
