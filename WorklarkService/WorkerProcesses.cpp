/*
 * Keeps count - 1 copies of this program running beside it. The constructor starts them, and the
 * finished signal of each brings it back through startWorker() after a pause. The destructor sets
 * m_stopping before it ends them, so that none is started again.
 */
#include "WorkerProcesses.h"

#include "ServiceLog.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <QVariant>

#include <csignal>
#include <sys/prctl.h>

namespace wls {

namespace {

constexpr int restartDelayMilliseconds = 1000;
constexpr int stopWaitMilliseconds = 10000;

} // namespace

WorkerProcesses::WorkerProcesses(int count, const QStringList &arguments, const QString &listen)
    // The last --listen counts.
    : m_arguments(arguments + QStringList {QStringLiteral("--listen"), listen})
{
    // Counts from 1 because this process serves too: a count of 4 starts workers 1, 2 and 3, and a
    // count of 1 starts none.
    for (int index = 1; index < count; ++index) {
        auto *worker = new QProcess(this);
        worker->setProperty("number", index);
        worker->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        worker->setStandardOutputFile(QProcess::nullDevice());
        // Ended with this process however it ends, kill -9 included.
        worker->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        connect(worker, &QProcess::finished, this, [this, worker](int code, QProcess::ExitStatus status) {
            if (m_stopping) {
                return;
            }
            ServiceLog::line(QStringLiteral("A worker ended (%1 %2); starting it again")
                                 .arg(status == QProcess::CrashExit ? QStringLiteral("crash") : QStringLiteral("exit"))
                                 .arg(code));
            // The pause keeps a worker that fails at once from being restarted without end at full
            // speed. With the worker as context, a waiting restart is dropped when the worker is
            // destroyed.
            QTimer::singleShot(restartDelayMilliseconds, worker, [this, worker] { startWorker(worker); });
        });
        m_workers.push_back(worker);
        startWorker(worker);
    }
    ServiceLog::line(QStringLiteral("Serving from %1 processes").arg(m_workers.size() + 1));
}

WorkerProcesses::~WorkerProcesses()
{
    m_stopping = true;
    for (QProcess *worker : m_workers) {
        worker->terminate();
    }
    // All were asked to end first, so they wind down side by side. The ten seconds are for each
    // wait, not for all together.
    for (QProcess *worker : m_workers) {
        if (!worker->waitForFinished(stopWaitMilliseconds)) {
            worker->kill();
            worker->waitForFinished();
        }
    }
}

void WorkerProcesses::startWorker(QProcess *worker)
{
    if (!m_stopping) {
        worker->start(QCoreApplication::applicationFilePath(),
                      m_arguments + QStringList {QStringLiteral("--worker"), QString::number(worker->property("number").toInt())});
    }
}

} // namespace wls
