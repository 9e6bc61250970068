#include "SimServices.h"

namespace wl {

ScriptReply SimScripting::ask(const QString &bundleID, const QString &script, int timeoutMilliseconds)
{
    Handler handler;
    {
        QMutexLocker locker(&m_mutex);
        m_asked.append(script);
        handler = m_handler;
    }
    if (!handler) {
        return {};
    }
    return handler(bundleID, script, timeoutMilliseconds);
}

void SimScripting::setHandler(Handler handler)
{
    QMutexLocker locker(&m_mutex);
    m_handler = std::move(handler);
}

QStringList SimScripting::askedScripts() const
{
    QMutexLocker locker(&m_mutex);
    return m_asked;
}

bool SimCalendarSource::requestFullAccess()
{
    if (m_access == CalendarAccess::notDetermined) {
        m_access = m_grants ? CalendarAccess::fullAccess : CalendarAccess::denied;
    }
    return m_access == CalendarAccess::fullAccess;
}

QList<CalendarEvent> SimCalendarSource::events(const QDateTime &from, const QDateTime &to) const
{
    if (m_access != CalendarAccess::fullAccess) {
        return {};
    }
    QList<CalendarEvent> result;
    for (const auto &event : m_events) {
        if (!event.start.isValid() || !event.end.isValid() || (event.end >= from && event.start <= to)) {
            result.append(event);
        }
    }
    return result;
}

std::optional<QString> SimContacts::nameForPhone(const QString &phone) const
{
    const auto found = m_names.constFind(phone);
    if (found == m_names.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

void SimNotifications::post(const QString &identifier, const QString &title, const QString &body,
                            const QList<NotificationAction> &actions)
{
    // A second post under one identifier replaces the first, as on the desktop.
    m_posted.removeIf([&](const Posted &posted) { return posted.identifier == identifier; });
    m_posted.append(Posted {identifier, title, body, actions});
}

void SimNotifications::postWithSound(const QString &identifier, const QString &title, const QString &body)
{
    m_posted.removeIf([&](const Posted &posted) { return posted.identifier == identifier; });
    m_posted.append(Posted {identifier, title, body, {}, true});
}

void SimNotifications::withdraw(const QString &identifier)
{
    m_posted.removeIf([&](const Posted &posted) { return posted.identifier == identifier; });
}

std::optional<QString> SimSecretStore::read(const QString &key) const
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

bool SimSecretStore::write(const QString &key, const QString &value)
{
    m_values.insert(key, value);
    return true;
}

bool SimSecretStore::remove(const QString &key)
{
    m_values.remove(key);
    return true;
}

} // namespace wl
