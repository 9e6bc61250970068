/*
 * Starts a real headless GNOME Shell on a private bus and lets tests steer and inspect it. The
 * constructor does the whole start, in a fixed order: folders, bus, extension installer, settings,
 * shell, display names. After that most questions go through eval(), which runs JavaScript in the
 * shell over D-Bus and returns JSON text that windows() and activate() interpret. If a step fails,
 * running() is false and failure() holds the reason, so a test has to look at running() first.
 */
#include "GnomeShellTestSession.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStandardPaths>

namespace wl::test {

namespace {

// Used three times by start(): as the extension's folder name, as the uuid in its metadata and in
// the list of enabled extensions. GNOME Shell loads an extension only if folder and uuid agree.
const QString gnomeTestDriverUuid = QStringLiteral("worklark-tests@tobrindunhaveld.nl");

// The JavaScript text of a string.
QString javaScriptString(const QString &text)
{
    // A JSON document is written here from an array, so the text is wrapped in one and taken out
    // again in JavaScript. The title a"b becomes ["a\"b"][0], with quotes and backslashes escaped
    // by the JSON writer.
    return QString::fromUtf8(QJsonDocument(QJsonArray {text}).toJson(QJsonDocument::Compact)) + QStringLiteral("[0]");
}

} // namespace

// A start that fails halfway may leave the shell running, so it is stopped here at once and not
// only when the object is destroyed.
GnomeShellTestSession::GnomeShellTestSession(const QString &extensionInstaller)
{
    m_running = start(extensionInstaller);
    if (!m_running) {
        stopProcess(m_shell);
    }
}

GnomeShellTestSession::~GnomeShellTestSession()
{
    // GNOME Shell takes its XWayland down with it.
    stopProcess(m_shell);
}

// The base for the installer, the shell and the clients. It starts from the machine's environment
// and points the folders and the session bus to the private ones; start() creates the bus before
// it first calls this.
QProcessEnvironment GnomeShellTestSession::shellEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString home = m_folder.filePath(QStringLiteral("home"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.filePath(QStringLiteral("run")));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus ? m_bus->address() : QString());
    // Without these removals the shell or a client could inherit the display of the desktop the
    // tests are run from.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

// Complete only after start() has read the display names from the shell; before that the display
// variables are empty.
QProcessEnvironment GnomeShellTestSession::environment() const
{
    QProcessEnvironment environment = shellEnvironment();
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), m_waylandDisplay);
    environment.insert(QStringLiteral("DISPLAY"), m_xDisplay);
    environment.insert(QStringLiteral("XAUTHORITY"), m_xAuthority);
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    // The shell's settings are its own; a client keeps whatever it sets in memory.
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    return environment;
}

// Each early return sets m_failure first. The order matters: the installer and the settings must
// be done before the shell starts, because it reads both at startup.
bool GnomeShellTestSession::start(const QString &extensionInstaller)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gnome-shell"));
    if (program.isEmpty()) {
        m_failure = QStringLiteral("gnome-shell is not installed (scripts/setup.sh installs it)");
        return false;
    }
    // The XDG runtime folder has to be accessible to its owner alone, hence mode 0700 right after
    // it is made.
    if (!m_folder.isValid() || !QDir().mkpath(m_folder.filePath(QStringLiteral("run")))
        || !QFile::setPermissions(m_folder.filePath(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner)) {
        m_failure = QStringLiteral("No private folder for the session");
        return false;
    }
    // No services start on demand: only the shell answers on its bus.
    m_bus = std::make_unique<PrivateBus>(PrivateBus::busWithoutServicesConfig(m_folder.path()));
    if (!m_bus->running()) {
        m_failure = QStringLiteral("No private D-Bus daemon");
        return false;
    }
    // The connection that eval() and the other D-Bus calls use, separate from those a test opens
    // with connect().
    m_test = m_bus->connect(QStringLiteral("gnome-shell-test"));

    QProcess installer;
    // With the shell's environment the installer writes to the private data folder, the same one
    // the shell will search.
    installer.setProcessEnvironment(shellEnvironment());
    installer.setProcessChannelMode(QProcess::MergedChannels);
    installer.start(QStringLiteral("bash"), {extensionInstaller});
    // waitForFinished() is also false when bash could not be started. The channels are merged, so
    // the message includes what the installer wrote to its error output.
    if (!installer.waitForFinished(10000) || installer.exitCode() != 0) {
        m_failure = QStringLiteral("The extension did not install: ") + QString::fromLocal8Bit(installer.readAll());
        return false;
    }
    const QString home = m_folder.filePath(QStringLiteral("home"));
    const QString driver = home + QStringLiteral("/.local/share/gnome-shell/extensions/") + gnomeTestDriverUuid;
    // Settings in a file of the session's own, read by the shell when it starts; only the tests' extension is on.
    if (!writeTestFile(driver + QStringLiteral("/metadata.json"),
                       "{\"uuid\": \"" + gnomeTestDriverUuid.toUtf8()
                           + "\", \"name\": \"Worklark tests\", \"description\": \"Lets the tests run JavaScript in the shell\", "
                             "\"shell-version\": [\"43\", \"44\"]}\n")
        || !writeTestFile(driver + QStringLiteral("/extension.js"),
                          "function init() {\n"
                          "    return {enable() { global.context.unsafe_mode = true; }, disable() {}};\n"
                          "}\n")
        || !writeTestFile(home + QStringLiteral("/.config/glib-2.0/settings/keyfile"),
                          "[org/gnome/shell]\nenabled-extensions=['" + gnomeTestDriverUuid.toUtf8()
                              + "']\nwelcome-dialog-last-shown-version='999'\n")) {
        m_failure = QStringLiteral("The session's settings cannot be written");
        return false;
    }

    QProcessEnvironment environment = shellEnvironment();
    // Makes the shell read the keyfile written above; with another backend the driver would not be
    // enabled and eval() would get no result.
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("keyfile"));
    // GNOME Shell also asks the system bus (logind); the private bus stands in, with nobody on it.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_bus->address());
    m_shell.setProcessEnvironment(environment);
    m_shell.setWorkingDirectory(m_folder.path());
    m_shell.setProcessChannelMode(QProcess::MergedChannels);
    endWithTestProgram(m_shell);
    // Needs no screen or graphical session: the shell draws on one virtual monitor of 1280 by 800,
    // which bounds the coordinates that click() and windows() deal in.
    m_shell.start(program, {QStringLiteral("--headless"), QStringLiteral("--wayland"), QStringLiteral("--virtual-monitor"),
                            QStringLiteral("1280x800")});
    if (!m_shell.waitForStarted(5000)) {
        m_failure = QStringLiteral("gnome-shell did not start");
        return false;
    }
    // A whole desktop shell starting beside parallel builds and test runs took longer than the
    // patience of one step; a shell that has not started in time skips the test.
    const bool started = waitUntil([&] {
        return m_shell.state() != QProcess::NotRunning && eval(QStringLiteral("Main.layoutManager._startingUp")) == QStringLiteral("false");
    }, 3 * patience);
    if (!started) {
        // Only the last 4000 bytes of the log, where the reason for a failed start is most likely
        // to be.
        m_failure = QStringLiteral("gnome-shell did not start up: ") + QString::fromLocal8Bit(m_shell.readAll().right(4000));
        return false;
    }
    // The shell starts in its overview; a person at work leaves it first.
    const std::optional<QString> displays = eval(QStringLiteral(
        "Main.overview.hide(); [GLib.getenv('WAYLAND_DISPLAY'), GLib.getenv('DISPLAY'), GLib.getenv('XAUTHORITY')]"));
    const QJsonArray names = QJsonDocument::fromJson(displays.value_or(QString()).toUtf8()).array();
    // If there was no answer the array is empty, at() gives an undefined value and the names stay
    // empty, which the check below reports. A missing XAUTHORITY is accepted.
    m_waylandDisplay = names.at(0).toString();
    m_xDisplay = names.at(1).toString();
    m_xAuthority = names.at(2).toString();
    if (m_waylandDisplay.isEmpty() || m_xDisplay.isEmpty()) {
        m_failure = QStringLiteral("gnome-shell names no displays: ") + displays.value_or(QStringLiteral("(no answer)"));
        return false;
    }
    // The overview closes with an animation, and windows are not in their normal state until it is
    // gone.
    if (!waitUntil([&] { return eval(QStringLiteral("Main.overview.visible")) == QStringLiteral("false"); })) {
        m_failure = QStringLiteral("The overview stays");
        return false;
    }
    return true;
}

// The shell replies with two values: whether the code ran, and its result as JSON text. A D-Bus
// error, no reply within 5 seconds or a script that threw all give nullopt, so a caller cannot
// tell them apart.
std::optional<QString> GnomeShellTestSession::eval(const QString &code) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                                                       QStringLiteral("org.gnome.Shell"), QStringLiteral("Eval"));
    call << code;
    const QDBusMessage reply = m_test.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 2 || !reply.arguments().at(0).toBool()) {
        return std::nullopt;
    }
    return reply.arguments().at(1).toString();
}

// Takes the first window whose title matches exactly. False means no such window or a failed call;
// true means the shell was asked to activate it, so a test that needs the focus should wait for
// it.
bool GnomeShellTestSession::activate(const QString &title) const
{
    // A fresh timestamp from the display server is passed along, because Mutter may refuse to give
    // the focus to a request that looks older than the last user action.
    return eval(QStringLiteral("(() => { const window = global.display.list_all_windows().find(w => w.get_title() === %1);"
                               " if (!window) return false; Main.activateWindow(window, global.display.get_current_time_roundtrip()); return true; })()")
                    .arg(javaScriptString(title)))
        == QStringLiteral("true");
}

QList<ShellWindow> GnomeShellTestSession::windows() const
{
    // The order of this array is the contract with the reading code below: 0 title, 1 process, 2
    // to 5 frame, 6 to 9 client area, 10 focus, 11 taskbar, 12 X window. A change here needs the
    // same change there.
    const std::optional<QString> answer = eval(QStringLiteral(
        "global.display.list_all_windows().map(w => {"
        " const frame = w.get_frame_rect(); const client = w.frame_rect_to_client_rect(frame);"
        " return [w.get_title(), w.get_pid(), frame.x, frame.y, frame.width, frame.height, client.x, client.y, client.width,"
        " client.height, w.has_focus(), w.skip_taskbar, w.get_client_type() === Meta.WindowClientType.X11 ? w.get_description() : '']; })"));
    QList<ShellWindow> found;
    // A failed call gives no JSON and so an empty list, the same as a shell without windows.
    for (const QJsonValue &value : QJsonDocument::fromJson(answer.value_or(QString()).toUtf8()).array()) {
        const QJsonArray fields = value.toArray();
        ShellWindow window;
        window.title = fields.at(0).toString();
        window.pid = fields.at(1).toInteger();
        window.frame = QRect(fields.at(2).toInt(), fields.at(3).toInt(), fields.at(4).toInt(), fields.at(5).toInt());
        window.client = QRect(fields.at(6).toInt(), fields.at(7).toInt(), fields.at(8).toInt(), fields.at(9).toInt());
        window.focused = fields.at(10).toBool();
        window.skipTaskbar = fields.at(11).toBool();
        // Read as hexadecimal, with or without 0x in front: 0x600007 gives 6291463. The script
        // sends empty text for a Wayland window, which does not parse and leaves 0.
        window.xWindow = fields.at(12).toString().toUInt(nullptr, 16);
        found.append(window);
    }
    return found;
}

// Moves the pointer and presses in one xdotool run, so nothing else of the test comes between the
// two. False if xdotool is absent, crashes, fails or takes longer than 5 seconds; true does not
// say that a window took the click.
bool GnomeShellTestSession::click(QPoint point) const
{
    QProcess xdotool;
    xdotool.setProcessEnvironment(environment());
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y()),
                                              QStringLiteral("click"), QStringLiteral("1")});
    return xdotool.waitForFinished(5000) && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

int GnomeShellTestSession::extensionState(const QString &uuid) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Shell"), QStringLiteral("/org/gnome/Shell"),
                                                       QStringLiteral("org.gnome.Shell.Extensions"), QStringLiteral("GetExtensionInfo"));
    call << uuid;
    const QDBusMessage reply = m_test.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return -1;
    }
    const QVariantMap info = qdbus_cast<QVariantMap>(reply.arguments().at(0));
    // The state arrives as a floating-point number in the map, so it is converted before it can be
    // compared with extensionEnabled or extensionLoaded. A map without a state also means unknown.
    return info.contains(QStringLiteral("state")) ? int(info.value(QStringLiteral("state")).toDouble()) : -1;
}

// Asks Mutter's own service and not eval(), so it does not depend on unsafe mode. Nullopt keeps a
// failed call apart from an idle time of 0.
std::optional<quint64> GnomeShellTestSession::idleMilliseconds() const
{
    const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                                             QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                                             QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"));
    const QDBusMessage reply = m_test.call(call, QDBus::Block, 5000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return std::nullopt;
    }
    return reply.arguments().at(0).toULongLong();
}

} // namespace wl::test
