#pragma once

#include "platform/Services.h"

#include <QDBusConnection>
#include <QHash>
#include <QString>

#include <optional>

namespace wl {

// The calendars of the desktop (GNOME's, and those of online accounts), read
// from Evolution Data Server over D-Bus: its source registry lists the
// calendars, its calendar factory opens each one, and each calendar hands out
// its events as iCalendar texts. Reading needs no permission of the user; where
// no calendar service runs, access can never be granted and says so.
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
    QList<CalendarEvent> events(const QDateTime &from, const QDateTime &to) const override;

    struct Calendar
    {
        QString uid;
        QString name;
    };
    // The enabled calendars the registry lists, in its order.
    QList<Calendar> calendars() const;

    // The query that asks a calendar for the events overlapping the span.
    static QString rangeQuery(const QDateTime &from, const QDateTime &to);

private:
    struct Opened
    {
        QString service;
        QString path;
        QStringList userAddresses;
    };

    std::optional<Opened> open(const QString &uid) const;

    QDBusConnection m_bus;
    Names m_names;
    mutable QHash<QString, Opened> m_opened;
};

} // namespace wl
