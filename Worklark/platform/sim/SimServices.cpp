/*
 * Answers platform requests from values that a test stored beforehand. The secret store works in
 * two modes: normally it answers at once, and while answers are held its later calls queue
 * closures that answerHeld runs in order.
 */
#include "SimServices.h"

#include <utility>

namespace wl {

ScriptReply SimScripting::ask(const QString &bundleID, const QString &script, int timeoutMilliseconds)
{
    // The handler is copied under the lock and called after it, so it may itself call askedScripts
    // or setHandler without a deadlock. The script is recorded even when no handler is set.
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
    // Only the first request decides. After a denial, setGrantsAccess(true) and another request
    // still give false.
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
        // Both ends count: an event from 8:00 to 9:00 is in the range 9:00 to 10:00. Events with
        // an invalid start or end are returned for any range.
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
    // The replacement also loses the earlier post's actions and moves to the end of the list.
    m_posted.removeIf([&](const Posted &posted) { return posted.identifier == identifier; });
    m_posted.append(Posted {identifier, title, body, {}, true});
}

void SimNotifications::withdraw(const QString &identifier)
{
    m_posted.removeIf([&](const Posted &posted) { return posted.identifier == identifier; });
}

std::optional<QString> SimSecretStore::read(const QString &key) const
{
    if (m_holding) {
        ++m_waitedCalls;
        return std::nullopt;
    }
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd()) {
        return std::nullopt;
    }
    return *found;
}

bool SimSecretStore::write(const QString &key, const QString &value)
{
    if (m_holding) {
        ++m_waitedCalls;
        return false;
    }
    m_values.insert(key, value);
    return true;
}

bool SimSecretStore::remove(const QString &key)
{
    if (m_holding) {
        ++m_waitedCalls;
        return false;
    }
    // Removing a key that was not stored succeeds as well.
    m_values.remove(key);
    return true;
}

void SimSecretStore::readLater(const QString &key, QObject *context, ReadDone done) const
{
    if (!m_holding) {
        done(read(key));
        return;
    }
    // The value is looked up when the answer is released, so a write held earlier in the queue is
    // seen by this read. It goes to m_values directly because read would find nothing while
    // answers are held.
    m_held.emplace_back(context, [this, key, done = std::move(done)] {
        done(m_values.contains(key) ? std::optional(m_values.value(key)) : std::nullopt);
    });
}

void SimSecretStore::writeLater(const QString &key, const QString &value, QObject *context, WriteDone done)
{
    // One closure serves both modes, so a held write changes nothing until it is released. Unlike
    // in readLater, done may be empty.
    auto write = [this, key, value, done = std::move(done)] {
        m_values.insert(key, value);
        if (done) {
            done(true);
        }
    };
    if (!m_holding) {
        write();
        return;
    }
    m_held.emplace_back(context, std::move(write));
}

void SimSecretStore::answerHeld()
{
    // What the answers ask in turn waits for the next call while answers are held.
    auto held = std::exchange(m_held, {});
    for (auto &[context, answer] : held) {
        // A context that was null or has since been destroyed skips the whole closure: a held
        // write is then not stored either.
        if (context) {
            answer();
        }
    }
}

} // namespace wl

#include "moc_SimServices.cpp"
