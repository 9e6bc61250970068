/*
 * Chooses the desktop backends for a run. createPlatformBackends gathers the session's facts,
 * hands chooseDesktop a set of probes to call, and builds the Wayland, X11 or simulated backend
 * for the family that comes back. A session whose windows cannot be followed still gets a backend,
 * and tellNotFollowed then logs the fact and posts a notification. The caller owns the bundle
 * returned, which is never null.
 */
#include "Platform.h"

#include "Log.h"
#include "linux/DesktopSession.h"
#include "linux/LinuxPlatform.h"
#include "linux/WaylandConnection.h"
#include "linux/WaylandPlatform.h"
#include "linux/XcbConnection.h"
#include "sim/SimPlatform.h"

#include <QDBusConnectionInterface>
#include <QTimer>

#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

namespace wl {

bool Windows::hasWindowOnScreen(qint64 pid) const
{
    // Without a window list the answer is yes, so that "not known" is not taken for "no window".
    if (!windowListAvailable()) {
        return true;
    }
    const auto list = windowsOf(pid);
    // One window that meets all three conditions is enough. A process without windows gives false.
    return std::any_of(list.begin(), list.end(), [](const WindowInfo &window) {
        return window.onCurrentDesktop && !window.minimized && window.normal;
    });
}

namespace {

bool onSessionBus(const char *service)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // The connection is tested first because interface() gives a null pointer on a bus that is not
    // connected.
    return bus.isConnected() && bus.interface()->isServiceRegistered(QString::fromLatin1(service));
}

// Said once, in the program and in the log, when the session's windows cannot be followed.
void tellNotFollowed(const PlatformBackends &backends, DesktopFamily family)
{
    const QString seen = family == DesktopFamily::xwaylandOnly
        ? QObject::tr("Only programs that run through XWayland are seen, so most of your work is not counted by itself.")
        : QObject::tr("Windows and the front application are not seen, so nothing is counted by itself.");
    const QString body = seen + u' '
        + QObject::tr("Worklark follows GNOME (with its extension), KDE Plasma and wlroots compositors such as Sway, "
                      "and every X11 desktop. You can still start and stop counting by hand.");
    logLine(QStringLiteral("This Wayland desktop cannot be followed: ") + describeDesktop(family));
    Notifications *notifications = backends.platform().notifications;
    // Waits for the event loop, since createPlatformBackends has not returned yet. With
    // notifications as the context the call is dropped if that object goes first, and body is
    // captured by value because this function has ended by then.
    QTimer::singleShot(0, notifications, [notifications, body] {
        notifications->post(QStringLiteral("desktop-not-followed"), QObject::tr("Worklark cannot follow this desktop"), body);
    });
}

} // namespace

std::unique_ptr<PlatformBackends> createPlatformBackends(Clock *clock)
{
    const SessionFacts facts = SessionFacts::fromEnvironment();
    std::unique_ptr<WaylandConnection> wayland = facts.wayland() ? WaylandConnection::open() : nullptr;
    DesktopProbes probes;
    probes.x11Reachable = [] { return XcbConnection::open(QByteArray()) != nullptr; };
    // Holds wayland by reference, so the probes must not be called once the connection has been
    // moved into a backend below. No connection counts as a no.
    probes.offersForeignToplevels = [&] { return wayland && wayland->global(zwlr_foreign_toplevel_manager_v1_interface.name); };
    probes.kwinOnBus = [] { return onSessionBus("org.kde.KWin"); };
    probes.gnomeShellOnBus = [] { return onSessionBus("org.gnome.Shell"); };
    const DesktopFamily family = chooseDesktop(facts, probes);

    switch (family) {
    case DesktopFamily::wlroots:
    case DesktopFamily::kde:
    case DesktopFamily::gnome:
        return std::make_unique<WaylandPlatform>(clock, family, std::move(wayland), WaylandPlatform::Options());
    case DesktopFamily::xwaylandOnly:
        // create can still give null after this family was chosen; the break then leads to the
        // fallbacks after the switch.
        if (auto desktop = LinuxPlatform::create(clock)) {
            tellNotFollowed(*desktop, family);
            return desktop;
        }
        break;
    case DesktopFamily::x11:
        // Decided by whether the X display answers, not by Qt's own platform plugin:
        // the program may draw offscreen and still follow a real desktop.
        if (auto desktop = LinuxPlatform::create(clock)) {
            return desktop;
        }
        break;
    case DesktopFamily::none:
        break;
    }
    // The connection is still here to be moved, because the cases that take it return at once. A
    // failed XWayland backend also lands here, and is then reported as none: nothing is seen,
    // rather than only some programs.
    if (facts.wayland()) {
        auto unfollowed = std::make_unique<WaylandPlatform>(clock, DesktopFamily::none, std::move(wayland), WaylandPlatform::Options());
        tellNotFollowed(*unfollowed, DesktopFamily::none);
        return unfollowed;
    }
    if (facts.x11Display) {
        logLine(QStringLiteral("The X display ") + qEnvironmentVariable("DISPLAY") + QStringLiteral(" cannot be reached; the desktop is not followed"));
    } else {
        logLine(QStringLiteral("No display; the desktop is not followed"));
    }
    return std::make_unique<SimPlatform>(clock);
}

} // namespace wl
