#include "RequestPool.h"

#include "ServiceLog.h"

#include <QThread>

namespace wls {

RequestPool::RequestPool(int threads, MakeWorker makeWorker)
    : m_threadCount(threads)
    , m_makeWorker(std::move(makeWorker))
{
}

RequestPool::~RequestPool()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_tasks.clear();
    }
    m_wake.notify_all();
    for (QThread *thread : m_threads) {
        thread->wait();
        delete thread;
    }
}

bool RequestPool::start(QString *error)
{
    for (int i = 0; i < m_threadCount; ++i) {
        QThread *thread = QThread::create([this] { serve(); });
        thread->setObjectName(QStringLiteral("requests-") + QString::number(i));
        m_threads.push_back(thread);
        thread->start();
    }
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_ready == m_threadCount || !m_startError.isEmpty(); });
    if (!m_startError.isEmpty()) {
        *error = m_startError;
        return false;
    }
    return true;
}

void RequestPool::post(Router::Incoming request, QObject *receiver, std::function<void(const ApiReply &)> done)
{
    {
        std::lock_guard lock(m_mutex);
        m_tasks.push_back({std::move(request), receiver, std::move(done)});
    }
    m_wake.notify_one();
}

void RequestPool::serve()
{
    QString error;
    std::unique_ptr<Worker> worker = m_makeWorker(&error);
    {
        std::lock_guard lock(m_mutex);
        if (worker) {
            ++m_ready;
        } else if (m_startError.isEmpty()) {
            m_startError = error.isEmpty() ? QStringLiteral("Can't start a request thread") : error;
        }
    }
    m_wake.notify_all();
    if (!worker) {
        return;
    }
    for (;;) {
        Task task;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_stopping) {
                break;
            }
            task = std::move(m_tasks.front());
            m_tasks.pop_front();
        }
        std::function<void()> then;
        ApiReply reply;
        try {
            reply = worker->route(task.request, then);
        } catch (const std::exception &failure) {
            ServiceLog::line(QStringLiteral("Failure on ") + task.request.path + QStringLiteral(": ") + QString::fromStdString(failure.what()));
            reply = ApiReply::refusal(500, QStringLiteral("error"));
        }
        QMetaObject::invokeMethod(
            task.receiver,
            [done = std::move(task.done), then = std::move(then), reply = std::move(reply)] {
                if (then) {
                    then();
                }
                done(reply);
            },
            Qt::QueuedConnection);
    }
    worker.reset();
}

} // namespace wls
