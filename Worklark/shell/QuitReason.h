#pragma once

#include <QString>

#include <optional>

namespace wl {

// Why the system asks the program to end, as the four-character codes that
// quit requests carry (log out, restart, shut down and their variants).
namespace QuitReason {

using Code = quint32;

constexpr Code fourCharCode(const char (&text)[5])
{
    return (Code(quint8(text[0])) << 24) | (Code(quint8(text[1])) << 16) | (Code(quint8(text[2])) << 8)
        | Code(quint8(text[3]));
}

constexpr Code logOut = fourCharCode("logo");
constexpr Code logOutQuietly = fourCharCode("rlgo");
constexpr Code showRestartDialog = fourCharCode("rrst");
constexpr Code showShutDownDialog = fourCharCode("rsdn");
constexpr Code restart = fourCharCode("rest");
constexpr Code shutDown = fourCharCode("shut");

// True for the six codes of logging out, restarting and shutting down.
bool isSystemQuit(std::optional<Code> reason);

// The line written to the log for every quit request.
QString logLineFor(bool confirmed, std::optional<Code> reason);

// The session hanging up counts as logging out; a request to terminate (the
// service manager, the shutdown, Ctrl-C at a terminal) as shutting down, since
// no one may be there to answer a question.
std::optional<Code> forSignal(int signalNumber);

} // namespace QuitReason

} // namespace wl
