/*
 * Times the backUp call alone: each round first changes the shared studio and waits for its writes
 * with the clock paused, and afterwards waits for the callback, paused again.
 */
#include "common/StudioStore.h"

#include "backups/BackupService.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace wl;

namespace {

// How long a backup of the five-year studio holds the main thread: the
// snapshot and the hand-over to the writer, not the writing itself.
void BM_BackUpBlocksMainThread(benchmark::State &state)
{
    bench::StudioStore &studio = bench::sharedStudio();
    QTemporaryDir folder;
    // Set before the service is made, so that backups go to the temporary folder.
    qputenv("WORKLARK_BACKUP_DIR", QFile::encodeName(QDir(folder.path()).filePath(QStringLiteral("Backups"))));
    Settings settings(QDir(folder.path()).filePath(QStringLiteral("settings.ini")));
    Backups::Service service(&studio.store, &settings, &settings, &studio.clock);
    for (auto _ : state) {
        state.PauseTiming();
        bench::extendLatestSession(studio.store);
        studio.clock.advance(60);
        studio.store.saveNow();
        studio.store.waitForWrites();
        bool done = false;
        state.ResumeTiming();
        service.backUp(false, {}, {}, [&](std::optional<QString>) { done = true; });
        state.PauseTiming();
        // The callback writes to this round's `done`, so the round mustn't end before it has run.
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        state.ResumeTiming();
    }
    qunsetenv("WORKLARK_BACKUP_DIR");
}
// The count is fixed because the untimed work would make automatically chosen rounds slow.
BENCHMARK(BM_BackUpBlocksMainThread)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
