#pragma once

#include <QObject>
#include <QStringList>

#include <vector>

class QProcess;

namespace wls {

// The other processes of a service started with --workers: the same program and
// options, each with a database connection of its own, listening on the same port as
// this process (SO_REUSEPORT), so the kernel spreads the connections over them.
// A worker that ends on its own is started again; all end with this process, even
// when it is killed.
class WorkerProcesses final : public QObject
{
public:
    // arguments: the service's own, without the program; listen: where this process
    // listens, in the form --listen takes (the port it picked included).
    WorkerProcesses(int count, const QStringList &arguments, const QString &listen);
    ~WorkerProcesses() override;
    WorkerProcesses(const WorkerProcesses &) = delete;
    WorkerProcesses &operator=(const WorkerProcesses &) = delete;

private:
    void startWorker(QProcess *worker);

    QStringList m_arguments;
    bool m_stopping = false;
    std::vector<QProcess *> m_workers;
};

} // namespace wls
