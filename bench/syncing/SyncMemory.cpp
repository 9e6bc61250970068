// What account sync adds to the program's memory, each computer in a fresh process of its own
// against a real service: the generated studio loaded alone (the program without sync), the
// studio uploading it, a new computer receiving it, and the studio started again once it has
// uploaded (its first pass looks at every record). Each is measured after its first pass
// with its state written, and again after passes that follow counting ticks (the store changes
// every tick), and once more between two passes, after the counting ticks that follow one (where
// a running program spends most of its time); the peak is the process's high-water mark. Beside
// the resident figure, the heap in use at that moment: what the program holds, without what the
// allocator keeps for later.
// Usage: wl_sync_memory [YEARS...]   (default: 1 5 10)
// WRAP="heaptrack -o /tmp/sync" runs each computer under that program, its last argument ending in
// the computer's role (-alone, -upload, -receive, -restart). SMAPS=/tmp/maps copies each computer's
// /proc/self/smaps between two passes to that name with the role appended, and malloc_info's
// figures of each heap arena beside it (.malloc.xml).
#include "ServiceProcess.h"
#include "TestSupport.h"
#include "common/StudioData.h"
#include "common/StudioStore.h"

#include "accounts/Account.h"
#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimServices.h"
#include "syncing/Sync.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <malloc.h>

namespace {

// A figure of this process from /proc/self/status, in megabytes.
double statusMB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size()).trimmed().split(' ').first().toDouble() / 1024;
        }
    }
    return 0;
}

double heapInUseMB()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

const QDateTime benchNow(QDate(2026, 2, 27), QTime(16, 0), Qt::UTC);

// One computer in this process: the store on the folder's data file, and with a key, sync.
int runComputer(const QString &role, const QString &folder, const QUrl &service, const QString &key)
{
    wl::TestClock clock {benchNow};
    wl::Store store(&clock, QDir(folder).filePath(QStringLiteral("data.json")));
    wl::SimSecretStore secrets;
    wl::Settings settings {QDir(folder).filePath(QStringLiteral("settings.ini"))};
    std::unique_ptr<wl::Account> account;
    std::unique_ptr<wl::Sync> sync;
    auto pass = [&] {
        if (sync) {
            sync->syncNow();
            if (!wl::test::waitUntil([&] { return !sync->running(); }, 3'600'000) || sync->problem()) {
                std::fprintf(stderr, "%s: pass failed\n", qPrintable(role));
                std::exit(1);
            }
        }
        store.waitForWrites();
        if (sync) {
            sync->waitForWrites();
        }
        QCoreApplication::processEvents();
    };
    if (role != QLatin1String("alone")) {
        secrets.write(QStringLiteral("account-key"), key);
        wl::Account::Setup accountSetup;
        accountSetup.clock = &clock;
        accountSetup.secrets = &secrets;
        accountSetup.settings = &settings;
        accountSetup.serviceAddress = [service] { return service; };
        accountSetup.dataFolder = folder;
        account = std::make_unique<wl::Account>(accountSetup);
        wl::test::waitUntil([&] { return account->info().has_value(); });
        wl::Sync::Setup setup;
        setup.store = &store;
        setup.account = account.get();
        setup.clock = &clock;
        setup.folder = folder;
        // A restart is the uploading computer started again on its folder.
        const QString mac = role == QLatin1String("restart") ? QStringLiteral("upload") : role;
        setup.macID = mac;
        setup.macName = mac;
        setup.startTimer = false;
        setup.serviceAddress = [service] { return service; };
        sync = std::make_unique<wl::Sync>(setup);
    }
    pass();
    const double first = statusMB("VmRSS");
    auto count = [&] {
        for (int tick = 0; tick < 6; ++tick) {
            clock.advance(5);
            if (!store.db().sessions.isEmpty()) {
                wl::bench::extendLatestSession(store);
            }
            QCoreApplication::processEvents();
        }
    };
    // Half an hour of counting with a pass every half minute.
    for (int i = 0; i < 60; ++i) {
        count();
        pass();
    }
    const double later = statusMB("VmRSS");
    count();
    if (const QString smaps = qEnvironmentVariable("SMAPS"); !smaps.isEmpty()) {
        QFile maps(QStringLiteral("/proc/self/smaps"));
        QFile copy(smaps + QLatin1Char('-') + role);
        if (maps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            copy.write(maps.readAll());
        }
        // And each heap arena's figures: what it holds from the system, and what of that is free.
        if (FILE *info = std::fopen(qPrintable(smaps + QLatin1Char('-') + role + QStringLiteral(".malloc.xml")), "w")) {
            malloc_info(0, info);
            std::fclose(info);
        }
    }
    std::printf("%lld %.1f %.1f %.1f %.1f %.1f\n", static_cast<long long>(store.db().sessions.size()), first, later, statusMB("VmRSS"),
                heapInUseMB(), statusMB("VmHWM"));
    std::fflush(stdout);
    std::_Exit(0);
}

struct Figures
{
    QString sessions;
    double first = 0;
    double later = 0;
    double between = 0;
    double heap = 0;
    double peak = 0;
};

Figures runChild(const QString &role, const QString &folder, const QUrl &service = {}, const QString &key = {})
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments {QStringLiteral("--computer"), role, folder, service.toString(), key};
    QStringList wrap = QProcess::splitCommand(qEnvironmentVariable("WRAP"));
    if (!wrap.isEmpty()) {
        wrap.last() += QLatin1Char('-') + role;
        arguments = wrap.mid(1) + QStringList {QCoreApplication::applicationFilePath()} + arguments;
        child.start(wrap.first(), arguments);
    } else {
        child.start(QCoreApplication::applicationFilePath(), arguments);
    }
    if (!child.waitForFinished(-1) || child.exitCode() != 0) {
        qFatal("%s did not finish", qPrintable(role));
    }
    // The line of six figures: a program it runs under may write lines of its own around it.
    QList<QByteArray> fields;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (const QList<QByteArray> words = line.trimmed().split(' '); words.size() == 6 && !words[0].isEmpty() && std::isdigit(static_cast<unsigned char>(words[0][0]))) {
            fields = words;
        }
    }
    if (fields.size() != 6) {
        qFatal("%s gave no figures", qPrintable(role));
    }
    return {QString::fromLatin1(fields[0]), fields[1].toDouble(), fields[2].toDouble(), fields[3].toDouble(), fields[4].toDouble(),
            fields[5].toDouble()};
}

void measure(int years)
{
    wl::test::ServiceProcess service;
    if (!service.start()) {
        qFatal("service did not start: %s", qPrintable(service.problem()));
    }
    const QString key = service.signIn(QStringLiteral("ann@example.org")).key;
    QTemporaryDir data;
    {
        wl::TestClock clock {benchNow};
        wl::Store store(&clock, data.filePath(QStringLiteral("data.json")));
        wl::Store::Quiet quiet(store);
        store.setDb(wl::bench::generateStudio(years));
        store.saveNow();
        store.waitForWrites();
    }
    auto copyOfData = [&](QTemporaryDir &into) {
        QFile::copy(data.filePath(QStringLiteral("data.json")), into.filePath(QStringLiteral("data.json")));
        return into.path();
    };
    QTemporaryDir aloneFolder;
    QTemporaryDir studioFolder;
    QTemporaryDir newFolder;
    const Figures alone = runChild(QStringLiteral("alone"), copyOfData(aloneFolder));
    const Figures upload = runChild(QStringLiteral("upload"), copyOfData(studioFolder), service.baseAddress(), key);
    const Figures receive = runChild(QStringLiteral("receive"), newFolder.path(), service.baseAddress(), key);
    const Figures restart = runChild(QStringLiteral("restart"), studioFolder.path(), service.baseAddress(), key);
    double load[1] = {0};
    std::printf("%2d years, %s sessions, load %.1f (MB resident: after the first pass / after half an hour / between two passes;"
                " heap in use between passes; peak; sync's part of the resident figures after half an hour and between passes)\n",
                years, qPrintable(alone.sessions), getloadavg(load, 1) == 1 ? load[0] : -1.0);
    for (const auto &[name, figures] : {std::pair {"without sync", alone}, std::pair {"uploading", upload}, std::pair {"receiving", receive},
                                   std::pair {"restarted", restart}}) {
        std::printf("  %-13s %7.1f %7.1f %7.1f   heap %6.1f   peak %7.1f  %+5.0f %% %+5.0f %%\n", name, figures.first, figures.later,
                    figures.between, figures.heap, figures.peak, (figures.later / alone.later - 1) * 100,
                    (figures.between / alone.between - 1) * 100);
    }
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() == 6 && arguments.at(1) == QLatin1String("--computer")) {
        return runComputer(arguments.at(2), arguments.at(3), QUrl(arguments.at(4)), arguments.at(5));
    }
    QList<int> years;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        years.append(arguments.at(i).toInt());
    }
    if (years.isEmpty()) {
        years = {1, 5, 10};
    }
    for (const int n : years) {
        measure(n);
    }
    return 0;
}
