/*
 * Runs requests on worker threads fed from one queue. post() adds a task, serve() takes one or a
 * small batch, and answer() routes each and queues the reply to the receiver's event loop. One
 * mutex guards the queue, the stop flag and the start results, and one condition variable signals
 * changes to them all. The batching test is read without the mutex, so it must be set before the
 * threads start.
 */
#include "RequestPool.h"

#include "ServiceLog.h"

#include <QPointer>
#include <QThread>

namespace wls {

RequestPool::RequestPool(int threads, MakeWorker makeWorker, QObject *home)
    : m_threadCount(threads)
    , m_makeWorker(std::move(makeWorker))
    , m_home(home)
{
}

RequestPool::~RequestPool()
{
    stop();
}

void RequestPool::stop()
{
    {
        std::lock_guard lock(m_mutex);
        // Set under the mutex, so a thread that has just tested its wait condition can't miss the
        // wake-up that follows.
        m_stopping = true;
        m_tasks.clear();
    }
    m_wake.notify_all();
    for (QThread *thread : m_threads) {
        thread->wait();
        delete thread;
    }
    // Emptied so that a second call, such as the destructor's after an explicit stop(), finds
    // nothing to wait for.
    m_threads.clear();
}

namespace {

// Enough to share one statement's cost among many requests, few enough that the first of
// them is not kept long from its answer.
constexpr std::size_t largestBatch = 16;

} // namespace

void RequestPool::batchWhen(Joins joins)
{
    m_joins = std::move(joins);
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
    // The first failure ends the wait, even while other threads are still making their workers.
    // Those that succeed keep serving until stop().
    if (!m_startError.isEmpty()) {
        *error = m_startError;
        return false;
    }
    return true;
}

void RequestPool::post(Router::Incoming request, QObject *receiver, std::function<void(const ApiReply &)> done)
{
    // Runs on the posting thread and outside the mutex, so a slow test doesn't hold up the
    // workers, but several posting threads may be in it at once.
    const bool joins = m_joins && m_joins(request);
    {
        std::lock_guard lock(m_mutex);
        if (m_stopping) {
            return;
        }
        m_tasks.push_back({std::move(request), receiver, std::move(done), joins});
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
    // Wakes all, because start() and idle workers wait on the same condition: waking just one
    // could pick a worker and leave start() asleep.
    m_wake.notify_all();
    if (!worker) {
        return;
    }
    std::vector<Task> tasks;
    std::vector<const Router::Incoming *> batch;
    for (;;) {
        // Done before the wait, so an idle thread doesn't hold on to the requests it has answered.
        tasks.clear();
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_tasks.empty(); });
            if (m_stopping) {
                break;
            }
            do {
                tasks.push_back(std::move(m_tasks.front()));
                // A batch is an unbroken run from the front and never waits to fill. With joining
                // requests J and another N queued as J J N J, one thread takes J J; N and the last
                // J are then taken singly, unless more J arrive behind it.
                m_tasks.pop_front();
            } while (tasks.front().joins && !m_tasks.empty() && m_tasks.front().joins && tasks.size() < largestBatch);
        }
        if (tasks.size() == 1) {
            answer(*worker, tasks.front());
            continue;
        }
        batch.clear();
        for (const Task &task : tasks) {
            // These pointers stay valid because tasks doesn't change size until the batch is over.
            batch.push_back(&task.request);
        }
        try {
            worker->beginBatch(batch);
        } catch (const std::exception &failure) {
            // Each request then does on its own what failed, and is answered as it fares.
            ServiceLog::line(QStringLiteral("Failure before a batch of ") + QString::number(tasks.size()) + QStringLiteral(" requests: ")
                             + QString::fromStdString(failure.what()));
        }
        for (Task &task : tasks) {
            answer(*worker, task);
        }
        worker->endBatch();
    }
    worker.reset();
}

void RequestPool::answer(Worker &worker, Task &task)
{
    std::function<void()> then;
    ApiReply reply;
    try {
        reply = worker.route(task.request, then);
    } catch (const std::exception &failure) {
        ServiceLog::line(QStringLiteral("Failure on ") + task.request.path + QStringLiteral(": ") + QString::fromStdString(failure.what()));
        reply = ApiReply::refusal(500, QStringLiteral("error"));
    }
    // The reply travels inside the closure, since this thread moves on to other tasks before it
    // runs.
    auto deliver = [done = std::move(task.done), reply = std::move(reply)] { done(reply); };
    if (!then) {
        QMetaObject::invokeMethod(task.receiver, std::move(deliver), Qt::QueuedConnection);
        return;
    }
    // The answer follows what then does on the home thread, which the receiver's may not be.
    QMetaObject::invokeMethod(
        m_home,
        [then = std::move(then), receiver = QPointer<QObject>(task.receiver), deliver = std::move(deliver)]() mutable {
            then();
            // Tested only after then() has run, as the receiver may be gone by that time; then()
            // takes effect either way.
            if (receiver) {
                QMetaObject::invokeMethod(receiver.data(), std::move(deliver), Qt::QueuedConnection);
            }
        },
        Qt::QueuedConnection);
}

} // namespace wls
