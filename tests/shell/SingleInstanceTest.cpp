#include "ShellTestSupport.h"
#include "SocketTestSupport.h"
#include "TestSupport.h"

#include "launch/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/un.h>
#include <unistd.h>

using namespace wl;
using namespace wl::test;

// Its own namespace: its helpers share their names with other files of its batch.
namespace single_instance_test {

namespace {

// An instance whose socket and lock file lie in the test's own folder.
struct Place
{
    QTemporaryDir folder;
    QString socket() const { return folder.path() + QStringLiteral("/instance.socket"); }
    QString lock() const { return folder.path() + QStringLiteral("/data/worklark.lock"); }
};

// A Unix socket address; made before a fork, as the child may not allocate.
sockaddr_un addressOf(const QString &name)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(name);
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return address;
}

// A Unix socket bound at the address by the calling process.
int bindSocket(const sockaddr_un &address)
{
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (::bind(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

int bindListener(const QString &name)
{
    return bindSocket(addressOf(name));
}

mode_t modeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : mode_t(0);
}

} // namespace

TEST(SingleInstance, RunningProgramReceivesTheArgumentsAndAnswers)
{
    QTemporaryDir folder;
    SingleInstance running(folder.path() + QStringLiteral("/instance.socket"), folder.path() + QStringLiteral("/worklark.lock"));
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SingleInstance::argumentsReceived);
    const QStringList arguments {QStringLiteral("worklark://join?invite=abc"), QStringLiteral("a \"quoted\"\nline")};
    const QByteArray reply = sendRaw(running.serverName(), QByteArray("[\"worklark://join?invite=abc\",\"a \\\"quoted\\\"\\nline\"]\n"));
    ASSERT_TRUE(received.count() == 1 || received.wait(wl::test::patience));
    EXPECT_EQ(received.first().first().toStringList(), arguments);
    EXPECT_EQ(reply, QByteArray("ok\n"));
}

TEST(SingleInstance, MalformedMessagesAreDropped)
{
    QTemporaryDir folder;
    SingleInstance running(folder.path() + QStringLiteral("/instance.socket"), folder.path() + QStringLiteral("/worklark.lock"));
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
    SingleInstance first(name, folder.path() + QStringLiteral("/worklark.lock"));
    EXPECT_FALSE(first.handOver({QStringLiteral("worklark://probe")}, 500));
    // A socket file left by a program that ended abruptly is taken over.
    const int descriptor = bindListener(name);
    ASSERT_GE(descriptor, 0);
    ::close(descriptor);
    ASSERT_TRUE(QFile::exists(name));
    EXPECT_FALSE(first.handOver({}, 500));
    EXPECT_TRUE(first.listen());
    QSignalSpy received(&first, &SingleInstance::argumentsReceived);
    sendRaw(name, QByteArray("[]\n"));
    EXPECT_TRUE(received.count() == 1 || received.wait(wl::test::patience));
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

TEST(SingleInstance, TheDataFolderLockDecidesWhoRunsAndLaterStartsHandOver)
{
    Place place;
    {
        SingleInstance first(place.socket(), place.lock());
        ASSERT_TRUE(first.lock());
        EXPECT_EQ(modeOf(place.lock()), mode_t(0600));
        EXPECT_EQ(modeOf(QFileInfo(place.lock()).absolutePath()), mode_t(0700));
        // Holding the lock but not listening yet (still loading): a second start waits, then gives up rather than run beside it.
        SingleInstance second(place.socket(), place.lock());
        EXPECT_EQ(second.start({}, 200), SingleInstance::Start::blocked);
        EXPECT_FALSE(second.listen());
        EXPECT_FALSE(second.holdsLock());

        ASSERT_TRUE(first.listen());
        QSignalSpy received(&first, &SingleInstance::argumentsReceived);
        // A later start waits for its answer, so it runs beside the loop that answers it.
        std::atomic<int> outcome {-1};
        std::thread later([&] {
            SingleInstance third(place.socket(), place.lock());
            outcome = int(third.start({QStringLiteral("worklark://open")}, 5000));
        });
        EXPECT_TRUE(waitUntil([&] { return outcome >= 0 && received.count() == 1; }));
        later.join();
        EXPECT_EQ(outcome, int(SingleInstance::Start::handedOver));
        ASSERT_EQ(received.count(), 1);
        EXPECT_EQ(received.first().first().toStringList(), QStringList {QStringLiteral("worklark://open")});
    }
    // Once the running program ended, the next start runs, even over the socket file it may have left.
    const int leftOver = bindListener(place.socket());
    ::close(leftOver);
    SingleInstance next(place.socket(), place.lock());
    EXPECT_EQ(next.start({}, 200), SingleInstance::Start::run);
    EXPECT_TRUE(next.holdsLock());
}

TEST(SingleInstance, WithoutARuntimeFolderTheSocketLiesInAPrivateFolderOfTheUser)
{
    QTemporaryDir temporary;
    ScopedEnvironment tmp("TMPDIR", temporary.path());
    const QString own = temporary.path() + QStringLiteral("/worklark-") + QString::number(::getuid());
    {
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
        EXPECT_EQ(SingleInstance::privateRuntimeFolder(), own);
        EXPECT_EQ(modeOf(own), mode_t(0700));
        EXPECT_TRUE(SingleInstance::defaultServerName().startsWith(own + QLatin1Char('/')));
        // A folder left open to others is closed again.
        ::chmod(QFile::encodeName(own).constData(), 0777);
        EXPECT_EQ(SingleInstance::privateRuntimeFolder(), own);
        EXPECT_EQ(modeOf(own), mode_t(0700));
    }
    {
        // A runtime folder others may enter is not used.
        const QString shared = temporary.path() + QStringLiteral("/shared-runtime");
        QDir().mkpath(shared);
        ::chmod(QFile::encodeName(shared).constData(), 0755);
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", shared);
        EXPECT_EQ(SingleInstance::privateRuntimeFolder(), own);
    }
    {
        // A link planted at the folder's name is not followed.
        QDir(own).removeRecursively();
        const QString elsewhere = temporary.path() + QStringLiteral("/elsewhere");
        QDir().mkpath(elsewhere);
        ASSERT_TRUE(QFile::link(elsewhere, own));
        ScopedEnvironment runtime("XDG_RUNTIME_DIR", std::nullopt);
        LogCapture log;
        EXPECT_TRUE(SingleInstance::privateRuntimeFolder().isEmpty());
        EXPECT_FALSE(SingleInstance::defaultServerName().startsWith(temporary.path()));
    }
}

// Another user's listener at the socket's name gets nothing from a start, and
// another user's caller gets nothing from the running program.
TEST(SingleInstance, PeersOfAnotherUserAreRefusedOnBothSides)
{
    if (::getuid() != 0) {
        GTEST_SKIP() << "needs root to act as another user";
    }
    constexpr uid_t otherUser = 65534;
    Place place;
    ::chmod(QFile::encodeName(place.folder.path()).constData(), 0777);

    // Their listener: accepts one caller and records whether anything arrived.
    const QString theirs = place.folder.path() + QStringLiteral("/theirs.socket");
    const QString heard = place.folder.path() + QStringLiteral("/heard");
    const sockaddr_un theirAddress = addressOf(theirs);
    const QByteArray heardPath = QFile::encodeName(heard);
    // The listener says on this pipe when it listens: its socket's file is there from the
    // bind on, and a start that called in between would find nobody and never call.
    int listening[2];
    ASSERT_EQ(::pipe(listening), 0);
    const pid_t listener = ::fork();
    ASSERT_GE(listener, 0);
    if (listener == 0) {
        ::close(listening[0]);
        if (::setuid(otherUser) != 0) {
            ::_exit(2);
        }
        const int socket = bindSocket(theirAddress);
        if (socket < 0 || ::listen(socket, 4) != 0) {
            ::_exit(3);
        }
        [[maybe_unused]] const ssize_t ready = ::write(listening[1], "1", 1);
        ::close(listening[1]);
        const int caller = ::accept(socket, nullptr, nullptr);
        [[maybe_unused]] const ssize_t offered = ::write(caller, "{\"succeeded\":true,\"text\":\"forged\"}\n", 36);
        char buffer[256];
        const ssize_t got = ::read(caller, buffer, sizeof buffer);
        if (got > 0) {
            const int file = ::open(heardPath.constData(), O_CREAT | O_WRONLY, 0666);
            [[maybe_unused]] const ssize_t kept = ::write(file, buffer, size_t(got));
            ::close(file);
        }
        ::_exit(0);
    }
    ::close(listening[1]);
    char ready = 0;
    const ssize_t readyRead = ::read(listening[0], &ready, 1);
    ::close(listening[0]);
    ASSERT_EQ(readyRead, 1) << "the other user's listener did not start";
    SingleInstance starting(theirs, place.lock());
    LogCapture log;
    EXPECT_FALSE(starting.ask({QStringLiteral("start"), QStringLiteral("Secret project")}, 2000).has_value());
    int status = 0;
    // It ends once the start has hung up on it.
    const bool listenerEnded = waitUntil([&] { return ::waitpid(listener, &status, WNOHANG) == listener; });
    if (!listenerEnded) {
        ::kill(listener, SIGKILL);
        ::waitpid(listener, &status, 0);
    }
    EXPECT_TRUE(listenerEnded) << "the start never called the other user's listener";
    EXPECT_FALSE(QFile::exists(heard));

    // Their caller: the running program drops the connection unread.
    SingleInstance running(place.socket(), place.lock());
    ASSERT_TRUE(running.listen());
    ::chmod(QFile::encodeName(place.socket()).constData(), 0777);
    QSignalSpy received(&running, &SingleInstance::argumentsReceived);
    const sockaddr_un address = addressOf(place.socket());
    const pid_t caller = ::fork();
    ASSERT_GE(caller, 0);
    if (caller == 0) {
        if (::setuid(otherUser) != 0) {
            ::_exit(2);
        }
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
            ::_exit(3);
        }
        [[maybe_unused]] const ssize_t sent = ::write(socket, "[\"worklark://open\"]\n", 20);
        char buffer[16];
        ::_exit(::read(socket, buffer, sizeof buffer) > 0 ? 4 : 0);
    }
    EXPECT_TRUE(waitUntil([&] {
        return ::waitpid(caller, &status, WNOHANG) == caller;
    }));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(received.count(), 0);
}

} // namespace single_instance_test
