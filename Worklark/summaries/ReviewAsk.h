#pragma once

#include "datastore/Session.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QTimer>

namespace wl {

class Clock;
class Settings;
class Store;

// Asks once, when the user has settled in (ten days since the first session, five days
// of use, ten hours counted), for a review; the corner card shows the request.
class ReviewAsk : public QObject
{
    Q_OBJECT
public:
    ReviewAsk(Settings *settings, Clock *clock, QObject *parent = nullptr);

    // Looks two minutes after the start and then every half hour, until the request was
    // made; a second call does nothing.
    void start(Store *store);
    void check(const QDateTime &now);

    bool showing() const { return m_showing; }
    void setShowing(bool showing);
    bool checking() const { return m_timer.isActive() || m_firstCheck.isActive(); }

    static constexpr int firstCheckSeconds = 120;
    static constexpr int intervalSeconds = 1800;
    static constexpr int settledSeconds = 864000;
    static constexpr int daysOfUse = 5;
    static constexpr int countedSeconds = 36000;

Q_SIGNALS:
    void showingChanged();

private:
    bool settled(const QDateTime &now) const;
    static bool daysOfUseReached(const QList<Session> &sessions);

    Settings *m_settings;
    Clock *m_clock;
    Store *m_store = nullptr;
    bool m_showing = false;
    QTimer m_timer;
    QTimer m_firstCheck;
};

} // namespace wl
