#include "TestSupport.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Starts the built program offscreen with its own data folder and waits until it
// says its launch has finished.
void startProgram(QProcess &process, const QTemporaryDir &data)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("WORKLARK_DATA"), data.path());
    environment.insert(QStringLiteral("WORKLARK_LOG_STDERR"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setReadChannel(QProcess::StandardError);
    process.start(wl::test::programPath(QStringLiteral("worklark")), {});
    ASSERT_TRUE(process.waitForStarted(30000));
    QByteArray output;
    while (!output.contains("Launch finished")) {
        ASSERT_TRUE(process.waitForReadyRead(30000)) << output.constData();
        output += process.readAllStandardError();
    }
}

} // namespace

TEST(Program, StartsOffscreenAndQuitsCleanlyOnSigterm)
{
    QTemporaryDir data;
    QProcess process;
    startProgram(process, data);
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
}
