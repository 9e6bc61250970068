/*
 * Makes the store and the tracker, answers the delegate's questions from them and carries out the
 * quit steps that touch them. The store comes first, because the alerts, the tracker and the view
 * services are all handed a plain pointer to it. Methods that need the tracker check for it and do
 * nothing or answer "none" without it, while those that need the store use it unchecked and so
 * must follow createStore(). The destructor takes the parts down users first, with the store near
 * the end.
 */
#include "ProgramParts.h"

#include "DataFileAlerts.h"
#include "UndoCommands.h"
#include "Updates.h"
#include "WidgetFeed.h"

#include "accounts/Account.h"
#include "backups/BackupService.h"
#include "datastore/Store.h"
#include "mainwindow/MainWindow.h"
#include "menubar/FocusState.h"
#include "menubar/MenuBarLabel.h"
#include "panels/CornerCard.h"
#include "panels/FloatingTimer.h"
#include "panels/NoticePanel.h"
#include "panels/PromptPanel.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/linux/AccessibilityTree.h"
#include "program/DiagnosticProbe.h"
#include "summaries/BudgetAlerts.h"
#include "summaries/Focus.h"
#include "summaries/ReviewAsk.h"
#include "summaries/WeeklyDigest.h"
#include "summaries/Wellbeing.h"
#include "syncing/Sync.h"
#include "syncing/TeamSync.h"
#include "tracking/Tracker.h"
#include "watchers/AppCatalog.h"
#include "watchers/Asks.h"
#include "watchers/CalendarWatcher.h"
#include "watchers/CallWatcher.h"
#include "watchers/PhoneWatcher.h"
#include "watchers/PlacesLog.h"
#include "watchers/WorkWatcher.h"

#include <QApplication>
#include <QDir>

namespace wl {

ProgramParts::ProgramParts(Clock *clock, const Platform &platform, Settings *settings)
    : m_clock(clock)
    , m_platform(platform)
    , m_settings(settings)
    , m_log(std::make_unique<PlacesLog>(PlacesLog::defaultFilePath(), clock))
{
    // The log is installed before any other part is made, so they can write to it from their first
    // line.
    PlacesLog::install(m_log.get());
}

ProgramParts::~ProgramParts()
{
    // The label, watchers and feed hold the queue, the tracker and the store; they go first.
    // The syncs let a data file write they wait for land before they go.
    m_sync.reset();
    m_teamSync.reset();
    m_menuBarLabel.reset();
    m_cornerCard.reset();
    m_weeklyDigest.reset();
    m_budgetAlerts.reset();
    m_reviewAsk.reset();
    m_wellbeing.reset();
    m_focusTimer.reset();
    m_noticePanel.reset();
    m_floatingTimer.reset();
    m_promptPanel.reset();
    m_widgetFeed.reset();
    m_workWatcher.reset();
    m_phoneWatcher.reset();
    m_calendarWatcher.reset();
    m_callWatcher.reset();
    m_updates.reset();
    m_tracker.reset();
    m_asks.reset();
    // The alerts hold a plain pointer to the store and are connected to it, so they go before it.
    m_dataFileAlerts.reset();
    m_store.reset();
    // Uninstalled while the log still exists: the member itself is destroyed only after this body.
    PlacesLog::install(nullptr);
}

void ProgramParts::createStore()
{
    m_store = std::make_unique<Store>(m_clock);
    m_store->setHaptics(m_platform.haptics);
    m_dataFileAlerts = std::make_unique<DataFileAlerts>(m_store.get(), m_platform.notifications);
    // Shown as soon as the store exists, before the tracker is made from it.
    m_dataFileAlerts->showStartProblem();
    // The bell is looked up at each ring, so setBell() also works after this. The connection ends
    // with the store, which the destructor removes while this object is still whole.
    QObject::connect(m_store.get(), &Store::beepRequested, m_store.get(), [this] {
        if (m_bell) {
            m_bell();
        } else {
            QApplication::beep();
        }
    });
}

void ProgramParts::createTracker()
{
    m_tracker = std::make_unique<Tracker>(m_store.get(), m_platform, m_settings);
}

void ProgramParts::setCallDuring(CallDuring hook)
{
    // A hook set before createTracker() is dropped, not kept for later.
    if (m_tracker) {
        m_tracker->callDuring = std::move(hook);
    }
}

void ProgramParts::refreshAppCatalog()
{
    AppCatalog::shared().refresh();
}

std::optional<QString> ProgramParts::runningProjectName() const
{
    if (!m_tracker) {
        return std::nullopt;
    }
    const auto active = m_tracker->activeProjectID();
    if (!active) {
        return std::nullopt;
    }
    const auto project = m_store->project(*active);
    // The tracker keeps only an id, so the store may have no project for it; that counts as
    // nothing running.
    if (!project) {
        return std::nullopt;
    }
    return project->name;
}

void ProgramParts::stopCounting()
{
    if (m_tracker) {
        m_tracker->setActiveProjectID(std::nullopt);
    }
}

void ProgramParts::tick()
{
    if (m_tracker) {
        m_tracker->tick();
    }
}

bool ProgramParts::storeHasProjects() const
{
    return !m_store->db().projects.isEmpty();
}

std::optional<QUuid> ProgramParts::recentProjectID() const
{
    const QList<Project> recent = m_store->recentProjects(1);
    if (recent.isEmpty()) {
        return std::nullopt;
    }
    return recent.first().id;
}

std::optional<QUuid> ProgramParts::addProject()
{
    return m_store->addProject().id;
}

bool ProgramParts::recogniseProjects() const
{
    return m_store->db().preferences.recogniseProjects;
}

void ProgramParts::raiseQuietDepth()
{
    // Pairs with lowerQuietDepth(): each begin needs its end.
    m_store->beginQuiet();
}

void ProgramParts::lowerQuietDepth()
{
    m_store->endQuiet();
}

void ProgramParts::saveStoreNow()
{
    m_store->saveNow();
    // The wait makes this return only after pending writes are done, which matters at quit, when
    // the process is about to end.
    m_store->waitForWrites();
}

void ProgramParts::logNow(const QString &line)
{
    placesLogNow(line);
}

ViewServices ProgramParts::viewServices() const
{
    return {m_store.get(), m_tracker.get(), m_settings, m_clock, m_platform.haptics};
}

MainWindowServices ProgramParts::mainWindowServices() const
{
    // The services carry the pointers of this moment: an account or team sync not made yet is null
    // here and stays null in this copy.
    MainWindowServices services {viewServices()};
    services.account = m_account.get();
    services.machine = m_platform.machine;
    services.teamSync = m_teamSync.get();
    return services;
}

QList<QAction *> ProgramParts::undoCommands(QObject *parent)
{
    return UndoCommands::make(m_store.get(), parent);
}

void ProgramParts::writeDiagnosticProbe()
{
    // Kept between requests, because the probe itself refuses one that follows too soon.
    if (!m_probe) {
        m_probe = std::make_unique<DiagnosticProbe>(
            m_clock, m_platform.workspace, m_platform.openFiles, QDir(Paths::logFolder()).filePath(QStringLiteral("probe.txt")),
            m_platform.windows, [](const WindowInfo &focused) { return AccessibilityTree::focusedWindowTree(focused); });
    }
    if (!m_probe->request(accessibilityTrusted())) {
        logLine(QStringLiteral("Probe asked for again within a minute; skipped"));
    }
}

} // namespace wl
