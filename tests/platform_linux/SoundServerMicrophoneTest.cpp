/*
 * Checks that SoundServerMicrophone follows which programs record from a PulseAudio server, both
 * as streams come and go and as the server itself ends and returns. The fixture runs the server
 * and a recording client as child processes, which meet at a socket in the temporary folder. A
 * test starts the server, waits for the microphone to connect and then starts the recorder. The
 * news arrives some time after the event, so each check that follows a change waits for the new
 * state.
 */
#include "platform/linux/SoundServerMicrophone.h"

#include "TestSupport.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::waitUntil;

namespace {

// A private PulseAudio server with a silent microphone ("mic"), on a socket of its own.
class SoundServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both programs come from the system; where one is missing the tests are skipped and do
        // not fail.
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty()) {
            GTEST_SKIP() << "pulseaudio and parec are needed";
        }
        ASSERT_TRUE(m_folder.isValid());
        // startServer passes the same path to the server as its socket, so the file name "native"
        // must match in both places.
        m_address = "unix:" + m_folder.filePath(QStringLiteral("native")).toUtf8();
    }

    void TearDown() override
    {
        // The client is ended before its server. Killing a process that was not started does
        // nothing, so this also suits a test that was skipped or that stopped early.
        for (QProcess *process : {&m_recorder, &m_server}) {
            process->kill();
            process->waitForFinished(5000);
        }
    }

    bool startServer()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With its home and runtime folders in here, the server neither reads nor changes the
        // user's own PulseAudio settings.
        environment.insert(QStringLiteral("HOME"), m_folder.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_folder.path());
        m_server.setProcessEnvironment(environment);
        m_server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Staying in the foreground keeps the server a child that can be killed. "-n" and the
        // empty script leave just the two modules loaded here, and an idle time of -1 keeps the
        // server from exiting while no client is connected.
        m_server.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--use-pid-file=no"), QStringLiteral("--disable-shm=yes"),
                        QStringLiteral("--log-level=error"), QStringLiteral("-F"), QStringLiteral("/dev/null"),
                        QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=")
                            + m_folder.filePath(QStringLiteral("native")),
                        QStringLiteral("--load=module-null-source source_name=mic")});
        // Ready once its socket is there.
        return m_server.waitForStarted(5000)
            && waitUntil([&] { return QFile::exists(m_folder.filePath(QStringLiteral("native"))); }, wl::test::patience);
    }

    // Ends the server without an orderly goodbye, so its clients just see the connection drop. The
    // wait is needed because a QProcess cannot be started again while it still runs.
    void stopServer()
    {
        m_server.kill();
        m_server.waitForFinished(5000);
    }

    // A recording client; its program (parec is pacat under another name) names it.
    void startRecording()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Sends parec to the private server and not to the one of the desktop.
        environment.insert(QStringLiteral("PULSE_SERVER"), QString::fromUtf8(m_address));
        m_recorder.setProcessEnvironment(environment);
        // The recorded sound is thrown away; otherwise it would pile up in the memory of the
        // QProcess.
        m_recorder.setStandardOutputFile(QProcess::nullDevice());
        m_recorder.start(QStringLiteral("parec"), {QStringLiteral("--device=mic")});
        // A failed assertion returns from this helper but not from the test that called it.
        ASSERT_TRUE(m_recorder.waitForStarted(5000));
    }

    // Holds the socket. Declared before the processes, so it is removed after them.
    QTemporaryDir m_folder;
    QByteArray m_address;
    QProcess m_server;
    QProcess m_recorder;
};

// The whole list is compared, so a second or repeated entry would fail as well.
const QStringList recorder {QStringLiteral("pacat")};

} // namespace

TEST_F(SoundServerTest, RecordingStreamsArriveAndLeaveAsTheServerTellsOfThem)
{
    ASSERT_TRUE(startServer());
    SoundServerMicrophone microphone(m_address);
    ASSERT_TRUE(waitUntil([&] { return microphone.connected(); }, wl::test::patience));
    EXPECT_TRUE(microphone.applications().isEmpty());

    startRecording();
    EXPECT_TRUE(waitUntil([&] { return microphone.applications() == recorder; }, wl::test::patience)) << microphone.applications().join(u',').toStdString();

    // The recorder is killed outright, so the stream's end has to be noticed without the client
    // closing it.
    m_recorder.kill();
    m_recorder.waitForFinished(5000);
    EXPECT_TRUE(waitUntil([&] { return microphone.applications().isEmpty(); }, wl::test::patience));
}

TEST_F(SoundServerTest, AServerThatGoesAndComesBackIsFollowed)
{
    // Before any server runs: no one records, and asking never blocks.
    SoundServerMicrophone microphone(m_address);
    EXPECT_TRUE(microphone.applications().isEmpty());
    EXPECT_FALSE(microphone.connected());

    ASSERT_TRUE(startServer());
    ASSERT_TRUE(waitUntil([&] { return microphone.connected(); }, wl::test::patience));
    startRecording();
    ASSERT_TRUE(waitUntil([&] { return microphone.applications() == recorder; }, wl::test::patience));

    // A stream known before the server ended is not taken for a call afterwards.
    stopServer();
    EXPECT_TRUE(waitUntil([&] { return !microphone.connected() && microphone.applications().isEmpty(); }, wl::test::patience));
    // The same QProcess serves the second recording, so the first one has to be over before it.
    m_recorder.kill();
    m_recorder.waitForFinished(5000);

    ASSERT_TRUE(startServer());
    // Nothing is called on the microphone to reconnect it; the object made before the first server
    // has to find the second one by itself.
    EXPECT_TRUE(waitUntil([&] { return microphone.connected(); }, wl::test::patience));
    startRecording();
    EXPECT_TRUE(waitUntil([&] { return microphone.applications() == recorder; }, wl::test::patience));
}
