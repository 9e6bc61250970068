/*
 * Looks through the calendar at a fixed interval for events that have ended and puts a question
 * about each into Asks. A pass goes from check, which works out the time window and starts a read,
 * to askAbout, which filters the events once the calendar delivers them. m_asked holds the keys of
 * the occurrences already handled and is written to the settings after each delivery, so a restart
 * doesn't repeat questions. requestAccess stores the moment before which events are left alone.
 */
#include "CalendarWatcher.h"

#include <QCoreApplication>

#include "texts/Blanks.h"

#include "Asks.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

#include <QPointer>
#include <QTimeZone>

namespace wl {

namespace {

const QString askedKey = QStringLiteral("askedEvents");
const QString sinceKey = QStringLiteral("eventsSince");

// The last "@" separates the start, so an event id may contain "@" itself: "a@b@1700000000" gives
// 1700000000. A key without "@" counts as 0 and sorts among the oldest.
qint64 keyStart(const QString &key)
{
    const qsizetype at = key.lastIndexOf(QLatin1Char('@'));
    return at < 0 ? 0 : key.mid(at + 1).toLongLong();
}

} // namespace

CalendarWatcher::CalendarWatcher(Asks *asks, Settings *settings, CalendarSource *calendar, const Clock *clock,
                                 Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_asks(asks)
    , m_settings(settings)
    , m_calendar(calendar)
    , m_clock(clock)
    , m_hooks(std::move(hooks))
{
    const QStringList stored = m_settings->value(askedKey).toStringList();
    m_asked = QSet<QString>(stored.cbegin(), stored.cend());
    m_timer.setInterval(checkMilliseconds);
    connect(&m_timer, &WholeSecondTimer::timeout, this, &CalendarWatcher::check);
    m_timer.start();
    // The first pass runs from the event loop once the constructor has returned, instead of a full
    // interval later.
    QMetaObject::invokeMethod(this, &CalendarWatcher::check, Qt::QueuedConnection);
}

bool CalendarWatcher::declinedByMe(const CalendarEvent &event)
{
    return std::any_of(event.attendees.cbegin(), event.attendees.cend(), [](const CalendarAttendee &attendee) {
        return attendee.isCurrentUser && attendee.status == CalendarAttendee::Status::declined;
    });
}

QString CalendarWatcher::eventKey(const CalendarEvent &event)
{
    // Whole seconds, truncated toward zero also before 1970.
    const qint64 milliseconds = event.start.toMSecsSinceEpoch();
    return event.id + QLatin1Char('@') + QString::number(milliseconds / 1000);
}

QStringList CalendarWatcher::keysToKeep(const QSet<QString> &keys)
{
    QStringList sorted(keys.cbegin(), keys.cend());
    std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
        const qint64 startA = keyStart(a);
        const qint64 startB = keyStart(b);
        // Equal starts are ordered by the key itself, so the same set gives the same list whatever
        // the order of the hash. With 600 keys, the 100 at the end of this order are dropped.
        return startA != startB ? startA > startB : a < b;
    });
    if (sorted.size() > keptKeys) {
        sorted.resize(keptKeys);
    }
    return sorted;
}

QString CalendarWatcher::unavailableText(const CalendarSource &calendar)
{
    if (calendar.serviceAvailable()) {
        return {};
    }
    return QCoreApplication::translate("CalendarWatcher",
                                       "No calendar service runs on this computer, so Worklark can't ask about meetings. "
                                       "It reads the calendars of GNOME and of online accounts through Evolution Data Server.");
}

bool CalendarWatcher::requestAccess(CalendarSource &calendar, Settings &settings, const Clock &clock)
{
    const bool granted = calendar.requestFullAccess();
    // A later grant leaves the stored moment alone; overwriting it would shut out events that
    // ended between the two grants.
    if (granted && !settings.contains(sinceKey)) {
        settings.setValue(sinceKey, double(clock.now().toMSecsSinceEpoch()) / 1000.0);
    }
    return granted;
}

void CalendarWatcher::check()
{
    // Without this hook the questions count as switched on.
    if (m_hooks.askAboutEvents && !m_hooks.askAboutEvents()) {
        return;
    }
    if (m_calendar == nullptr || m_calendar->access() != CalendarAccess::fullAccess) {
        return;
    }
    const QDateTime now = m_clock->now();
    const QDateTime since = QDateTime::fromMSecsSinceEpoch(qint64(m_settings->doubleValue(sinceKey, 0) * 1000.0), Qt::UTC);
    const QDateTime dayStart = now.toLocalTime().date().startOfDay(Qt::LocalTime).toUTC();
    // The later of the two bounds wins. If no moment was stored, since is 1970 and the start of
    // the local day applies.
    const QDateTime windowStart = std::max(since, dayStart);

    // A calendar still answering the last pass is not asked again meanwhile.
    if (m_reading) {
        return;
    }
    // Set before the call, so that a calendar that answers from within readEvents can clear it
    // again.
    m_reading = true;
    QPointer<CalendarWatcher> self(this);
    // The answer may come after the watcher is gone, hence the QPointer. The window is captured
    // too, so events are judged by the times they were requested for.
    m_calendar->readEvents(windowStart, now, [self, windowStart, now](const QList<CalendarEvent> &events) {
        if (self) {
            self->m_reading = false;
            self->askAbout(events, windowStart, now);
        }
    });
}

void CalendarWatcher::askAbout(const QList<CalendarEvent> &events, const QDateTime &windowStart, const QDateTime &now)
{
    for (const CalendarEvent &event : events) {
        if (event.allDay || !event.start.isValid() || !event.end.isValid()) {
            continue;
        }
        // An event still running is skipped without being marked, so a later pass can pick it up
        // after its end. One that began before the window but ended inside it is asked about.
        if (event.end > now || event.end <= windowStart) {
            continue;
        }
        // The limit is 300000 ms: an event of exactly five minutes passes, one of 4:59 doesn't.
        if (event.start.msecsTo(event.end) < qint64(shortestEventSeconds * 1000)) {
            continue;
        }
        if (event.availability == CalendarEvent::Availability::free || declinedByMe(event)) {
            continue;
        }
        const QString key = eventKey(event);
        if (m_asked.contains(key)) {
            continue;
        }
        // Marked before the remembered answer is looked up, so an occurrence answered with "none"
        // isn't examined again either.
        m_asked.insert(key);

        // Events with a blank title share this text and therefore one key for the remembered
        // answer.
        const QString title = !trimBlanks(event.title).isEmpty() ? event.title : tr("Calendar event");
        const QString askKey = askTitleKey(title);
        const auto remembered = m_asks->rememberedAnswer(askKey);
        if (remembered == QLatin1String("none")) {
            continue;
        }
        std::optional<QUuid> suggested;
        if (remembered) {
            const QUuid project = QUuid::fromString(*remembered);
            // Text that is no UUID parses to a null one. The question is then still added, just
            // without a suggestion, as it is for a project that no longer exists.
            if (!project.isNull() && m_hooks.projectExists && m_hooks.projectExists(project)) {
                suggested = project;
            }
        }
        Asks::Ask ask;
        ask.id = QUuid::createUuid();
        ask.kind = Asks::Event {title, askKey};
        ask.start = event.start;
        ask.end = event.end;
        ask.suggested = suggested;
        m_asks->add(ask);
    }
    // The limit applies to the stored list; m_asked itself keeps its keys while the program runs.
    m_settings->setValue(askedKey, keysToKeep(m_asked));
}

} // namespace wl

#include "moc_CalendarWatcher.cpp"
