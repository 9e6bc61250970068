#include "WaylandConnection.h"

#include "platform/Log.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <wayland-client.h>

#include <algorithm>

namespace wl {


std::unique_ptr<WaylandConnection> WaylandConnection::open(const QByteArray &name)
{
    wl_display *display = wl_display_connect(name.isEmpty() ? nullptr : name.constData());
    if (!display) {
        return nullptr;
    }
    std::unique_ptr<WaylandConnection> connection(new WaylandConnection(display));
    if (!connection->roundtrip()) {
        return nullptr;
    }
    return connection;
}

WaylandConnection::WaylandConnection(wl_display *display)
    : m_display(display)
{
    static const wl_registry_listener listener = {
        .global = &WaylandConnection::addGlobal,
        .global_remove = &WaylandConnection::removeGlobal,
    };
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &listener, this);

    m_notifier = new QSocketNotifier(wl_display_get_fd(m_display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &WaylandConnection::readEvents);
    // Requests made anywhere during an event-loop pass go out before the loop sleeps.
    if (QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance(thread())) {
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &WaylandConnection::flush);
    }
}

WaylandConnection::~WaylandConnection()
{
    delete m_notifier;
    if (m_registry) {
        wl_registry_destroy(m_registry);
    }
    wl_display_disconnect(m_display);
}

std::optional<WaylandConnection::Global> WaylandConnection::global(const char *interface) const
{
    const auto found = std::find_if(m_globals.begin(), m_globals.end(),
                                    [&](const Global &global) { return global.interface == interface; });
    return found == m_globals.end() ? std::nullopt : std::optional<Global>(*found);
}

void *WaylandConnection::bind(const wl_interface *interface, quint32 highestVersion) const
{
    const auto found = global(interface->name);
    if (!found) {
        return nullptr;
    }
    const quint32 version = std::min({found->version, highestVersion, quint32(interface->version)});
    return wl_registry_bind(m_registry, found->name, interface, version);
}

bool WaylandConnection::roundtrip()
{
    if (m_broken) {
        return false;
    }
    if (wl_display_roundtrip(m_display) < 0) {
        markBroken();
        return false;
    }
    Q_EMIT dispatched();
    return true;
}

void WaylandConnection::flush()
{
    if (!m_broken) {
        wl_display_flush(m_display);
    }
}

void WaylandConnection::readEvents()
{
    if (m_broken) {
        return;
    }
    // The socket is readable, so this reads without waiting, then runs the handlers.
    if (wl_display_dispatch(m_display) < 0) {
        markBroken();
        return;
    }
    flush();
    Q_EMIT dispatched();
}

void WaylandConnection::markBroken()
{
    if (m_broken) {
        return;
    }
    m_broken = true;
    m_notifier->setEnabled(false);
    logLine(QStringLiteral("The connection to the Wayland compositor was lost; its windows are no longer followed"));
    Q_EMIT lost();
}

void WaylandConnection::addGlobal(void *data, wl_registry *, quint32 name, const char *interface, quint32 version)
{
    static_cast<WaylandConnection *>(data)->m_globals.append(Global {name, QByteArray(interface), version});
}

void WaylandConnection::removeGlobal(void *data, wl_registry *, quint32 name)
{
    auto &globals = static_cast<WaylandConnection *>(data)->m_globals;
    globals.erase(std::remove_if(globals.begin(), globals.end(), [&](const Global &global) { return global.name == name; }),
                  globals.end());
}

} // namespace wl

#include "moc_WaylandConnection.cpp"
