#pragma once

#include "platform/Services.h"

#include <QObject>

#include <optional>

struct wl_seat;
struct ext_idle_notifier_v1;
struct ext_idle_notification_v1;
struct org_kde_kwin_idle;
struct org_kde_kwin_idle_timeout;

namespace wl {

class Clock;
class WaylandConnection;

// Seconds since the last input of a Wayland session, from the compositor's idle
// notification (ext-idle-notify, or KDE's older idle protocol where that is what
// the compositor offers). The compositor only says when the seat has been idle for
// a set time and when input resumes, so the time is known to within that set time:
// below it the answer is 0, above it the time since the notice plus the set time.
class WaylandIdleTime final : public QObject, public IdleTime
{
    Q_OBJECT
public:
    static constexpr int noticeMilliseconds = 2000;

    // Null when the compositor offers neither protocol or no seat.
    static WaylandIdleTime *create(WaylandConnection *connection, const Clock *clock, QObject *parent = nullptr);
    ~WaylandIdleTime() override;

    double secondsSinceLastInput() const override;

    // The compositor's two notices.
    void idled();
    void resumed();

private:
    WaylandIdleTime(WaylandConnection *connection, const Clock *clock, wl_seat *seat, QObject *parent);

    WaylandConnection *m_connection;
    const Clock *m_clock;
    wl_seat *m_seat;
    ext_idle_notifier_v1 *m_notifier = nullptr;
    ext_idle_notification_v1 *m_notification = nullptr;
    org_kde_kwin_idle *m_kdeIdle = nullptr;
    org_kde_kwin_idle_timeout *m_kdeTimeout = nullptr;
    std::optional<qint64> m_idleSince; // boot milliseconds of the idle notice
};

} // namespace wl
