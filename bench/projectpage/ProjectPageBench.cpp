/*
 * Times opening a project's page and refreshing it after a tracker tick, over the shared generated
 * studio. Both benchmarks use one PageData, made at the first call of data(), which picks the
 * project and wires the page's services to the store, clock, navigator and settings. main() makes
 * the QApplication before it runs them, since widgets can't be made without one.
 */
#include "common/StudioStore.h"

#include "datastore/Store.h"
#include "mainwindow/Navigator.h"
#include "mainwindow/PageContext.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "projectpage/ProjectView.h"

#include <QApplication>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

using namespace wl;

namespace {

// context points at this object's own navigator and settings, so the object has to stay where it
// was made. folder stands before settings because members are made in order of declaration and the
// settings file lies in it.
struct PageData
{
    PageData()
        : settings(folder.filePath(QStringLiteral("settings.ini")))
    {
        context.services.store = &studio.store;
        context.services.clock = &studio.clock;
        context.services.navigator = &navigator;
        context.services.settings = &settings;
        context.showOverview = [] {};
        context.naming = [](const NameRequest &) {};
        project = busiestTwoYearProject();
        // The page as a returning user sees it: every section that has content open.
        settings.setValue(ProjectPageTexts::unfoldedSettingsKey(project),
                          QStringList {QStringLiteral("pay"), QStringLiteral("work"), QStringLiteral("helper"),
                                       QStringLiteral("known")});
    }

    // The project with the most sessions among those worked on for two years or more.
    QUuid busiestTwoYearProject() const
    {
        QHash<QUuid, QPair<QDateTime, QDateTime>> spans;
        QHash<QUuid, int> counts;
        for (const Session &session : studio.store.db().sessions) {
            auto &span = spans[session.projectID];
            if (!span.first.isValid() || session.start < span.first) {
                span.first = session.start;
            }
            if (!span.second.isValid() || session.end > span.second) {
                span.second = session.end;
            }
            ++counts[session.projectID];
        }
        QUuid best;
        for (auto it = spans.cbegin(); it != spans.cend(); ++it) {
            // daysTo() counts calendar days: work from 1 March 2022 to 29 February 2024 makes 730
            // and qualifies, one day less does not. With no such project the id stays null, which
            // BM_OpenProjectPage checks for.
            if (it->first.daysTo(it->second) >= 730 && (best.isNull() || counts.value(it.key()) > counts.value(best))) {
                best = it.key();
            }
        }
        return best;
    }

    bench::StudioStore &studio = bench::sharedStudio();
    QTemporaryDir folder;
    Settings settings;
    Navigator navigator;
    PageContext context;
    QUuid project;
};

PageData &data()
{
    static PageData shared;
    return shared;
}

// Opening the page: made, its toolbar made, shown and laid out at the window's size.
void BM_OpenProjectPage(benchmark::State &state)
{
    PageData &shared = data();
    if (shared.project.isNull()) {
        state.SkipWithError("no project with two years of sessions");
        return;
    }
    for (auto _ : state) {
        auto view = std::make_unique<ProjectView>(shared.context, shared.project);
        std::unique_ptr<QWidget> toolbar(view->makeToolbar());
        view->resize(620, 560);
        view->show();
        // Delivers what resize() and show() left posted, such as layout requests, so that this
        // work is timed too.
        QCoreApplication::sendPostedEvents();
        state.PauseTiming();
        toolbar.reset();
        view.reset();
        // No event loop runs here to carry out deferred deletions, so they are asked for by type;
        // otherwise they would pile up from pass to pass.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    qsizetype sessions = 0;
    for (const Session &session : shared.studio.store.db().sessions) {
        sessions += session.projectID == shared.project ? 1 : 0;
    }
    state.SetLabel(std::to_string(sessions) + " sessions");
}

// The page evaluated again after a tracker tick, as it is every five seconds.
void BM_ProjectPageAfterTick(benchmark::State &state)
{
    PageData &shared = data();
    ProjectView view(shared.context, shared.project);
    view.resize(620, 560);
    // Otherwise the view's own connection could follow the store's change while the timing is
    // paused, leaving less for the timed refresh().
    QObject::disconnect(&shared.studio.store, nullptr, &view, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        bench::extendLatestSession(shared.studio.store);
        state.ResumeTiming();
        view.refresh();
    }
}

BENCHMARK(BM_OpenProjectPage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProjectPageAfterTick)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Qt reads the platform when the application is made, so the default is set before that; one
    // given from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
