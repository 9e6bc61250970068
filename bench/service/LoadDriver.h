#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

// A load client in the manner of wrk: a few threads, each with its share of the
// connections on an epoll set of its own, every connection sending its request again
// as soon as its answer came (HTTP/1.1 keep-alive). A client on one Qt event loop
// polls every socket on each wake-up, and at hundreds of connections measured its
// own cost more than the service's.
class LoadDriver
{
public:
    struct Run
    {
        // Microseconds from sending a request to the end of its answer.
        std::vector<qint64> latencies;
        // The same up to when the answer's end reached the client's socket (the kernel's time of
        // receipt), before a thread of the client got to read it: without the client's own wait
        // for a processor, which the service's processes, the database and the client share.
        std::vector<qint64> arrivals;
        double seconds = 0;
        // Answers other than 200, and connections the service closed.
        int failures = 0;
    };

    // Connections to a loopback IPv4 address come from 127.0.0.1, .2, … with
    // connectionsPerAddress on each, so the service's bound per address is not reached.
    LoadDriver(const QString &host, quint16 port, int connections, int threads, const std::function<QByteArray(int connection)> &request,
               int connectionsPerAddress = 50);
    ~LoadDriver();
    LoadDriver(const LoadDriver &) = delete;
    LoadDriver &operator=(const LoadDriver &) = delete;

    // Empty when every connection was made.
    QString problem() const { return m_problem; }

    Run run(int requests);

private:
    struct Lane;
    std::vector<std::unique_ptr<Lane>> m_lanes;
    QString m_problem;
};

double percentileMilliseconds(std::vector<qint64> latencies, double fraction);
