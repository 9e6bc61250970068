/*
 * Carries the program from launch to quit by turning outside events into ordered calls on
 * AppParts. The constructor takes over a Foundation, has the account, store and tracker made, and
 * makes itself reachable through current(); applicationDidFinishLaunching then runs the
 * launchSteps until one answers false. Links, notifications and second starts lead to the parts,
 * the navigator or showMainWindow. Quit requests meet in requestQuit, which may ask the user,
 * saves through applicationWillTerminate and then calls the quit function. m_quitConfirmed and
 * m_terminated never go back to false, which keeps a quit from being asked about or saved twice.
 */
#include "AppDelegate.h"

#include "DockMode.h"
#include "LaunchAtLogin.h"
#include "ProgramParts.h"
#include "QuitQuestion.h"
#include "UrlRouter.h"

#include "platform/Log.h"
#include "platform/Paths.h"

#include <QApplication>
#include <QWidget>

namespace wl {

namespace {

// A static inside the function is made on first use, so it does not depend on the start-up order
// of globals.
QPointer<AppDelegate> &currentDelegate()
{
    static QPointer<AppDelegate> delegate;
    return delegate;
}

// In milliseconds, so the check comes five seconds after its launch step.
constexpr int accessibilityCheckDelay = 5000;

bool isMainWindow(const QWidget *widget)
{
    // Main windows are recognised by object name: a top-level widget called "main" or "main2"
    // counts. Raising, closing and the dock policy all rely on this prefix, so renaming the window
    // would switch them off.
    return widget->isWindow() && widget->objectName().startsWith(QStringLiteral("main"));
}

} // namespace

AppDelegate::Foundation AppDelegate::Foundation::forProgram()
{
    Foundation foundation;
    // The order matters: backends and parts receive plain pointers to the clock, and the parts
    // also one to the settings. Moving the unique_ptrs later leaves those pointers valid, as the
    // objects themselves stay in place.
    foundation.clock = std::make_unique<SystemClock>();
    foundation.backends = createPlatformBackends(foundation.clock.get());
    foundation.settings = std::make_unique<Settings>();
    foundation.parts = std::make_unique<ProgramParts>(foundation.clock.get(), foundation.backends->platform(), foundation.settings.get());
    return foundation;
}

AppDelegate::AppDelegate(Foundation foundation, QObject *parent)
    : QObject(parent)
    , m_clock(std::move(foundation.clock))
    , m_backends(std::move(foundation.backends))
    , m_settings(std::move(foundation.settings))
    , m_parts(std::move(foundation.parts))
    , m_quitQuestion(std::make_unique<QuitAlert>())
    , m_quitApplication([] { QCoreApplication::exit(0); })
{
    m_navigator = std::make_unique<Navigator>();
    m_parts->createAccount();
    m_parts->createStore();
    m_parts->createTracker();
    // The parts hold this function, so it reaches the delegate weakly and answers "no call" once
    // that is gone. asks() comes first, so a question that arrives before the "asks" launch step
    // still has them made.
    m_parts->setCallDuring([weak = QPointer<AppDelegate>(this)](const QDateTime &start, const QDateTime &end) {
        if (!weak) {
            return false;
        }
        weak->asks();
        return weak->m_parts->wasInCall(start, end);
    });

    // Only prepared here; the "accessibility check" launch step starts it.
    m_accessibilityCheck.setSingleShot(true);
    m_accessibilityCheck.setInterval(accessibilityCheckDelay);
    connect(&m_accessibilityCheck, &QTimer::timeout, this, &AppDelegate::checkAccessibilityLater);

    currentDelegate() = this;
}

AppDelegate::~AppDelegate()
{
    // Cleared only if it still points here, so a delegate created later keeps its place.
    if (currentDelegate() == this) {
        currentDelegate() = nullptr;
    }
    // The parts may hold actions that reach back into the delegate.
    m_parts.reset();
}

AppDelegate *AppDelegate::current()
{
    return currentDelegate();
}

void AppDelegate::asks()
{
    // exchange sets the flag before ensureAsks runs, so a call that comes back here meanwhile
    // returns at once instead of recursing. The three functions below work the same way.
    if (!std::exchange(m_asksMade, true)) {
        m_parts->ensureAsks();
    }
}

void AppDelegate::sync()
{
    if (!std::exchange(m_syncMade, true)) {
        m_parts->ensureSync();
    }
}

void AppDelegate::teamSync()
{
    if (!std::exchange(m_teamSyncMade, true)) {
        m_parts->ensureTeamSync();
    }
}

void AppDelegate::backups()
{
    if (!std::exchange(m_backupsMade, true)) {
        m_parts->ensureBackups();
    }
}

void AppDelegate::setQuitConfirmed()
{
    m_quitConfirmed = true;
}

std::function<void()> AppDelegate::openAppAction()
{
    return [weak = QPointer<AppDelegate>(this)] {
        if (weak) {
            weak->showMainWindow();
        }
    };
}

std::function<void()> AppDelegate::quitAction()
{
    return [weak = QPointer<AppDelegate>(this)] {
        QMetaObject::invokeMethod(
            weak,
            [weak] {
                if (weak) {
                    weak->requestQuit();
                }
            },
            Qt::QueuedConnection);
    };
}

std::function<void()> AppDelegate::restoreBackupAction()
{
    return [weak = QPointer<AppDelegate>(this)] {
        if (weak) {
            // The quit happens only when chooseAndRestore calls back. The delegate is checked
            // again then, because it may have gone while the user was choosing.
            weak->m_parts->chooseAndRestore([weak] {
                if (weak) {
                    weak->quitWithoutAsking();
                }
            });
        }
    };
}

QList<AppDelegate::LaunchStep> AppDelegate::launchSteps()
{
    // Wraps work that cannot end launching, so it answers true whatever happens. Only "move to
    // applications" is built without it: that step answers false when offerMoveToApplications
    // returns true, and nothing after it runs.
    auto step = [](const QString &name, std::function<void()> run) {
        return LaunchStep {name, [run = std::move(run)] {
                               run();
                               return true;
                           }};
    };
    // The steps hold plain pointers to the parts and the delegate, so the list must not be run
    // after either is gone. Building the list runs nothing; its order is the launch order.
    AppParts *parts = m_parts.get();
    return {
        step(QStringLiteral("phase self-test"), [parts] { parts->runPhaseSelfTest(); }),
        LaunchStep {QStringLiteral("move to applications"), [parts] { return !parts->offerMoveToApplications(); }},
        step(QStringLiteral("updater"), [parts] { parts->createUpdater(); }),
        step(QStringLiteral("old logos folder"), [parts] { parts->removeOldLogosFolder(); }),
        step(QStringLiteral("activation policy"), [this] { applyActivationPolicy(); }),
        step(QStringLiteral("launch at login"),
             [this] { LaunchAtLogin::configureLaunchAtLoginOnce(m_settings.get(), platform().loginItem); }),
        step(QStringLiteral("accessibility check"), [this] { m_accessibilityCheck.start(); }),
        step(QStringLiteral("application catalogue"), [parts] { parts->refreshAppCatalog(); }),
        step(QStringLiteral("prompt panel"), [this, parts] { parts->createPromptPanel(openAppAction()); }),
        step(QStringLiteral("floating timer"), [this, parts] { parts->createFloatingTimer(openAppAction()); }),
        step(QStringLiteral("notice panel"), [parts] { parts->createNoticePanel(); }),
        step(QStringLiteral("budget alerts"), [parts] { parts->createBudgetAlerts(); }),
        step(QStringLiteral("asks"), [this] { asks(); }),
        step(QStringLiteral("corner card"), [parts] { parts->createCornerCard(); }),
        step(QStringLiteral("call watcher"), [parts] { parts->createCallWatcher(); }),
        step(QStringLiteral("wellbeing"), [parts] { parts->startWellbeing(); }),
        step(QStringLiteral("review request"), [parts] { parts->startReviewAsk(); }),
        step(QStringLiteral("calendar watcher"), [parts] { parts->createCalendarWatcher(); }),
        step(QStringLiteral("phone watcher"), [parts] { parts->createPhoneWatcher(); }),
        step(QStringLiteral("work watcher"), [parts] { parts->createWorkWatcher(); }),
        step(QStringLiteral("syncs and backups"),
             [this] {
                 // A quit can come before this step is reached, which is why
                 // applicationWillTerminate calls sync() and backups() again.
                 sync();
                 teamSync();
                 backups();
             }),
        step(QStringLiteral("widget feed"), [parts] { parts->createWidgetFeed(); }),
        step(QStringLiteral("test switches"), [this] { runTestSwitches(); }),
        step(QStringLiteral("weekly digest"),
             [parts, weak = QPointer<AppDelegate>(this)] {
                 parts->createWeeklyDigest([weak](const QString &identifier) {
                     if (weak) {
                         weak->routeNotification(identifier);
                     }
                 });
             }),
    };
}

void AppDelegate::applicationDidFinishLaunching()
{
    for (const LaunchStep &step : launchSteps()) {
        if (!step.run()) {
            return;
        }
    }
}

void AppDelegate::runTestSwitches()
{
    const bool separateData = qEnvironmentVariableIsSet("WORKLARK_DATA");
    if (qEnvironmentVariableIsSet("WORKLARK_TEST_REMOVE") && separateData) {
        // Only the exact text "keep" keeps the hours; a variable that is set but empty still
        // triggers the removal, with keepHours false.
        const bool keepHours = qEnvironmentVariable("WORKLARK_TEST_REMOVE") == QStringLiteral("keep");
        // Waits for the event loop, so the launch steps after this one finish before anything is
        // removed.
        QTimer::singleShot(0, this, [this, keepHours] {
            m_parts->removeEverything(keepHours, [weak = QPointer<AppDelegate>(this)] {
                if (weak) {
                    weak->quitWithoutAsking();
                }
            });
        });
    }
    // Only with separate data, so a stray variable can never overwrite the user's own hours.
    if (qEnvironmentVariableIsSet("WORKLARK_TEST_RESTORE") && separateData) {
        m_parts->testRestore(qEnvironmentVariable("WORKLARK_TEST_RESTORE"), [weak = QPointer<AppDelegate>(this)] {
            if (weak) {
                weak->quitWithoutAsking();
            }
        });
    }
    if (qEnvironmentVariableIsSet("WORKLARK_SAMPLE_ASKS")) {
        // Does nothing after the "asks" step has run; it frees this switch from depending on the
        // step order.
        asks();
        m_parts->addSampleAsks(sampleAsks(m_clock->now(), m_parts->recentProjectID()));
    }
}

void AppDelegate::checkAccessibilityLater()
{
    // Asking makes sense only while project recognition is on and the permission is still missing.
    if (!m_parts->recogniseProjects() || m_parts->accessibilityTrusted()) {
        return;
    }
    // With no user name set the request is held back, and the single-shot timer does not come
    // round again by itself.
    if (m_settings->stringValue(QStringLiteral("userName")).isEmpty()) {
        return;
    }
    m_parts->requestAccessibility();
}

void AppDelegate::showMainWindow()
{
    if (m_openMainWindow) {
        m_openMainWindow();
    }
    // Raising waits for the next turn of the event loop, because bringMainWindowForward looks only
    // at visible windows and the opener may just have made one. With no opener set, an existing
    // window is still raised.
    QTimer::singleShot(0, this, &AppDelegate::bringMainWindowForward);
}

void AppDelegate::bringMainWindowForward()
{
    const auto windows = QApplication::topLevelWidgets();
    const auto found = std::find_if(windows.begin(), windows.end(), [](const QWidget *widget) {
        return isMainWindow(widget) && widget->isVisible();
    });
    if (found == windows.end()) {
        return;
    }
    QWidget *window = *found;
    // Only the minimised bit is cleared, so a window that was maximised before it was minimised
    // comes back maximised.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->raise();
    window->activateWindow();
    // Comes after raising the main window, which could otherwise cover them.
    m_parts->bringUpdateWindowsForward();
}

void AppDelegate::openSettings()
{
    m_navigator->setSelection(Destination::page(Destination::Kind::settings));
    showMainWindow();
}

void AppDelegate::decideLaunchWindow()
{
    // After an update, or with no projects yet, the window opens at once. Otherwise it opens only
    // if an account is required and turns out to have no session; in the remaining cases the
    // program starts without one.
    if (m_parts->wasUpdatedSinceLastRun() || !m_parts->storeHasProjects()) {
        showMainWindow();
        return;
    }
    if (m_parts->requireAccount()) {
        QPointer<AppDelegate> self(this);
        m_parts->whenSessionKnown([self] {
            if (self && !self->m_parts->hasSession()) {
                self->showMainWindow();
            }
        });
    }
}

DockMode::ActivationPolicy AppDelegate::activationPolicy() const
{
    return DockMode::policyFor(DockMode::showsInDock(m_settings.get()), m_trayAvailable);
}

void AppDelegate::applyActivationPolicy()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        // Reaches only the windows that exist now; one made later needs another call.
        if (isMainWindow(widget)) {
            DockMode::apply(activationPolicy(), widget);
        }
    }
}

void AppDelegate::setQuitQuestion(std::unique_ptr<QuitQuestion> question)
{
    m_quitQuestion = std::move(question);
}

void AppDelegate::requestQuit(std::optional<QuitReason::Code> reason)
{
    if (m_terminated) {
        return;
    }
    // The question is still open further up the call stack, and its event loop delivered this
    // second request. A user's request is dropped here, while a system one is remembered for the
    // outer call.
    if (m_asking) {
        // The system ends the program while the question is open: take the question away.
        if (QuitReason::isSystemQuit(reason)) {
            m_systemQuitWhileAsking = reason;
            m_quitQuestion->dismiss();
        }
        return;
    }
    // For a system quit during the question: dismiss() ends it, a "no" comes back, and the
    // remembered reason is found here. The second applicationShouldTerminate then returns true
    // without asking, and quitting goes on. Without a remembered reason, "no" simply stops here.
    if (!applicationShouldTerminate(reason)) {
        if (!m_systemQuitWhileAsking) {
            return;
        }
        // Taken out and cleared in one go, so it cannot override the answer to a later question.
        const auto systemReason = std::exchange(m_systemQuitWhileAsking, std::nullopt);
        if (!applicationShouldTerminate(systemReason)) {
            return;
        }
    }
    // Saving must be finished before the quit function ends the event loop.
    applicationWillTerminate();
    m_quitApplication();
}

bool AppDelegate::applicationShouldTerminate(std::optional<QuitReason::Code> reason)
{
    // Logged before the decision, so a refused quit leaves a line too.
    m_parts->logNow(QuitReason::logLineFor(m_quitConfirmed, reason));
    if (m_quitConfirmed || QuitReason::isSystemQuit(reason)) {
        return true;
    }
    return confirmQuit();
}

bool AppDelegate::confirmQuit()
{
    const QString key = QStringLiteral("quitWithoutAsking");
    // The stored choice also sets the confirmed flag, so both ways to "yes" leave the same state.
    if (m_settings->boolValue(key)) {
        setQuitConfirmed();
        return true;
    }
    // True exactly while ask() runs; requestQuit reads it to recognise a request that arrives
    // during the question.
    m_asking = true;
    const QuitAnswer answer = m_quitQuestion->ask(QuitQuestion::informativeText(m_parts->runningProjectName()));
    m_asking = false;
    if (answer.quit) {
        setQuitConfirmed();
        // The tick counts only together with "yes"; with "no" it is ignored. It is written out at
        // once rather than left for the final sync.
        if (answer.dontAskAgain) {
            m_settings->setValue(key, true);
            m_settings->sync();
        }
        return true;
    }
    // "No" keeps the program running but puts its main windows away.
    closeMainWindows();
    return false;
}

void AppDelegate::closeMainWindows()
{
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *widget : windows) {
        if (isMainWindow(widget)) {
            // Without a tray icon a hidden window could only come back by starting again.
            if (m_trayAvailable) {
                widget->close();
            } else {
                widget->showMinimized();
            }
        }
    }
}

void AppDelegate::quitWithoutAsking()
{
    // Set first, so that applicationShouldTerminate lets the request through without a question.
    setQuitConfirmed();
    requestQuit();
}

void AppDelegate::applicationWillTerminate()
{
    if (std::exchange(m_terminated, true)) {
        return;
    }
    // Counting stops before the store is saved, so the save includes its end. The quiet depth is
    // raised and lowered around the last tick, and the two calls must stay paired.
    m_parts->stopCounting();
    m_parts->raiseQuietDepth();
    m_parts->tick();
    m_parts->lowerQuietDepth();
    m_parts->saveStoreNow();
    m_parts->writeLastWidgetSnapshot();
    m_parts->saveWellbeing();
    // Made now if launching never got that far. Syncing and the backup follow saveStoreNow, so the
    // store is already saved when they run.
    sync();
    m_parts->syncNow();
    backups();
    m_parts->backUpAtQuit();
    m_settings->sync();
}

void AppDelegate::openUrls(const QStringList &urls)
{
    const UrlRoutes routes = UrlRouter::route(urls);
    if (routes.probe) {
        m_parts->writeDiagnosticProbe();
    }
    if (routes.teams) {
        openSettings();
    }
    // Settings opens before the invite is handed over, so the window is already on that page.
    for (const QString &invite : routes.invites) {
        openSettings();
        m_parts->openInvite(invite);
    }
    for (const QString &signIn : routes.signIns) {
        // Only a sign-in that waits for it takes the link, and only once; any other is dropped.
        if (!m_parts->signInCallback(signIn)) {
            logLine(QStringLiteral("A sign-in link arrived with no sign-in waiting for it; ignored"));
        }
    }
    // Team links and invites have already shown the window through openSettings. A batch holding
    // just a sign-in link, for example, gets its window here.
    if (routes.any && !routes.teams && routes.invites.isEmpty()) {
        // A link of ours brings the program to the front, as opening it does, also
        // when its window was closed.
        showMainWindow();
    }
}

void AppDelegate::routeNotification(const QString &identifier)
{
    // Identifiers with this prefix end here without opening a window. Only the end of a break
    // starts a new focus, and only when none is running, so a late click does not disturb one.
    if (identifier.startsWith(QStringLiteral("focus-"))) {
        if (identifier == QStringLiteral("focus-break-over") && m_parts->focusIsIdle()) {
            m_parts->startFocus();
        }
        return;
    }
    // Any other identifier opens last week's summary. The fresh UUID makes each request differ
    // from the previous one, even for the same period.
    m_navigator->setSummary(SummaryRequest {QUuid::createUuid(), Period::lastWeek, std::nullopt});
    showMainWindow();
}

bool AppDelegate::applicationShouldHandleReopen(bool hasVisibleWindows)
{
    // A window that is already visible is left alone; the answer is true either way.
    if (!hasVisibleWindows) {
        showMainWindow();
    }
    return true;
}

void AppDelegate::handleArguments(const QStringList &arguments)
{
    QStringList urls;
    for (const QString &argument : arguments) {
        // URL schemes ignore case, so "WORKLARK:" counts as well. Once one link is found, the
        // other arguments are ignored.
        if (argument.startsWith(QStringLiteral("worklark:"), Qt::CaseInsensitive)) {
            urls.append(argument);
        }
    }
    if (!urls.isEmpty()) {
        openUrls(urls);
        return;
    }
    // Starting the program again asks for its window, whatever floating panels are up
    // and also when the window was closed.
    showMainWindow();
}

} // namespace wl

#include "moc_AppDelegate.cpp"
