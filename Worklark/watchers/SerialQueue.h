#pragma once

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class QThread;

namespace wl {

// One worker thread that runs the tasks given to it one at a time, in order.
// Destroying the queue runs what is still queued, then ends the thread.
class SerialQueue
{
public:
    explicit SerialQueue(const QString &label);
    ~SerialQueue();

    SerialQueue(const SerialQueue &) = delete;
    SerialQueue &operator=(const SerialQueue &) = delete;

    // Queues the task and returns at once.
    void async(std::function<void()> task);
    // Queues the task and returns once it has run. Never call it from a task of the same queue.
    void sync(const std::function<void()> &task);

    bool isCurrentThread() const;

private:
    void run();

    QThread *m_thread = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    bool m_stopping = false;
};

} // namespace wl
