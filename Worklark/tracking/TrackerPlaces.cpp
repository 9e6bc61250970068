/*
 * Turns what the front application shows into decisions about which project is counted. evaluate
 * asks the place reader for one reading at a time, finishRead takes the answer, and applyPlace
 * holds a new place back as a candidate until it has lasted the switch wait. placeChanged then
 * keeps the running project, asks a question or calls switchTo, which moves the counted time as
 * well. The video editor's project skips the reader and the wait. Places already acted on are
 * remembered for each application, so a repeated reading does nothing unless the application was
 * marked to decide again.
 */
#include "Tracker.h"

#include "CountingRules.h"

#include "datastore/Store.h"
#include "phases/PhaseRules.h"
#include "watchers/PlacesLog.h"
#include "watchers/ResolveLog.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

namespace wl {

namespace {

// The label is part of the key, so the same place under a new label becomes a new candidate and
// waits again. A missing label and an empty one give the same key, which ends in the separator.
QString candidateKeyOf(const Place &place, const std::optional<QString> &label)
{
    return place.key() + QLatin1Char('|') + label.value_or(QString());
}

} // namespace

void Tracker::evaluate(const QDateTime &now)
{
    const Preferences &preferences = m_store->db().preferences;
    // This branch runs even while a reading is under way, because it does not need the place
    // reader.
    if (preferences.recogniseProjects && m_editorProjects) {
        // The video editor tells its project only in its own log; it is taken at once.
        if (const std::optional<QString> name = m_editorProjects()) {
            const QList<RunningApp> apps = m_platform.workspace ? m_platform.workspace->runningApps() : QList<RunningApp>();
            const auto editor = std::find_if(apps.begin(), apps.end(),
                                             [](const RunningApp &app) { return ResolveLog::isEditor(app.bundleID); });
            // The editor only has to be running, not in front, but some project must use it for
            // work and switching must not be turned off for it.
            if (editor != apps.end() && hasWorkRuleAnywhere(editor->bundleID)
                && !preferences.switchingOff.contains(editor->bundleID)) {
                const Place place = Place::project(*name);
                QHash<QString, Place> places = m_openPlaces;
                places.insert(editor->bundleID, place);
                setOpenPlaces(places);
                placeChanged(place, *name, *editor, now);
            }
        }
    }
    // Calls that arrive during a reading are folded into one flag, so however many come,
    // finishRead evaluates once more afterwards.
    if (m_reading) {
        m_readAgain = true;
        return;
    }
    const std::optional<RunningApp> app = frontRunningApp();
    if (!app || app->bundleID.isEmpty() || ResolveLog::isEditor(app->bundleID)) {
        return;
    }
    // Places are read only in applications that some project uses as a work application.
    if (!hasWorkRuleAnywhere(app->bundleID) || preferences.switchingOff.contains(app->bundleID)) {
        return;
    }
    // Set before the reader is called: a reader that answered at once would otherwise have
    // finishRead clear the flag first, and it would then stay set and block later readings.
    m_reading = true;
    m_placeReader(this, *app);
}

void Tracker::finishRead(const std::optional<Place> &place, const std::optional<QString> &label, const RunningApp &app)
{
    // Cleared before the repeat below, or evaluate would only ask for yet another repeat. The time
    // is taken afresh here, so the place is dated from when the answer came and not from when it
    // was requested.
    m_reading = false;
    applyPlace(place, label, app, clockNow());
    if (m_readAgain) {
        m_readAgain = false;
        evaluate(clockNow());
    }
}

void Tracker::applyPlace(const std::optional<Place> &place, const std::optional<QString> &label,
                         const RunningApp &app, const QDateTime &now)
{
    const double wait = counting::switchWait(m_store->db().preferences.switchDelay);
    // An empty reading drops the candidate, so a place that vanishes and returns has to wait from
    // the start. The settled key in m_lastKeys stays, and the same place coming back is therefore
    // not treated as a change.
    if (!place) {
        if (m_candidateKey) {
            m_candidateKey.reset();
            m_candidatePlace.reset();
            m_candidateSince = now;
            scheduleRecheck(wait);
        }
        return;
    }
    // A new place never acts on its first reading: it must still be there after the wait.
    const QString key = candidateKeyOf(*place, label);
    if (m_candidateKey != key) {
        m_candidateKey = key;
        m_candidatePlace = std::pair {app.bundleID, *place};
        m_candidateSince = now;
        scheduleRecheck(wait);
        return;
    }
    // With a wait of 3 seconds, a place first read at 10:00:00 is ignored at 10:00:02 and accepted
    // from 10:00:03 on.
    if (m_candidateSince.msecsTo(now) < qint64(wait * 1000)) {
        return;
    }
    const QString &bundleID = app.bundleID;
    // Used up by the first settled reading, even when it was meant for another application, so an
    // old mark cannot cause a switch much later.
    const bool cameBack = m_decideAgainFor == bundleID;
    m_decideAgainFor.reset();
    if (m_lastKeys.contains(bundleID) && m_lastKeys.value(bundleID) == key) {
        // Back in an application whose place another project learned: that project counts
        // again, from the moment the place showed again.
        if (cameBack && heldByOtherProject(*place)) {
            placeChanged(*place, label, app, m_candidateSince);
        }
        return;
    }
    m_lastKeys.insert(bundleID, key);
    // Must be read before the new place is stored below, since afterwards the map holds only the
    // new one.
    const std::optional<Place> previous =
        m_openPlaces.contains(bundleID) ? std::optional<Place>(m_openPlaces.value(bundleID)) : std::nullopt;
    QHash<QString, Place> places = m_openPlaces;
    places.insert(bundleID, *place);
    setOpenPlaces(places);
    // A place that matches the one before it is the same work: it is announced, and the project
    // stays.
    if (previous && previous->matches(*place) && !heldByOtherProject(*place)) {
        announcePlace(label, app);
        return;
    }
    // The test for an earlier place comes first on purpose: learnAnsweredPlace uses up the stored
    // answer, which has to survive when this application already had a place.
    if (!previous && learnAnsweredPlace(*place, bundleID)) {
        announcePlace(label, app);
        return;
    }
    // Dated from the first reading, not from now, so the seconds spent waiting go to the new
    // project too.
    placeChanged(*place, label, app, m_candidateSince);
}

// Files the first place an application shows under the project the person has just answered for.
// True means the place is dealt with; false leaves it to placeChanged.
bool Tracker::learnAnsweredPlace(const Place &place, const QString &bundleID)
{
    // The exchange empties the answer whatever follows, so it serves for one place at most, and an
    // answer about a different application is lost here.
    const std::optional<std::pair<QString, QUuid>> answered = std::exchange(m_answeredFor, std::nullopt);
    if (!answered || answered->first != bundleID || m_activeProjectID != answered->second) {
        return false;
    }
    // What the person answered about is what the application shows: a known place of
    // another project still switches, anything else is the answer's project's.
    const std::optional<Project> holder =
        place.kind == Place::Kind::NewFile ? std::nullopt : m_store->projectForPlace(place);
    if (holder && holder->id != answered->second) {
        return false;
    }
    // An unsaved document has no lasting identity to learn, so it is only ignored until the list
    // is next cleared.
    if (place.kind == Place::Kind::NewFile) {
        m_ignoredPlaces.append(place);
    } else {
        m_store->learnPlace(place, answered->second);
    }
    return true;
}

bool Tracker::heldByOtherProject(const Place &place) const
{
    // A folder near the previous one is the same work only while no other project
    // learned it: ~/Work/Client A and ~/Work/Client B are two clients, not one.
    const std::optional<Project> holder = m_store->projectHoldingPlace(place);
    // Without a running project nothing counts as held by another one.
    return holder && m_activeProjectID && holder->id != *m_activeProjectID;
}

void Tracker::scheduleRecheck(double waitSeconds)
{
    // The extra tenth of a second puts the recheck just past the wait: 3 seconds gives a timer of
    // about 3100 ms. Without it the timer could fire a moment early and the place would still look
    // too new.
    QTimer::singleShot(int((waitSeconds + 0.1) * 1000), this, [this] { evaluate(clockNow()); });
}

// Decides what a settled place means for the running project. A place known to another project
// switches at once, an unknown one raises a question, and one that is the running project's own or
// ignored is just announced.
void Tracker::placeChanged(const Place &place, const std::optional<QString> &label, const RunningApp &app,
                           const QDateTime &since)
{
    const std::optional<Project> running = m_activeProjectID ? m_store->project(*m_activeProjectID) : std::nullopt;
    if (!running) {
        considerPrompt(app);
        return;
    }
    // While the start prompt is open, no second question is put on top of it.
    if (m_prompt) {
        return;
    }
    const QUrl url = m_appLocator(app);
    const InstalledApp record {app.bundleID, app.name, url.isEmpty() ? QUrl::fromLocalFile(QStringLiteral("/")) : url};
    const std::optional<Project> known =
        place.kind == Place::Kind::NewFile ? std::nullopt : m_store->projectForPlace(place);
    const bool ignored = std::any_of(m_ignoredPlaces.begin(), m_ignoredPlaces.end(),
                                     [&](const Place &dismissed) { return dismissed.matches(place); });
    // Any switch question still open is withdrawn, because the application is back at a place that
    // needs no answer.
    if ((known && known->id == running->id) || (!known && ignored)) {
        setSwitchPrompt(std::nullopt);
        announcePlace(label, app);
        return;
    }
    const SwitchPrompt question {record, place, since, label};
    // Nothing is switched or learned for an unknown place; the current project goes on counting
    // until the question is answered.
    if (!known) {
        placesLog(QStringLiteral("place changed to ") + place.description() + QStringLiteral(" while ") + running->name
                  + QStringLiteral(" runs"));
        setSwitchPrompt(question);
        return;
    }
    placesLog(place.description() + QStringLiteral(" is ") + known->name + QStringLiteral("'s: switching from ")
              + running->name);
    {
        // The braces end the quiet scope before the notice below is set.
        Store::Quiet quiet(*m_store);
        switchTo(known->id, since, record);
    }
    const QString detail = label ? QCoreApplication::translate("Tracker", "Recognised %1").arg(*label)
                                 : QCoreApplication::translate("Tracker", "Now counting");
    // The question travels with the notice as its correction, so the place, the application and
    // the starting moment are still at hand if the switch was not wanted.
    setNotice(Notice {QUuid::createUuid(), known->id, known->name, int(known->color), detail, question});
}

// Moves the run to another project as from a moment in the past, together with the time counted
// since then.
void Tracker::switchTo(const QUuid &project, const QDateTime &since, const InstalledApp &app)
{
    // momentContext counts an application only if the project has a rule for it, file managers
    // aside, so without this rule the switch would stop the counting.
    if (!isWorkApp(app.bundleID, project)) {
        m_store->addRule(app, project, AppRole::Work);
    }
    const std::optional<QUuid> phase = currentPhaseOf(project);
    // From here on the run owns only the new project's sessions, and these are the ones
    // trimSessions may cut.
    m_runSessions.clear();
    const int index = m_currentSessionID ? sessionIndex(*m_currentSessionID) : -1;
    if (index >= 0) {
        // A copy, because closing the session may remove it from the list before the new part is
        // added. For a session from 9:00 to 9:30 and a place that appeared at 9:20, the old
        // project keeps 9:00 to 9:20 and the new one gets 9:20 to 9:30.
        const Session current = m_store->db().sessions.at(index);
        if (current.start >= since) {
            refileSession(index, project, phase);
            m_runSessions.insert(current.id);
        } else {
            // Only the part from the moment the place appeared belongs to the new project.
            Session moved;
            moved.id = QUuid::createUuid();
            moved.projectID = project;
            moved.bundleID = current.bundleID;
            moved.appName = current.appName;
            moved.start = since;
            // The last written end may lie before the moment of the switch; the larger value keeps
            // the session from having a negative length.
            moved.end = std::max(current.end, since);
            moved.phaseID = phase;
            // What is left before the moment is dropped when it is shorter than any session
            // the tracker keeps, as when a session closes.
            closeSessionAt(index, since);
            appendSession(moved);
            m_runSessions.insert(moved.id);
            setCurrentSessionID(moved.id);
        }
    } else if (m_frontBundleID == app.bundleID && !m_paused && !m_isIdle) {
        // No session was open, so the time since the place appeared was not counted for anyone; it
        // is added here in one piece.
        Session session;
        session.id = QUuid::createUuid();
        session.projectID = project;
        session.bundleID = app.bundleID;
        session.appName = m_frontAppName.value_or(app.name);
        session.start = since;
        session.end = clockNow();
        session.phaseID = phase;
        appendSession(session);
        m_runSessions.insert(session.id);
        setCurrentSessionID(session.id);
    }
    setActiveProjectID(project);
    // What was known or guessed about phases belonged to the old project.
    setPhaseKnown(false);
    m_guessed.clear();
    m_ignoredPlaces.clear();
    m_answeredFor.reset();
    setSwitchPrompt(std::nullopt);
    resetTrips();
    offerRound(project, since);
    quietTick();
}

// Answers the switch question in favour of the running project, so the same place raises no
// question next time.
void Tracker::keepProject()
{
    if (!m_switchPrompt || !m_activeProjectID) {
        return;
    }
    const Place place = m_switchPrompt->place;
    if (place.kind == Place::Kind::NewFile) {
        // An unsaved document is never learned, so it is left alone for the rest of the run.
        m_ignoredPlaces.append(Place::newFile());
    } else {
        m_store->learnPlace(place, *m_activeProjectID);
    }
    setSwitchPrompt(std::nullopt);
}

void Tracker::announcePlace(const std::optional<QString> &label, const RunningApp &app)
{
    const std::optional<Project> running = m_activeProjectID ? m_store->project(*m_activeProjectID) : std::nullopt;
    // Silent when the application is not one the running project works in, since no time is
    // counted there.
    if (!running || !isWorkApp(app.bundleID, running->id)) {
        return;
    }
    setNotice(Notice {QUuid::createUuid(), running->id, running->name, int(running->color), label.value_or(app.name),
                      std::nullopt});
}

// m_frontBundleID decides which application is meant; the steps below only find the right process
// for it, from the most exact to the least.
std::optional<RunningApp> Tracker::frontRunningApp() const
{
    if (!m_frontBundleID) {
        return std::nullopt;
    }
    // Each window of a terminal may be a process of its own: the one in front is the one to read.
    if (m_platform.workspace) {
        const std::optional<RunningApp> front = m_platform.workspace->frontApp();
        if (front && front->bundleID == *m_frontBundleID) {
            return front;
        }
        // One of the program's own windows is in front: the process in front before it.
        if (m_frontApp && m_frontApp->bundleID == *m_frontBundleID && containsApp(m_platform.workspace->runningApps(), *m_frontApp)) {
            return m_frontApp;
        }
    }
    return runningApp(*m_frontBundleID);
}

std::optional<Place> Tracker::unsettledPlace(const QString &bundleID) const
{
    // applyPlace does not clear the candidate when it accepts it, so this can also be a place that
    // has already settled.
    return m_candidatePlace && m_candidatePlace->first == bundleID ? std::optional<Place>(m_candidatePlace->second) : std::nullopt;
}

bool Tracker::isFrontWorkApp(const QUuid &project) const
{
    return m_frontBundleID && isWorkApp(*m_frontBundleID, project);
}

bool Tracker::isWorkApp(const QString &bundleID, const QUuid &project) const
{
    const QList<AppRule> &rules = m_store->db().rules;
    return std::any_of(rules.begin(), rules.end(), [&](const AppRule &rule) {
        return rule.projectID == project && rule.role == AppRole::Work && rule.bundleID == bundleID;
    });
}

bool Tracker::hasWorkRuleAnywhere(const QString &bundleID) const
{
    const QList<AppRule> &rules = m_store->db().rules;
    return std::any_of(rules.begin(), rules.end(),
                       [&](const AppRule &rule) { return rule.role == AppRole::Work && rule.bundleID == bundleID; });
}

QList<AppRule> Tracker::workRules(const QUuid &project) const
{
    QList<AppRule> rules;
    for (const AppRule &rule : m_store->db().rules) {
        if (rule.projectID == project && rule.role == AppRole::Work) {
            rules.append(rule);
        }
    }
    sortRulesByAppName(rules);
    return rules;
}

std::optional<QUuid> Tracker::currentPhaseOf(const QUuid &project) const
{
    const std::optional<Project> record = m_store->project(project);
    return record ? record->currentPhaseID : std::nullopt;
}

} // namespace wl
