#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace wl {

// Which desktop the program follows, and through what.
enum class DesktopFamily {
    x11,          // an X11 session: the window manager's root-window properties
    xwaylandOnly, // a Wayland session the program cannot follow: only programs under XWayland are seen
    wlroots,      // Sway, Hyprland, labwc, …: the foreign-toplevel protocol
    kde,          // KDE Plasma: our script inside KWin
    gnome,        // GNOME: our extension inside GNOME Shell
    none,         // nothing to follow
};

// What the environment says about the session.
struct SessionFacts
{
    QString sessionType;     // XDG_SESSION_TYPE
    QStringList desktops;    // XDG_CURRENT_DESKTOP, split at ":"
    bool waylandDisplay = false;
    bool x11Display = false;

    static SessionFacts fromEnvironment();
    bool wayland() const;
};

// Questions asked of the desktop itself, only when the answer matters.
struct DesktopProbes
{
    std::function<bool()> x11Reachable;
    std::function<bool()> offersForeignToplevels;
    std::function<bool()> kwinOnBus;
    std::function<bool()> gnomeShellOnBus;
};

// Wayland lets no ordinary window choose where it appears, and our floating panels and
// cards must stand where they belong: in a Wayland session with XWayland the program
// draws through X11 (Qt's xcb plugin), unless the user chose a plugin. Call it before
// the application object is made.
void drawThroughXWaylandInWaylandSessions();

DesktopFamily chooseDesktop(const SessionFacts &facts, const DesktopProbes &probes);
QString describeDesktop(DesktopFamily family);

} // namespace wl
