#include "http/EpollEventDispatcher.h"

#include "TestSupport.h"

#include <QAtomicInt>
#include <QSemaphore>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <sys/socket.h>
#include <unistd.h>

namespace wl::test {
namespace {

// A thread whose loop runs on the epoll dispatcher, and an object living there to run things on.
class EpollThread
{
public:
    EpollThread()
    {
        m_thread.setEventDispatcher(new wls::EpollEventDispatcher);
        m_thread.start();
        m_context.moveToThread(&m_thread);
    }
    ~EpollThread()
    {
        // The loop must notice a quit asked from another thread, or this never returns.
        m_thread.quit();
        m_thread.wait();
    }

    // Runs on the loop's thread and waits for it.
    void run(const std::function<void()> &what) { QMetaObject::invokeMethod(&m_context, what, Qt::BlockingQueuedConnection); }
    QObject *context() { return &m_context; }

private:
    QThread m_thread;
    QObject m_context;
};

// Two ends of a socket pair; the first is watched, the second written to.
struct SocketPair
{
    int ends[2] = {-1, -1};
    SocketPair() { EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends), 0); }
    ~SocketPair()
    {
        ::close(ends[0]);
        ::close(ends[1]);
    }
};

TEST(EpollEventDispatcher, PostsFromOtherThreadsReachAnIdleLoop)
{
    // Nothing else wakes the loop (no sockets, no timers): a post whose wake-up got lost
    // waits for ever. Each thread waits for its post to be handled before the next, so the
    // loop goes to sleep and is woken again many times while others post.
    EpollThread loop;
    constexpr int threads = 4;
    constexpr int posts = 5000;
    QAtomicInt lost;
    std::vector<std::unique_ptr<QThread>> posters;
    for (int t = 0; t < threads; ++t) {
        posters.emplace_back(QThread::create([&] {
            QSemaphore handled;
            for (int i = 0; i < posts; ++i) {
                QMetaObject::invokeMethod(loop.context(), [&handled] { handled.release(); }, Qt::QueuedConnection);
                if (!handled.tryAcquire(1, patience)) {
                    lost.fetchAndAddRelaxed(1);
                    return;
                }
            }
        }));
        posters.back()->start();
    }
    for (auto &poster : posters) {
        poster->wait();
    }
    EXPECT_EQ(lost.loadRelaxed(), 0);
}

TEST(EpollEventDispatcher, SocketNotifiersFollowTheirFilesAndANotifierGoneMidRoundIsNotCalled)
{
    EpollThread loop;
    SocketPair first;
    SocketPair second;
    QAtomicInt reads;
    QAtomicInt writable;
    QSocketNotifier *readers[2] = {};
    loop.run([&] {
        for (int i = 0; i < 2; ++i) {
            const int fd = (i == 0 ? first : second).ends[0];
            readers[i] = new QSocketNotifier(fd, QSocketNotifier::Read);
            // Whichever is called first takes the other away: both are ready in the same round.
            QObject::connect(readers[i], &QSocketNotifier::activated, [&, i, fd] {
                char byte = 0;
                while (::read(fd, &byte, 1) == 1) {
                }
                reads.fetchAndAddRelaxed(1);
                delete std::exchange(readers[1 - i], nullptr);
            });
        }
        // A write notifier on a file that also has a reader: both kinds are watched.
        auto *writer = new QSocketNotifier(first.ends[0], QSocketNotifier::Write, loop.context());
        QObject::connect(writer, &QSocketNotifier::activated, [&, writer] {
            writable.fetchAndAddRelaxed(1);
            writer->setEnabled(false);
        });
        // Both made ready before the loop looks again.
        EXPECT_EQ(::write(first.ends[1], "a", 1), 1);
        EXPECT_EQ(::write(second.ends[1], "b", 1), 1);
    });
    EXPECT_TRUE(waitUntil([&] { return reads.loadRelaxed() >= 1 && writable.loadRelaxed() == 1; }));
    loop.run([] {});
    EXPECT_EQ(reads.loadRelaxed(), 1);
    EXPECT_EQ(writable.loadRelaxed(), 1);

    // The one left goes on reading, and stops once disabled.
    const int left = readers[0] ? 0 : 1;
    EXPECT_EQ(::write((left == 0 ? first : second).ends[1], "c", 1), 1);
    EXPECT_TRUE(waitUntil([&] { return reads.loadRelaxed() == 2; }));
    loop.run([&] { readers[left]->setEnabled(false); });
    EXPECT_EQ(::write((left == 0 ? first : second).ends[1], "d", 1), 1);
    loop.run([] {});
    loop.run([&] { delete readers[left]; });
    EXPECT_EQ(reads.loadRelaxed(), 2);
}

TEST(EpollEventDispatcher, TimersRepeatFireOnceOrAreStoppedByATimerDueInTheSameRound)
{
    EpollThread loop;
    QAtomicInt repeats;
    QAtomicInt singles;
    QAtomicInt stoppers;
    loop.run([&] {
        auto *repeating = new QTimer(loop.context());
        repeating->setInterval(0);
        QObject::connect(repeating, &QTimer::timeout, [&, repeating] {
            if (repeats.fetchAndAddRelaxed(1) + 1 == 50) {
                repeating->stop();
            }
        });
        repeating->start();
        QTimer::singleShot(1, loop.context(), [&] { singles.fetchAndAddRelaxed(1); });
        // Both due in the same round; whichever fires first stops the other.
        QTimer *pair[2] = {new QTimer(loop.context()), new QTimer(loop.context())};
        for (int i = 0; i < 2; ++i) {
            pair[i]->setSingleShot(true);
            QObject::connect(pair[i], &QTimer::timeout, [&, other = pair[1 - i]] {
                stoppers.fetchAndAddRelaxed(1);
                other->stop();
            });
        }
        pair[0]->start(0);
        pair[1]->start(0);
    });
    EXPECT_TRUE(waitUntil([&] { return repeats.loadRelaxed() == 50 && singles.loadRelaxed() == 1 && stoppers.loadRelaxed() >= 1; }));
    loop.run([] {});
    loop.run([] {});
    EXPECT_EQ(repeats.loadRelaxed(), 50);
    EXPECT_EQ(singles.loadRelaxed(), 1);
    EXPECT_EQ(stoppers.loadRelaxed(), 1);
}

} // namespace
} // namespace wl::test
