// Loads a data folder's data file once, as a start does, and with --totals adds up all time
// per project as the overview's first look does. It prints the sessions and the milliseconds
// the work took inside the process; fresh-load.sh times the whole process around it. The
// process ends without freeing what it loaded, as a start goes on with it instead: the
// teardown of the sessions is not part of loading.
#include "datastore/Store.h"
#include "datastore/WritesFrozen.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QCoreApplication application(argc, argv);
    const bool totals = argc == 3 && std::strcmp(argv[2], "--totals") == 0;
    if (argc != 2 && !totals) {
        std::fprintf(stderr, "usage: %s FOLDER [--totals]\n", argv[0]);
        return 2;
    }
    // Only reads: the folder stays as it was.
    wl::freezeWrites();
    wl::SystemClock clock;
    QElapsedTimer timer;
    timer.start();
    wl::Store store(&clock, QString::fromLocal8Bit(argv[1]) + QStringLiteral("/data.json"));
    const double loadMs = double(timer.nsecsElapsed()) / 1e6;
    qsizetype projects = 0;
    if (totals) {
        const wl::TimeSpan allTime {QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC),
                                    QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC)};
        projects = store.secondsByProject(allTime).size();
    }
    std::fprintf(stderr, "%lld sessions, %lld projects: load %.1f ms, with totals %.1f ms, process so far %.1f ms\n",
                 static_cast<long long>(store.db().sessions.size()), static_cast<long long>(projects), loadMs,
                 double(timer.nsecsElapsed()) / 1e6, double(sinceStart.nsecsElapsed()) / 1e6);
    std::fflush(stderr);
    std::_Exit(store.db().sessions.isEmpty() ? 1 : 0);
}
