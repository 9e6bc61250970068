/*
 * Passes tab reports from a browser's message stream to the running program. The loop in run polls
 * the input, feeds the bytes to a NativeMessageReader, turns each whole message into a TabReport
 * and gives it to handOver, which asks the program through SingleInstance. At most one report is
 * held back while no program answers, and the poll timeout then drives the retries.
 */
#include "BrowserHost.h"

#include "NativeMessages.h"
#include "SingleInstance.h"

#include "platform/Log.h"
#include "platform/TabReport.h"

#include <cerrno>
#include <optional>

#include <poll.h>
#include <unistd.h>

namespace wl::browserHost {

namespace {

constexpr int handOverMilliseconds = 1000;

// True when the report is taken care of: handed over, or refused for good.
bool handOver(const QString &serverName, const TabReport &report)
{
    SingleInstance program(serverName);
    const std::optional<SingleInstance::Reply> reply = program.ask(tabReports::toArguments(report), handOverMilliseconds);
    // No reply leaves the report with the caller for another try; a refusal below counts as done,
    // or the same report would be offered every two seconds.
    if (!reply) {
        return false;
    }
    if (!reply->succeeded) {
        logLine(QStringLiteral("Browser host: the running Worklark refused a tab report: ") + reply->text);
    }
    return true;
}

} // namespace

const QString &hostName()
{
    static const QString name = QStringLiteral("nl.tobrindunhaveld.worklark");
    return name;
}

const QString &firefoxExtensionId()
{
    static const QString id = QStringLiteral("browser-tabs@worklark.tobrindunhaveld.nl");
    return id;
}

bool isHostLaunch(const QStringList &arguments)
{
    if (arguments.size() == 1 && arguments.first().startsWith(QLatin1String("chrome-extension://"))) {
        return true;
    }
    return arguments.size() == 2 && arguments.first().endsWith(QLatin1String(".json"))
        && arguments.at(1) == firefoxExtensionId();
}

int run(int inputDescriptor, const QString &serverName)
{
    NativeMessageReader reader(tabReports::maximumMessageBytes);
    std::optional<TabReport> waiting;
    char buffer[4096];
    for (;;) {
        pollfd input {inputDescriptor, POLLIN, 0};
        // With nothing waiting the host sleeps until input comes (-1); with a report waiting it
        // wakes after 2000 ms without input to try again.
        const int ready = ::poll(&input, 1, waiting ? retryMilliseconds : -1);
        if (ready < 0) {
            if (errno == EINTR) {
                continue;
            }
            return 1;
        }
        if (ready == 0) {
            if (handOver(serverName, *waiting)) {
                waiting.reset();
            }
            continue;
        }
        // The poll's event flags aren't examined: after a hang-up too, read tells what happened,
        // with 0 for the end of the stream.
        const ssize_t count = ::read(inputDescriptor, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            return 1;
        }
        if (count == 0) {
            // The browser closed the stream: the extension went away or the browser quit.
            return reader.midMessage() ? 1 : 0;
        }
        reader.append(QByteArray(buffer, qsizetype(count)));
        // One read may hold several messages or just a piece of one, so everything complete is
        // taken before polling again.
        while (const std::optional<QByteArray> message = reader.takeMessage()) {
            const std::optional<TabReport> report = tabReports::fromExtensionMessage(*message);
            if (!report) {
                logLine(QStringLiteral("Browser host: skipped a message that is no tab report"));
                continue;
            }
            // Only the newest report matters: one that waits is replaced, never queued.
            const bool wasWaiting = waiting.has_value();
            waiting = handOver(serverName, *report) ? std::nullopt : report;
            // Logged only when the waiting begins, not for each report that replaces a waiting
            // one.
            if (waiting && !wasWaiting) {
                logLine(QStringLiteral("Browser host: Worklark is not running; the report waits for it"));
            }
        }
        if (reader.broken()) {
            logLine(QStringLiteral("Browser host: a message longer than allowed; closing"));
            return 1;
        }
    }
}

} // namespace wl::browserHost
