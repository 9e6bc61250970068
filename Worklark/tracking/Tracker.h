#pragma once

#include "TabReader.h"
#include "TrackerQuestions.h"

#include "datastore/Place.h"
#include "platform/Platform.h"
#include "watchers/PlaceReaderClient.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>


namespace wl {

class Places;
class ResolveLog;
class Settings;
class WindowWatcher;
class Store;
class WholeSecondTimer;
struct AppRule;
struct Session;

// The counting engine: decides what is being counted and counts it into the store's
// sessions on a five-second tick, driven by the desktop's events. It never shows
// anything; it sets question records that the panels observe and answer.
class Tracker : public QObject, public PlaceReaderClient
{
    Q_OBJECT
public:
    enum class StopMode { user, tracker, silent };

    // Counting goes on after the project's work app quit while its helper apps stay open.
    struct HelperRun
    {
        QUuid project;
        QString quitApp;
        QString quitName;
        QStringList open;
        QDateTime answered;
        QDateTime nextAsk;
        bool helperClosed = false;
    };

    // A run stopped by its app quitting, resumed when the app comes back soon.
    struct Restartable
    {
        QUuid project;
        QString app;
        QDateTime sittingStart;
        QDateTime at;
    };

    // Reads what is open in an application and hands it back through applyPlace or
    // finishRead (now or later, on the main thread). The tracker sets reading before.
    using PlaceReader = std::function<void(Tracker *tracker, const RunningApp &app)>;
    // The project the video editor loaded since the previous call, from its log.
    using EditorProjects = std::function<std::optional<QString>()>;

    Tracker(Store *store, const Platform &platform, Settings *settings, QObject *parent = nullptr);
    ~Tracker() override;

    // Tells whether a call covered a span, so that it is not offered as time away.
    std::function<bool(const QDateTime &from, const QDateTime &to)> callDuring;

    void setTabReader(TabReader *tabs);
    void setPlaceReader(PlaceReader reader);
    void setEditorProjects(EditorProjects projects);
    // Where an application is installed, for the cards that show it.
    void setAppLocator(std::function<QUrl(const RunningApp &)> locator);

    // Observed state.
    std::optional<QUuid> activeProjectID() const { return m_activeProjectID; }
    std::optional<QString> frontBundleID() const { return m_frontBundleID; }
    std::optional<QString> frontAppName() const { return m_frontAppName; }
    std::optional<QUuid> currentSessionID() const { return m_currentSessionID; }
    bool phaseKnown() const { return m_phaseKnown; }
    std::optional<InstalledApp> prompt() const { return m_prompt; }
    std::optional<RunSummary> summary() const { return m_summary; }
    QHash<QString, Place> openPlaces() const { return m_openPlaces; }
    std::optional<SwitchPrompt> switchPrompt() const { return m_switchPrompt; }
    std::optional<Notice> notice() const { return m_notice; }
    std::optional<AwayReturn> awayReturn() const { return m_awayReturn; }
    std::optional<RoundAsk> roundAsk() const { return m_roundAsk; }
    std::optional<AppSuggestion> appSuggestion() const { return m_appSuggestion; }
    std::optional<StillWorkingAsk> stillWorking() const { return m_stillWorking; }
    bool paused() const { return m_paused; }
    QDateTime now() const { return m_now; }
    bool isIdle() const { return m_isIdle; }
    std::optional<QString> frontHost() const { return m_frontHost; }
    std::optional<QString> blockedBrowser() const { return m_blockedBrowser; }
    bool frontElsewhere() const { return m_frontElsewhere; }

    void setActiveProjectID(const std::optional<QUuid> &value);
    void setFrontBundleID(const std::optional<QString> &value);
    void setFrontAppName(const std::optional<QString> &value);
    void setCurrentSessionID(const std::optional<QUuid> &value);
    void setPhaseKnown(bool value);
    void setPrompt(const std::optional<InstalledApp> &value);
    void setSummary(const std::optional<RunSummary> &value);
    void setOpenPlaces(const QHash<QString, Place> &value);
    void setSwitchPrompt(const std::optional<SwitchPrompt> &value);
    void setNotice(const std::optional<Notice> &value);
    void setAwayReturn(const std::optional<AwayReturn> &value);
    void setRoundAsk(const std::optional<RoundAsk> &value);
    void setAppSuggestion(const std::optional<AppSuggestion> &value);
    void setStillWorking(const std::optional<StillWorkingAsk> &value);
    // Pausing and resuming take effect at once: the setter always runs a quiet tick.
    void setPaused(bool value);
    void setNow(const QDateTime &value);
    void setIsIdle(bool value);
    void setFrontHost(const std::optional<QString> &value);
    void setBlockedBrowser(const std::optional<QString> &value);
    void setFrontElsewhere(bool value);

    // Plain state, read by the views that need it and by tests.
    QDateTime sittingStart() const { return m_sittingStart; }
    QSet<QString> declined() const { return m_declined; }
    QList<QUuid> guessed() const { return m_guessed; }
    QList<Place> ignoredPlaces() const { return m_ignoredPlaces; }
    std::optional<HelperRun> helperRun() const { return m_helperRun; }
    std::optional<Restartable> restartable() const { return m_restartable; }
    std::optional<QString> runApp() const { return m_runApp; }
    bool reading() const override { return m_reading; }
    bool readAgain() const override { return m_readAgain; }
    void setReading(bool value) override { m_reading = value; }
    void setReadAgain(bool value) override { m_readAgain = value; }

    // The counting step.
    void tick();
    void quietTick();

    // Starting and stopping.
    void start(const QUuid &project, const std::optional<QString> &app = std::nullopt);
    void stop(StopMode mode, const std::optional<QDateTime> &end = std::nullopt);
    void setPhase(const QUuid &phase);
    std::optional<QString> statusLine() const;
    double secondsOnDay(const QUuid &project, const QDateTime &date) const;
    std::optional<Session> currentSession() const;

    // The front application.
    void appActivated(const std::optional<RunningApp> &app);
    void noteFrontApp(const RunningApp &app);
    void noteTrip(const RunningApp &app, const QDateTime &now);
    void considerPrompt(const RunningApp &app);
    void resetTrips();
    void offerRound(const QUuid &project, const QDateTime &now);
    bool maySuggest(const RunningApp &app, const QUuid &project) const;

    // Open places and switching.
    void evaluate(const QDateTime &now) override;
    void finishRead(const std::optional<Place> &place, const std::optional<QString> &label,
                    const RunningApp &app) override;
    void applyPlace(const std::optional<Place> &place, const std::optional<QString> &label, const RunningApp &app,
                    const QDateTime &now) override;
    void placeChanged(const Place &place, const std::optional<QString> &label, const RunningApp &app,
                      const QDateTime &since);
    void switchTo(const QUuid &project, const QDateTime &since, const InstalledApp &app);
    void keepProject();
    void announcePlace(const std::optional<QString> &label, const RunningApp &app);
    std::optional<RunningApp> frontRunningApp() const;
    bool isFrontWorkApp(const QUuid &project) const;

    // Applications launching and quitting, helper runs.
    void appQuit(const QString &bundleID);
    void appLaunched(const QString &bundleID);
    void checkHelpers(const std::optional<QString> &quitApp, const QDateTime &now);
    QStringList openHelpers(const QUuid &project, const QString &excluded) const;
    void askStillWorking(const HelperRun &run, const QDateTime &now);
    void stopAfterHelpers();
    bool hasWindowOnScreen(const QString &bundleID) const;

    // Answers to the questions.
    void answerPrompt(const std::optional<QUuid> &project);
    void startRound(bool yes);
    void answerStillWorking(int code);
    void answerPhase(const QUuid &phase);
    void dismissSwitch();
    void answerSwitch(const QUuid &project);
    void countAway();
    void declineSuggestion();
    void acceptSuggestion();

Q_SIGNALS:
    void activeProjectIDChanged();
    void frontBundleIDChanged();
    void frontAppNameChanged();
    void currentSessionIDChanged();
    void phaseKnownChanged();
    void promptChanged();
    void summaryChanged();
    void openPlacesChanged();
    void switchPromptChanged();
    void noticeChanged();
    void awayReturnChanged();
    void roundAskChanged();
    void appSuggestionChanged();
    void stillWorkingChanged();
    void pausedChanged();
    void nowChanged();
    void isIdleChanged();
    void frontHostChanged();
    void blockedBrowserChanged();
    void frontElsewhereChanged();

private:
    struct Context;
    struct Mark
    {
        QString bundleID;
        QDateTime since;
    };
    struct AwayStart
    {
        QDateTime start;
        QUuid project;
    };

    template<typename T>
    void assign(T &field, const T &value, void (Tracker::*signal)());

    QDateTime clockNow() const;
    void connectWorkspace();
    void sleepStarted();
    void wakeStarted();

    // Tick parts.
    void checkAway(bool wasIdle, const QDateTime &now, bool slept, double idleSeconds);
    void countAppUsage(const QDateTime &now, bool slept);
    std::optional<Context> momentContext();
    std::optional<QUuid> phaseOfMoment(const Context &context, bool &guessedPhase);
    void keepSessions(const std::optional<Context> &context, const std::optional<QUuid> &phase, bool guessedPhase,
                      const QDateTime &now, bool slept, double idleSeconds);
    int sessionIndex(const QUuid &id) const;
    // Session writes that touch one record, so a tick never copies the session list.
    void writeSessionEnd(int index, const QDateTime &end);
    void appendSession(const Session &session);
    void removeSessionAt(int index);
    // Ends the session at `end`, or drops it when that leaves it shorter than any session kept.
    void closeSessionAt(int index, const QDateTime &end);
    void removeSessions(const QList<QUuid> &ids);
    void refileSession(int index, const QUuid &project, const std::optional<QUuid> &phase);

    // Start and stop parts.
    void trimSessions(const QUuid &project, const QDateTime &end);
    std::optional<PhaseAsk> makePhaseAsk(const QUuid &project) const;
    QList<RunSummary::Line> sittingLines() const;
    void noticeFor(const QUuid &project, const QString &detail);
    bool isProjectApp(const QString &bundleID) const;
    bool isLiveProject(const QUuid &project) const;

    // Place parts.
    void scheduleRecheck(double waitSeconds);
    bool learnAnsweredPlace(const Place &place, const QString &bundleID);
    bool heldByOtherProject(const Place &place) const;
    InstalledApp appRecord(const RunningApp &app) const;
    bool hasWorkRuleAnywhere(const QString &bundleID) const;
    bool isWorkApp(const QString &bundleID, const QUuid &project) const;
    QList<AppRule> workRules(const QUuid &project) const;
    std::optional<RunningApp> runningApp(const QString &bundleID) const;
    // The place the application shows that still waits out the switch delay, if any.
    std::optional<Place> unsettledPlace(const QString &bundleID) const;
    std::optional<QUuid> currentPhaseOf(const QUuid &project) const;

    // Helper parts.
    void rememberRestartable(const QUuid &project, const QString &app, const QDateTime &sittingStart,
                             const QDateTime &at);

    Store *m_store;
    Platform m_platform;
    Settings *m_settings;
    std::unique_ptr<ScriptTabReader> m_scriptTabs;
    TabReader *m_tabs = nullptr;
    PlaceReader m_placeReader;
    Places *m_places = nullptr;
    std::unique_ptr<ResolveLog> m_resolveLog;
    WindowWatcher *m_windowWatcher = nullptr;
    EditorProjects m_editorProjects;
    std::function<QUrl(const RunningApp &)> m_appLocator;

    std::optional<QUuid> m_activeProjectID;
    std::optional<QString> m_frontBundleID;
    std::optional<QString> m_frontAppName;
    // The process in front, which stays while one of the program's own windows has the keyboard.
    std::optional<RunningApp> m_frontApp;
    std::optional<QUuid> m_currentSessionID;
    QString m_phaseKey;
    bool m_phaseKnown = false;
    QList<QUuid> m_guessed;
    std::optional<InstalledApp> m_prompt;
    std::optional<RunSummary> m_summary;
    QHash<QString, Place> m_openPlaces;
    std::optional<SwitchPrompt> m_switchPrompt;
    std::optional<Notice> m_notice;
    std::optional<AwayReturn> m_awayReturn;
    std::optional<RoundAsk> m_roundAsk;
    std::optional<AppSuggestion> m_appSuggestion;
    std::optional<StillWorkingAsk> m_stillWorking;
    bool m_paused = false;
    QDateTime m_now;
    bool m_isIdle = false;
    std::optional<QString> m_frontHost;
    std::optional<QString> m_blockedBrowser;
    bool m_frontElsewhere = false;
    std::optional<QString> m_runApp;
    std::optional<Mark> m_usageMark;
    QDateTime m_sittingStart;
    std::optional<AwayStart> m_awaySince;
    std::optional<QString> m_candidateKey;
    // The place of the candidate key and the application showing it, not settled yet.
    std::optional<std::pair<QString, Place>> m_candidatePlace;
    QHash<QString, QString> m_lastKeys;
    // The application that came back to the front: the place it still shows decides the project again.
    std::optional<QString> m_decideAgainFor;
    bool m_reading = false;
    bool m_readAgain = false;
    QDateTime m_candidateSince;
    QList<Place> m_ignoredPlaces;
    // The start question was answered before anything was read in its application: the
    // first place that settles there is the answer's project's (bundle identifier, project).
    std::optional<std::pair<QString, QUuid>> m_answeredFor;
    QSet<QString> m_declined;
    bool m_asleep = false;
    QDateTime m_lastTick;
    WholeSecondTimer *m_timer = nullptr;
    bool m_inProjectApp = false;
    std::optional<Mark> m_outside;
    QList<Mark> m_trips;
    QSet<QString> m_offered;
    std::optional<HelperRun> m_helperRun;
    QDateTime m_lastHelperCheck;
    std::optional<Restartable> m_restartable;
    // Where the current session sits in the store's list, so a tick need not search it.
    mutable int m_sessionHint = -1;
    // Sessions counted since the running project last started, so a stop with an earlier
    // end trims only the tracker's own counting.
    QSet<QUuid> m_runSessions;
};

} // namespace wl
