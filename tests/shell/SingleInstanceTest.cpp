#include "shell/SingleInstance.h"

#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace wl;

namespace {

// Sends raw bytes the way a second start (or anything else) would, without blocking the loop.
QByteArray sendRaw(const QString &name, const QByteArray &bytes)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    EXPECT_TRUE(socket.waitForConnected(3000));
    socket.write(bytes);
    socket.flush();
    QByteArray reply;
    QSignalSpy disconnected(&socket, &QLocalSocket::disconnected);
    while (socket.state() == QLocalSocket::ConnectedState && disconnected.wait(3000)) {
    }
    reply += socket.readAll();
    return reply;
}

} // namespace

TEST(SingleInstance, RunningProgramReceivesTheArgumentsAndAnswers)
{
    QTemporaryDir folder;
    SingleInstance running(folder.path() + QStringLiteral("/instance.socket"));
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SingleInstance::argumentsReceived);
    const QStringList arguments {QStringLiteral("worklark://join?invite=abc"), QStringLiteral("a \"quoted\"\nline")};
    const QByteArray reply = sendRaw(running.serverName(), QByteArray("[\"worklark://join?invite=abc\",\"a \\\"quoted\\\"\\nline\"]\n"));
    ASSERT_TRUE(received.count() == 1 || received.wait(3000));
    EXPECT_EQ(received.first().first().toStringList(), arguments);
    EXPECT_EQ(reply, QByteArray("ok\n"));
}

TEST(SingleInstance, MalformedMessagesAreDropped)
{
    QTemporaryDir folder;
    SingleInstance running(folder.path() + QStringLiteral("/instance.socket"));
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SingleInstance::argumentsReceived);
    for (const QByteArray &bytes : {QByteArray("not json\n"), QByteArray("{\"a\":1}\n"), QByteArray("[1,2]\n"),
                                    QByteArray(70 * 1024, '[')}) {
        EXPECT_TRUE(sendRaw(running.serverName(), bytes).isEmpty());
    }
    EXPECT_EQ(received.count(), 0);
}

TEST(SingleInstance, NobodyListeningMeansThisStartRuns)
{
    QTemporaryDir folder;
    const QString name = folder.path() + QStringLiteral("/instance.socket");
    SingleInstance first(name);
    EXPECT_FALSE(first.handOver({QStringLiteral("worklark://probe")}, 500));
    // A socket file left by a program that ended abruptly is taken over.
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    ASSERT_EQ(::bind(descriptor, reinterpret_cast<sockaddr *>(&address), sizeof(address)), 0);
    ::close(descriptor);
    ASSERT_TRUE(QFile::exists(name));
    EXPECT_FALSE(first.handOver({}, 500));
    EXPECT_TRUE(first.listen());
    QSignalSpy received(&first, &SingleInstance::argumentsReceived);
    sendRaw(name, QByteArray("[]\n"));
    EXPECT_TRUE(received.count() == 1 || received.wait(3000));
}

TEST(SingleInstance, NameDependsOnTheDataFolder)
{
    QString one;
    {
        qputenv("WORKLARK_DATA", "/tmp/worklark-one");
        one = SingleInstance::defaultServerName();
        qputenv("WORKLARK_DATA", "/tmp/worklark-two");
        EXPECT_NE(SingleInstance::defaultServerName(), one);
        qunsetenv("WORKLARK_DATA");
    }
    EXPECT_TRUE(one.contains(QStringLiteral("worklark-")));
}
