#pragma once

#include "TestSupport.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/linux/WaylandPlatform.h"

#include <memory>

namespace wl::test {

// The Wayland backends with the test's own folders and no buses; tests that speak to
// stand-ins put their private bus in. With no desktop entries a window keeps its app id.
inline WaylandPlatform::Options waylandTestOptions(const QTemporaryDir &folder)
{
    const QString noBus = QStringLiteral("wl-no-bus");
    WaylandPlatform::Options options;
    options.entryFolders = {folder.filePath(QStringLiteral("entries"))};
    options.autostartFile = folder.filePath(QStringLiteral("autostart.desktop"));
    options.widgetFolder = folder.filePath(QStringLiteral("widget"));
    options.kwinScriptFile = folder.filePath(QStringLiteral("runtime/kwin-windows.js"));
    options.systemBus = QDBusConnection(noBus);
    options.sessionBus = QDBusConnection(noBus);
    return options;
}

// A private headless Sway (a wlroots compositor) with its own runtime folder, for as
// long as the object lives. Sway refuses to run as root, so under root it runs as
// the unprivileged "nobody"; the tests' own clients reach it through the socket path.
class SwayTestSession
{
public:
    explicit SwayTestSession(bool withXWayland = false);
    ~SwayTestSession();

    bool running() const { return m_running; }
    const QString &failure() const { return m_failure; }
    // The compositor's socket as an absolute path, which every Wayland client takes as its display.
    QByteArray socketPath() const;
    // What a client of this compositor needs: its runtime folder, display and IPC socket.
    QProcessEnvironment environment() const;
    // The X display of its XWayland, once an X11 client has started it.
    QByteArray xDisplay() const;

    // Runs swaymsg with the arguments; false when it fails or takes longer than five seconds.
    bool swaymsg(const QStringList &arguments) const;
    // Sway's layout tree, as its IPC tells it.
    QByteArray tree() const;
    // The title of the window that has the keyboard, as Sway's tree tells it; empty when none has.
    QString focusedTitle() const;
    // Starts an X11 client on the session's XWayland, as the session's own user (XWayland
    // takes clients of its own user only), with the variables given added to its environment.
    // Under root a program named by its path runs from a copy that user can read, with the
    // libraries beside it: the build may lie in a folder only root may enter.
    void startX11Client(QProcess &process, const QString &program, const QStringList &arguments,
                        const QProcessEnvironment &extra = {}) const;
    // Types the text on a virtual keyboard, as input from the person at the computer.
    bool type(const QString &text) const;
    // Stops the compositor, as a machine too busy to run it would, and lets it go on: in
    // between it answers nothing, on any of its sockets.
    void pause();
    void resume();

private:
    bool start(bool withXWayland);
    bool run(const QString &program, const QStringList &arguments) const;
    QString reachableProgram(const QString &program) const;

    QTemporaryDir m_runtime;
    // What the session's user runs from the build, when that user can't read the build.
    mutable std::unique_ptr<QTemporaryDir> m_programs;
    QProcess m_sway;
    QString m_socketName;
    QString m_ipcSocket;
    bool m_running = false;
    bool m_paused = false;
    QString m_failure;
};

// A real Wayland client: a foot terminal window with the app id and title given.
// Its title changes when told, through the terminal's own title escape.
class FootWindow
{
public:
    FootWindow(const SwayTestSession &session, const QString &appId, const QString &title);
    ~FootWindow();

    bool opened() const { return m_opened; }
    qint64 pid() const { return m_process.processId(); }
    void setTitle(const QString &title);
    void quit();

private:
    QTemporaryDir m_folder;
    QProcess m_process;
    bool m_opened = false;
};

} // namespace wl::test
