#include "WaylandIdleTime.h"

#include "WaylandConnection.h"
#include "platform/Clock.h"

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

#include <wayland-client.h>

namespace wl {

namespace {

template<typename Handle>
void onIdled(void *data, Handle *)
{
    static_cast<WaylandIdleTime *>(data)->idled();
}

template<typename Handle>
void onResumed(void *data, Handle *)
{
    static_cast<WaylandIdleTime *>(data)->resumed();
}

const ext_idle_notification_v1_listener notificationListener = {
    .idled = &onIdled<ext_idle_notification_v1>,
    .resumed = &onResumed<ext_idle_notification_v1>,
};

const org_kde_kwin_idle_timeout_listener kdeTimeoutListener = {
    .idle = &onIdled<org_kde_kwin_idle_timeout>,
    .resumed = &onResumed<org_kde_kwin_idle_timeout>,
};

} // namespace

WaylandIdleTime *WaylandIdleTime::create(WaylandConnection *connection, const Clock *clock, QObject *parent)
{
    const bool offered = connection->global(ext_idle_notifier_v1_interface.name) || connection->global(org_kde_kwin_idle_interface.name);
    if (!offered) {
        return nullptr;
    }
    auto *seat = static_cast<wl_seat *>(connection->bind(&wl_seat_interface, 1));
    if (!seat) {
        return nullptr;
    }
    return new WaylandIdleTime(connection, clock, seat, parent);
}

WaylandIdleTime::WaylandIdleTime(WaylandConnection *connection, const Clock *clock, wl_seat *seat, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_clock(clock)
    , m_seat(seat)
{
    m_notifier = static_cast<ext_idle_notifier_v1 *>(connection->bind(&ext_idle_notifier_v1_interface, 1));
    if (m_notifier) {
        m_notification = ext_idle_notifier_v1_get_idle_notification(m_notifier, noticeMilliseconds, m_seat);
        ext_idle_notification_v1_add_listener(m_notification, &notificationListener, this);
    } else {
        m_kdeIdle = static_cast<org_kde_kwin_idle *>(connection->bind(&org_kde_kwin_idle_interface, 1));
        m_kdeTimeout = org_kde_kwin_idle_get_idle_timeout(m_kdeIdle, m_seat, noticeMilliseconds);
        org_kde_kwin_idle_timeout_add_listener(m_kdeTimeout, &kdeTimeoutListener, this);
    }
    connection->flush();
}

WaylandIdleTime::~WaylandIdleTime()
{
    if (m_connection->broken()) {
        return;
    }
    if (m_notification) {
        ext_idle_notification_v1_destroy(m_notification);
        ext_idle_notifier_v1_destroy(m_notifier);
    }
    if (m_kdeTimeout) {
        org_kde_kwin_idle_timeout_release(m_kdeTimeout);
        org_kde_kwin_idle_destroy(m_kdeIdle);
    }
    wl_seat_destroy(m_seat);
    m_connection->flush();
}

double WaylandIdleTime::secondsSinceLastInput() const
{
    if (!m_idleSince) {
        return 0;
    }
    return double(m_clock->bootMilliseconds() - *m_idleSince + noticeMilliseconds) / 1000.0;
}

void WaylandIdleTime::idled()
{
    m_idleSince = m_clock->bootMilliseconds();
}

void WaylandIdleTime::resumed()
{
    m_idleSince.reset();
}

} // namespace wl

#include "moc_WaylandIdleTime.cpp"
