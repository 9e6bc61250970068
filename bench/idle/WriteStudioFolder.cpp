// Writes a data folder with five generated years of a studio (WORKLARK_BENCH_YEARS for
// another number) for the idle measurement (idle-cpu.sh) and the timings of a fresh start
// (fresh-load.sh, command-line.sh): the data file, and settings that let the program count
// the test window's application at once, without a question or a greeting.
#include "common/StudioData.h"
#include "common/StudioStore.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/InstalledApp.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QUrl>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    wl::SystemClock clock;
    wl::Store store(&clock, folder + QStringLiteral("/data.json"));
    wl::Database db = wl::bench::generateStudio(wl::bench::studioYears(), 1, QDate::currentDate());
    db.preferences.askBeforeStarting = false;
    db.preferences.awayMinutes = 60;
    // An active project: an archived one is never counted.
    const auto active = std::find_if(db.projects.cbegin(), db.projects.cend(),
                                     [](const wl::Project &candidate) { return !candidate.archived; });
    const QUuid project = active->id;
    store.setDb(db);
    store.addRule(wl::InstalledApp {QStringLiteral("WlAlpha"), QStringLiteral("WlAlpha"), {}}, project, wl::AppRole::Work);
    store.commitPendingEdit();
    store.saveNow();
    store.waitForWrites();
    wl::Settings settings(folder + QStringLiteral("/settings.ini"));
    settings.setValue(QStringLiteral("greetingCompleted"), true);
    settings.setValue(QStringLiteral("floatingTimerMode"), QStringLiteral("never"));
    // Today's backup made already: the once-a-day copy would otherwise land in the measured minutes.
    settings.setValue(QStringLiteral("lastBackup"), QDateTime::currentDateTime());
    settings.sync();
    return 0;
}
