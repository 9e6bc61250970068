// Under systemd (Type=notify) the service says it is ready once it listens, and only then.
#include "ScopedEnvironment.h"
#include "ServiceProcess.h"
#include "TestSupport.h"

#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using wl::test::ScopedEnvironment;
using wl::test::ServiceProcess;

namespace {

// The socket systemd would hand the service in NOTIFY_SOCKET.
class NotifySocket
{
public:
    explicit NotifySocket(const QString &path)
        : m_socket(::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = path.toLocal8Bit();
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        m_bound = ::bind(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    }
    ~NotifySocket() { ::close(m_socket); }
    NotifySocket(const NotifySocket &) = delete;
    NotifySocket &operator=(const NotifySocket &) = delete;

    bool bound() const { return m_bound; }
    // The next message, or nothing when none came within the wait.
    QByteArray next(int milliseconds) const
    {
        pollfd ready {m_socket, POLLIN, 0};
        if (::poll(&ready, 1, milliseconds) != 1) {
            return {};
        }
        char buffer[256];
        const ssize_t got = ::recv(m_socket, buffer, sizeof(buffer), 0);
        return got > 0 ? QByteArray(buffer, int(got)) : QByteArray();
    }

private:
    int m_socket;
    bool m_bound = false;
};

} // namespace

TEST(SystemdReadiness, TheServiceSaysItIsReadyOnceItListens)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("notify"));
    NotifySocket systemd(path);
    ASSERT_TRUE(systemd.bound());
    ScopedEnvironment notify("NOTIFY_SOCKET", path);

    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    EXPECT_EQ(systemd.next(wl::test::patience), QByteArray("READY=1"));
    QTcpSocket client;
    client.connectToHost(service.host(), quint16(service.baseAddress().port()));
    EXPECT_TRUE(client.waitForConnected(wl::test::patience));
    // Said once, by the process systemd started, however many serve.
    EXPECT_TRUE(systemd.next(0).isEmpty());
}
