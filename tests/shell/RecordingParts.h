/*
 * Gives shell tests an AppParts that does no real work: calls that act append a short text to one
 * list, and questions answer from public fields. A test sets the fields, drives the AppDelegate,
 * then takes the list and compares it as a whole, so the order of calls is checked along with
 * their presence. Callbacks handed in are either kept for the test to run or dropped. The texts
 * are a contract with the tests, which spell them out again.
 */
#pragma once

#include "shell/AppDelegate.h"
#include "shell/AppParts.h"

#include <QStringList>

#include <functional>

namespace wl::test {

// Stands in for the other subsystems' objects and notes every call, in order.
class RecordingParts final : public AppParts
{
public:
    QStringList calls;

    // The fields from here on are answers, hooks or captured arguments. The defaults describe a
    // settled user: projects exist, an account is required and a session is there, and the program
    // was not just updated.
    bool moveAccepted = false;
    bool hasProjects = true;
    bool updated = false;
    bool accountRequired = true;
    bool session = true;
    bool recognise = true;
    bool trusted = false;
    bool idleFocus = true;
    bool updateController = false;
    bool supportMail = true;
    bool inCall = false;
    // Empty means nothing is counting, which leaves the quit question with only its general
    // sentence.
    std::optional<QString> runningProject;
    std::optional<QUuid> recentProject;
    // A new id for each object; set it to nullopt to act out a project that was not added.
    std::optional<QUuid> newProject = QUuid::createUuid();
    // Stays null until createTracker runs, then holds what AppDelegate::current() gave at that
    // moment, so a test can check it afterwards.
    AppDelegate *currentDuringInit = nullptr;
    CallDuring callDuring;
    NotificationAction digestOpen;
    Action restoreCompletion;
    QList<SampleAsk> sampleAsks;
    // The token itself is kept here, as the call list says only "invite".
    QStringList invites;
    QStringList signIns;
    bool signInWaiting = true;
    // Runs inside saveStoreNow, after the call is noted, so a test can act in the middle of the
    // final steps.
    std::function<void()> onSaveStore;

    void createAccount() override { note(QStringLiteral("account")); }
    void createStore() override { note(QStringLiteral("store")); }
    void createTracker() override
    {
        note(QStringLiteral("tracker"));
        currentDuringInit = AppDelegate::current();
    }
    void setCallDuring(CallDuring hook) override
    {
        note(QStringLiteral("callDuring"));
        callDuring = std::move(hook);
    }
    void ensureAsks() override { note(QStringLiteral("asks")); }
    void ensureSync() override { note(QStringLiteral("sync")); }
    void ensureTeamSync() override { note(QStringLiteral("teamSync")); }
    void ensureBackups() override { note(QStringLiteral("backups")); }
    void runPhaseSelfTest() override { note(QStringLiteral("selfTest")); }
    bool offerMoveToApplications() override
    {
        note(QStringLiteral("move"));
        return moveAccepted;
    }
    void createUpdater() override { note(QStringLiteral("updater")); }
    void removeOldLogosFolder() override { note(QStringLiteral("logos")); }
    void refreshAppCatalog() override { note(QStringLiteral("catalogue")); }
    // The action is left unnamed and dropped, so a test can't fire it from here.
    void createPromptPanel(Action) override { note(QStringLiteral("promptPanel")); }
    void createFloatingTimer(Action) override { note(QStringLiteral("floatingTimer")); }
    void createNoticePanel() override { note(QStringLiteral("noticePanel")); }
    void createBudgetAlerts() override { note(QStringLiteral("budgetAlerts")); }
    void createCornerCard() override { note(QStringLiteral("cornerCard")); }
    void createCallWatcher() override { note(QStringLiteral("calls")); }
    void startWellbeing() override { note(QStringLiteral("wellbeing")); }
    void startReviewAsk() override { note(QStringLiteral("reviewAsk")); }
    void createCalendarWatcher() override { note(QStringLiteral("calendar")); }
    void createPhoneWatcher() override { note(QStringLiteral("phone")); }
    void createWorkWatcher() override { note(QStringLiteral("work")); }
    void createWidgetFeed() override { note(QStringLiteral("widgetFeed")); }
    void createWeeklyDigest(NotificationAction open) override
    {
        note(QStringLiteral("weeklyDigest"));
        digestOpen = std::move(open);
    }
    // Nothing is removed and the action is never run, so what the caller put after the removal
    // does not happen.
    void removeEverything(bool keepHours, Action) override
    {
        note(keepHours ? QStringLiteral("remove keep") : QStringLiteral("remove all"));
    }
    // The folder becomes part of the noted text: /tmp/a gives "restore /tmp/a". The completion
    // waits in restoreCompletion until a test calls it.
    void testRestore(const QString &folder, Action completion) override
    {
        note(QStringLiteral("restore ") + folder);
        restoreCompletion = std::move(completion);
    }
    void addSampleAsks(const QList<SampleAsk> &asks) override
    {
        note(QStringLiteral("sampleAsks"));
        sampleAsks = asks;
    }

    // Const questions leave no trace in calls, so how often the delegate asks them does not change
    // the lists the tests compare.
    bool storeHasProjects() const override { return hasProjects; }
    std::optional<QString> runningProjectName() const override { return runningProject; }
    std::optional<QUuid> recentProjectID() const override { return recentProject; }
    std::optional<QUuid> addProject() override
    {
        note(QStringLiteral("addProject"));
        return newProject;
    }
    bool recogniseProjects() const override { return recognise; }
    bool wasUpdatedSinceLastRun() const override { return updated; }
    bool requireAccount() const override { return accountRequired; }
    bool hasSession() const override { return session; }
    bool accessibilityTrusted() const override { return trusted; }
    void requestAccessibility() override { note(QStringLiteral("requestAccessibility")); }
    bool wasInCall(const QDateTime &, const QDateTime &) override
    {
        note(QStringLiteral("wasInCall"));
        return inCall;
    }

    void stopCounting() override { note(QStringLiteral("stopCounting")); }
    void raiseQuietDepth() override { note(QStringLiteral("quiet+")); }
    void tick() override { note(QStringLiteral("tick")); }
    void lowerQuietDepth() override { note(QStringLiteral("quiet-")); }
    void saveStoreNow() override
    {
        note(QStringLiteral("saveStore"));
        if (onSaveStore) {
            onSaveStore();
        }
    }
    void saveWellbeing() override { note(QStringLiteral("saveWellbeing")); }
    bool hasSupportMail() const override { return supportMail; }
    void writeLastWidgetSnapshot() override { note(QStringLiteral("widgetSnapshot")); }
    void syncNow() override { note(QStringLiteral("syncNow")); }
    void backUpAtQuit() override { note(QStringLiteral("backUpAtQuit")); }

    void writeDiagnosticProbe() override { note(QStringLiteral("probe")); }
    void openInvite(const QString &token) override
    {
        note(QStringLiteral("invite"));
        invites.append(token);
    }
    // Returns signInWaiting, so false acts out a sign-in link that nobody waits for; the url is
    // kept either way.
    bool signInCallback(const QString &url) override
    {
        note(QStringLiteral("signin"));
        signIns.append(url);
        return signInWaiting;
    }
    bool focusIsIdle() const override { return idleFocus; }
    void startFocus() override { note(QStringLiteral("startFocus")); }
    bool hasUpdateController() override { return updateController; }
    void checkForUpdates() override { note(QStringLiteral("checkForUpdates")); }
    void bringUpdateWindowsForward() override { note(QStringLiteral("updateWindowsForward")); }
    void openSupportMail(const QString &subject) override { note(QStringLiteral("mail ") + subject); }

    // The calls since the last take, which are then forgotten.
    QStringList take() { return std::exchange(calls, {}); }

private:
    void note(const QString &call) { calls.append(call); }
};

} // namespace wl::test
