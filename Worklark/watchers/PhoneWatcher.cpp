/*
 * Turns finished phone calls into questions for the user. Relay events go into the call history,
 * while a timer, wake signals and one queued call at construction lead to check(). That pass first
 * ends open calls by idle time, stops if the history's revision is unchanged, and then filters
 * calls by length, age, cover and remembered answer before adding an ask. Ids already dealt with
 * are stored in the settings, so a restart doesn't bring recent ones up again.
 */
#include "PhoneWatcher.h"

#include "datastore/Client.h"
#include "datastore/Project.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/WholeSecondTimer.h"
#include "platform/Workspace.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

namespace wl {

namespace {

const QString askedCallsKey = QStringLiteral("askedPhoneCalls");
const QString callsSinceKey = QStringLiteral("phoneCallsSince");
const QString newestKey = QStringLiteral("newestPhoneCall");

double secondsSince1970(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0;
}

QDateTime dateFrom1970(double seconds)
{
    // The settings file may hold anything; only a time that fits is converted.
    if (!std::isfinite(seconds) || std::abs(seconds) > 1e11) {
        // Zero means 1970, so check() then falls back to the start of its keptSeconds window. The
        // limit of 1e11 seconds makes 1e14 milliseconds, which fits a qint64; converting a double
        // that doesn't fit is undefined.
        seconds = 0;
    }
    return QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000.0), Qt::UTC);
}

} // namespace

PhoneWatcher::PhoneWatcher(Asks *asks, Settings *settings, const Contacts *contacts, const Workspace *workspace,
                           const Clock *clock, Hooks hooks, const Sources &sources, QObject *parent)
    : QObject(parent)
    , m_asks(asks)
    , m_settings(settings)
    , m_contacts(contacts)
    , m_clock(clock)
    , m_hooks(std::move(hooks))
    , m_idle(sources.idle)
    , m_history(sources.historyPath)
{
    if (sources.relay) {
        // Only calls reported while the questions are on are kept.
        connect(sources.relay, &PhoneRelay::callReported, this,
                [this](const QString &device, PhoneRelay::CallEvent event, const QString &number,
                       const std::optional<QString> &name) {
                    // A hook that was not set counts as switched on, here and in check().
                    if (!m_hooks.askAboutPhoneCalls || m_hooks.askAboutPhoneCalls()) {
                        m_history.report(device, event, number, name, m_clock->now());
                    }
                });
    }
    const QStringList stored = m_settings->value(askedCallsKey).toStringList();
    m_asked = QSet<QString>(stored.cbegin(), stored.cend());
    m_timer.setInterval(checkMilliseconds);
    connect(&m_timer, &WholeSecondTimer::timeout, this, &PhoneWatcher::check);
    m_timer.start();
    if (workspace) {
        connect(workspace, &Workspace::didWake, this, &PhoneWatcher::recheckAfterWake);
        connect(workspace, &Workspace::sessionDidBecomeActive, this, &PhoneWatcher::recheckAfterWake);
        connect(workspace, &Workspace::screensDidWake, this, &PhoneWatcher::recheckAfterWake);
    }
    // Queued, so the first pass runs from the event loop and not inside the constructor.
    QMetaObject::invokeMethod(this, &PhoneWatcher::check, Qt::QueuedConnection);
}

// The last nine digits stand for the number, so +1 202 555 0143 and (202) 555-0143 both give
// phone:025550143. With fewer than six digits the whole text is kept in lower case, which keeps
// short codes and callers without a number apart. Remembered answers are looked up by this key, so
// changing its form loses them.
QString PhoneWatcher::phoneKey(const QString &number)
{
    QString digits;
    for (const QChar c : number) {
        if (c.isNumber()) {
            digits.append(c);
        }
    }
    const QString core = digits.size() >= 6 ? digits.right(9) : number.toLower();
    return QStringLiteral("phone:") + core;
}

std::optional<QUuid> PhoneWatcher::guessProject(const std::optional<QString> &name, const QList<Client> &clients,
                                                const QList<Project> &activeProjects, const QList<QUuid> &recentProjects)
{
    // An empty name would match a client whose contact is blank.
    if (!name || name->toLower().isEmpty()) {
        return std::nullopt;
    }
    const QString wanted = name->toLower();
    const auto client = std::find_if(clients.cbegin(), clients.cend(), [&](const Client &candidate) {
        return candidate.contact.toLower() == wanted || candidate.name.toLower() == wanted;
    });
    if (client == clients.cend()) {
        return std::nullopt;
    }
    QList<QUuid> ofClient;
    for (const Project &project : activeProjects) {
        if (project.clientID == client->id) {
            ofClient.append(project.id);
        }
    }
    // The order of recentProjects decides, and only its first 20 entries count. A client's project
    // further down is not preferred over the first active one.
    for (const QUuid &recent : recentProjects.mid(0, 20)) {
        if (ofClient.contains(recent)) {
            return recent;
        }
    }
    if (ofClient.isEmpty()) {
        return std::nullopt;
    }
    return ofClient.first();
}

void PhoneWatcher::turnOn(Settings &settings, const Clock &clock)
{
    // A start already stored stays as it is, so switching the questions off and on again doesn't
    // move it.
    if (!settings.contains(callsSinceKey)) {
        settings.setValue(callsSinceKey, secondsSince1970(clock.now()) - 7200);
    }
}

QStringList PhoneWatcher::idsToKeep(const QSet<QString> &ids, const QHash<QString, QDateTime> &starts)
{
    QStringList sorted(ids.cbegin(), ids.cend());
    // Ids read in this run carry their call's start; those from an earlier run are older.
    std::sort(sorted.begin(), sorted.end(), [&](const QString &a, const QString &b) {
        const QDateTime startA = starts.value(a);
        const QDateTime startB = starts.value(b);
        if (startA != startB) {
            // A known start comes before an unknown one, and a later start before an earlier one.
            // With A at 10:00, B at 11:00 and C unknown the order is B, A, C, so C is cut first.
            // Ids with equal or unknown starts fall back to text order, which keeps the result
            // stable between passes.
            return !startB.isValid() || (startA.isValid() && startA > startB);
        }
        return a < b;
    });
    if (sorted.size() > keptIds) {
        sorted.resize(keptIds);
    }
    return sorted;
}

// Any overlap with a known call span is enough, though spans that merely touch don't count.
// Otherwise sessions must fill coveredShare of the call: a call of 600 seconds needs 480 seconds
// of sessions. Without the hook no session time is counted.
bool PhoneWatcher::isCovered(const QDateTime &start, const QDateTime &end) const
{
    for (const Asks::Span &span : m_asks->callSpans()) {
        if (span.start < end && span.end > start) {
            return true;
        }
    }
    const double covered = m_hooks.sessionSecondsWithin ? m_hooks.sessionSecondsWithin(start, end) : 0;
    return covered >= coveredShare * double(start.msecsTo(end)) / 1000.0;
}

std::optional<QString> PhoneWatcher::contactName(const QString &number) const
{
    return m_contacts ? m_contacts->nameForPhone(number) : std::nullopt;
}

void PhoneWatcher::recheckAfterWake()
{
    QPointer<PhoneWatcher> self(this);
    int afterSeconds = 0;
    // The delays add up, each pass counting from the wake signal. A further signal adds its own
    // four passes to those still waiting; the revision test in check() ends the needless ones
    // early.
    for (const int delay : wakeDelaysSeconds) {
        afterSeconds += delay;
        QTimer::singleShot(std::chrono::seconds(afterSeconds), Qt::VeryCoarseTimer, this, [self] {
            if (self) {
                self->check();
            }
        });
    }
}

void PhoneWatcher::check()
{
    if (m_hooks.askAboutPhoneCalls && !m_hooks.askAboutPhoneCalls()) {
        return;
    }
    const QDateTime now = m_clock->now();
    if (m_idle && m_history.hasOpenCall()) {
        const double idle = m_idle->secondsSinceLastInput();
        // A negative, non-finite or too long idle time is ignored, which also keeps the conversion
        // below in range. An idle time of 90 seconds at 12:00:00 passes 11:58:30 as the end.
        if (std::isfinite(idle) && idle >= 0 && idle < double(CallHistory::keptSeconds)) {
            m_history.endTakenCalls(now.addMSecs(-qint64(idle * 1000.0)), now);
        }
    }
    // Read after endTakenCalls(), so a change it makes to the revision is seen in this same pass.
    const quint64 stamp = m_history.revision();
    if (m_lastChange && *m_lastChange == stamp) {
        return;
    }
    m_lastChange = stamp;

    const QDateTime since = dateFrom1970(m_settings->doubleValue(callsSinceKey, 0));
    const QDateTime windowStart = std::max(since, now.addSecs(-CallHistory::keptSeconds));
    const QList<Call> calls = m_history.calls(windowStart);
    if (!calls.isEmpty()) {
        m_settings->setValue(newestKey, secondsSince1970(calls.last().start));
    }
    for (const Call &call : calls) {
        if (m_asked.contains(call.id)) {
            continue;
        }
        const QDateTime end = call.start.addMSecs(qint64(call.duration * 1000.0));
        // Passed over without being marked as asked, so a later pass can still take the call up.
        if (call.duration < shortestCallSeconds || end > now) {
            continue;
        }
        // Marked before the remaining filters, so a call that is too old, covered or silenced is
        // settled for good and not examined again.
        m_asked.insert(call.id);
        m_callStarts.insert(call.id, call.start);
        if (end.msecsTo(now) > qint64(latestEndSeconds * 1000) || isCovered(call.start, end)) {
            continue;
        }
        const QString key = phoneKey(call.number);
        const auto remembered = m_asks->rememberedAnswer(key);
        // A remembered "none" silences the number. Any other answer is read as a project id below,
        // and if it is malformed or its project is gone, the guess by name takes over.
        if (remembered == QLatin1String("none")) {
            continue;
        }
        std::optional<QString> name = contactName(call.number);
        if (!name) {
            name = call.name;
        }
        std::optional<QUuid> suggested;
        if (remembered) {
            const QUuid project = QUuid::fromString(*remembered);
            if (!project.isNull() && m_hooks.projectExists && m_hooks.projectExists(project)) {
                suggested = project;
            }
        }
        if (!suggested && m_hooks.guessProject) {
            suggested = m_hooks.guessProject(name);
        }
        Asks::Ask ask;
        ask.id = QUuid::createUuid();
        ask.kind = Asks::Phone {call.number, name, key};
        ask.start = call.start;
        ask.end = end;
        ask.suggested = suggested;
        m_asks->add(ask);
    }
    m_settings->setValue(askedCallsKey, idsToKeep(m_asked, m_callStarts));
}

} // namespace wl

#include "moc_PhoneWatcher.cpp"
