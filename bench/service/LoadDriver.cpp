/*
 * Drives an HTTP service over a fixed set of kept-open IPv4 connections and measures how long the
 * answers take. The constructor connects them and deals them out in turn to lanes, each with its
 * own epoll; run() gives each lane a thread and joins them all before adding up the results. The
 * lanes share one atomic count of requests still to send and otherwise change only their own
 * connections and result, so they need no lock. A connection has at most one request under way:
 * the next goes out once the whole answer to the last is in.
 */
#include "LoadDriver.h"

#include <QHostAddress>
#include <QList>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>

#include <arpa/inet.h>
#include <sched.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// A connection that has not heard anything for this long counts as failed.
constexpr auto silenceLimit = std::chrono::seconds(30);

// Has no destructor that closes fd: the lane does that, so a Connection can be moved into the
// lane's vector with its socket left open.
struct Connection
{
    int fd = -1;
    std::string request;
    std::string buffer;
    Clock::time_point sent;
    // The kernel stamps what it receives with this clock.
    timespec sentOnWallClock {};
    // Zero until the kernel has stamped a piece of the current answer. Later pieces overwrite it,
    // so it ends as the time of the last one.
    timespec arrived {};
    bool waiting = false;
};

qint64 microsecondsBetween(const timespec &from, const timespec &to)
{
    // The nanosecond part may be negative: from 1 s 999,999,000 ns to 2 s 1,000 ns gives 1,000,000
    // - 999,998 = 2 microseconds.
    return (qint64(to.tv_sec) - qint64(from.tv_sec)) * 1000000 + (qint64(to.tv_nsec) - qint64(from.tv_nsec)) / 1000;
}

// Reads what came on the socket into buffer, noting in arrived when the kernel received it.
ssize_t receive(Connection &connection, char *chunk, size_t size)
{
    iovec part {chunk, size};
    // Aligned as a cmsghdr because the CMSG macros read headers straight out of this buffer.
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
    msghdr message {};
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t got = ::recvmsg(connection.fd, &message, MSG_DONTWAIT);
    if (got > 0) {
        for (cmsghdr *item = CMSG_FIRSTHDR(&message); item; item = CMSG_NXTHDR(&message, item)) {
            if (item->cmsg_level == SOL_SOCKET && item->cmsg_type == SCM_TIMESTAMPNS) {
                std::memcpy(&connection.arrived, CMSG_DATA(item), sizeof connection.arrived);
            }
        }
    }
    return got;
}

// How long the first whole answer in buffer is, 0 while it is not whole yet; ok says
// whether it was a 200.
size_t wholeAnswer(const std::string &buffer, bool &ok)
{
    // With the blank line found at 40 and a Content-Length of 10, the answer is whole from 40 + 4
    // + 10 = 54 bytes on. Without that header the body is taken as empty.
    const size_t end = buffer.find("\r\n\r\n");
    if (end == std::string::npos) {
        return 0;
    }
    std::string head = buffer.substr(0, end);
    // Header names may come in any case, so the head is lowered once; the status line is therefore
    // compared in lower case too.
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    size_t length = 0;
    if (const size_t at = head.find("\r\ncontent-length:"); at != std::string::npos) {
        // 17 is the length of the text searched for, its line break included.
        length = size_t(std::strtoull(head.c_str() + at + 17, nullptr, 10));
    }
    if (buffer.size() < end + 4 + length) {
        return 0;
    }
    ok = head.rfind("http/1.1 200", 0) == 0;
    return end + 4 + length;
}

bool sendAll(int fd, const std::string &bytes)
{
    size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL makes a write to a closed connection fail here with an error instead of
        // raising SIGPIPE, which would end the process. The socket does not block, so a full send
        // buffer shows as EAGAIN and is tried again.
        const ssize_t sent = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (sent > 0) {
            done += size_t(sent);
        } else if (sent < 0 && (errno == EAGAIN || errno == EINTR)) {
            std::this_thread::yield();
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

// One thread's share of the work. Epoll events carry an index into connections, so a dropped
// connection keeps its place there and is not erased.
struct LoadDriver::Lane
{
    int epoll = -1;
    std::vector<Connection> connections;
    LoadDriver::Run result;

    ~Lane()
    {
        for (const Connection &connection : connections) {
            if (connection.fd >= 0) {
                ::close(connection.fd);
            }
        }
        if (epoll >= 0) {
            ::close(epoll);
        }
    }

    // Gives the connection up for good: nothing reconnects it, and later runs pass over an fd of
    // -1. Clearing waiting lets run() come to an end; the request it had taken is not handed to
    // another connection.
    void drop(Connection &connection)
    {
        ::epoll_ctl(epoll, EPOLL_CTL_DEL, connection.fd, nullptr);
        ::close(connection.fd);
        connection.fd = -1;
        connection.waiting = false;
        ++result.failures;
    }

    // Sends the connection's request when the run still wants one.
    void sendNext(Connection &connection, std::atomic<int> &left)
    {
        // fetch_sub returns the count before the subtraction: with 1 left, the first caller gets 1
        // and sends, the next gets 0 and does not. The count may go below zero.
        if (left.fetch_sub(1) <= 0) {
            return;
        }
        connection.sent = Clock::now();
        ::clock_gettime(CLOCK_REALTIME, &connection.sentOnWallClock);
        // Cleared so that the last answer's stamp can't be paired with the new request.
        connection.arrived = {};
        connection.waiting = true;
        if (!sendAll(connection.fd, connection.request)) {
            drop(connection);
        }
    }

    void run(std::atomic<int> &left)
    {
        result = {};
        for (Connection &connection : connections) {
            connection.buffer.clear();
            if (connection.fd >= 0) {
                sendNext(connection, left);
            }
        }
        std::vector<epoll_event> events(connections.size());
        auto heard = Clock::now();
        for (;;) {
            const bool anyWaiting = std::any_of(connections.begin(), connections.end(), [](const Connection &c) { return c.waiting; });
            if (!anyWaiting) {
                return;
            }
            // Waits a second at most, so the silence limit is looked at even when nothing arrives.
            // Once the waiting connections are dropped, the next pass finds none and returns.
            const int ready = ::epoll_wait(epoll, events.data(), int(events.size()), 1000);
            if (ready <= 0) {
                if (Clock::now() - heard > silenceLimit) {
                    for (Connection &connection : connections) {
                        if (connection.waiting) {
                            drop(connection);
                        }
                    }
                }
                continue;
            }
            heard = Clock::now();
            for (int i = 0; i < ready; ++i) {
                Connection &connection = connections[events[i].data.u32];
                char chunk[16384];
                // Reads until the socket is empty. Epoll is level-triggered here, so bytes left
                // behind by an EINTR are reported again; a result of 0 means the other side has
                // closed.
                for (;;) {
                    const ssize_t got = receive(connection, chunk, sizeof chunk);
                    if (got > 0) {
                        connection.buffer.append(chunk, size_t(got));
                        continue;
                    }
                    if (got == 0 || (errno != EAGAIN && errno != EINTR)) {
                        drop(connection);
                    }
                    break;
                }
                if (connection.fd < 0) {
                    continue;
                }
                bool ok = false;
                while (const size_t length = wholeAnswer(connection.buffer, ok)) {
                    connection.buffer.erase(0, length);
                    connection.waiting = false;
                    // Latency ends when this thread has seen the answer, the arrival below when
                    // the kernel received it. An answer without a stamp adds no arrival, so the
                    // two lists can differ in length. One that is not a 200 still adds its
                    // latency.
                    result.latencies.push_back(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - connection.sent).count());
                    if (connection.arrived.tv_sec != 0) {
                        result.arrivals.push_back(microsecondsBetween(connection.sentOnWallClock, connection.arrived));
                    }
                    if (!ok) {
                        ++result.failures;
                    }
                    sendNext(connection, left);
                }
            }
        }
    }
};

LoadDriver::LoadDriver(const QString &host, quint16 port, int connections, int threads, const std::function<QByteArray(int connection)> &request,
                       int connectionsPerAddress)
{
    const QHostAddress address(host);
    if (address.protocol() != QAbstractSocket::IPv4Protocol) {
        m_problem = QStringLiteral("the load driver takes an IPv4 address, not ") + host;
        return;
    }
    // At least one lane, and no more than there are connections to deal out.
    threads = std::max(1, std::min(threads, connections));
    for (int i = 0; i < threads; ++i) {
        auto lane = std::make_unique<Lane>();
        lane->epoll = ::epoll_create1(EPOLL_CLOEXEC);
        m_lanes.push_back(std::move(lane));
    }
    for (int i = 0; i < connections; ++i) {
        Lane &lane = *m_lanes[size_t(i % threads)];
        Connection connection;
        connection.request = request(i).toStdString();
        connection.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (address.isLoopback()) {
            sockaddr_in from {};
            from.sin_family = AF_INET;
            // Spreads the connections over loopback addresses: with 100 per address, connection
            // 250 comes from 127.0.0.3. connectionsPerAddress must not be zero.
            from.sin_addr.s_addr = htonl((127u << 24) + 1u + quint32(i / connectionsPerAddress));
            ::bind(connection.fd, reinterpret_cast<const sockaddr *>(&from), sizeof from);
        }
        sockaddr_in to {};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(address.toIPv4Address());
        // The socket still blocks here, so connect() returns with the outcome; O_NONBLOCK is set
        // afterwards. On failure the socket is closed on the spot, as no lane holds it yet.
        if (::connect(connection.fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0) {
            m_problem = QStringLiteral("connection %1 failed: %2").arg(i).arg(QString::fromLocal8Bit(std::strerror(errno)));
            ::close(connection.fd);
            return;
        }
        const int on = 1;
        ::setsockopt(connection.fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        ::setsockopt(connection.fd, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
        ::fcntl(connection.fd, F_SETFL, ::fcntl(connection.fd, F_GETFL) | O_NONBLOCK);
        epoll_event event {};
        event.events = EPOLLIN;
        event.data.u32 = quint32(lane.connections.size());
        ::epoll_ctl(lane.epoll, EPOLL_CTL_ADD, connection.fd, &event);
        lane.connections.push_back(std::move(connection));
    }
}

// Defined here, where Lane is complete, because destroying the lanes needs its definition.
LoadDriver::~LoadDriver() = default;

namespace {

// WORKLARK_BENCH_CLIENT_CPUS ("4-5", "4,5"): the client's threads keep to these cores, so
// the service and the client don't take each other's and runs compare. Empty: no such wish.
cpu_set_t clientCores(bool *given)
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    *given = false;
    const QByteArray wish = qgetenv("WORKLARK_BENCH_CLIENT_CPUS");
    // "4-5,7" gives cores 4, 5 and 7. A part that isn't a number or a range is passed over, so an
    // empty variable leaves given false.
    for (const QByteArray &part : wish.split(',')) {
        const QList<QByteArray> ends = part.trimmed().split('-');
        bool firstOk = false;
        bool lastOk = false;
        const int first = ends.first().toInt(&firstOk);
        const int last = ends.size() == 2 ? ends.last().toInt(&lastOk) : first;
        if (!firstOk || (ends.size() == 2 && !lastOk) || ends.size() > 2) {
            continue;
        }
        for (int core = first; core <= last && core < CPU_SETSIZE; ++core) {
            CPU_SET(core, &cores);
            *given = true;
        }
    }
    return cores;
}

} // namespace

LoadDriver::Run LoadDriver::run(int requests)
{
    std::atomic<int> left {requests};
    const auto start = Clock::now();
    std::vector<std::thread> threads;
    bool pinned = false;
    const cpu_set_t cores = clientCores(&pinned);
    for (auto &lane : m_lanes) {
        threads.emplace_back([&lane, &left, &cores, pinned] {
            // 0 stands for the calling thread, so each lane's thread pins itself before its first
            // request.
            if (pinned) {
                ::sched_setaffinity(0, sizeof cores, &cores);
            }
            lane->run(left);
        });
    }
    for (std::thread &thread : threads) {
        thread.join();
    }
    // The threads have ended, so their results can be read without a lock. Latencies follow lane
    // by lane, not in order of time.
    Run all;
    all.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (const auto &lane : m_lanes) {
        all.latencies.insert(all.latencies.end(), lane->result.latencies.begin(), lane->result.latencies.end());
        all.arrivals.insert(all.arrivals.end(), lane->result.arrivals.begin(), lane->result.arrivals.end());
        all.failures += lane->result.failures;
    }
    return all;
}

double percentileMilliseconds(std::vector<qint64> latencies, double fraction)
{
    if (latencies.empty()) {
        return 0;
    }
    std::sort(latencies.begin(), latencies.end());
    const size_t index = std::min(latencies.size() - 1, size_t(double(latencies.size()) * fraction));
    return double(latencies[index]) / 1000.0;
}
