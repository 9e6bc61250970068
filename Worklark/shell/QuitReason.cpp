/*
 * Sorts quit reasons into system quits and others, words them for the log and maps signals onto
 * the same codes. The codes forSignal gives for its three signals therefore also pass
 * isSystemQuit.
 */
#include "QuitReason.h"

#include <csignal>

namespace wl::QuitReason {

bool isSystemQuit(std::optional<Code> reason)
{
    if (!reason) {
        return false;
    }
    switch (*reason) {
    case logOut:
    case logOutQuietly:
    case showRestartDialog:
    case showShutDownDialog:
    case restart:
    case shutDown:
        return true;
    default:
        return false;
    }
}

QString logLineFor(bool confirmed, std::optional<Code> reason)
{
    // The code is logged as a decimal number, so logOut, from "logo", reads 1819240303.
    const QString reasonText = reason ? QString::number(*reason) : QStringLiteral("none");
    return QStringLiteral("quit requested (confirmed: ") % (confirmed ? QStringLiteral("true") : QStringLiteral("false"))
        % QStringLiteral(", reason: ") % reasonText % QStringLiteral(")");
}

std::optional<Code> forSignal(int signalNumber)
{
    switch (signalNumber) {
    case SIGHUP:
        return logOut;
    case SIGTERM:
    case SIGINT:
        return shutDown;
    default:
        return std::nullopt;
    }
}

} // namespace wl::QuitReason
