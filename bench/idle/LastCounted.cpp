// Prints when the data folder's latest session ends (milliseconds since the epoch), as
// the program would read the folder at its next start: for kill-while-counting.sh.
// With an application's identifier, only that application's sessions count (the
// generated years may end later in the day than the run).
#include "datastore/Store.h"
#include "datastore/WritesFrozen.h"
#include "platform/Clock.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s FOLDER [APPLICATION]\n", argv[0]);
        return 2;
    }
    // Only reads: the folder stays as the killed program left it.
    wl::freezeWrites();
    wl::SystemClock clock;
    wl::Store store(&clock, QString::fromLocal8Bit(argv[1]) + QStringLiteral("/data.json"));
    QList<wl::Session> sessions = store.db().sessions;
    if (argc == 3) {
        const QString application = QString::fromLocal8Bit(argv[2]);
        sessions.removeIf([&](const wl::Session &session) { return session.bundleID != application; });
    }
    const auto latest = std::max_element(sessions.begin(), sessions.end(),
                                         [](const wl::Session &a, const wl::Session &b) { return a.end < b.end; });
    std::printf("%lld\n", latest == sessions.end() ? 0LL : static_cast<long long>(latest->end.toMSecsSinceEpoch()));
    return 0;
}
