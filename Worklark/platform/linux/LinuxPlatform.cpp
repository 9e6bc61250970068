#include "LinuxPlatform.h"

#include "AppResolver.h"
#include "EdsCalendarSource.h"
#include "ExtensionTabs.h"
#include "KeptOpenFiles.h"
#include "LinuxDesktopParts.h"
#include "SessionEvents.h"
#include "X11WindowList.h"
#include "X11Windows.h"
#include "X11Workspace.h"
#include "XScreenSaverIdleTime.h"
#include "XcbConnection.h"
#include "platform/Log.h"

#include <QCoreApplication>

namespace wl {

// Everything but the X11 objects, which need the connection first.
struct LinuxPlatformParts : LinuxDesktopParts
{
    LinuxPlatformParts(XcbConnection *connection, Workspace *workspace, Clock *clock, const LinuxPlatform::Options &options)
        : LinuxDesktopParts({options.sessionBus, options.ownBundleID, options.autostartFile, options.widgetFolder})
        , idle(connection)
        , keptOpenFiles(&openFiles, clock)
        , browserTabs(workspace, clock, options.browserHostProgram)
        , calendar(options.sessionBus)
    {
    }

    XScreenSaverIdleTime idle;
    KeptOpenFiles keptOpenFiles;
    ExtensionTabs browserTabs;
    EdsCalendarSource calendar;
};

std::unique_ptr<LinuxPlatform> LinuxPlatform::create(Clock *clock, const Options &options)
{
    std::unique_ptr<XcbConnection> connection = XcbConnection::open(options.display);
    if (!connection) {
        return nullptr;
    }
    return std::unique_ptr<LinuxPlatform>(new LinuxPlatform(clock, std::move(connection), options));
}

LinuxPlatform::LinuxPlatform(Clock *clock, std::unique_ptr<XcbConnection> connection, const Options &options)
    : m_connection(std::move(connection))
{
    const qint64 ownPid = options.ownPid != 0 ? options.ownPid : QCoreApplication::applicationPid();
    m_resolver = options.entryFolders.isEmpty() ? std::make_unique<AppResolver>(options.ownBundleID, ownPid)
                                                : std::make_unique<AppResolver>(options.ownBundleID, ownPid, options.entryFolders);
    m_windowList = new X11WindowList(m_connection.get(), m_connection.get());
    m_workspace = new X11Workspace(m_connection.get(), m_windowList, m_resolver.get(), m_connection.get());
    m_windows = new X11Windows(m_connection.get(), m_windowList, m_resolver.get(), m_connection.get());
    m_sessionEvents = new SessionEvents(options.systemBus, options.sessionBus, ownPid, m_connection.get());
    m_sessionEvents->forwardTo(m_workspace);
    m_parts = std::make_unique<LinuxPlatformParts>(m_connection.get(), m_workspace, clock, options);
    m_windows->setDocumentReader(&m_parts->documents);
    // A program shows another document in another window or under another title.
    KeptOpenFiles *kept = &m_parts->keptOpenFiles;
    QObject::connect(m_windows, &Windows::focusedWindowChanged, m_windows, [kept] { kept->forget(); });
    QObject::connect(m_windows, &Windows::titleChanged, m_windows, [kept] { kept->forget(); });

    const XcbConnection::Property supported = m_connection->property(m_connection->root(), m_connection->ewmh()->_NET_SUPPORTED, 1);
    if (!supported.ok) {
        logLine(QStringLiteral("The window manager does not follow the EWMH conventions; the front application stays unknown"));
    }
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QStringLiteral("wayland")) {
        logLine(QStringLiteral("A Wayland session: only applications that run under X11 are seen"));
    }

    m_platform.clock = clock;
    m_platform.workspace = m_workspace;
    m_platform.windows = m_windows;
    m_platform.idle = &m_parts->idle;
    m_platform.openFiles = &m_parts->keptOpenFiles;
    m_platform.scripting = &m_parts->browserTabs;
    m_platform.calendar = &m_parts->calendar;
    m_parts->lendTo(m_platform);
    m_platform.tabReports = &m_parts->browserTabs;
}

LinuxPlatform::~LinuxPlatform()
{
    m_windows->setDocumentReader(nullptr);
    m_parts.reset();
    // The X11 objects are children of the connection and go with it, before the resolver they use.
    m_connection.reset();
}

} // namespace wl
