/*
 * Starts the program as a child process in a home of its own and judges it from outside, by its
 * output, exit code and files. The tests wait for the line "Launch finished" before they act, then
 * end the running program with a signal. Programs started from one home share a data folder, so a
 * second start must pass its link on to the first and exit with 0.
 */
#include "ProgramHome.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

using wl::test::ProgramHome;
using wl::test::Stopper;
using wl::test::waitForLine;

TEST(Program, StartsOffscreenAndQuitsCleanlyOnSigtermWithItsDataSaved)
{
    ProgramHome home;
    QProcess process;
    // Declared after the process it was given, so it is destroyed first, while that object still
    // exists.
    Stopper stopper {process};
    home.start(process);
    QByteArray output;
    // A SIGTERM that came before the program handles it would end it by default, and QProcess
    // would report CrashExit instead of NormalExit.
    waitForLine(process, output, "Launch finished");
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(QFile::exists(home.path(QStringLiteral("data/data.json"))));
    QFile log(home.path(QStringLiteral("home/state/Worklark/places.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("quit requested (confirmed: false, reason: 1936225652)"));
    // Separate data never registers the login item.
    EXPECT_FALSE(QFile::exists(home.path(QStringLiteral("home/config/autostart/nl.tobrindunhaveld.worklark.desktop"))));
}

TEST(Program, ASecondStartHandsItsLinkToTheRunningOneAndEnds)
{
    ProgramHome home;
    QProcess first;
    Stopper firstStopper {first};
    home.start(first);
    QByteArray output;
    waitForLine(first, output, "Launch finished");

    QProcess second;
    Stopper secondStopper {second};
    home.start(second, {QStringLiteral("worklark://teams")});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_FALSE(second.readAllStandardError().contains("Launch finished"));
    // The first program's line may come after the second has ended, as they are separate
    // processes, so it is waited for.
    waitForLine(first, output, "A second start handed over to this one");
    EXPECT_EQ(first.state(), QProcess::Running);

    ::kill(pid_t(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(30000));
    EXPECT_EQ(first.exitCode(), 0);
}

TEST(Program, ASignInLinkWithNoSignInWaitingIsDropped)
{
    ProgramHome home;
    QProcess first;
    Stopper firstStopper {first};
    home.start(first);
    QByteArray output;
    waitForLine(first, output, "Launch finished");

    QProcess second;
    Stopper secondStopper {second};
    home.start(second, {QStringLiteral("worklark://signin?code=caught-elsewhere")});
    ASSERT_TRUE(second.waitForFinished(30000));
    waitForLine(first, output, "A sign-in link arrived with no sign-in waiting for it; ignored");
    EXPECT_FALSE(output.contains("caught-elsewhere"));

    ::kill(pid_t(first.processId()), SIGTERM);
    ASSERT_TRUE(first.waitForFinished(30000));
}

// Two starts at the same moment on one data folder: one runs, the other hands
// over and ends, round after round, whether the last one quit or was killed.
TEST(Program, StartsAtTheSameMomentNeverLeaveTwoProgramsOnOneDataFolder)
{
    ProgramHome home;
    for (int round = 0; round < 20; ++round) {
        QProcess one;
        QProcess two;
        Stopper oneStopper {one};
        Stopper twoStopper {two};
        home.start(one);
        home.start(two);
        ASSERT_TRUE(wl::test::waitUntil(
            [&] { return one.state() == QProcess::NotRunning || two.state() == QProcess::NotRunning; }, 30000))
            << "round " << round;
        // Either start may win. Had both ended, one would count as the ended one and the Running
        // check on two would fail.
        QProcess &ended = one.state() == QProcess::NotRunning ? one : two;
        QProcess &running = &ended == &one ? two : one;
        EXPECT_EQ(ended.exitCode(), 0) << "round " << round << ended.readAllStandardError().constData();
        // GoogleTest evaluates the streamed text above only when that check fails, so the error
        // output is normally still unread here.
        EXPECT_FALSE(ended.readAllStandardError().contains("Launch finished")) << "round " << round;
        QByteArray output = running.readAllStandardError();
        waitForLine(running, output, "Launch finished");
        // A fatal failure inside a helper leaves only that helper, so it is looked for here to end
        // the test.
        ASSERT_FALSE(HasFatalFailure()) << "round " << round;
        EXPECT_EQ(running.state(), QProcess::Running) << "round " << round;
        // Every other round ends abruptly, leaving its socket file behind for the next round.
        ::kill(pid_t(running.processId()), round % 2 ? SIGKILL : SIGTERM);
        ASSERT_TRUE(running.waitForFinished(30000));
    }
}
