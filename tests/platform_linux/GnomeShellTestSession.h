#pragma once

#include "PrivateBus.h"
#include "TestSupport.h"

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace wl::test {

// A window as GNOME Shell has it.
struct ShellWindow
{
    QString title;
    qint64 pid = 0;
    QRect frame;  // with the shell's title bar, where it draws one
    QRect client; // what the program draws
    bool focused = false;
    bool skipTaskbar = false;
    quint32 xWindow = 0; // the window's id on the X display, for XWayland's windows
};

// A private headless GNOME Shell (Mutter with one virtual monitor, and XWayland) on a bus
// of its own, with its own runtime folder, home and settings, for as long as the object
// lives. Nothing of the machine's own desktop is seen or touched.
//
// The extension installer runs first, into the private data folder, as a user runs it
// before logging in: GNOME Shell only finds the extensions that are there when it starts.
// None of them is enabled. A small extension of the tests' own puts the shell in its
// unsafe mode, so that the tests can run JavaScript in it (eval) to bring windows forward.
class GnomeShellTestSession
{
public:
    explicit GnomeShellTestSession(const QString &extensionInstaller);
    ~GnomeShellTestSession();

    bool running() const { return m_running; }
    const QString &failure() const { return m_failure; }

    // What a client of this desktop needs: the runtime folder and the Wayland and X
    // displays, the private bus and folders, and the names of a GNOME Wayland session.
    QProcessEnvironment environment() const;
    // A connection of the test's own to the private session bus.
    QDBusConnection connect(const QString &name) { return m_bus->connect(name); }

    // Runs JavaScript in the shell and gives what it returns as JSON; nullopt when it fails.
    std::optional<QString> eval(const QString &code) const;
    // The windows the shell manages.
    QList<ShellWindow> windows() const;
    // Brings the window with this title to the front as a click on it would.
    bool activate(const QString &title) const;
    // A click of the first button there on the session's X display, where the program draws
    // (XWayland's screen is the shell's, point for point).
    bool click(QPoint point) const;
    // GNOME Shell's names for an extension's states: enabled, and loaded without being enabled.
    static constexpr int extensionEnabled = 1;
    static constexpr int extensionLoaded = 6;
    // The extension's state as GNOME Shell tells it; -1 when it does not know it.
    int extensionState(const QString &uuid) const;
    // Milliseconds since the last input, as Mutter's idle monitor answers.
    std::optional<quint64> idleMilliseconds() const;

    const QString &xDisplay() const { return m_xDisplay; }
    const QString &xAuthority() const { return m_xAuthority; }

private:
    bool start(const QString &extensionInstaller);
    QProcessEnvironment shellEnvironment() const;

    QTemporaryDir m_folder;
    std::unique_ptr<PrivateBus> m_bus;
    QDBusConnection m_test {noBus};
    QProcess m_shell;
    QString m_waylandDisplay;
    QString m_xDisplay;
    QString m_xAuthority;
    bool m_running = false;
    QString m_failure;
};

} // namespace wl::test
