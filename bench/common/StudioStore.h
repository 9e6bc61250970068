#pragma once

#include "datastore/Store.h"
#include "platform/Clock.h"

#include <QTemporaryDir>

namespace wl::bench {

// A store holding five years of the generated studio (WORKLARK_BENCH_YEARS=10 for ten),
// seen on the Friday afternoon of its last week; one per benchmark program.
struct StudioStore
{
    StudioStore();

    TestClock clock {QDateTime(QDate(2026, 2, 27), QTime(16, 0), Qt::UTC)};
    QTemporaryDir folder;
    Store store;
};

StudioStore &sharedStudio();

// How many years the generated studio holds.
int studioYears();

// What the tracker does every five seconds: extends the latest session, quietly.
void extendLatestSession(Store &store);

// Runs the benchmarks named on the command line; the caller makes the application object first.
int runBenchmarks(int &argc, char **argv);

} // namespace wl::bench
