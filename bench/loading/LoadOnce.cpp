// Loads a data folder's data file once, as a start does, and with --totals adds up all time
// per project as the overview's first look does; with --start it does nothing but start, which
// is what the shared libraries cost. It prints the sessions, the milliseconds the work took
// inside the process and the shared libraries the process has mapped; fresh-load.sh times the
// whole process around it. The process ends without freeing what it loaded, as a start goes
// on with it instead: the teardown of the sessions is not part of loading.
#include "datastore/Store.h"
#include "datastore/WritesFrozen.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

// The shared objects mapped into this process, the program itself left out.
int sharedLibraries()
{
    std::FILE *maps = std::fopen("/proc/self/maps", "r");
    if (!maps) {
        return -1;
    }
    std::set<std::string> paths;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        const char *path = std::strchr(line, '/');
        if (path && std::strstr(path, ".so")) {
            paths.insert(std::string(path, std::strcspn(path, "\n")));
        }
    }
    std::fclose(maps);
    return int(paths.size());
}

} // namespace

int main(int argc, char *argv[])
{
    QElapsedTimer sinceStart;
    sinceStart.start();
    QCoreApplication application(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--start") == 0) {
        std::fprintf(stderr, "started: %d shared libraries, process so far %.1f ms\n", sharedLibraries(),
                     double(sinceStart.nsecsElapsed()) / 1e6);
        std::fflush(stderr);
        std::_Exit(0);
    }
    const bool totals = argc == 3 && std::strcmp(argv[2], "--totals") == 0;
    if (argc != 2 && !totals) {
        std::fprintf(stderr, "usage: %s FOLDER [--totals] | --start\n", argv[0]);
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
    std::fprintf(stderr, "%lld sessions, %lld projects: load %.1f ms, with totals %.1f ms, process so far %.1f ms, %d shared libraries\n",
                 static_cast<long long>(store.db().sessions.size()), static_cast<long long>(projects), loadMs,
                 double(timer.nsecsElapsed()) / 1e6, double(sinceStart.nsecsElapsed()) / 1e6, sharedLibraries());
    std::fflush(stderr);
    std::_Exit(store.db().sessions.isEmpty() ? 1 : 0);
}
