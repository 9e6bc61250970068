#include "common/StudioData.h"
#include "common/StudioStore.h"

#include "tracking/Tracker.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/linux/WindowDocuments.h"
#include "platform/sim/SimPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace wl;

namespace {

// Browsers are never asked here: the tick under test counts a desktop application.
class SilentTabs final : public TabReader
{
public:
    FrontTab frontTabHost(const QString &) override { return FrontTab::none(); }
    QStringList tabHosts(const QString &) override { return {}; }
};

const Database &studio()
{
    static const Database db = bench::generateStudio(5);
    return db;
}

// Five years of a studio's data in a store of its own, on the sim desktop.
struct StudioDesk
{
    QTemporaryDir folder;
    TestClock clock {QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC)};
    SimPlatform sim {&clock};
    Settings settings {folder.filePath(QStringLiteral("settings.ini"))};
    Store store {&clock, folder.filePath(QStringLiteral("data.json"))};

    StudioDesk()
    {
        Store::Quiet quiet(store);
        store.setDb(studio());
    }

    // A plain work rule of a project still in use.
    std::optional<AppRule> workRule() const
    {
        const auto rule = std::find_if(store.db().rules.begin(), store.db().rules.end(), [&](const AppRule &candidate) {
            const auto project = store.project(candidate.projectID);
            return candidate.role == AppRole::Work && candidate.sites.isEmpty() && project && !project->archived;
        });
        return rule == store.db().rules.end() ? std::nullopt : std::optional<AppRule>(*rule);
    }
};

// A tick that extends the session being counted, on five years of data. The
// platform's answers come from the sim and the place reader stays busy, so only
// the tracker's and the store's own work is measured.
void extendingTick(benchmark::State &state)
{
    StudioDesk desk;
    const std::optional<AppRule> rule = desk.workRule();
    if (!rule) {
        state.SkipWithError("no work rule in the generated data");
        return;
    }
    TestClock &clock = desk.clock;
    SimPlatform &sim = desk.sim;
    Store &store = desk.store;
    Settings &settings = desk.settings;
    const RunningApp app {rule->bundleID, rule->appName, 4242, true};
    sim.windows.setWindows(app.pid, {WindowInfo {1, app.pid, app.bundleID, {}, {}, QRect(0, 0, 1200, 800)}});
    sim.workspace.activate(app);

    SilentTabs tabs;
    Tracker tracker(&store, sim.platform(), &settings);
    tracker.setTabReader(&tabs);
    tracker.setEditorProjects({});
    tracker.setPlaceReader([](Tracker *, const RunningApp &) {});
    tracker.start(rule->projectID, app.bundleID);
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        clock.advance(5);
        tracker.quietTick();
    }
    const QUuid session = tracker.currentSessionID().value_or(QUuid());
    for (auto _ : state) {
        clock.advance(5);
        tracker.quietTick();
    }
    if (tracker.currentSessionID() != session) {
        state.SkipWithError("the tick opened a new session instead of extending one");
    }
    state.counters["sessions"] = double(store.db().sessions.size());
    store.waitForWrites();
}

// The sim's windows, with the focused window's document read as the Linux desktop
// reads it: from the title, the process's open files, the recently-used list and,
// for a terminal, the process table.
class DocumentWindows final : public Windows
{
public:
    DocumentWindows(const SimWindows *windows, WindowDocuments *documents)
        : m_windows(windows)
        , m_documents(documents)
    {
    }

    bool trusted() const override { return true; }
    QList<WindowInfo> windowsOf(qint64 pid) const override { return m_windows->windowsOf(pid); }
    std::optional<WindowInfo> focusedWindow() const override
    {
        std::optional<WindowInfo> window = m_windows->focusedWindow();
        if (window) {
            if (const auto document = m_documents->document({window->id, window->pid, window->bundleID, QStringLiteral("Writer"),
                                                             window->title})) {
                window->document = document->path;
                window->documentIsFolder = document->folder;
            }
        }
        return window;
    }

private:
    const SimWindows *m_windows;
    WindowDocuments *m_documents;
};

enum class FrontDocument { TitlePath, OpenFile, RecentList, Terminal };

// A folder of client work with a document, the open files of an office program
// (its libraries and fonts first) and a recently-used list of a thousand entries.
struct DocumentDesk
{
    // Not in the temporary folder, whose files are never taken for documents.
    QTemporaryDir root {QDir::currentPath() + QStringLiteral("/document-desk-XXXXXX")};
    QString folder = root.filePath(QStringLiteral("Clients/Brand film"));
    QString document = folder + QStringLiteral("/offer.odt");
    SimOpenFiles openFiles;

    explicit DocumentDesk(qint64 pid)
    {
        QDir().mkpath(folder);
        QFile file(document);
        file.open(QIODevice::WriteOnly);
        file.write("offer");
        QStringList open;
        for (int index = 0; index < 150; ++index) {
            open.append(QStringLiteral("/usr/lib/x86_64-linux-gnu/libreoffice/program/lib%1.so").arg(index));
        }
        open << QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf") << document;
        openFiles.setFiles(pid, open);
        QFile recent(root.filePath(QStringLiteral("recently-used.xbel")));
        recent.open(QIODevice::WriteOnly);
        recent.write("<?xml version=\"1.0\"?>\n<xbel version=\"1.0\" xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\">\n");
        for (int index = 0; index < 1000; ++index) {
            const QByteArray path = index == 999 ? QFile::encodeName(document)
                                                 : QFile::encodeName(root.filePath(QStringLiteral("old/file%1.txt").arg(index)));
            recent.write("<bookmark href=\"file://" + path + "\" modified=\"2026-03-01T09:00:00Z\"><info><metadata>"
                         "<bookmark:applications><bookmark:application name=\"Writer\" exec=\"soffice %u\" "
                         "modified=\"2026-03-01T09:00:00Z\" count=\"1\"/></bookmark:applications></metadata></info></bookmark>\n");
        }
        recent.write("</xbel>\n");
    }
};

// The extending tick with the front window's document read on every tick, as on the
// Linux desktop. Readings are kept per window, so a steady window costs a look-up;
// a terminal's folder is read again every two seconds of real time.
void tickReadingTheFrontDocument(benchmark::State &state)
{
    const auto kind = static_cast<FrontDocument>(state.range(0));
    StudioDesk studioDesk;
    const std::optional<AppRule> rule = studioDesk.workRule();
    if (!rule) {
        state.SkipWithError("no work rule in the generated data");
        return;
    }
    TestClock &clock = studioDesk.clock;
    SimPlatform &sim = studioDesk.sim;
    Store &store = studioDesk.store;
    Settings &settings = studioDesk.settings;
    // The terminal is this very process, whose children have no terminal: its read goes through the process table.
    const qint64 pid = kind == FrontDocument::Terminal ? QCoreApplication::applicationPid() : 4242;
    const QString bundleID = kind == FrontDocument::Terminal ? QStringLiteral("xterm") : QStringLiteral("libreoffice-writer");
    DocumentDesk desk(pid);
    const QString title = kind == FrontDocument::TitlePath ? desk.document + QStringLiteral(" - Editor")
                                                           : QStringLiteral("offer.odt - Writer");
    WindowDocuments documents({kind == FrontDocument::OpenFile ? &desk.openFiles : nullptr,
                               desk.root.filePath(QStringLiteral("recently-used.xbel")), QStringLiteral("/proc"), {}});
    DocumentWindows windows(&sim.windows, &documents);
    Platform platform = sim.platform();
    platform.windows = &windows;

    const RunningApp app {bundleID, rule->appName, pid, true};
    sim.windows.setWindows(app.pid, {WindowInfo {1, app.pid, app.bundleID, title, {}, QRect(0, 0, 1200, 800)}});
    sim.workspace.activate(app);
    sim.windows.setFocusedWindow(WindowInfo {1, app.pid, app.bundleID, title, {}, QRect(0, 0, 1200, 800)});
    store.addRule(InstalledApp {bundleID, bundleID, {}}, rule->projectID, AppRole::Work);

    SilentTabs tabs;
    Tracker tracker(&store, platform, &settings);
    tracker.setTabReader(&tabs);
    tracker.setEditorProjects({});
    tracker.start(rule->projectID, app.bundleID);
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        clock.advance(5);
        tracker.quietTick();
    }
    for (auto _ : state) {
        clock.advance(5);
        tracker.quietTick();
    }
    const auto read = documents.document({1, app.pid, app.bundleID, QStringLiteral("Writer"), title});
    state.counters["document"] = read ? 1 : 0;
    store.waitForWrites();
}

// One uncached reading of a window's document, as on a new window or a new title.
void frontDocumentFirstRead(benchmark::State &state)
{
    const auto kind = static_cast<FrontDocument>(state.range(0));
    const qint64 pid = QCoreApplication::applicationPid();
    DocumentDesk desk(pid);
    WindowDocuments documents({kind == FrontDocument::OpenFile ? &desk.openFiles : nullptr,
                               desk.root.filePath(QStringLiteral("recently-used.xbel")), QStringLiteral("/proc"), {}});
    const QString bundleID = kind == FrontDocument::Terminal ? QStringLiteral("xterm") : QStringLiteral("libreoffice-writer");
    const QString title = kind == FrontDocument::TitlePath ? desk.document + QStringLiteral(" - Editor")
                                                           : QStringLiteral("offer.odt - Writer");
    quint64 window = 0;
    std::optional<WindowDocuments::Document> read;
    for (auto _ : state) {
        read = documents.document({++window, pid, bundleID, QStringLiteral("Writer"), title});
        benchmark::DoNotOptimize(read);
    }
    state.counters["document"] = read ? 1 : 0;
}

} // namespace

BENCHMARK(extendingTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(tickReadingTheFrontDocument)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
BENCHMARK(frontDocumentFirstRead)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The store's timers and write results need an application object.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
