#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace wl::Backups {

// The program file to start again: the AppImage the program came in, else its own file.
QString programToRelaunch();

// A shell that waits for the process pid to end (at most ten seconds), one
// second more, then starts the program. The program and its arguments are the
// shell's arguments, never part of its command text.
QStringList relaunchArguments(qint64 pid, const QString &program, const QStringList &arguments = {});

// Starts the program again once this process has gone, then runs the
// continuation (which quits). In test mode only the continuation runs.
void relaunch(const std::function<void()> &continuation);

} // namespace wl::Backups
