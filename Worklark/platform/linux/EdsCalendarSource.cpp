#include "EdsCalendarSource.h"

#include "ICalendarEvents.h"
#include "platform/Log.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>

namespace wl {

namespace {

constexpr int callTimeoutMilliseconds = 3000;

const QString sourceManagerPath = QStringLiteral("/org/gnome/evolution/dataserver/SourceManager");
const QString calendarFactoryPath = QStringLiteral("/org/gnome/evolution/dataserver/CalendarFactory");
const QString sourceInterface = QStringLiteral("org.gnome.evolution.dataserver.Source");
const QString calendarInterface = QStringLiteral("org.gnome.evolution.dataserver.Calendar");

// The groups and keys of a source's key-file description.
QHash<QString, QHash<QString, QString>> keyFile(const QString &text)
{
    QHash<QString, QHash<QString, QString>> groups;
    QString group;
    for (const QString &rawLine : text.split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            groups[group];
        } else if (const qsizetype equals = line.indexOf(u'='); equals > 0 && !line.startsWith(u'#')) {
            groups[group].insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
    }
    return groups;
}

// The enabled calendars among the registry's managed objects, in its order.
QList<EdsCalendarSource::Calendar> enabledCalendars(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    QList<EdsCalendarSource::Calendar> found;
    const QDBusArgument objects = reply.arguments().constFirst().value<QDBusArgument>();
    objects.beginMap();
    while (!objects.atEnd()) {
        objects.beginMapEntry();
        QDBusObjectPath path;
        objects >> path;
        QVariantMap source;
        objects.beginMap();
        while (!objects.atEnd()) {
            objects.beginMapEntry();
            QString interface;
            QVariantMap properties;
            objects >> interface >> properties;
            if (interface == sourceInterface) {
                source = properties;
            }
            objects.endMapEntry();
        }
        objects.endMap();
        objects.endMapEntry();

        const auto groups = keyFile(source.value(QStringLiteral("Data")).toString());
        const QString uid = source.value(QStringLiteral("UID")).toString();
        const auto description = groups.value(QStringLiteral("Data Source"));
        const bool enabled = description.value(QStringLiteral("Enabled"), QStringLiteral("true")) != QStringLiteral("false");
        if (!uid.isEmpty() && enabled && groups.contains(QStringLiteral("Calendar"))) {
            found.append(EdsCalendarSource::Calendar {uid, description.value(QStringLiteral("DisplayName"))});
        }
    }
    objects.endMap();
    return found;
}

} // namespace

EdsCalendarSource::EdsCalendarSource(const QDBusConnection &bus)
    : EdsCalendarSource(bus, Names())
{
}

EdsCalendarSource::EdsCalendarSource(const QDBusConnection &bus, const Names &names)
    : m_bus(bus)
    , m_names(names)
{
}

bool EdsCalendarSource::serviceAvailable() const
{
    if (!m_bus.isConnected() || m_bus.interface() == nullptr) {
        return false;
    }
    // A registry that is not running yet is started by the bus when asked.
    if (m_bus.interface()->isServiceRegistered(m_names.sources)) {
        return true;
    }
    const QDBusReply<QStringList> activatable = m_bus.interface()->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(m_names.sources);
}

CalendarAccess EdsCalendarSource::access() const
{
    return serviceAvailable() ? CalendarAccess::fullAccess : CalendarAccess::restricted;
}

bool EdsCalendarSource::requestFullAccess()
{
    return serviceAvailable();
}

void EdsCalendarSource::call(const QString &service, const QString &path, const QString &interface, const QString &method,
                             const QVariantList &arguments, Answered answered)
{
    if (!m_bus.isConnected()) {
        // No call is made at all, so none would ever finish: answer from the event loop as a call would.
        QMetaObject::invokeMethod(
            &m_calls, [answered = std::move(answered)] { answered(QDBusMessage::createError(QDBusError::Disconnected, QStringLiteral("No bus"))); },
            Qt::QueuedConnection);
        return;
    }
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, callTimeoutMilliseconds), &m_calls);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_calls, [watcher, answered = std::move(answered)] {
        watcher->deleteLater();
        answered(watcher->reply());
    });
}

void EdsCalendarSource::readCalendars(std::function<void(const QList<Calendar> &)> done)
{
    call(m_names.sources, sourceManagerPath, QStringLiteral("org.freedesktop.DBus.ObjectManager"), QStringLiteral("GetManagedObjects"), {},
         [done = std::move(done)](const QDBusMessage &reply) { done(enabledCalendars(reply)); });
}

void EdsCalendarSource::open(const QString &uid, std::function<void(const std::optional<Opened> &)> done)
{
    if (const auto known = m_opened.constFind(uid); known != m_opened.constEnd()) {
        done(*known);
        return;
    }
    const auto failed = [uid, done](const QDBusMessage &reply) {
        logLine(QStringLiteral("The calendar ") + uid + QStringLiteral(" could not be opened: ") + reply.errorMessage());
        done(std::nullopt);
    };
    call(m_names.calendars, calendarFactoryPath, QStringLiteral("org.gnome.evolution.dataserver.CalendarFactory"), QStringLiteral("OpenCalendar"),
         {uid}, [this, uid, done, failed](const QDBusMessage &opened) {
             if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() < 2) {
                 failed(opened);
                 return;
             }
             const Opened calendar {opened.arguments().at(1).toString(), opened.arguments().at(0).toString(), {}};
             call(calendar.service, calendar.path, calendarInterface, QStringLiteral("Open"), {},
                  [this, uid, done, failed, calendar](const QDBusMessage &ready) {
                      if (ready.type() != QDBusMessage::ReplyMessage) {
                          failed(ready);
                          return;
                      }
                      call(calendar.service, calendar.path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                           {calendarInterface, QStringLiteral("CalEmailAddress")}, [this, uid, done, calendar](const QDBusMessage &address) {
                               Opened withAddress = calendar;
                               if (address.type() == QDBusMessage::ReplyMessage && !address.arguments().isEmpty()) {
                                   const QString text = address.arguments().constFirst().value<QDBusVariant>().variant().toString();
                                   if (!text.isEmpty()) {
                                       withAddress.userAddresses.append(text);
                                   }
                               }
                               m_opened.insert(uid, withAddress);
                               done(withAddress);
                           });
                  });
         });
}

// One pass over the calendars, one after another so the events keep the registry's order.
struct EdsCalendarSource::Read
{
    QDateTime from;
    QDateTime to;
    EventsRead done;
    QList<Calendar> calendars;
    qsizetype next = 0;
    QList<CalendarEvent> events;
};

void EdsCalendarSource::readEvents(const QDateTime &from, const QDateTime &to, EventsRead done)
{
    auto read = std::make_shared<Read>(Read {from, to, std::move(done), {}, 0, {}});
    readCalendars([this, read](const QList<Calendar> &calendars) {
        read->calendars = calendars;
        readNext(read);
    });
}

void EdsCalendarSource::readNext(const std::shared_ptr<Read> &read)
{
    if (read->next >= read->calendars.size()) {
        read->done(read->events);
        return;
    }
    const QString uid = read->calendars.at(read->next++).uid;
    open(uid, [this, read, uid](const std::optional<Opened> &opened) {
        if (!opened) {
            readNext(read);
            return;
        }
        call(opened->service, opened->path, calendarInterface, QStringLiteral("GetObjectList"), {rangeQuery(read->from, read->to)},
             [this, read, uid, opened](const QDBusMessage &reply) {
                 if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                     // The calendar's process may have ended; it is opened again next time.
                     m_opened.remove(uid);
                 } else {
                     read->events += ICalendarEvents::parse(reply.arguments().constFirst().toStringList(), read->from, read->to,
                                                            opened->userAddresses);
                 }
                 readNext(read);
             });
    });
}

QString EdsCalendarSource::rangeQuery(const QDateTime &from, const QDateTime &to)
{
    const QString format = QStringLiteral("yyyyMMdd'T'HHmmss'Z'");
    return QStringLiteral("(occur-in-time-range? (make-time \"%1\") (make-time \"%2\"))")
        .arg(from.toUTC().toString(format), to.toUTC().toString(format));
}

} // namespace wl
