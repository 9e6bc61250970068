#pragma once

#include "SingleInstance.h"

#include <QStringList>
#include <QStringView>

#include <optional>

class QTextStream;

// The counting commands of the command line: `worklark start <project>`, `worklark stop`
// and `worklark today`. The running program runs them (shell's ActionsCommandLine); a later
// start only asks it and prints the answer.
namespace wl::CountingCommands {

inline constexpr QStringView start = u"start";
inline constexpr QStringView stop = u"stop";
inline constexpr QStringView today = u"today";

bool isCommand(const QStringList &arguments);

// Prints the running program's answer (or that there is none) and gives the exit code.
int report(const std::optional<SingleInstance::Reply> &reply, QTextStream &out, QTextStream &error);

} // namespace wl::CountingCommands
