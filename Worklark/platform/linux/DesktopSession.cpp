#include "DesktopSession.h"

namespace wl {

namespace {

bool named(const SessionFacts &facts, const QString &desktop)
{
    return facts.desktops.contains(desktop, Qt::CaseInsensitive);
}

} // namespace

SessionFacts SessionFacts::fromEnvironment()
{
    SessionFacts facts;
    facts.sessionType = qEnvironmentVariable("XDG_SESSION_TYPE");
    facts.desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts);
    facts.waylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    facts.x11Display = !qEnvironmentVariableIsEmpty("DISPLAY");
    return facts;
}

bool SessionFacts::wayland() const
{
    // A program started from an X11 terminal inside a Wayland session still belongs to that session.
    return waylandDisplay || sessionType.compare(QStringLiteral("wayland"), Qt::CaseInsensitive) == 0;
}

void drawThroughXWaylandInWaylandSessions()
{
    const SessionFacts facts = SessionFacts::fromEnvironment();
    if (facts.wayland() && facts.x11Display && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

DesktopFamily chooseDesktop(const SessionFacts &facts, const DesktopProbes &probes)
{
    if (!facts.wayland()) {
        return facts.x11Display && probes.x11Reachable() ? DesktopFamily::x11 : DesktopFamily::none;
    }
    // The desktop's own name comes first: KWin and GNOME Shell may both be on the bus
    // (a GNOME program started inside Plasma), and only the named one draws the windows.
    if (named(facts, QStringLiteral("KDE")) && probes.kwinOnBus()) {
        return DesktopFamily::kde;
    }
    if (named(facts, QStringLiteral("GNOME")) && probes.gnomeShellOnBus()) {
        return DesktopFamily::gnome;
    }
    if (probes.offersForeignToplevels()) {
        return DesktopFamily::wlroots;
    }
    if (facts.x11Display && probes.x11Reachable()) {
        return DesktopFamily::xwaylandOnly;
    }
    return DesktopFamily::none;
}

QString describeDesktop(DesktopFamily family)
{
    switch (family) {
    case DesktopFamily::x11:
        return QStringLiteral("an X11 desktop");
    case DesktopFamily::xwaylandOnly:
        return QStringLiteral("a Wayland desktop that only shows its XWayland windows");
    case DesktopFamily::wlroots:
        return QStringLiteral("a wlroots compositor");
    case DesktopFamily::kde:
        return QStringLiteral("KDE Plasma");
    case DesktopFamily::gnome:
        return QStringLiteral("GNOME");
    case DesktopFamily::none:
        break;
    }
    return QStringLiteral("no desktop");
}

} // namespace wl
