#include "common/StudioStore.h"

#include "lists/ProjectsPage.h"
#include "mainwindow/Navigator.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace wl;

namespace {

constexpr int projectCount = 300;

// The generated studio grown to 300 projects, its five years of sessions
// spread over all of them.
bench::StudioStore &studio()
{
    bench::StudioStore &shared = bench::sharedStudio();
    if (shared.store.db().projects.size() < projectCount) {
        shared.store.update([](Database &db) {
            const QList<Project> first = db.projects;
            for (qsizetype index = first.size(); index < projectCount; ++index) {
                Project project = first.at(index % first.size());
                project.id = QUuid::createUuid();
                project.name = QStringLiteral("Project %1").arg(index + 1);
                project.archived = index % 5 == 0;
                db.projects.append(project);
            }
            for (qsizetype index = 0; index < db.sessions.size(); ++index) {
                db.sessions[index].projectID = db.projects.at(index % projectCount).id;
            }
        });
    }
    return shared;
}

// The projects page of five years of work as the main window makes it, for
// this month (range 0) or all time (range 1), in the list or the gallery.
void BM_ProjectsPageBuild(benchmark::State &state)
{
    bench::StudioStore &shared = studio();
    Navigator navigator;
    PageContext context;
    context.services.store = &shared.store;
    context.services.clock = &shared.clock;
    context.services.navigator = &navigator;
    const bool archived = state.range(0) != 0;
    qsizetype projects = 0;
    for (auto _ : state) {
        auto *page = new ProjectsPage(context, archived);
        if (state.range(1) != 0) {
            page->setPeriod(Period::allTime);
        }
        benchmark::DoNotOptimize(page->collection());
        // Taking the page down and the event loop's turn are not part of building it.
        state.PauseTiming();
        delete page;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    for (const Project &project : shared.store.db().projects) {
        projects += project.archived == archived ? 1 : 0;
    }
    state.SetLabel(std::to_string(shared.store.db().projects.size()) + " projects, " + std::to_string(projects)
                   + (archived ? " archived" : " open") + (state.range(1) != 0 ? ", then all time" : ""));
}
BENCHMARK(BM_ProjectsPageBuild)->Args({0, 0})->Args({1, 0})->Args({0, 1})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
