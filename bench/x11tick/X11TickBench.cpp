// The counting tick with the real X11 backends: run it on a desktop with a window manager
// (bench/x11-tick.sh starts Xvfb and openbox for it). A work window of the project's
// application is in front; the other windows are opened by the benchmark itself, so the
// window list holds as many clients as the argument says.

#include "common/StudioData.h"
#include "common/StudioStore.h"

#include "tracking/Tracker.h"
#include "watchers/PlacesLog.h"
#include "watchers/WindowPlace.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/X11WindowReader.h"
#include "platform/linux/XcbConnection.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace wl;

namespace {

const QString workApp = QStringLiteral("WlWork");

class SilentTabs final : public TabReader
{
public:
    FrontTab frontTabHost(const QString &) override { return FrontTab::none(); }
    QStringList tabHosts(const QString &) override { return {}; }
};

bool waitFor(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

const Database &studio()
{
    static const Database db = bench::generateStudio(5);
    return db;
}

// A window of the desktop tests' client, open for as long as the object lives.
class Window
{
public:
    Window(const QString &windowClass, const QString &title)
    {
#ifdef WL_TEST_WINDOW
        m_process.start(QStringLiteral(WL_TEST_WINDOW), {QStringLiteral("--class"), windowClass, QStringLiteral("--title"), title,
                                                          QStringLiteral("--size"), QStringLiteral("400x300")});
        if (m_process.waitForReadyRead(10000)) {
            m_id = m_process.readLine().trimmed().toULong();
        }
#endif
    }
    ~Window()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    quint32 id() const { return m_id; }

private:
    QProcess m_process;
    quint32 m_id = 0;
};

// The desktop, the store with five generated years and the tracker, counting the work window.
struct CountingDesk
{
    TestClock clock {QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC)};
    QTemporaryDir folder;
    std::unique_ptr<LinuxPlatform> desktop;
    std::vector<std::unique_ptr<Window>> windows;
    Settings settings {folder.filePath(QStringLiteral("settings.ini"))};
    Store store {&clock, folder.filePath(QStringLiteral("data.json"))};
    SilentTabs tabs;
    // The place reader writes a line for every reading, as in the program.
    PlacesLog log {folder.filePath(QStringLiteral("places.log")), &clock};
    std::unique_ptr<Tracker> tracker;
    const char *failure = nullptr;

    explicit CountingDesk(int windowCount)
    {
        PlacesLog::install(&log);
        LinuxPlatform::Options options;
        options.entryFolders = {folder.filePath(QStringLiteral("entries"))};
        options.autostartFile = folder.filePath(QStringLiteral("autostart.desktop"));
        options.widgetFolder = folder.filePath(QStringLiteral("widget"));
        options.systemBus = QDBusConnection(QStringLiteral("wl-no-bus"));
        options.sessionBus = QDBusConnection(QStringLiteral("wl-no-bus"));
        desktop = LinuxPlatform::create(&clock, options);
        if (!desktop) {
            failure = "no X display: run bench/x11-tick.sh";
            return;
        }
        windows.push_back(std::make_unique<Window>(QStringLiteral("wlwork,") + workApp, QStringLiteral("Offer for the brand film")));
        for (int index = 1; index < windowCount; ++index) {
            windows.push_back(std::make_unique<Window>(QStringLiteral("wlother%1,WlOther%1").arg(index),
                                                       QStringLiteral("Other window %1").arg(index)));
        }
        X11WindowReader reader(desktop->connection());
        if (!waitFor([&] { return reader.clientList().size() >= windowCount; })) {
            failure = "the windows did not open";
            return;
        }
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                                     QString::number(windows.front()->id())});
        Workspace *workspace = desktop->platform().workspace;
        if (!waitFor([&] { return workspace->frontApp() && workspace->frontApp()->bundleID == workApp; })) {
            failure = "the work window did not come to the front";
            return;
        }

        {
            Store::Quiet quiet(store);
            store.setDb(studio());
        }
        const auto project = std::find_if(store.db().projects.begin(), store.db().projects.end(),
                                          [](const Project &candidate) { return !candidate.archived; });
        store.addRule(InstalledApp {workApp, workApp, {}}, project->id, AppRole::Work);
        tracker = std::make_unique<Tracker>(&store, desktop->platform(), &settings);
        tracker->setTabReader(&tabs);
        tracker->setEditorProjects({});
        tracker->start(project->id, workApp);
        for (int warmUp = 0; warmUp < 3; ++warmUp) {
            tick();
        }
        QCoreApplication::processEvents();
    }

    ~CountingDesk()
    {
        tracker.reset();
        store.waitForWrites();
        PlacesLog::install(nullptr);
    }

    void tick()
    {
        clock.advance(5);
        tracker->quietTick();
    }
};

// One tick of the tracker counting the work window, with the front application, the front
// window, whether the application has a window on screen and the place all asked of X11.
void countingTick(benchmark::State &state)
{
    CountingDesk desk(int(state.range(0)));
    if (desk.failure) {
        state.SkipWithError(desk.failure);
        return;
    }
    const std::optional<QUuid> session = desk.tracker->currentSessionID();
    for (auto _ : state) {
        desk.tick();
    }
    if (!session || desk.tracker->currentSessionID() != session) {
        state.SkipWithError("the tick did not extend the session it counts");
    }
    state.counters["windows"] = double(desk.windows.size());
}

// Only what a tick asks of the desktop, without the tracker's and the store's own work.
void desktopAnswers(benchmark::State &state)
{
    CountingDesk desk(int(state.range(0)));
    if (desk.failure) {
        state.SkipWithError(desk.failure);
        return;
    }
    const Platform &platform = desk.desktop->platform();
    for (auto _ : state) {
        const std::optional<RunningApp> front = platform.workspace->frontApp();
        benchmark::DoNotOptimize(platform.windows->hasWindowOnScreen(front->pid));
        benchmark::DoNotOptimize(readWindowPlace(*platform.windows, *platform.openFiles, *front));
    }
}

} // namespace

BENCHMARK(countingTick)->Arg(2)->Arg(30)->Unit(benchmark::kMicrosecond);
BENCHMARK(desktopAnswers)->Arg(2)->Arg(30)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
