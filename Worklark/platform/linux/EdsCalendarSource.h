#pragma once

#include "platform/Services.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace wl {

// The calendars of the desktop (GNOME's, and those of online accounts), read
// from Evolution Data Server over D-Bus: its source registry lists the
// calendars, its calendar factory opens each one, and each calendar hands out
// its events as iCalendar texts. Reading needs no permission of the user; where
// no calendar service runs, access can never be granted and says so. Every call
// to the calendar service is asynchronous: a slow or hung calendar delays only
// the answer (until a call times out), never the thread that asked.
class EdsCalendarSource final : public CalendarSource
{
public:
    struct Names
    {
        QString sources = QStringLiteral("org.gnome.evolution.dataserver.Sources5");
        QString calendars = QStringLiteral("org.gnome.evolution.dataserver.Calendar8");
    };

    explicit EdsCalendarSource(const QDBusConnection &bus);
    EdsCalendarSource(const QDBusConnection &bus, const Names &names);

    bool serviceAvailable() const override;
    CalendarAccess access() const override;
    bool requestFullAccess() override;
    void readEvents(const QDateTime &from, const QDateTime &to, EventsRead done) override;

    struct Calendar
    {
        QString uid;
        QString name;
    };

    // The query that asks a calendar for the events overlapping the span.
    static QString rangeQuery(const QDateTime &from, const QDateTime &to);

private:
    struct Opened
    {
        QString service;
        QString path;
        QStringList userAddresses;
    };

    struct Read;

    using Answered = std::function<void(const QDBusMessage &)>;
    void call(const QString &service, const QString &path, const QString &interface, const QString &method,
              const QVariantList &arguments, Answered answered);
    // The enabled calendars the registry lists, in its order.
    void readCalendars(std::function<void(const QList<Calendar> &)> done);
    void open(const QString &uid, std::function<void(const std::optional<Opened> &)> done);
    void readNext(const std::shared_ptr<Read> &read);

    QDBusConnection m_bus;
    Names m_names;
    QHash<QString, Opened> m_opened;
    // Holds the calls in flight: none answers once this source is gone.
    QObject m_calls;
};

} // namespace wl
