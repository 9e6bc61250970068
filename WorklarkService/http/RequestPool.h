#pragma once

#include "Router.h"

#include <QObject>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class QThread;

namespace wls {

// A few threads, each with its own database connection and its own API areas,
// that answer requests off the HTTP fronts' threads: a front goes on reading and
// writing other connections while a request waits for the database. Requests wait
// in one queue and go to whichever thread is free; each answer is handed back on
// the thread of the front that asked.
class RequestPool
{
public:
    // What one thread answers with; made and destroyed on that thread.
    class Worker
    {
    public:
        virtual ~Worker() = default;
        // Runs on the worker's thread. then (may be empty) runs on the pool's home thread
        // once the action is over, before the answer is written.
        virtual ApiReply route(const Router::Incoming &request, std::function<void()> &then) = 0;
        // Before the requests of a batch are routed one by one: what they all need may be
        // read here at once. endBatch: they were all routed.
        virtual void beginBatch(const std::vector<const Router::Incoming *> &requests) { Q_UNUSED(requests); }
        virtual void endBatch() {}
    };
    using MakeWorker = std::function<std::unique_ptr<Worker>(QString *error)>;
    // Whether a request may be routed in a batch with others like it.
    using Joins = std::function<bool(const Router::Incoming &request)>;

    // home: the object on whose thread the workers' then runs; it must outlive the pool.
    RequestPool(int threads, MakeWorker makeWorker, QObject *home);
    // Stops the pool.
    ~RequestPool();
    RequestPool(const RequestPool &) = delete;
    RequestPool &operator=(const RequestPool &) = delete;

    // Requests that joins accepts, waiting one behind the other in the queue, go to one
    // thread together (set before start()); each is still routed and answered on its own.
    void batchWhen(Joins joins);

    // Starts the threads and waits until each made its worker; false with error set when one couldn't.
    bool start(QString *error);

    // done is called on receiver's thread; the receiver must outlive the pool's threads
    // (stop()). Once the pool is stopped the request is dropped unanswered.
    void post(Router::Incoming request, QObject *receiver, std::function<void(const ApiReply &)> done);

    // Waits for the requests each thread is on; those still queued are dropped unanswered.
    // Requests may still be posted (from other threads) until the pool is destroyed.
    void stop();

private:
    struct Task
    {
        Router::Incoming request;
        QObject *receiver = nullptr;
        std::function<void(const ApiReply &)> done;
        bool joins = false;
    };
    void serve();
    void answer(Worker &worker, Task &task);

    int m_threadCount;
    MakeWorker m_makeWorker;
    Joins m_joins;
    QObject *m_home;
    std::vector<QThread *> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Task> m_tasks;
    bool m_stopping = false;
    int m_ready = 0;
    QString m_startError;
};

} // namespace wls
