#include "EdsCalendarSource.h"

#include "ICalendarEvents.h"
#include "platform/Log.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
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

QDBusMessage call(const QDBusConnection &bus, const QString &service, const QString &path, const QString &interface,
                  const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, callTimeoutMilliseconds);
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

QList<EdsCalendarSource::Calendar> EdsCalendarSource::calendars() const
{
    const QDBusMessage reply = call(m_bus, m_names.sources, sourceManagerPath, QStringLiteral("org.freedesktop.DBus.ObjectManager"),
                                    QStringLiteral("GetManagedObjects"));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return {};
    }
    QList<Calendar> found;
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
            found.append(Calendar {uid, description.value(QStringLiteral("DisplayName"))});
        }
    }
    objects.endMap();
    return found;
}

std::optional<EdsCalendarSource::Opened> EdsCalendarSource::open(const QString &uid) const
{
    if (const auto known = m_opened.constFind(uid); known != m_opened.constEnd()) {
        return *known;
    }
    const QDBusMessage opened = call(m_bus, m_names.calendars, calendarFactoryPath,
                                     QStringLiteral("org.gnome.evolution.dataserver.CalendarFactory"), QStringLiteral("OpenCalendar"),
                                     {uid});
    if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() < 2) {
        logLine(QStringLiteral("The calendar ") + uid + QStringLiteral(" could not be opened: ") + opened.errorMessage());
        return std::nullopt;
    }
    Opened calendar {opened.arguments().at(1).toString(), opened.arguments().at(0).toString(), {}};
    const QDBusMessage ready = call(m_bus, calendar.service, calendar.path, calendarInterface, QStringLiteral("Open"));
    if (ready.type() != QDBusMessage::ReplyMessage) {
        logLine(QStringLiteral("The calendar ") + uid + QStringLiteral(" could not be opened: ") + ready.errorMessage());
        return std::nullopt;
    }
    const QDBusMessage address = call(m_bus, calendar.service, calendar.path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                      QStringLiteral("Get"), {calendarInterface, QStringLiteral("CalEmailAddress")});
    if (address.type() == QDBusMessage::ReplyMessage && !address.arguments().isEmpty()) {
        const QString text = address.arguments().constFirst().value<QDBusVariant>().variant().toString();
        if (!text.isEmpty()) {
            calendar.userAddresses.append(text);
        }
    }
    m_opened.insert(uid, calendar);
    return calendar;
}

QString EdsCalendarSource::rangeQuery(const QDateTime &from, const QDateTime &to)
{
    const QString format = QStringLiteral("yyyyMMdd'T'HHmmss'Z'");
    return QStringLiteral("(occur-in-time-range? (make-time \"%1\") (make-time \"%2\"))")
        .arg(from.toUTC().toString(format), to.toUTC().toString(format));
}

QList<CalendarEvent> EdsCalendarSource::events(const QDateTime &from, const QDateTime &to) const
{
    QList<CalendarEvent> result;
    for (const Calendar &calendar : calendars()) {
        const std::optional<Opened> opened = open(calendar.uid);
        if (!opened) {
            continue;
        }
        const QDBusMessage reply = call(m_bus, opened->service, opened->path, calendarInterface, QStringLiteral("GetObjectList"),
                                        {rangeQuery(from, to)});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            // The calendar's process may have ended; it is opened again next time.
            m_opened.remove(calendar.uid);
            continue;
        }
        result += ICalendarEvents::parse(reply.arguments().constFirst().toStringList(), from, to, opened->userAddresses);
    }
    return result;
}

} // namespace wl
