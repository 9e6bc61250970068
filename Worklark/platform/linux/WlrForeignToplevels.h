#pragma once

#include "Toplevels.h"

#include <QHash>
#include <QObject>

struct zwlr_foreign_toplevel_manager_v1;
struct zwlr_foreign_toplevel_manager_v1_listener;
struct zwlr_foreign_toplevel_handle_v1_listener;
struct zwlr_foreign_toplevel_handle_v1;
struct wl_array;
struct wl_output;

namespace wl {

class WaylandConnection;

// The windows of a wlroots compositor (Sway, Hyprland, labwc, …) through its
// foreign-toplevel protocol: app id, title and state (active, minimised) of each.
// The protocol tells neither the process, the size nor the desktop of a window.
class WlrForeignToplevels final : public QObject
{
    Q_OBJECT
public:
    // Null when the compositor does not offer the protocol.
    static WlrForeignToplevels *create(WaylandConnection *connection, Toplevels *windows, QObject *parent = nullptr);
    ~WlrForeignToplevels() override;

private:
    // A window's state is complete at its done event; the list is published once the
    // whole batch of events is handled, so a focus change (the old window loses the
    // focus, then the new one gets it) never shows a moment without a front window.
    struct Pending
    {
        Toplevel window;
        bool announced = false;
    };

    WlrForeignToplevels(WaylandConnection *connection, zwlr_foreign_toplevel_manager_v1 *manager, Toplevels *windows,
                        QObject *parent);
    void lost();
    void publish();

    static const zwlr_foreign_toplevel_manager_v1_listener *managerListener();
    static const zwlr_foreign_toplevel_handle_v1_listener *handleListener();

    static void toplevel(void *data, zwlr_foreign_toplevel_manager_v1 *manager, zwlr_foreign_toplevel_handle_v1 *handle);
    static void finished(void *data, zwlr_foreign_toplevel_manager_v1 *manager);
    static void title(void *data, zwlr_foreign_toplevel_handle_v1 *handle, const char *title);
    static void appId(void *data, zwlr_foreign_toplevel_handle_v1 *handle, const char *appId);
    static void outputEnter(void *data, zwlr_foreign_toplevel_handle_v1 *handle, wl_output *output);
    static void outputLeave(void *data, zwlr_foreign_toplevel_handle_v1 *handle, wl_output *output);
    static void state(void *data, zwlr_foreign_toplevel_handle_v1 *handle, wl_array *state);
    static void done(void *data, zwlr_foreign_toplevel_handle_v1 *handle);
    static void closed(void *data, zwlr_foreign_toplevel_handle_v1 *handle);
    static void parent(void *data, zwlr_foreign_toplevel_handle_v1 *handle, zwlr_foreign_toplevel_handle_v1 *parent);

    WaylandConnection *m_connection;
    zwlr_foreign_toplevel_manager_v1 *m_manager;
    Toplevels *m_windows;
    QHash<zwlr_foreign_toplevel_handle_v1 *, Pending> m_handles;
    QList<zwlr_foreign_toplevel_handle_v1 *> m_order; // in the order the windows appeared
    bool m_dirty = false;
    quint64 m_next = 0;
};

} // namespace wl
