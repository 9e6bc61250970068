/*
 * Sends notifications over D-Bus without blocking on the calls that show them, and maps the
 * caller's identifiers to the numbers the service hands out. A post goes through queue, which
 * holds it until the service has said whether it reads markup, and then through send, whose reply
 * is stored by remember. Two hashes, one for each direction, must stay in step, since withdraw
 * looks up by identifier and the service's signals by number. A withdrawal that comes before the
 * number is known is noted and carried out when the reply arrives.
 */
#include "DBusNotifications.h"

#include "platform/Log.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <algorithm>
#include <utility>

namespace wl {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interfaceName = QStringLiteral("org.freedesktop.Notifications");
const QString defaultAction = QStringLiteral("default");

QDBusMessage methodCall(const QString &method)
{
    return QDBusMessage::createMethodCall(service, path, interfaceName, method);
}

} // namespace

DBusNotifications::DBusNotifications(const QDBusConnection &bus, const QString &desktopEntry, QObject *parent)
    : Notifications(parent)
    , m_bus(bus)
    , m_desktopEntry(desktopEntry)
{
    // Naming the service makes the bus deliver only the signals its owner sends.
    m_bus.connect(service, path, interfaceName, QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
    m_bus.connect(service, path, interfaceName, QStringLiteral("NotificationClosed"), this, SLOT(notificationClosed(uint, uint)));
}

QStringList DBusNotifications::actionList(const QList<NotificationAction> &actions)
{
    // The list opens with the action for a click on the notification itself, with an empty label.
    // One button "later" titled "Later" gives: default, "", later, Later.
    QStringList list {defaultAction, QString()};
    for (const NotificationAction &action : actions) {
        list << action.id << action.title;
    }
    return list;
}

QString DBusNotifications::plainBody(const QString &body, bool serviceReadsMarkup)
{
    // For a service that reads markup, "a < b" is sent as "a &lt; b" and shows as typed. Other
    // services would show the escape itself, so they get the text unchanged.
    return serviceReadsMarkup ? body.toHtmlEscaped() : body;
}

void DBusNotifications::askCapabilities()
{
    // One question at a time is enough: its answer releases all the posts that wait.
    if (m_askingCapabilities) {
        return;
    }
    m_askingCapabilities = true;
    // The watcher is a child of this object, so no answer is handled after the object is gone.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(methodCall(QStringLiteral("GetCapabilities"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        m_askingCapabilities = false;
        const QDBusPendingReply<QStringList> reply = *finished;
        // Without an answer the body is escaped, and the service is asked again with the next notification.
        if (!reply.isError()) {
            m_readsMarkup = reply.value().contains(QStringLiteral("body-markup"));
        }
        // The list is emptied first and the posts go straight to send, so they leave even when the
        // question failed and the markup state is still unknown.
        const QList<Post> waiting = std::exchange(m_waiting, {});
        for (const Post &post : waiting) {
            send(post);
        }
    });
}

void DBusNotifications::post(const QString &identifier, const QString &title, const QString &body,
                             const QList<NotificationAction> &actions)
{
    queue(Post {identifier, title, body, actions});
}

void DBusNotifications::postWithSound(const QString &identifier, const QString &title, const QString &body)
{
    queue(Post {identifier, title, body, {}, true});
}

bool DBusNotifications::allowed() const
{
    // Without a bus connection there is no interface object to ask below.
    if (!m_bus.isConnected() || !m_bus.interface()) {
        return false;
    }
    // The service may also be started by the bus on the first notification.
    return m_bus.interface()->isServiceRegistered(service).value()
        || m_bus.interface()->activatableServiceNames().value().contains(service);
}

void DBusNotifications::queue(const Post &post)
{
    // Without a bus the post is dropped, not kept for later.
    if (!m_bus.isConnected()) {
        return;
    }
    const QString &identifier = post.identifier;
    // A new post overrides an earlier withdrawal that still waits for a reply. Otherwise post,
    // withdraw, post would end with the notification closed.
    m_withdrawnWhilePending.remove(identifier);
    if (m_readsMarkup.has_value()) {
        send(post);
        return;
    }
    // Only the newest waiting post of an identifier is kept, and it moves to the end of the list.
    m_waiting.erase(std::remove_if(m_waiting.begin(), m_waiting.end(), [&](const Post &other) { return other.identifier == identifier; }),
                    m_waiting.end());
    m_waiting.append(post);
    askCapabilities();
}

void DBusNotifications::send(const Post &post)
{
    QDBusMessage call = methodCall(QStringLiteral("Notify"));
    QVariantMap hints {{QStringLiteral("desktop-entry"), m_desktopEntry}};
    if (post.sound) {
        // The sound theme's name for a timer that ran out.
        hints.insert(QStringLiteral("sound-name"), QStringLiteral("alarm-clock-elapsed"));
    }
    // The second argument is the number of the notification to replace, 0 for a new one, so
    // posting an identifier again updates what is on screen. The closing -1 leaves the display
    // time to the service. An unknown markup state counts as true, so the body is escaped.
    call << QCoreApplication::applicationName() << m_ids.value(post.identifier, 0u) << m_desktopEntry << post.title
         << plainBody(post.body, m_readsMarkup.value_or(true)) << actionList(post.actions) << hints << qint32(-1);
    const QString identifier = post.identifier;
    // Until the reply comes there is no number to close by, and this mark tells withdraw to wait.
    m_pending.insert(identifier);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, identifier](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        m_pending.remove(identifier);
        const QDBusPendingReply<uint> reply = *finished;
        if (reply.isError()) {
            logLine(QStringLiteral("A notification could not be shown: ") + reply.error().message());
            return;
        }
        remember(identifier, reply.value());
        // This must follow both the removal from m_pending and remember: withdraw would otherwise
        // just note the wish again, or find no number to close.
        if (m_withdrawnWhilePending.remove(identifier)) {
            withdraw(identifier);
        }
    });
}

void DBusNotifications::remember(const QString &identifier, uint id)
{
    const uint previous = m_ids.value(identifier, 0u);
    // The service may answer with a new number instead of the one to be replaced. With 7 before
    // and 9 now, the entry for 7 goes, so a late signal about 7 finds nothing.
    if (previous != 0 && previous != id) {
        m_identifiers.remove(previous);
    }
    m_ids.insert(identifier, id);
    m_identifiers.insert(id, identifier);
}

void DBusNotifications::withdraw(const QString &identifier)
{
    // A post that is still waiting was not sent, so dropping it from the list is enough.
    const auto waiting = std::remove_if(m_waiting.begin(), m_waiting.end(), [&](const Post &post) { return post.identifier == identifier; });
    if (waiting != m_waiting.end()) {
        m_waiting.erase(waiting, m_waiting.end());
        return;
    }
    if (m_pending.contains(identifier)) {
        m_withdrawnWhilePending.insert(identifier);
        return;
    }
    const uint id = m_ids.take(identifier);
    // Real numbers start above 0, so 0 means nothing is on record for this identifier.
    if (id == 0) {
        return;
    }
    // Both hashes forget the notification before it is closed, so the closing signal that follows
    // finds nothing to do.
    m_identifiers.remove(id);
    close(id);
}

void DBusNotifications::close(uint id)
{
    QDBusMessage call = methodCall(QStringLiteral("CloseNotification"));
    call << id;
    // The call is sent without waiting for a reply, and a failure goes unnoticed.
    m_bus.call(call, QDBus::NoBlock);
}

void DBusNotifications::actionInvoked(uint id, const QString &actionKey)
{
    const QString identifier = m_identifiers.value(id);
    // Numbers not on record, such as those already withdrawn, are ignored.
    if (identifier.isEmpty()) {
        return;
    }
    Q_EMIT answered(identifier, actionKey == defaultAction ? QString() : actionKey);
}

void DBusNotifications::notificationClosed(uint id, uint reason)
{
    Q_UNUSED(reason)
    const QString identifier = m_identifiers.take(id);
    // The number is forgotten only while the identifier still points to it, so a newer
    // notification keeps its record. The next post of a closed identifier then starts from 0
    // again.
    if (!identifier.isEmpty() && m_ids.value(identifier) == id) {
        m_ids.remove(identifier);
    }
}

} // namespace wl

#include "moc_DBusNotifications.cpp"
