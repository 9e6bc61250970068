#include "ICalendarEvents.h"

#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <optional>

namespace wl::ICalendarEvents {

namespace {

struct Property
{
    QString name;
    QHash<QString, QString> parameters;
    QString value;
};

struct Component
{
    QList<Property> properties;

    const Property *first(const QString &name) const
    {
        for (const Property &property : properties) {
            if (property.name == name) {
                return &property;
            }
        }
        return nullptr;
    }
};

struct Moment
{
    QDateTime time;
    bool date = false; // a whole day, without a time
};

QStringList unfolded(const QString &text)
{
    QStringList lines;
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        if ((line.startsWith(u' ') || line.startsWith(u'\t')) && !lines.isEmpty()) {
            lines.last() += line.mid(1);
        } else if (!line.isEmpty()) {
            lines.append(line);
        }
    }
    return lines;
}

QString unescaped(const QString &value)
{
    QString result;
    result.reserve(value.size());
    for (qsizetype at = 0; at < value.size(); ++at) {
        if (value.at(at) == u'\\' && at + 1 < value.size()) {
            const QChar next = value.at(++at);
            result += (next == u'n' || next == u'N') ? QChar(u'\n') : next;
        } else {
            result += value.at(at);
        }
    }
    return result;
}

Property parseLine(const QString &line)
{
    Property property;
    // The value starts after the first colon that is not inside a quoted parameter.
    bool quoted = false;
    qsizetype colon = -1;
    for (qsizetype at = 0; at < line.size(); ++at) {
        if (line.at(at) == u'"') {
            quoted = !quoted;
        } else if (line.at(at) == u':' && !quoted) {
            colon = at;
            break;
        }
    }
    if (colon < 0) {
        return property;
    }
    const QStringList head = line.left(colon).split(u';');
    property.name = head.first().toUpper();
    for (qsizetype index = 1; index < head.size(); ++index) {
        const QString parameter = head.at(index);
        const qsizetype equals = parameter.indexOf(u'=');
        if (equals > 0) {
            QString value = parameter.mid(equals + 1);
            if (value.startsWith(u'"') && value.endsWith(u'"') && value.size() >= 2) {
                value = value.mid(1, value.size() - 2);
            }
            property.parameters.insert(parameter.left(equals).toUpper(), value);
        }
    }
    property.value = line.mid(colon + 1);
    return property;
}

QList<Component> events(const QString &text)
{
    QList<Component> found;
    std::optional<Component> current;
    int depth = 0; // alarms and other components inside an event are skipped
    for (const QString &line : unfolded(text)) {
        const Property property = parseLine(line);
        if (property.name == QStringLiteral("BEGIN")) {
            if (property.value.compare(QStringLiteral("VEVENT"), Qt::CaseInsensitive) == 0 && !current) {
                current = Component {};
                depth = 0;
            } else if (current) {
                ++depth;
            }
        } else if (property.name == QStringLiteral("END") && current) {
            if (depth == 0) {
                found.append(*current);
                current.reset();
            } else {
                --depth;
            }
        } else if (current && depth == 0 && !property.name.isEmpty()) {
            current->properties.append(property);
        }
    }
    return found;
}

QTimeZone zoneNamed(const QString &id)
{
    if (id.isEmpty()) {
        return QTimeZone::systemTimeZone();
    }
    // Some services prefix the zone's name with their own folder ("/freeassociation.sourceforge.net/Europe/Berlin").
    QStringList parts = id.split(u'/', Qt::SkipEmptyParts);
    while (!parts.isEmpty()) {
        const QTimeZone zone(parts.join(u'/').toUtf8());
        if (zone.isValid()) {
            return zone;
        }
        parts.removeFirst();
    }
    return QTimeZone::systemTimeZone();
}

std::optional<Moment> parseMoment(const QString &value, const QString &zoneID, bool dateValue)
{
    const QString text = value.trimmed();
    if (dateValue || (text.size() == 8 && !text.contains(u'T'))) {
        const QDate date = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
        if (!date.isValid()) {
            return std::nullopt;
        }
        return Moment {QDateTime(date, QTime(0, 0), zoneNamed(zoneID)), true};
    }
    const bool utc = text.endsWith(u'Z');
    const QDateTime local = QDateTime::fromString(text.left(15), QStringLiteral("yyyyMMdd'T'HHmmss"));
    if (!local.isValid()) {
        return std::nullopt;
    }
    const QTimeZone zone = utc ? QTimeZone::utc() : zoneNamed(zoneID);
    return Moment {QDateTime(local.date(), local.time(), zone), false};
}

std::optional<Moment> momentOf(const Component &event, const QString &name)
{
    const Property *property = event.first(name);
    if (!property) {
        return std::nullopt;
    }
    return parseMoment(property->value, property->parameters.value(QStringLiteral("TZID")),
                       property->parameters.value(QStringLiteral("VALUE")).compare(QStringLiteral("DATE"), Qt::CaseInsensitive) == 0);
}

// "PT1H30M", "P1D", "-PT15M"; seconds.
std::optional<qint64> durationSeconds(const QString &value)
{
    static const QRegularExpression pattern(QStringLiteral("^([+-])?P(?:(\\d+)W)?(?:(\\d+)D)?(?:T(?:(\\d+)H)?(?:(\\d+)M)?(?:(\\d+)S)?)?$"));
    const QRegularExpressionMatch match = pattern.match(value.trimmed().toUpper());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const qint64 seconds = match.captured(2).toLongLong() * 7 * 86400 + match.captured(3).toLongLong() * 86400
        + match.captured(4).toLongLong() * 3600 + match.captured(5).toLongLong() * 60 + match.captured(6).toLongLong();
    return match.captured(1) == QStringLiteral("-") ? -seconds : seconds;
}

CalendarAttendee::Status statusOf(const QString &partStat)
{
    const QString value = partStat.toUpper();
    if (value == QStringLiteral("NEEDS-ACTION")) {
        return CalendarAttendee::Status::pending;
    }
    if (value == QStringLiteral("ACCEPTED")) {
        return CalendarAttendee::Status::accepted;
    }
    if (value == QStringLiteral("DECLINED")) {
        return CalendarAttendee::Status::declined;
    }
    if (value == QStringLiteral("TENTATIVE")) {
        return CalendarAttendee::Status::tentative;
    }
    if (value == QStringLiteral("DELEGATED")) {
        return CalendarAttendee::Status::delegated;
    }
    if (value == QStringLiteral("COMPLETED")) {
        return CalendarAttendee::Status::completed;
    }
    if (value == QStringLiteral("IN-PROCESS")) {
        return CalendarAttendee::Status::inProcess;
    }
    return CalendarAttendee::Status::unknown;
}

QString addressOf(const QString &value)
{
    QString address = value.trimmed();
    if (address.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)) {
        address = address.mid(7);
    }
    return address.toLower();
}

struct Rule
{
    QString frequency;
    int interval = 1;
    std::optional<int> count;
    std::optional<QDateTime> until;
    QList<int> weekDays; // 1 = Monday
};

Rule parseRule(const QString &value, const QString &zoneID)
{
    static const QStringList dayNames {QStringLiteral("MO"), QStringLiteral("TU"), QStringLiteral("WE"), QStringLiteral("TH"),
                                       QStringLiteral("FR"), QStringLiteral("SA"), QStringLiteral("SU")};
    Rule rule;
    for (const QString &part : value.split(u';', Qt::SkipEmptyParts)) {
        const QString key = part.section(u'=', 0, 0).toUpper();
        const QString text = part.section(u'=', 1);
        if (key == QStringLiteral("FREQ")) {
            rule.frequency = text.toUpper();
        } else if (key == QStringLiteral("INTERVAL")) {
            rule.interval = std::max(1, text.toInt());
        } else if (key == QStringLiteral("COUNT")) {
            rule.count = text.toInt();
        } else if (key == QStringLiteral("UNTIL")) {
            if (const auto moment = parseMoment(text, zoneID, false)) {
                rule.until = moment->date ? moment->time.addDays(1).addSecs(-1) : moment->time;
            }
        } else if (key == QStringLiteral("BYDAY")) {
            for (const QString &day : text.split(u',', Qt::SkipEmptyParts)) {
                const qsizetype index = dayNames.indexOf(day.right(2).toUpper());
                if (index >= 0) {
                    rule.weekDays.append(int(index) + 1);
                }
            }
        }
    }
    return rule;
}

// The starts of the occurrences up to `to`, the first one included; at most a few years' worth.
QList<QDateTime> occurrenceStarts(const QDateTime &first, const Rule &rule, const QDateTime &to)
{
    constexpr int limit = 5000;
    QList<QDateTime> starts;
    if (rule.frequency == QStringLiteral("DAILY")) {
        for (int step = 0; step < limit; ++step) {
            const QDateTime start = first.addDays(qint64(step) * rule.interval);
            if (start > to || (rule.until && start > *rule.until) || (rule.count && starts.size() >= *rule.count)) {
                break;
            }
            starts.append(start);
        }
    } else if (rule.frequency == QStringLiteral("WEEKLY")) {
        const QList<int> days = rule.weekDays.isEmpty() ? QList<int> {first.date().dayOfWeek()} : rule.weekDays;
        const QDateTime weekStart = first.addDays(1 - first.date().dayOfWeek());
        for (int week = 0; week < limit; ++week) {
            const QDateTime monday = weekStart.addDays(qint64(week) * 7 * rule.interval);
            if (monday > to || (rule.until && monday > *rule.until) || (rule.count && starts.size() >= *rule.count)) {
                break;
            }
            for (int day = 1; day <= 7; ++day) {
                const QDateTime start = monday.addDays(day - 1);
                if (!days.contains(day) || start < first) {
                    continue;
                }
                if (start > to || (rule.until && start > *rule.until) || (rule.count && starts.size() >= *rule.count)) {
                    break;
                }
                starts.append(start);
            }
        }
    } else {
        starts.append(first);
    }
    return starts;
}

} // namespace

QList<CalendarEvent> parse(const QStringList &objects, const QDateTime &from, const QDateTime &to, const QStringList &userAddresses)
{
    QStringList ownAddresses;
    for (const QString &address : userAddresses) {
        ownAddresses.append(addressOf(address));
    }
    QList<Component> all;
    for (const QString &object : objects) {
        all += events(object);
    }
    // Occurrences moved or changed on their own are separate events with the repeat's UID.
    QHash<QString, QList<QDateTime>> detached;
    for (const Component &event : std::as_const(all)) {
        if (const auto recurrence = momentOf(event, QStringLiteral("RECURRENCE-ID"))) {
            const Property *uid = event.first(QStringLiteral("UID"));
            detached[uid ? uid->value : QString()].append(recurrence->time);
        }
    }

    QList<CalendarEvent> result;
    for (const Component &event : std::as_const(all)) {
        const std::optional<Moment> start = momentOf(event, QStringLiteral("DTSTART"));
        if (!start) {
            continue;
        }
        const Property *status = event.first(QStringLiteral("STATUS"));
        if (status && status->value.compare(QStringLiteral("CANCELLED"), Qt::CaseInsensitive) == 0) {
            continue;
        }
        qint64 length = start->date ? 86400 : 0;
        if (const auto end = momentOf(event, QStringLiteral("DTEND"))) {
            length = start->time.secsTo(end->time);
        } else if (const Property *duration = event.first(QStringLiteral("DURATION"))) {
            length = durationSeconds(duration->value).value_or(length);
        }

        CalendarEvent base;
        const Property *uid = event.first(QStringLiteral("UID"));
        base.id = uid ? uid->value : QString();
        const Property *summary = event.first(QStringLiteral("SUMMARY"));
        base.title = summary ? unescaped(summary->value) : QString();
        base.allDay = start->date;
        const Property *transparency = event.first(QStringLiteral("TRANSP"));
        base.availability = transparency && transparency->value.compare(QStringLiteral("TRANSPARENT"), Qt::CaseInsensitive) == 0
            ? CalendarEvent::Availability::free
            : CalendarEvent::Availability::busy;
        for (const Property &property : event.properties) {
            if (property.name == QStringLiteral("ATTENDEE")) {
                CalendarAttendee attendee;
                attendee.isCurrentUser = ownAddresses.contains(addressOf(property.value));
                attendee.status = statusOf(property.parameters.value(QStringLiteral("PARTSTAT")));
                base.attendees.append(attendee);
            }
        }

        QList<QDateTime> starts {start->time};
        const bool isDetached = event.first(QStringLiteral("RECURRENCE-ID")) != nullptr;
        if (const Property *repeat = event.first(QStringLiteral("RRULE")); repeat && !isDetached) {
            starts = occurrenceStarts(start->time, parseRule(repeat->value, start->time.timeZone().id()), to);
            QList<QDateTime> skipped = detached.value(base.id);
            for (const Property &property : event.properties) {
                if (property.name != QStringLiteral("EXDATE")) {
                    continue;
                }
                for (const QString &value : property.value.split(u',', Qt::SkipEmptyParts)) {
                    if (const auto moment = parseMoment(value, property.parameters.value(QStringLiteral("TZID")),
                                                        property.parameters.value(QStringLiteral("VALUE")) == QStringLiteral("DATE"))) {
                        skipped.append(moment->time);
                    }
                }
            }
            starts.erase(std::remove_if(starts.begin(), starts.end(), [&](const QDateTime &candidate) { return skipped.contains(candidate); }),
                         starts.end());
        }
        for (const QDateTime &occurrence : std::as_const(starts)) {
            CalendarEvent instance = base;
            instance.start = occurrence;
            instance.end = occurrence.addSecs(length);
            // Only what overlaps the span; a moment-long event counts when it lies inside it.
            if (instance.end > from && instance.start < to) {
                result.append(instance);
            } else if (length == 0 && instance.start >= from && instance.start < to) {
                result.append(instance);
            }
        }
    }
    std::stable_sort(result.begin(), result.end(), [](const CalendarEvent &left, const CalendarEvent &right) {
        return left.start < right.start;
    });
    return result;
}

} // namespace wl::ICalendarEvents
