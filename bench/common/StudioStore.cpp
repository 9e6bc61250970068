/*
 * Keeps one generated studio in a store that a whole benchmark program shares. It is built on the
 * first sharedStudio() call, and what one benchmark changes, such as a lengthened session, stays
 * for those that run later.
 */
#include "StudioStore.h"

#include "StudioData.h"

#include <benchmark/benchmark.h>

namespace wl::bench {

StudioStore::StudioStore()
    : store(&clock, folder.filePath(QStringLiteral("data.json")))
{
    Store::Quiet quiet(store);
    store.setDb(generateStudio(studioYears()));
}

int studioYears()
{
    // Unset or non-numeric reads as 0, which falls back to 5 years.
    const int years = qEnvironmentVariableIntValue("WORKLARK_BENCH_YEARS");
    return years > 0 ? years : 5;
}

StudioStore &sharedStudio()
{
    static StudioStore shared;
    return shared;
}

void extendLatestSession(Store &store)
{
    Store::Quiet quiet(store);
    // Needs at least one session: an empty list would give -1.
    const qsizetype last = store.db().sessions.size() - 1;
    store.extendSession(last, store.db().sessions.at(last).end.addSecs(5));
}

int runBenchmarks(int &argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace wl::bench
