#pragma once

#include "DesktopSession.h"
#include "platform/Platform.h"

#include <QDBusConnection>
#include <QStringList>

#include <memory>

namespace wl {

class AppResolver;
class GnomeShellWindows;
class KWinScript;
class SessionEvents;
class Toplevels;
class ToplevelWindows;
class ToplevelWorkspace;
class WaylandConnection;
class WlrForeignToplevels;
struct WaylandPlatformParts;

// The backends of a Wayland session. The window list comes from the desktop
// family's own source (the foreign-toplevel protocol on wlroots compositors, our
// script in KWin, our extension in GNOME Shell); idle time from the compositor's
// idle notification or, on GNOME, Mutter's idle monitor. Applications are named
// from their app id, then their process, as on X11. The other services are those
// of every Linux desktop. With family none nothing is followed: the window list
// stays empty and untrusted.
class WaylandPlatform final : public PlatformBackends
{
public:
    struct Options
    {
        QString ownBundleID = QStringLiteral("nl.tobrindunhaveld.worklark");
        qint64 ownPid = 0;         // 0: this process
        QStringList entryFolders;  // empty: the standard desktop-entry folders
        QString autostartFile;     // empty: the user's autostart folder
        QString widgetFolder;      // empty: the widget's shared folder
        QString kwinScriptFile;    // empty: in the runtime folder
        QDBusConnection systemBus = QDBusConnection::systemBus();
        QDBusConnection sessionBus = QDBusConnection::sessionBus();
    };

    // The connection may be null (GNOME needs none; a lost compositor gives none).
    WaylandPlatform(Clock *clock, DesktopFamily family, std::unique_ptr<WaylandConnection> connection, const Options &options);
    ~WaylandPlatform() override;

    DesktopFamily family() const { return m_family; }
    Toplevels *toplevels() const { return m_toplevels; }

private:
    DesktopFamily m_family;
    std::unique_ptr<WaylandConnection> m_connection;
    std::unique_ptr<AppResolver> m_resolver;
    std::unique_ptr<QObject> m_owner; // parent of the Qt objects below, gone before the resolver
    Toplevels *m_toplevels = nullptr;
    ToplevelWorkspace *m_workspace = nullptr;
    ToplevelWindows *m_windows = nullptr;
    SessionEvents *m_sessionEvents = nullptr;
    std::unique_ptr<WaylandPlatformParts> m_parts;
};

} // namespace wl
