/*
 * Sets up the counting engine and feeds it events. The constructor takes its collaborators from
 * the platform, notes the application in front, then connects the desktop signals and a repeating
 * timer; most of these paths end in quietTick, which runs tick under a Store::Quiet guard. Sleep
 * and wake events flip m_asleep before ticking, and sleep also saves the store. Observed state
 * changes through setters that share assign, which signals only real differences.
 */
#include "Tracker.h"

#include "KnownApps.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/WholeSecondTimer.h"
#include "watchers/AppCatalogScan.h"
#include "watchers/Places.h"
#include "watchers/ResolveLog.h"
#include "watchers/WindowWatcher.h"

namespace wl {

namespace {

// Well under counting::gapSeconds (30), so an ordinary late tick is not taken for sleep, and under
// usageCreditCap (10), so a normal tick is credited in full.
constexpr int tickMilliseconds = 5000;

// The far past, before any real date, so that the first helper check is never too early.
QDateTime distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

// Default locator, replaceable through setAppLocator. An application without a desktop entry gives
// an empty URL.
QUrl installedLocation(const RunningApp &app)
{
    const QString entry = AppCatalogScan::desktopEntryPath(app.bundleID, AppCatalogScan::applicationFolders());
    return entry.isEmpty() ? QUrl() : QUrl::fromLocalFile(entry);
}

} // namespace

Tracker::Tracker(Store *store, const Platform &platform, Settings *settings, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_platform(platform)
    , m_settings(settings)
    , m_appLocator(installedLocation)
{
    callDuring = [](const QDateTime &, const QDateTime &) { return false; };
    // One reading serves as every starting time, so the sitting, the candidate and the last tick
    // begin at the same instant and the first tick does not see a false gap.
    const QDateTime now = clockNow();
    m_now = now;
    m_sittingStart = now;
    m_candidateSince = now;
    m_lastTick = now;
    m_lastHelperCheck = distantPast();
    m_scriptTabs = std::make_unique<ScriptTabReader>(m_platform.scripting, m_platform.workspace);
    // m_tabs only borrows; m_scriptTabs keeps ownership, so the built-in reader remains available
    // after another one is set.
    m_tabs = m_scriptTabs.get();
    m_resolveLog = std::make_unique<ResolveLog>();
    m_resolveLog->startAtEnd();
    m_editorProjects = [this] { return m_resolveLog->latestProject(); };
    m_places = new Places(m_platform.windows, m_platform.openFiles, m_platform.scripting, m_platform.clock, this);
    m_placeReader = [](Tracker *tracker, const RunningApp &app) { tracker->m_places->readPlace(app, tracker, tracker); };

    m_windowWatcher = new WindowWatcher(m_platform.workspace, m_platform.windows, m_platform.clock,
                                        [this] { evaluate(clockNow()); }, this, knownApps::ownBundleID());
    // Asked once and used twice: the application is noted before signals are connected, and the
    // prompt is considered once the timer runs. Without a workspace both steps are skipped.
    const std::optional<RunningApp> front = m_platform.workspace ? m_platform.workspace->frontApp() : std::nullopt;
    if (front) {
        noteFrontApp(*front);
    }
    connectWorkspace();
    m_timer = new WholeSecondTimer(this);
    m_timer->setInterval(tickMilliseconds);
    connect(m_timer, &WholeSecondTimer::timeout, this, &Tracker::quietTick);
    m_timer->start();
    if (front) {
        considerPrompt(*front);
    }
    // Counts at once instead of leaving the first interval of five seconds without a tick.
    quietTick();
}

// Defined here, where ResolveLog is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
Tracker::~Tracker() = default;

// Null restores the built-in reader. Any other reader is not owned and must outlive its use here.
void Tracker::setTabReader(TabReader *tabs)
{
    m_tabs = tabs ? tabs : m_scriptTabs.get();
}

void Tracker::setPlaceReader(PlaceReader reader)
{
    m_placeReader = std::move(reader);
}

void Tracker::setEditorProjects(EditorProjects projects)
{
    m_editorProjects = std::move(projects);
}

void Tracker::setAppLocator(std::function<QUrl(const RunningApp &)> locator)
{
    m_appLocator = std::move(locator);
}

QDateTime Tracker::clockNow() const
{
    // Without a platform clock the system time is used, in UTC.
    return m_platform.clock ? m_platform.clock->now() : QDateTime::currentDateTimeUtc();
}

void Tracker::connectWorkspace()
{
    Workspace *workspace = m_platform.workspace;
    if (!workspace) {
        return;
    }
    // The front application is read again when the signal arrives, and may be absent; appActivated
    // accepts that.
    connect(workspace, &Workspace::frontAppChanged, this, [this] { appActivated(m_platform.workspace->frontApp()); });
    connect(workspace, &Workspace::appLaunched, this, [this](const RunningApp &app) {
        if (!app.bundleID.isEmpty()) {
            // The guard lasts to the end of the block, so it covers everything the handler does to
            // the store. The quit handler below works the same way.
            Store::Quiet quiet(*m_store);
            appLaunched(app.bundleID);
        }
    });
    connect(workspace, &Workspace::appTerminated, this, [this](const RunningApp &app) {
        if (!app.bundleID.isEmpty()) {
            Store::Quiet quiet(*m_store);
            appQuit(app.bundleID);
        }
    });
    connect(workspace, &Workspace::desktopChanged, this, [this] {
        // With no application in front the last noted one stays, but the tick still runs.
        if (const auto front = m_platform.workspace->frontApp()) {
            noteFrontApp(*front);
        }
        quietTick();
    });
    // Dark screens and an inactive session are treated like sleep, though only a real sleep also
    // waits for the writes to finish.
    for (auto signal : {&Workspace::screensDidSleep, &Workspace::sessionDidResignActive}) {
        connect(workspace, signal, this, &Tracker::sleepStarted);
    }
    // The desktop holds the machine awake only until this returns: the save must be finished by then.
    connect(workspace, &Workspace::willSleep, this, [this] {
        sleepStarted();
        m_store->waitForWrites();
    });
    for (auto signal : {&Workspace::didWake, &Workspace::screensDidWake, &Workspace::sessionDidBecomeActive}) {
        connect(workspace, signal, this, &Tracker::wakeStarted);
    }
}

void Tracker::sleepStarted()
{
    // Set before the tick so that this tick already sees the sleeping state; the save comes last
    // to include what the tick counted. Sleep signals may arrive in a row, and each one repeats
    // both steps.
    m_asleep = true;
    quietTick();
    // The data file must be on disk before the machine sleeps or the session goes away.
    m_store->saveNow();
}

void Tracker::wakeStarted()
{
    m_asleep = false;
    quietTick();
}

void Tracker::quietTick()
{
    // Must be a named local: a temporary would be destroyed before tick() runs.
    Store::Quiet quiet(*m_store);
    tick();
}

template<typename T>
void Tracker::assign(T &field, const T &value, void (Tracker::*signal)())
{
    // An equal value is stored too, without a signal: where a type's equality leaves some member
    // out, the field still gets the newest data.
    if (field == value) {
        field = value;
        return;
    }
    // Stored before the signal, so directly connected slots read the new value. They may call
    // setters in turn, so nothing here touches the field afterwards.
    field = value;
    Q_EMIT(this->*signal)();
}

void Tracker::setActiveProjectID(const std::optional<QUuid> &value)
{
    assign(m_activeProjectID, value, &Tracker::activeProjectIDChanged);
}

void Tracker::setFrontBundleID(const std::optional<QString> &value)
{
    assign(m_frontBundleID, value, &Tracker::frontBundleIDChanged);
}

void Tracker::setFrontAppName(const std::optional<QString> &value)
{
    assign(m_frontAppName, value, &Tracker::frontAppNameChanged);
}

void Tracker::setCurrentSessionID(const std::optional<QUuid> &value)
{
    assign(m_currentSessionID, value, &Tracker::currentSessionIDChanged);
}

void Tracker::setPhaseKnown(bool value)
{
    assign(m_phaseKnown, value, &Tracker::phaseKnownChanged);
}

void Tracker::setPrompt(const std::optional<InstalledApp> &value)
{
    assign(m_prompt, value, &Tracker::promptChanged);
}

void Tracker::setSummary(const std::optional<RunSummary> &value)
{
    assign(m_summary, value, &Tracker::summaryChanged);
}

void Tracker::setOpenPlaces(const QHash<QString, Place> &value)
{
    // Replaces the whole table, so callers pass the complete set of places, not just the changed
    // entry.
    assign(m_openPlaces, value, &Tracker::openPlacesChanged);
}

void Tracker::setSwitchPrompt(const std::optional<SwitchPrompt> &value)
{
    assign(m_switchPrompt, value, &Tracker::switchPromptChanged);
}

void Tracker::setNotice(const std::optional<Notice> &value)
{
    assign(m_notice, value, &Tracker::noticeChanged);
}

void Tracker::setAwayReturn(const std::optional<AwayReturn> &value)
{
    assign(m_awayReturn, value, &Tracker::awayReturnChanged);
}

void Tracker::setRoundAsk(const std::optional<RoundAsk> &value)
{
    assign(m_roundAsk, value, &Tracker::roundAskChanged);
}

void Tracker::setAppSuggestion(const std::optional<AppSuggestion> &value)
{
    assign(m_appSuggestion, value, &Tracker::appSuggestionChanged);
}

void Tracker::setStillWorking(const std::optional<StillWorkingAsk> &value)
{
    assign(m_stillWorking, value, &Tracker::stillWorkingChanged);
}

void Tracker::setPaused(bool value)
{
    // The new state is stored and announced first, so the tick that follows counts under it.
    assign(m_paused, value, &Tracker::pausedChanged);
    quietTick();
}

void Tracker::setNow(const QDateTime &value)
{
    // Emits whenever the time differs from the last one, so views that show running time can
    // follow this signal alone.
    assign(m_now, value, &Tracker::nowChanged);
}

void Tracker::setIsIdle(bool value)
{
    assign(m_isIdle, value, &Tracker::isIdleChanged);
}

void Tracker::setFrontHost(const std::optional<QString> &value)
{
    assign(m_frontHost, value, &Tracker::frontHostChanged);
}

void Tracker::setBlockedBrowser(const std::optional<QString> &value)
{
    assign(m_blockedBrowser, value, &Tracker::blockedBrowserChanged);
}

void Tracker::setFrontElsewhere(bool value)
{
    assign(m_frontElsewhere, value, &Tracker::frontElsewhereChanged);
}

} // namespace wl

#include "moc_Tracker.cpp"
