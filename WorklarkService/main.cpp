/*
 * Starts the service process and runs its event loop until a signal ends it. The first argument
 * "staff" leads to a command that runs and returns without a service. Otherwise the options are
 * read, then log and signals are set up before the service starts, and only a started service
 * launches workers and reports its address. The exit code is 2 for bad options and 1 for a failed
 * start.
 */
#include "Service.h"
#include "ServiceLog.h"
#include "StaffCommand.h"
#include "SystemdReadiness.h"
#include "WorkerProcesses.h"
#include "http/EpollEventDispatcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The handler writes to end 1, the event loop reads from end 0.
int signalPipe[2] = {-1, -1};

// A signal can interrupt any code, even an allocation, so only write() is called here; logging and
// quitting wait for the notifier.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

// SIGTERM and SIGINT end the event loop, so the database is closed cleanly.
void quitOnSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        return;
    }
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, QCoreApplication::instance(), [] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(signalPipe[0], &byte, 1);
        wls::ServiceLog::line(QStringLiteral("Stopping"));
        QCoreApplication::quit();
    });
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
    // Writing to a closed connection or pipe then returns an error instead of ending the process.
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace

int main(int argc, char *argv[])
{
    // The database holds sign-in codes' hashes and the outbox the codes themselves:
    // whatever the caller's umask, what the service makes is for its own user only.
    ::umask(077);
    // Qt takes a dispatcher of one's own only before the application object exists.
    QCoreApplication::setEventDispatcher(new wls::EpollEventDispatcher);
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("worklark-service"));
    QCoreApplication::setApplicationVersion(QStringLiteral(WORKLARK_VERSION_TEXT));

    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1 && arguments.at(1) == QLatin1String("staff")) {
        return wls::runStaffCommand(arguments.mid(2), stdin, stdout, stderr);
    }

    QString error;
    QString help;
    const auto options = wls::ServiceOptions::parse(QCoreApplication::arguments(), &error, &help);
    if (!options) {
        // Without options, error tells the cases apart: "version", empty for help, else a message.
        if (error == QStringLiteral("version")) {
            std::printf("worklark-service %s\n", WORKLARK_VERSION_TEXT);
            return 0;
        }
        if (error.isEmpty()) {
            std::printf("%s", qPrintable(help));
            return 0;
        }
        std::fprintf(stderr, "%s\n\n%s", qPrintable(error), qPrintable(help));
        return 2;
    }
    if (options->worker > 0) {
        wls::ServiceLog::setWorker(options->worker);
    }
    if (!options->logFile.isEmpty()) {
        wls::ServiceLog::openFile(options->logFile);
    }
    quitOnSignals();

    wls::Service service(*options);
    if (!service.start(&error)) {
        wls::ServiceLog::line(error);
        return 1;
    }
    std::unique_ptr<wls::WorkerProcesses> workers;
    // Only worker 0 starts others, or each worker would start its own. It comes after start(),
    // which the listen address depends on.
    if (options->worker == 0 && options->workers > 1) {
        workers = std::make_unique<wls::WorkerProcesses>(options->workers, arguments.mid(1), service.listenAddress());
    }
    // The one line on standard output: where to reach it (tests and scripts read it).
    std::printf("Listening on %s\n", qPrintable(service.baseAddress()));
    // Into a pipe the output is buffered, and a waiting script wouldn't see the line.
    std::fflush(stdout);
    if (options->worker == 0) {
        wls::tellSystemdReady();
    }
    return application.exec();
}
