#include "WlrForeignToplevels.h"

#include "WaylandConnection.h"

#include "wlr-foreign-toplevel-management-unstable-v1-client-protocol.h"

namespace wl {

WlrForeignToplevels *WlrForeignToplevels::create(WaylandConnection *connection, Toplevels *windows, QObject *parent)
{
    auto *manager = static_cast<zwlr_foreign_toplevel_manager_v1 *>(
        connection->bind(&zwlr_foreign_toplevel_manager_v1_interface, 3));
    if (!manager) {
        return nullptr;
    }
    auto *toplevels = new WlrForeignToplevels(connection, manager, windows, parent);
    // The compositor names every open window right after the bind.
    connection->roundtrip();
    windows->setConnected(!connection->broken());
    return toplevels;
}

WlrForeignToplevels::WlrForeignToplevels(WaylandConnection *connection, zwlr_foreign_toplevel_manager_v1 *manager,
                                         Toplevels *windows, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_manager(manager)
    , m_windows(windows)
{
    zwlr_foreign_toplevel_manager_v1_add_listener(m_manager, managerListener(), this);
    connect(connection, &WaylandConnection::lost, this, &WlrForeignToplevels::lost);
    connect(connection, &WaylandConnection::dispatched, this, &WlrForeignToplevels::publish);
}

WlrForeignToplevels::~WlrForeignToplevels()
{
    if (m_connection->broken()) {
        return;
    }
    for (auto it = m_handles.begin(); it != m_handles.end(); ++it) {
        zwlr_foreign_toplevel_handle_v1_destroy(it.key());
    }
    if (m_manager) {
        zwlr_foreign_toplevel_manager_v1_stop(m_manager);
        zwlr_foreign_toplevel_manager_v1_destroy(m_manager);
    }
    m_connection->flush();
}

void WlrForeignToplevels::lost()
{
    m_windows->replaceAll({});
    m_windows->setConnected(false);
}

void WlrForeignToplevels::publish()
{
    if (!m_dirty) {
        return;
    }
    m_dirty = false;
    QList<Toplevel> windows;
    for (zwlr_foreign_toplevel_handle_v1 *handle : std::as_const(m_order)) {
        const Pending &pending = m_handles[handle];
        if (pending.announced) {
            windows.append(pending.window);
        }
    }
    m_windows->replaceAll(windows);
}

void WlrForeignToplevels::toplevel(void *data, zwlr_foreign_toplevel_manager_v1 *, zwlr_foreign_toplevel_handle_v1 *handle)
{
    auto *self = static_cast<WlrForeignToplevels *>(data);
    Pending pending;
    pending.window.id = QStringLiteral("wlr-") + QString::number(++self->m_next);
    self->m_handles.insert(handle, pending);
    self->m_order.append(handle);
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, handleListener(), self);
}

void WlrForeignToplevels::finished(void *data, zwlr_foreign_toplevel_manager_v1 *manager)
{
    auto *self = static_cast<WlrForeignToplevels *>(data);
    zwlr_foreign_toplevel_manager_v1_destroy(manager);
    self->m_manager = nullptr;
    self->m_windows->setConnected(false);
}

void WlrForeignToplevels::title(void *data, zwlr_foreign_toplevel_handle_v1 *handle, const char *title)
{
    static_cast<WlrForeignToplevels *>(data)->m_handles[handle].window.title = QString::fromUtf8(title);
}

void WlrForeignToplevels::appId(void *data, zwlr_foreign_toplevel_handle_v1 *handle, const char *appId)
{
    static_cast<WlrForeignToplevels *>(data)->m_handles[handle].window.appId = QString::fromUtf8(appId);
}

void WlrForeignToplevels::outputEnter(void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *)
{
}

void WlrForeignToplevels::outputLeave(void *, zwlr_foreign_toplevel_handle_v1 *, wl_output *)
{
}

void WlrForeignToplevels::state(void *data, zwlr_foreign_toplevel_handle_v1 *handle, wl_array *state)
{
    Toplevel &window = static_cast<WlrForeignToplevels *>(data)->m_handles[handle].window;
    window.active = false;
    window.minimized = false;
    const auto *values = static_cast<const quint32 *>(state->data);
    for (size_t index = 0; index < state->size / sizeof(quint32); ++index) {
        if (values[index] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_ACTIVATED) {
            window.active = true;
        } else if (values[index] == ZWLR_FOREIGN_TOPLEVEL_HANDLE_V1_STATE_MINIMIZED) {
            window.minimized = true;
        }
    }
}

void WlrForeignToplevels::done(void *data, zwlr_foreign_toplevel_handle_v1 *handle)
{
    auto *self = static_cast<WlrForeignToplevels *>(data);
    self->m_handles[handle].announced = true;
    self->m_dirty = true;
}

void WlrForeignToplevels::closed(void *data, zwlr_foreign_toplevel_handle_v1 *handle)
{
    auto *self = static_cast<WlrForeignToplevels *>(data);
    // Taken whatever m_dirty is: a handle left in the map would be destroyed again on teardown.
    const bool announced = self->m_handles.take(handle).announced;
    self->m_dirty = self->m_dirty || announced;
    self->m_order.removeOne(handle);
    zwlr_foreign_toplevel_handle_v1_destroy(handle);
}

void WlrForeignToplevels::parent(void *, zwlr_foreign_toplevel_handle_v1 *, zwlr_foreign_toplevel_handle_v1 *)
{
}

const zwlr_foreign_toplevel_manager_v1_listener *WlrForeignToplevels::managerListener()
{
    static const zwlr_foreign_toplevel_manager_v1_listener listener = {
        .toplevel = &WlrForeignToplevels::toplevel,
        .finished = &WlrForeignToplevels::finished,
    };
    return &listener;
}

const zwlr_foreign_toplevel_handle_v1_listener *WlrForeignToplevels::handleListener()
{
    static const zwlr_foreign_toplevel_handle_v1_listener listener = {
        .title = &WlrForeignToplevels::title,
        .app_id = &WlrForeignToplevels::appId,
        .output_enter = &WlrForeignToplevels::outputEnter,
        .output_leave = &WlrForeignToplevels::outputLeave,
        .state = &WlrForeignToplevels::state,
        .done = &WlrForeignToplevels::done,
        .closed = &WlrForeignToplevels::closed,
        .parent = &WlrForeignToplevels::parent,
    };
    return &listener;
}

} // namespace wl

#include "moc_WlrForeignToplevels.cpp"
