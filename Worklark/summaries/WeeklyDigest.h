#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <optional>

namespace wl {

class Clock;
class Notifications;
class Settings;
class Store;
struct SummaryData;

// The week a Monday digest belongs to: the week-based year, "-", and the week number
// (2025-9, 2025-10), of the local calendar.
QString digestWeekKey(const QDateTime &moment);

struct DigestText
{
    QString title;
    QString body;
};

// Last week's digest: the hours and money in the title, the one or two projects that
// earned most in the body.
DigestText digestText(const Store &store, const SummaryData &lastWeek, const Settings *settings);

// On Monday mornings tells the user what last week came to, once per week. It also hands
// every click on any of the program's notifications to `open`, which routes it.
class WeeklyDigest : public QObject
{
    Q_OBJECT
public:
    using Open = std::function<void(const QString &identifier)>;

    // Checks once at once and then every ten minutes.
    WeeklyDigest(Store *store, Open open, Settings *settings, Notifications *notifications, Clock *clock,
                 QObject *parent = nullptr);

    void check();

    static bool enabled(const Settings &settings);

    static constexpr int intervalSeconds = 600;

private:
    Store *m_store;
    Open m_open;
    Settings *m_settings;
    Notifications *m_notifications;
    Clock *m_clock;
    QTimer m_timer;
};

} // namespace wl
