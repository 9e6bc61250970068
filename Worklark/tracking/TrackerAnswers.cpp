/*
 * Carries out the user's answers to the tracker's cards, turning them into store changes and into
 * starts, stops or switches of the count. A reply whose question is no longer open leaves the
 * store and the count as they are. Most handlers copy the question into a local first, because
 * closing the card or changing the count can empty the member while its values are still needed.
 * What is recorded here steers later questions: declined applications, learned places and ignored
 * places are consulted before the user is asked again.
 */
#include "Tracker.h"

#include "CountingRules.h"
#include "KnownApps.h"

#include "datastore/Store.h"
#include "phases/PhaseOperations.h"
#include "platform/Log.h"

#include <QCoreApplication>

namespace wl {

void Tracker::answerPrompt(const std::optional<QUuid> &project)
{
    if (!m_prompt) {
        return;
    }
    // A copy, because the application's record is still needed after start(), whatever happens to
    // m_prompt by then.
    const InstalledApp app = *m_prompt;
    if (!project || !isLiveProject(*project)) {
        // A project deleted or archived while the card was open counts as "Not now".
        m_declined.insert(app.bundleID);
        // While the application is in m_declined, considerPrompt does not ask about it; appQuit
        // takes it out again.
        setPrompt(std::nullopt);
        return;
    }
    // An existing work rule is kept as it is. Without one, the answer itself makes the application
    // a work application of the project.
    if (!isWorkApp(app.bundleID, *project)) {
        m_store->addRule(app, *project, AppRole::Work);
    }
    // Answered within the switch delay, the answer is about the place the application
    // shows meanwhile, though it has not settled yet.
    const std::optional<Place> unsettled = m_openPlaces.contains(app.bundleID) ? std::nullopt : unsettledPlace(app.bundleID);
    // Worked out before start(), so it describes what was known at the moment of the answer.
    const bool nothingRead = !m_openPlaces.contains(app.bundleID) && !unsettled;
    start(*project, app.bundleID);
    // A place of kind NewFile is not tied to a project, here or in answerSwitch.
    if (unsettled && unsettled->kind != Place::Kind::NewFile) {
        m_store->learnPlace(*unsettled, *project);
    }
    // Places are read only in work applications: an application the answer has just made
    // one (or that was only on the always-ask list) shows its place only now.
    if (nothingRead) {
        m_answeredFor = std::pair {app.bundleID, *project};
    }
}

void Tracker::startRound(bool yes)
{
    // Both answers close the card, but a round is recorded just for a yes with the offer still
    // open. It begins at ask.start, not at the time of the click.
    if (yes && m_roundAsk) {
        const RoundAsk ask = *m_roundAsk;
        m_store->addFeedbackRound(ask.projectID, ask.start);
        noticeFor(ask.projectID, QCoreApplication::translate("Tracker", "Feedback round %1 started").arg(ask.number));
    }
    setRoundAsk(std::nullopt);
}

// Codes 0 and 1 keep counting and differ in the time to the next question; 2 and 3 stop the count.
// Other codes are ignored and leave the question open.
void Tracker::answerStillWorking(int code)
{
    if (!m_helperRun || !m_stillWorking || code < 0 || code > 3) {
        return;
    }
    const StillWorkingAsk question = *m_stillWorking;
    const QDateTime now = clockNow();
    if (code == 2 || code == 3) {
        // For a check-in raised at 15:00 about the time since 14:30, code 2 ends the count at
        // 15:00 and code 3 at 14:30. For a question raised by a quit, both end it at
        // question.since.
        const QDateTime end = (code == 2 && question.checkIn) ? question.asked : question.since;
        // The run and the sitting start are saved before stop(), since rememberRestartable needs
        // them as they were while counting.
        const HelperRun run = *m_helperRun;
        const QDateTime sitting = m_sittingStart;
        stop(StopMode::tracker, end);
        rememberRestartable(run.project, run.quitApp, sitting, end);
        return;
    }
    const bool remindLater = code == 1;
    setStillWorking(std::nullopt);
    HelperRun &run = *m_helperRun;
    // Moves the start of the span the next check-in covers: askStillWorking adds up just the time
    // after run.answered.
    run.answered = now;
    const double interval = counting::checkInInterval(remindLater, run.helperClosed, int(run.open.size()));
    run.nextAsk = now.addMSecs(qint64(interval * 1000));
    noticeFor(run.project, remindLater ? QCoreApplication::translate("Tracker", "Asking again in 10 minutes")
                                       : QCoreApplication::translate("Tracker", "Still counting"));
}

void Tracker::answerPhase(const QUuid &phase)
{
    if (!m_summary || !m_summary->phaseAsk) {
        return;
    }
    const PhaseAsk ask = *m_summary->phaseAsk;
    assignPhase(*m_store, phase, ask.sessions, ask.projectID);
    setCurrentPhase(*m_store, ask.projectID, phase);
    // The summary is tested again after the store calls. The answer is written into a copy and
    // handed to setSummary, so the question stays in the summary together with its answer.
    if (m_summary && m_summary->phaseAsk) {
        RunSummary answered = *m_summary;
        answered.phaseAsk->answer = phase;
        setSummary(answered);
    }
}

void Tracker::dismissSwitch()
{
    if (!m_switchPrompt) {
        return;
    }
    // The place has to be saved before the prompt is cleared, as it is read from the prompt.
    m_ignoredPlaces.append(m_switchPrompt->place);
    setSwitchPrompt(std::nullopt);
}

void Tracker::answerSwitch(const QUuid &project)
{
    if (!m_switchPrompt) {
        return;
    }
    const SwitchPrompt question = *m_switchPrompt;
    if (project == m_activeProjectID) {
        keepProject();
        return;
    }
    if (!isLiveProject(project)) {
        // The picked project went away while the card was open: nothing to switch to.
        dismissSwitch();
        return;
    }
    {
        // The inner block limits the guard's life to the switch; learnPlace and the notice run
        // after it is gone.
        Store::Quiet quiet(*m_store);
        // The switch is given question.since, so the time spent before the user replied is not
        // tied to the moment of the click.
        switchTo(project, question.since, question.app);
    }
    if (question.place.kind != Place::Kind::NewFile) {
        m_store->learnPlace(question.place, project);
    }
    noticeFor(project, QCoreApplication::translate("Tracker", "Now counting"));
}

void Tracker::countAway()
{
    if (!m_awayReturn) {
        return;
    }
    const AwayReturn away = *m_awayReturn;
    // Time for a project deleted meanwhile would belong to nothing.
    if (m_store->project(away.projectID)) {
        m_store->addTime(away.projectID, knownApps::awayBundleID(),
                         QCoreApplication::translate("Tracker", "Away from the computer"), away.from, away.to);
    }
    setAwayReturn(std::nullopt);
}

void Tracker::declineSuggestion()
{
    if (!m_appSuggestion) {
        return;
    }
    const AppSuggestion suggestion = *m_appSuggestion;
    setAppSuggestion(std::nullopt);
    m_store->updateProject(suggestion.projectID, [&](Project &project) {
        // Keeps an application from being listed twice. maySuggest reads this list and makes no
        // further offer for the project.
        if (!project.declinedApps.contains(suggestion.app.bundleID)) {
            project.declinedApps.append(suggestion.app.bundleID);
        }
    });
}

void Tracker::acceptSuggestion()
{
    if (!m_appSuggestion) {
        return;
    }
    const AppSuggestion suggestion = *m_appSuggestion;
    setAppSuggestion(std::nullopt);
    // If the project went away meanwhile, the card has still been closed but no rule is added.
    if (!isLiveProject(suggestion.projectID)) {
        return;
    }
    m_store->addRule(suggestion.app, suggestion.projectID, AppRole::Helper);
    noticeFor(suggestion.projectID,
              QCoreApplication::translate("Tracker", "%1 counts here now").arg(suggestion.app.name));
    quietTick();
}

} // namespace wl
