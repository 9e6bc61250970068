/*
 * Checks how the program starts itself again after it ends. The first test runs a separate fixture
 * program and waits on a local socket for the second instance to report, because the first process
 * is gone by then and can't be asked. The others check the test mode shortcut and the shell
 * arguments without starting a process.
 */
#include "ScopedEnvironment.h"
#include "TestSupport.h"
#include "backups/Relaunch.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QUuid>

#include <gtest/gtest.h>

using namespace wl;

TEST(Relaunch, StartsTheProgramAgainOnceItHasGone)
{
    QLocalServer server;
    const QString name = QStringLiteral("worklark-relaunch-") + QUuid::createUuid().toString(QUuid::Id128);
    ASSERT_TRUE(server.listen(name));
    QProcess first;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With WORKLARK_DATA set, a relaunch would just run its continuation and no second instance
    // would ever connect, so a value inherited from the test run has to go.
    environment.remove(QStringLiteral("WORKLARK_DATA"));
    environment.remove(QStringLiteral("RELAUNCH_FIXTURE_FIRST"));
    environment.insert(QStringLiteral("RELAUNCH_FIXTURE_SERVER"), name);
    first.setProcessEnvironment(environment);
    first.start(wl::test::place("RELAUNCH_FIXTURE"), {});
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitCode(), 0);

    ASSERT_TRUE(server.waitForNewConnection(30000));
    QLocalSocket *second = server.nextPendingConnection();
    ASSERT_TRUE(test::waitUntil([&] { return second->bytesAvailable() > 0 || second->state() != QLocalSocket::ConnectedState; }, 30000));
    EXPECT_EQ(second->readAll(), QByteArray("gone"));
}

TEST(Relaunch, TestModeOnlyRunsTheContinuation)
{
    test::ScopedEnvironment separate("WORKLARK_DATA", QStringLiteral("/tmp/worklark-relaunch-test"));
    bool ran = false;
    Backups::relaunch([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST(Relaunch, PathsAreArgumentsOfTheShell)
{
    const QString program = QStringLiteral("/home/a b/it's $(rm -rf ~)/worklark");
    const QStringList arguments = Backups::relaunchArguments(42, program);
    ASSERT_EQ(arguments.size(), 5);
    EXPECT_EQ(arguments[0], QStringLiteral("-c"));
    // After "-c" and the script, a shell takes the next arguments as $0, $1 and $2. The process id
    // and the path thus arrive as plain values, and quotes or $(...) in the path aren't read as
    // shell code.
    EXPECT_FALSE(arguments[1].contains(program));
    EXPECT_EQ(arguments[3], QStringLiteral("42"));
    EXPECT_EQ(arguments[4], program);
}
