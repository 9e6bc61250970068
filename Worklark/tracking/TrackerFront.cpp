/*
 * Follows which application is in front and decides what that means for counting. With a project
 * active, activations are read as trips away from the project's applications, and repeated trips
 * to the same one lead to an offer to count it too. With no project active, the same activation
 * may start a project or raise the prompt. The trip members carry an unfinished trip from one
 * activation to the next, so activations must arrive in order. Separately, a project's session
 * history is checked for a long break that suggests a new feedback round.
 */
#include "Tracker.h"

#include "CountingRules.h"
#include "KnownApps.h"

#include "datastore/Store.h"
#include "phases/PhaseRules.h"
#include "platform/Settings.h"
#include "watchers/AppCatalogScan.h"

#include <algorithm>

namespace wl {

namespace {

// One settings key per project. Its value is the end of the work that offerRound has already asked
// about.
QString roundAskedKey(const QUuid &project)
{
    return QStringLiteral("roundAsked.") + uuidText(project);
}

} // namespace

void Tracker::appActivated(const std::optional<RunningApp> &app)
{
    if (!app) {
        return;
    }
    noteFrontApp(*app);
    // Runs before considerPrompt, so an activation that starts a project is not itself taken as a
    // step of a trip.
    noteTrip(*app, clockNow());
    considerPrompt(*app);
    quietTick();
}

void Tracker::noteFrontApp(const RunningApp &app)
{
    // The program's own windows do not count as a change of front application; otherwise clicking
    // a card would close the switch question it shows.
    if (app.bundleID == knownApps::ownBundleID()) {
        return;
    }
    // Going to another application closes the switch question and forgets the last key and open
    // place of the one it was about, so they are not carried over to the next visit. The
    // identifier is copied first because clearing the prompt would take it away.
    if (m_switchPrompt && m_switchPrompt->app.bundleID != app.bundleID) {
        const QString asked = m_switchPrompt->app.bundleID;
        setSwitchPrompt(std::nullopt);
        m_lastKeys.remove(asked);
        QHash<QString, Place> places = m_openPlaces;
        places.remove(asked);
        setOpenPlaces(places);
    }
    // Has to come before setFrontBundleID, as it compares with the previous front application.
    // Activating the same one again does not ask for a new decision.
    if (!app.bundleID.isEmpty() && m_frontBundleID != app.bundleID) {
        m_decideAgainFor = app.bundleID;
    }
    m_frontApp = app;
    setFrontBundleID(app.bundleID.isEmpty() ? std::nullopt : std::optional<QString>(app.bundleID));
    setFrontAppName(app.name.isEmpty() ? std::nullopt : std::optional<QString>(app.name));
}

// File managers belong to whichever project is active; other applications need a rule in it,
// whatever the rule's role.
bool Tracker::isProjectApp(const QString &bundleID) const
{
    if (!m_activeProjectID) {
        return false;
    }
    if (knownApps::isFileManager(bundleID)) {
        return true;
    }
    const QList<AppRule> rules = appRules(*m_store, *m_activeProjectID);
    return std::any_of(rules.begin(), rules.end(), [&](const AppRule &rule) { return rule.bundleID == bundleID; });
}

// A trip is project application, one other application, project application. Leaving sets
// m_outside, and coming back turns it into an entry in m_trips if the absence lasted at least
// shortestTrip. The offer is made on the way back, when enough trips to that application lie
// within tripWindow.
void Tracker::noteTrip(const RunningApp &app, const QDateTime &now)
{
    if (app.bundleID.isEmpty() || app.bundleID == knownApps::ownBundleID()) {
        return;
    }
    if (!m_activeProjectID || !m_store->project(*m_activeProjectID)) {
        return;
    }
    if (!isProjectApp(app.bundleID)) {
        // Only a visit straight from a project application to one other application can be a trip.
        if (m_inProjectApp && maySuggest(app, *m_activeProjectID)) {
            m_outside = Mark {app.bundleID, now};
        } else {
            m_outside.reset();
        }
        // Going from a project application to A, then B, then back gives no trip: at B this flag
        // is already false, so the mark for A is dropped.
        m_inProjectApp = false;
        return;
    }
    if (m_outside && m_outside->since.msecsTo(now) >= qint64(counting::shortestTrip * 1000)) {
        // The entry carries the time of the return, so tripWindow is measured from the end of the
        // trip.
        m_trips.append(Mark {m_outside->bundleID, now});
    }
    m_outside.reset();
    m_trips.erase(std::remove_if(m_trips.begin(), m_trips.end(),
                                 [&](const Mark &trip) {
                                     return trip.since.msecsTo(now) > qint64(counting::tripWindow * 1000);
                                 }),
                  m_trips.end());
    // One offer at a time. Trips are still collected while a suggestion is open.
    if (m_appSuggestion) {
        m_inProjectApp = true;
        return;
    }
    if (!m_trips.isEmpty()) {
        // The latest trip picks the candidate: with trips to A, B and A in the window, A is
        // counted, giving 2.
        const QString target = m_trips.last().bundleID;
        const auto count = std::count_if(m_trips.begin(), m_trips.end(),
                                         [&](const Mark &trip) { return trip.bundleID == target; });
        // Below tripsForOffer the running applications are not even looked up. If the application
        // has quit or its location is not found, the trips stay and a later return can try again.
        const std::optional<RunningApp> running = count >= counting::tripsForOffer ? runningApp(target) : std::nullopt;
        const QUrl url = running ? m_appLocator(*running) : QUrl();
        if (running && !url.isEmpty()) {
            // maySuggest turns the application away from now on, until resetTrips empties
            // m_offered.
            m_offered.insert(target);
            m_trips.erase(std::remove_if(m_trips.begin(), m_trips.end(),
                                         [&](const Mark &trip) { return trip.bundleID == target; }),
                          m_trips.end());
            const QString name = running->name.isEmpty() ? target : running->name;
            const QString with = app.name.isEmpty() ? app.bundleID : app.name;
            setAppSuggestion(AppSuggestion {*m_activeProjectID, InstalledApp {target, name, url}, with});
        }
    }
    m_inProjectApp = true;
}

// Filters out applications that are not worth offering before noteTrip marks a trip to them. A
// project without a record has declined nothing, so it does not block the offer.
bool Tracker::maySuggest(const RunningApp &app, const QUuid &project) const
{
    const QString &bundleID = app.bundleID;
    if (bundleID.isEmpty() || !app.regular || !AppCatalogScan::includes(bundleID)
        || knownApps::isUsageIgnored(bundleID) || knownApps::isBrowser(bundleID) || knownApps::isCallApp(bundleID)
        || m_offered.contains(bundleID)) {
        return false;
    }
    const std::optional<Project> record = m_store->project(project);
    return !record || !record->declinedApps.contains(bundleID);
}

void Tracker::considerPrompt(const RunningApp &app)
{
    const QString &bundleID = app.bundleID;
    // Nothing is asked while a project is counting, another prompt is open or the application was
    // declined.
    if (m_activeProjectID || m_prompt || bundleID.isEmpty() || m_declined.contains(bundleID)) {
        return;
    }
    const QList<Project> candidates = m_store->projectsForApp(bundleID);
    const Preferences &preferences = m_store->db().preferences;
    // An application on this list reaches the prompt even if it belongs to no project.
    const bool alwaysAsk = std::any_of(preferences.alwaysAsk.begin(), preferences.alwaysAsk.end(),
                                       [&](const AlwaysAskApp &app) { return app.bundleID == bundleID; });
    if (candidates.isEmpty() && !alwaysAsk) {
        return;
    }
    std::optional<QUuid> fitting;
    // The project of the open place counts just when it is also a candidate for this application.
    if (m_openPlaces.contains(bundleID)) {
        const std::optional<Project> found = m_store->projectForPlace(m_openPlaces.value(bundleID));
        const bool candidate = found && std::any_of(candidates.begin(), candidates.end(), [&](const Project &project) {
                                   return project.id == found->id;
                               });
        if (candidate) {
            fitting = found->id;
        }
    }
    // With two candidates and an open place that belongs to one of them, that one starts. With two
    // and no fitting place, the choice is unclear and the prompt is shown even though asking first
    // is turned off.
    if (!preferences.askBeforeStarting) {
        if (fitting) {
            start(*fitting, bundleID);
            return;
        }
        if (candidates.size() == 1) {
            start(candidates.first().id, bundleID);
            return;
        }
    }
    setPrompt(appRecord(app));
}

void Tracker::resetTrips()
{
    m_outside.reset();
    m_trips.clear();
    m_offered.clear();
    setAppSuggestion(std::nullopt);
    // Worked out from the current front application, so that leaving it next can already begin a
    // trip without another activation first.
    m_inProjectApp = m_activeProjectID && m_frontBundleID && isProjectApp(*m_frontBundleID);
}

void Tracker::offerRound(const QUuid &project, const QDateTime &now)
{
    const std::optional<Project> record = m_store->project(project);
    if (!record) {
        return;
    }
    QDateTime roundStart;
    for (const FeedbackRound &round : record->rounds) {
        if (!roundStart.isValid() || round.start > roundStart) {
            roundStart = round.start;
        }
    }
    // Sessions that ended within the last minute are skipped, so work that has just resumed does
    // not hide the break before it.
    const QDateTime earlierThan = now.addSecs(-60);
    QDateTime lastWork;
    double roundSeconds = 0;
    for (const Session &session : m_store->db().sessions) {
        if (session.projectID != project || session.end >= earlierThan) {
            continue;
        }
        if (!lastWork.isValid() || session.end > lastWork) {
            lastWork = session.end;
        }
        // The last work may lie before the latest round, but just the sessions begun after that
        // round's start add to its working time. Without earlier rounds, all the project's
        // sessions that pass the check above add to it.
        if (!roundStart.isValid() || session.start > roundStart) {
            roundSeconds += session.start.msecsTo(session.end) / 1000.0;
        }
    }
    if (!lastWork.isValid() || lastWork.msecsTo(now) < qint64(counting::roundBreak * 1000)
        || roundSeconds < counting::roundWork) {
        return;
    }
    const double lastWorkSeconds = lastWork.toMSecsSinceEpoch() / 1000.0;
    const QString key = roundAskedKey(project);
    // Asks once per break: the end of the last work identifies it. Exact comparison works because
    // both values come from the same millisecond calculation.
    if (m_settings && m_settings->doubleValue(key, 0) == lastWorkSeconds) {
        return;
    }
    if (m_settings) {
        m_settings->setValue(key, lastWorkSeconds);
    }
    // Counts local calendar days, not spans of 24 hours: from Monday 23:00 to Wednesday 01:00 is 2
    // days, though just 26 hours.
    const qint64 days = lastWork.toLocalTime().date().daysTo(now.toLocalTime().date());
    // The number follows the rounds on record: with two of them, the offer is for round 3.
    setRoundAsk(RoundAsk {project, int(days), now, int(record->rounds.size()) + 1});
}

std::optional<RunningApp> Tracker::runningApp(const QString &bundleID) const
{
    if (!m_platform.workspace) {
        return std::nullopt;
    }
    const QList<RunningApp> apps = m_platform.workspace->runningApps();
    const auto found =
        std::find_if(apps.begin(), apps.end(), [&](const RunningApp &app) { return app.bundleID == bundleID; });
    return found == apps.end() ? std::nullopt : std::optional<RunningApp>(*found);
}

// Fills gaps so that the prompt has a complete record: the identifier stands in for a missing name
// and the root folder for a missing location. noteTrip, by contrast, makes no offer without a
// location.
InstalledApp Tracker::appRecord(const RunningApp &app) const
{
    const QUrl url = m_appLocator(app);
    return InstalledApp {app.bundleID, app.name.isEmpty() ? app.bundleID : app.name,
                         url.isEmpty() ? QUrl::fromLocalFile(QStringLiteral("/")) : url};
}

} // namespace wl
