#include "WaylandPlatform.h"

#include "AppResolver.h"
#include "GnomeShellWindows.h"
#include "KWinScript.h"
#include "LinuxDesktopParts.h"
#include "MutterIdleTime.h"
#include "SessionEvents.h"
#include "ToplevelWindows.h"
#include "ToplevelWorkspace.h"
#include "Toplevels.h"
#include "UnavailableScripting.h"
#include "WaylandConnection.h"
#include "WaylandIdleTime.h"
#include "WlrForeignToplevels.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace wl {

namespace {

// Names the application behind a window the way the X11 backend does, with the app
// id in the place of the window class (the part matched first and the name kept when
// no desktop entry matches) and the class in the place of the instance name. Through
// XWayland the program's own windows carry its name as their class, which names no
// desktop entry.
ToplevelWorkspace::Identify identifyWith(AppResolver *resolver, qint64 ownPid)
{
    return [resolver, ownPid](const Toplevel &window) {
        const QString &own = resolver->ownBundleID();
        if (window.appId == own || (window.pid == 0 && window.appId.compare(QCoreApplication::applicationName(), Qt::CaseInsensitive) == 0)) {
            return RunningApp {own, QCoreApplication::applicationName(), window.pid != 0 ? window.pid : ownPid, true};
        }
        X11Window named;
        named.pid = window.pid;
        named.className = window.appId.isEmpty() ? window.resourceClass : window.appId;
        named.instanceName = window.resourceClass.isEmpty() ? window.appId : window.resourceClass;
        return resolver->resolve(named);
    };
}

} // namespace

// The services that do not depend on the window source.
struct WaylandPlatformParts : LinuxDesktopParts
{
    explicit WaylandPlatformParts(const WaylandPlatform::Options &options)
        : LinuxDesktopParts({options.sessionBus, options.ownBundleID, options.autostartFile, options.widgetFolder})
    {
    }

    std::unique_ptr<IdleTime> idle;
    UnavailableScripting scripting;
    SimCalendarSource calendar;
};

namespace {

// Idle time of a compositor that tells none: the person always counts as present.
class NoIdleTime final : public IdleTime
{
public:
    double secondsSinceLastInput() const override { return 0; }
};

} // namespace

WaylandPlatform::WaylandPlatform(Clock *clock, DesktopFamily family, std::unique_ptr<WaylandConnection> connection,
                                 const Options &options)
    : m_family(family)
    , m_connection(std::move(connection))
    , m_owner(std::make_unique<QObject>())
{
    const qint64 ownPid = options.ownPid != 0 ? options.ownPid : QCoreApplication::applicationPid();
    m_resolver = options.entryFolders.isEmpty() ? std::make_unique<AppResolver>(options.ownBundleID, ownPid)
                                                : std::make_unique<AppResolver>(options.ownBundleID, ownPid, options.entryFolders);
    m_toplevels = new Toplevels(m_owner.get());
    const ToplevelWorkspace::Identify identify = identifyWith(m_resolver.get(), ownPid);
    m_workspace = new ToplevelWorkspace(m_toplevels, identify, m_owner.get());
    m_windows = new ToplevelWindows(m_toplevels, identify, options.ownBundleID, m_owner.get());
    m_sessionEvents = new SessionEvents(options.systemBus, options.sessionBus, ownPid, m_owner.get());
    m_sessionEvents->forwardTo(m_workspace);
    m_parts = std::make_unique<WaylandPlatformParts>(options);
    m_windows->setDocumentReader(&m_parts->documents);

    switch (family) {
    case DesktopFamily::wlroots:
        if (m_connection && !WlrForeignToplevels::create(m_connection.get(), m_toplevels, m_owner.get())) {
            logLine(QStringLiteral("The compositor does not list its windows; the front application stays unknown"));
        }
        break;
    case DesktopFamily::kde: {
        const QString script = options.kwinScriptFile.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/worklark/kwin-windows.js")
            : options.kwinScriptFile;
        new KWinScript(options.sessionBus, m_toplevels, script, m_owner.get());
        break;
    }
    case DesktopFamily::gnome:
    {
        auto *gnome = new GnomeShellWindows(options.sessionBus, m_toplevels, m_owner.get());
        m_windows->setTrustRequest([gnome] { gnome->requestEnabling(); });
        break;
    }
    case DesktopFamily::x11:
    case DesktopFamily::xwaylandOnly:
    case DesktopFamily::none:
        break;
    }

    if (family == DesktopFamily::gnome) {
        m_parts->idle = std::make_unique<MutterIdleTime>(options.sessionBus);
    } else if (WaylandIdleTime *idle = m_connection ? WaylandIdleTime::create(m_connection.get(), clock) : nullptr) {
        m_parts->idle.reset(idle);
    } else {
        logLine(QStringLiteral("The compositor tells no idle time; time away from the computer is not noticed"));
        m_parts->idle = std::make_unique<NoIdleTime>();
    }
    logLine(QStringLiteral("Following ") + describeDesktop(family));

    m_platform.clock = clock;
    m_platform.workspace = m_workspace;
    m_platform.windows = m_windows;
    m_platform.idle = m_parts->idle.get();
    m_platform.openFiles = &m_parts->openFiles;
    m_platform.scripting = &m_parts->scripting;
    m_platform.calendar = &m_parts->calendar;
    m_parts->lendTo(m_platform);
}

WaylandPlatform::~WaylandPlatform()
{
    // The idle object speaks over the connection, the window objects use the resolver.
    m_windows->setDocumentReader(nullptr);
    m_parts.reset();
    m_owner.reset();
    m_resolver.reset();
    m_connection.reset();
}

} // namespace wl
