// The program's parts outside the main window: the asks and their watchers, the prompt panel, the
// floating timer, notices, the corner card, the widget feed and the menu bar.

#include "ProgramParts.h"

#include "Updates.h"
#include "UpdatesBanner.h"
#include "WidgetFeed.h"

#include "datastore/Store.h"
#include "mainwindow/MainWindow.h"
#include "menubar/FocusState.h"
#include "menubar/MenuBarLabel.h"
#include "menubar/MenuView.h"
#include "panels/CornerCard.h"
#include "panels/FloatingTimer.h"
#include "panels/FloatingWindow.h"
#include "panels/FocusLine.h"
#include "panels/NoticePanel.h"
#include "panels/NudgeCardSources.h"
#include "panels/PanelContext.h"
#include "panels/PromptPanel.h"
#include "panels/QuickAdd.h"
#include "phaseviews/PhaseSwitcher.h"
#include "platform/Settings.h"
#include "sessionediting/ProjectList.h"
#include "summaries/Focus.h"
#include "summaries/ReviewAsk.h"
#include "summaries/Wellbeing.h"
#include "tracking/Tracker.h"
#include "watchers/AppCatalog.h"
#include "watchers/Asks.h"
#include "watchers/CalendarWatcher.h"
#include "watchers/CallWatcher.h"
#include "watchers/PhoneWatcher.h"
#include "watchers/WorkWatcher.h"
#include "weblinks/Website.h"

#include <QDesktopServices>

namespace wl {

namespace {

// Whether the tray icon shows, as the application found it when it put the icon there.
class ShownTray final : public Tray
{
public:
    bool available() const override { return shown; }
    // False until set, so the icon counts as missing unless the application has said otherwise.
    bool shown = false;
};

} // namespace

// Makes the asks that the watchers and the corner card share. Each of their create methods calls
// this first, so whichever runs first makes them and the others get the same ones. The store must
// exist by now, because the callback keeps its pointer and uses it without a test.
void ProgramParts::ensureAsks()
{
    if (m_asks) {
        return;
    }
    Store *store = m_store.get();
    m_asks = std::make_unique<Asks>(m_settings, [store](const QUuid &project, const QString &bundleID,
                                                        const QString &appName, const QDateTime &start,
                                                        const QDateTime &end) {
        store->addTime(project, bundleID, appName, start, end);
    });
}

// Turns samples into asks and adds them in list order. It doesn't make the asks itself, so
// ensureAsks has to run first.
void ProgramParts::addSampleAsks(const QList<SampleAsk> &asks)
{
    for (const SampleAsk &sample : asks) {
        Asks::Ask ask;
        ask.id = sample.id;
        ask.start = sample.start;
        ask.end = sample.end;
        ask.suggested = sample.suggestedProject;
        // The kind decides which details the ask carries: an event has only title and key, work
        // adds the application, and a phone call has number and name in place of a title.
        switch (sample.kind) {
        case SampleAsk::Kind::event:
            ask.kind = Asks::Event {sample.title, sample.key};
            break;
        case SampleAsk::Kind::work:
            ask.kind = Asks::Work {sample.app, sample.bundleID, sample.title, sample.key};
            break;
        case SampleAsk::Kind::phone:
            ask.kind = Asks::Phone {sample.number, sample.name, sample.key};
            break;
        }
        m_asks->add(ask);
    }
}

// Without asks no call can have been noted, so the answer is false.
bool ProgramParts::wasInCall(const QDateTime &start, const QDateTime &end)
{
    return m_asks && m_asks->wasInCall(start, end);
}

void ProgramParts::createPromptPanel(Action openApp)
{
    PanelContext context {viewServices(), std::move(openApp)};
    m_promptPanel = std::make_unique<PromptPanel>(context, m_platform.screens);
}

// Builds the tray answer first, as the timer takes a plain pointer to it. It starts from
// m_trayShown, so a setTrayShown call made before the timer exists still counts.
void ProgramParts::createFloatingTimer(Action openApp)
{
    auto tray = std::make_unique<ShownTray>();
    tray->shown = m_trayShown;
    m_tray = std::move(tray);
    m_floatingTimer = std::make_unique<FloatingTimer>(m_store.get(), m_tracker.get(), m_settings, m_platform.screens,
                                                      m_tray.get(), m_clock, m_platform.haptics, std::move(openApp));
}

void ProgramParts::setTrayShown(bool shown)
{
    m_trayShown = shown;
    // Before createFloatingTimer has run, m_tray is null and the cast gives null; the value is
    // then only remembered.
    if (auto *tray = dynamic_cast<ShownTray *>(m_tray.get())) {
        tray->shown = shown;
    }
    // Comes after the new value is in place, or the timer would check against the old one.
    if (m_floatingTimer) {
        m_floatingTimer->recheck();
    }
}

void ProgramParts::createNoticePanel()
{
    m_noticePanel = std::make_unique<NoticePanel>(m_tracker.get(), m_store.get(), m_platform.screens, m_clock);
    // The panel follows the timer's window only if the timer was made first; a timer created later
    // isn't picked up here.
    if (m_floatingTimer) {
        m_noticePanel->keptClear()->follow(m_floatingTimer->window());
    }
}

// Needs the asks and the nudges, and makes both if they are missing. The store and tracker are
// passed on as they are, so they should be in place before.
void ProgramParts::createCornerCard()
{
    ensureAsks();
    m_cornerCard = std::make_unique<CornerCard>(m_store.get(), m_tracker.get(), m_asks.get(), m_platform.screens, m_clock);
    m_cornerCard->setAppCatalog(&AppCatalog::shared());

    // After the card's own sources, in this order: the break nudge, the recap, the review request.
    ensureNudges();
    CornerCard *card = m_cornerCard.get();
    card->addSource(new BreakCardSource(m_wellbeing.get(), card));
    card->addSource(new RecapCardSource(m_wellbeing.get(), m_clock, card));
    ReviewCard::Actions review;
    Settings *settings = m_settings;
    // The address is built when the page is opened, from the settings as they are then.
    review.openReviewPage = [settings] { QDesktopServices::openUrl(reviewPageURL(*settings)); };
    // The translation context is named in full because this text is looked up under the review
    // card's class, not this one.
    review.writeToUs = [this] { openSupportMail(QCoreApplication::translate("wl::ReviewCard", "Feedback on Worklark")); };
    card->addSource(new ReviewCardSource(m_reviewAsk.get(), std::move(review), card));
    // Catches up with a main window that was announced before the card existed.
    if (m_mainWindow) {
        keepCardsClearOf(m_mainWindow);
    }
}

void ProgramParts::keepCardsClearOf(MainWindow *window)
{
    // The main window may come before the corner card or after it.
    m_mainWindow = window;
    if (m_cornerCard) {
        // The toolbar's frame comes through a function, so it can be read again when the window
        // changes instead of being fixed now.
        m_cornerCard->keptClear()->follow(window, [window] { return window->toolbarFrame(); }, window->toolbarHost());
    }
}

void ProgramParts::createCallWatcher()
{
    ensureAsks();
    Store *store = m_store.get();
    Tracker *tracker = m_tracker.get();
    CallWatcher::Hooks hooks;
    // Reads the preference on each call, so changing it takes effect without making the watcher
    // again. The other watchers' preference hooks work the same way.
    hooks.askAboutCalls = [store] { return store->db().preferences.askAboutCalls; };
    // The tracker may be missing and then means no active project; the store has no such test and
    // must exist.
    hooks.activeProjectID = [tracker] { return tracker ? tracker->activeProjectID() : std::nullopt; };
    m_callWatcher = std::make_unique<CallWatcher>(m_asks.get(), m_clock, m_platform.workspace, m_platform.microphone,
                                                  m_platform.scripting, std::move(hooks));
}

void ProgramParts::createCalendarWatcher()
{
    ensureAsks();
    Store *store = m_store.get();
    CalendarWatcher::Hooks hooks;
    hooks.askAboutEvents = [store] { return store->db().preferences.askAboutEvents; };
    // Asks the store on each call, so a project deleted since is no longer reported as existing.
    hooks.projectExists = [store](const QUuid &id) { return store->project(id).has_value(); };
    m_calendarWatcher = std::make_unique<CalendarWatcher>(m_asks.get(), m_settings, m_platform.calendar, m_clock,
                                                          std::move(hooks));
}

void ProgramParts::createPhoneWatcher()
{
    ensureAsks();
    Store *store = m_store.get();
    PhoneWatcher::Hooks hooks;
    hooks.askAboutPhoneCalls = [store] { return store->db().preferences.askAboutPhoneCalls; };
    // Adds up how much of the span is already covered by sessions, each cut to the span. For 10:00
    // to 10:30, sessions of 9:50 to 10:10 and 10:20 to 10:40 give 600 and 600, so 1200 seconds.
    hooks.sessionSecondsWithin = [store](const QDateTime &start, const QDateTime &end) {
        double covered = 0;
        for (const Session &session : store->sessionsIn(TimeSpan {start, end})) {
            const QDateTime from = std::max(start, session.start);
            const QDateTime to = std::min(end, session.end);
            // A session wholly outside the span would give a negative length after cutting; the
            // maximum makes it zero. Dividing by 1000.0 keeps fractions, so 1500 ms counts as 1.5
            // seconds.
            covered += std::max<qint64>(0, from.msecsTo(to)) / 1000.0;
        }
        return covered;
    };
    hooks.projectExists = [store](const QUuid &id) { return store->project(id).has_value(); };
    // Collects the IDs of up to 20 recent projects, in the store's order, and leaves the choice to
    // PhoneWatcher, along with the clients and active projects as they are at that moment.
    hooks.guessProject = [store](const std::optional<QString> &name) {
        QList<QUuid> recent;
        for (const Project &project : store->recentProjects(20)) {
            recent.append(project.id);
        }
        return PhoneWatcher::guessProject(name, store->db().clients, store->activeProjects(), recent);
    };
    PhoneWatcher::Sources sources;
    sources.relay = m_platform.phoneRelay;
    sources.idle = m_platform.idle;
    m_phoneWatcher = std::make_unique<PhoneWatcher>(m_asks.get(), m_settings, m_platform.contacts, m_platform.workspace,
                                                    m_clock, std::move(hooks), sources);
}

void ProgramParts::createWorkWatcher()
{
    ensureAsks();
    Store *store = m_store.get();
    Tracker *tracker = m_tracker.get();
    WorkWatcher::Hooks hooks;
    hooks.askAboutWork = [store] { return store->db().preferences.askAboutWork; };
    // No tracker counts as not idle.
    hooks.isIdle = [tracker] { return tracker && tracker->isIdle(); };
    hooks.activeProjectID = [tracker] { return tracker ? tracker->activeProjectID() : std::nullopt; };
    // Asks for a single project and tests for an empty list, since first() on an empty list isn't
    // allowed.
    hooks.mostRecentProject = [store]() -> std::optional<QUuid> {
        const QList<Project> recent = store->recentProjects(1);
        return recent.isEmpty() ? std::nullopt : std::optional<QUuid>(recent.first().id);
    };
    // One rule with the Work role is enough, even if the same application also has rules with
    // other roles.
    hooks.isWorkApplication = [store](const QString &bundleID) {
        const auto &rules = store->db().rules;
        return std::any_of(rules.cbegin(), rules.cend(), [&](const AppRule &rule) {
            return rule.bundleID == bundleID && rule.role == AppRole::Work;
        });
    };
    hooks.projectExists = [store](const QUuid &id) { return store->project(id).has_value(); };
    hooks.addTime = [store](const QUuid &project, const QString &bundleID, const QString &appName,
                            const QDateTime &start, const QDateTime &end) {
        store->addTime(project, bundleID, appName, start, end);
    };
    m_workWatcher = std::make_unique<WorkWatcher>(m_asks.get(), m_clock, m_platform.workspace, m_platform.windows,
                                                  m_platform.idle, m_platform.scripting, std::move(hooks));
}

void ProgramParts::createWidgetFeed()
{
    // Without a tracker no feed is made. That is why the functions below use the tracker without
    // testing it.
    if (!m_tracker) {
        return;
    }
    Tracker *tracker = m_tracker.get();
    WidgetFeed::TrackerState state {[tracker] { return tracker->activeProjectID(); },
                                    [tracker] { return tracker->currentSessionID(); }};
    m_widgetFeed = std::make_unique<WidgetFeed>(m_store.get(), std::move(state), m_clock, m_platform.widgetReloader);
    // Both signals are needed: a new session can begin while the project stays the same, and the
    // widget shows both. The feed is the receiver, so the connections end with it.
    QObject::connect(tracker, &Tracker::activeProjectIDChanged, m_widgetFeed.get(), &WidgetFeed::trackerChanged);
    QObject::connect(tracker, &Tracker::currentSessionIDChanged, m_widgetFeed.get(), &WidgetFeed::trackerChanged);
}

void ProgramParts::writeLastWidgetSnapshot()
{
    // Counting has stopped by now, so the snapshot says nothing runs.
    if (m_widgetFeed) {
        m_widgetFeed->push();
    }
}

// Makes the label on the first call that finds both a store and a tracker, and returns that same
// label from then on. Before that it returns null, which the caller must handle. The label stays
// owned here.
MenuBarLabel *ProgramParts::menuBarLabel()
{
    if (!m_menuBarLabel && m_store && m_tracker) {
        // Must run before m_focus is read, because it makes that state.
        ensureNudges();
        m_menuBarLabel = std::make_unique<MenuBarLabel>(m_store.get(), m_tracker.get(), m_focus.get());
        // The label's download mark follows the update that waits.
        createUpdater();
        MenuBarLabel *label = m_menuBarLabel.get();
        Updates *updates = m_updates.get();
        QObject::connect(updates, &Updates::availableChanged, label,
                         [label, updates] { label->setUpdateAvailable(updates->available()); });
        // The signal reports only later changes, so an update found before the label existed has
        // to be set by hand.
        label->setUpdateAvailable(updates->available());
    }
    return m_menuBarLabel.get();
}

// Builds a new view on each call, with no parent, so it is the caller's to place and delete.
// Without a store or tracker it returns null.
QWidget *ProgramParts::makeMenuView(const MenuHooks &hooks)
{
    if (!m_store || !m_tracker) {
        return nullptr;
    }
    ensureNudges();
    MenuActions actions;
    actions.openApp = hooks.openApp;
    actions.openSettings = hooks.openSettings;
    actions.quit = hooks.quit;
    actions.openSupportMail = hooks.openSupportMail;
    actions.openHelpPage = hooks.openHelpPage;
    actions.windows = m_platform.windows;
    Store *store = m_store.get();
    // Plain copies of the pointers, for the functions below: those run after this method has
    // returned, when its locals are gone.
    Clock *clock = m_clock;
    Haptics *haptics = m_platform.haptics;
    actions.quickAdd = [store, clock, haptics](std::function<void()> done, QWidget *parent) -> QWidget * {
        // Lets the quick add build its project list without knowing about the haptics or the
        // list's other arguments; it supplies only the pick action, width and parent.
        auto makeList = [store, haptics](std::function<void(const QUuid &)> pick, int width, QWidget *listParent) {
            return new ProjectList(store, haptics, std::nullopt, width, std::move(pick), listParent);
        };
        return new QuickAdd(store, clock, haptics, makeList, std::move(done), parent);
    };
    createUpdater();
    // The pointer can be captured because createUpdater keeps an existing updater and doesn't
    // replace it.
    actions.updateBanner = [updates = m_updates.get()](QWidget *parent) -> QWidget * {
        return new UpdateBanner(updates, true, parent);
    };
    NowCardParts parts;
    parts.clock = m_clock;
    parts.settings = m_settings;
    // The card reads the phase from the shared FocusState, while the button and line below get the
    // Focus timer itself, as they work on it directly.
    parts.focus = m_focus.get();
    parts.haptics = m_platform.haptics;
    parts.catalog = &AppCatalog::shared();
    parts.phaseSwitcher = PhaseSwitcher::maker(m_store.get(), m_tracker.get(), m_platform.haptics);
    Focus *focus = m_focusTimer.get();
    parts.focusButton = [focus, haptics](QWidget *parent) -> QWidget * { return makeFocusButton(focus, haptics, parent); };
    parts.focusLine = [focus, clock, haptics](QWidget *parent) -> QWidget * {
        return new FocusLine(focus, clock, haptics, parent);
    };
    return new MenuView(m_store.get(), m_tracker.get(), std::move(actions), std::move(parts));
}

} // namespace wl
