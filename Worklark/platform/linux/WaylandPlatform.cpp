#include "WaylandPlatform.h"

#include "AppResolver.h"
#include "AutostartLoginItem.h"
#include "DesktopFileManager.h"
#include "KdeConnectRelay.h"
#include "DBusNotifications.h"
#include "GnomeShellWindows.h"
#include "GuiScreens.h"
#include "KWinScript.h"
#include "KeychainSecretStore.h"
#include "MachineIdFile.h"
#include "MutterIdleTime.h"
#include "ProcOpenFiles.h"
#include "ReloadFileWidgetReloader.h"
#include "SessionEvents.h"
#include "SoundServerMicrophone.h"
#include "ToplevelWindows.h"
#include "ToplevelWorkspace.h"
#include "Toplevels.h"
#include "UnavailableScripting.h"
#include "WaylandConnection.h"
#include "WaylandIdleTime.h"
#include "WindowDocuments.h"
#include "WlrForeignToplevels.h"
#include "platform/Log.h"
#include "platform/sim/SimServices.h"
#include "widgetshared/WidgetSnapshot.h"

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
struct WaylandPlatformParts
{
    explicit WaylandPlatformParts(const WaylandPlatform::Options &options)
        : phoneRelay(options.sessionBus)
        , notifications(options.sessionBus, options.ownBundleID)
        , loginItem(options.autostartFile.isEmpty() ? AutostartLoginItem::standardEntryFile(options.ownBundleID) : options.autostartFile,
                    QCoreApplication::applicationFilePath())
        , files(options.sessionBus)
        , secrets(options.ownBundleID)
        , widgetReloader(options.widgetFolder.isEmpty() ? WidgetSnapshot::folder() : options.widgetFolder)
        , documents(WindowDocuments::Sources {&openFiles, RecentFiles::standardFile(), QStringLiteral("/proc"), {}})
    {
    }

    std::unique_ptr<IdleTime> idle;
    ProcOpenFiles openFiles;
    UnavailableScripting scripting;
    SoundServerMicrophone microphone;
    SimCalendarSource calendar;
    KdeConnectRelay phoneRelay;
    SimContacts contacts;
    DBusNotifications notifications;
    AutostartLoginItem loginItem;
    DesktopFileManager files;
    MachineIdFile machine;
    KeychainSecretStore secrets;
    SimHaptics haptics;
    GuiScreens screens;
    ReloadFileWidgetReloader widgetReloader;
    SimTray tray;
    WindowDocuments documents;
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
    QObject::connect(m_sessionEvents, &SessionEvents::willSleep, m_workspace, &Workspace::willSleep);
    QObject::connect(m_sessionEvents, &SessionEvents::didWake, m_workspace, &Workspace::didWake);
    QObject::connect(m_sessionEvents, &SessionEvents::screensDidSleep, m_workspace, &Workspace::screensDidSleep);
    QObject::connect(m_sessionEvents, &SessionEvents::screensDidWake, m_workspace, &Workspace::screensDidWake);
    QObject::connect(m_sessionEvents, &SessionEvents::sessionDidBecomeActive, m_workspace, &Workspace::sessionDidBecomeActive);
    QObject::connect(m_sessionEvents, &SessionEvents::sessionDidResignActive, m_workspace, &Workspace::sessionDidResignActive);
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
    m_platform.microphone = &m_parts->microphone;
    m_platform.calendar = &m_parts->calendar;
    m_platform.contacts = &m_parts->contacts;
    m_platform.notifications = &m_parts->notifications;
    m_platform.loginItem = &m_parts->loginItem;
    m_platform.files = &m_parts->files;
    m_platform.machine = &m_parts->machine;
    m_platform.secrets = &m_parts->secrets;
    m_platform.haptics = &m_parts->haptics;
    m_platform.screens = &m_parts->screens;
    m_platform.widgetReloader = &m_parts->widgetReloader;
    m_platform.tray = &m_parts->tray;
    m_platform.phoneRelay = &m_parts->phoneRelay;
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
