/*
 * Starts the program anew through a detached shell that outlives this process. The shell waits for
 * this process id to disappear, so the continuation has to end the process; if it doesn't, the
 * program is started anyway once the wait runs out.
 */
#include "Relaunch.h"

#include "BackupService.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QProcess>

namespace wl::Backups {

QString programToRelaunch()
{
    // Inside an AppImage the running file lies in a temporary mount that goes away at exit, so its
    // path could not be started later.
    const QString appImage = qEnvironmentVariable("APPIMAGE");
    return appImage.isEmpty() ? QCoreApplication::applicationFilePath() : appImage;
}

QStringList relaunchArguments(qint64 pid, const QString &program, const QStringList &arguments)
{
    // The new instance must not find this one still running: it would hand itself
    // over to it and end.
    const QString script = QStringLiteral(
        "pid=$1; shift; i=0; "
        "while kill -0 \"$pid\" 2>/dev/null && [ $i -lt 100 ]; do sleep 0.1; i=$((i+1)); done; "
        "sleep 1; exec \"$@\"");
    // The word after the script becomes $0, so the pid is $1, and after the shift "$@" holds the
    // program and its arguments.
    return QStringList {QStringLiteral("-c"), script, QStringLiteral("worklark-relaunch"), QString::number(pid), program}
        + arguments;
}

void relaunch(const std::function<void()> &continuation)
{
    if (!testMode()) {
        const QStringList arguments = relaunchArguments(QCoreApplication::applicationPid(), programToRelaunch());
        // A failed start is only logged; the continuation still runs.
        if (!QProcess::startDetached(QStringLiteral("/bin/sh"), arguments)) {
            logLine(QStringLiteral("Could not start the program again"));
        }
    }
    if (continuation) {
        continuation();
    }
}

} // namespace wl::Backups
