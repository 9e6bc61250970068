#pragma once

#include "platform/Platform.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QStringList>

#include <memory>

namespace wl {

class AppResolver;
class SessionEvents;
class X11WindowList;
class X11Windows;
class X11Workspace;
class XcbConnection;
struct LinuxPlatformParts;

// The backends of an X11 desktop: the front application, windows and idle time
// from the X server, session events, notifications and calendars over D-Bus, the
// focused window's document from its title and the process table, and the small
// services from the system's files. What the desktop cannot tell (contacts,
// haptics) keeps the quiet sim backends; the tray is decided by the shell.
class LinuxPlatform final : public PlatformBackends
{
public:
    struct Options
    {
        QByteArray display; // empty: $DISPLAY
        QString ownBundleID = QStringLiteral("nl.tobrindunhaveld.worklark");
        qint64 ownPid = 0;  // 0: this process
        QStringList entryFolders;  // empty: the standard desktop-entry folders
        QString autostartFile;     // empty: the user's autostart folder
        QString widgetFolder;      // empty: the widget's shared folder
        QString browserHostProgram; // empty: this program, which the browsers start as their host
        QDBusConnection systemBus = QDBusConnection::systemBus();
        QDBusConnection sessionBus = QDBusConnection::sessionBus();
    };

    // Null when the X display cannot be reached.
    static std::unique_ptr<LinuxPlatform> create(Clock *clock, const Options &options);
    static std::unique_ptr<LinuxPlatform> create(Clock *clock) { return create(clock, Options()); }
    ~LinuxPlatform() override;

    XcbConnection *connection() const { return m_connection.get(); }
    X11Workspace *workspace() const { return m_workspace; }
    X11Windows *windows() const { return m_windows; }
    SessionEvents *sessionEvents() const { return m_sessionEvents; }

private:
    LinuxPlatform(Clock *clock, std::unique_ptr<XcbConnection> connection, const Options &options);

    // Declared in the order of building: later ones use earlier ones and go first.
    std::unique_ptr<XcbConnection> m_connection;
    std::unique_ptr<AppResolver> m_resolver;
    X11WindowList *m_windowList = nullptr;
    X11Workspace *m_workspace = nullptr;
    X11Windows *m_windows = nullptr;
    SessionEvents *m_sessionEvents = nullptr;
    std::unique_ptr<LinuxPlatformParts> m_parts;
};

} // namespace wl
