#include "CountingFixture.h"
#include "KWinTestSession.h"
#include "SharedDesktopTest.h"
#include "SwayTestSession.h"
#include "TestSupport.h"

#include "platform/Settings.h"
#include "platform/linux/KWinScript.h"
#include "platform/linux/WaylandConnection.h"
#include "platform/linux/WaylandPlatform.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::KWinTestSession;
using wl::test::waitUntil;

namespace {

// Suites on one private KWin, skipped only where KWin is not installed: an installed
// KWin that does not come up is a failure.
template<typename Base = ::testing::Test>
class OnKWin : public test::SharedDesktopTest<KWinTestSession, Base>
{
protected:
    void SetUp() override
    {
        const KWinTestSession *kwin = this->s_display;
        if (!kwin->installed()) {
            GTEST_SKIP() << kwin->failure().toStdString();
        }
        ASSERT_TRUE(kwin->running()) << kwin->failure().toStdString();
        test::SharedDesktopTest<KWinTestSession, Base>::SetUp();
    }
};

// A process started in the KWin session, ended with the test.
void startInKWin(QProcess &process, const KWinTestSession &kwin, const QString &program, const QStringList &arguments)
{
    QProcessEnvironment environment = kwin.environment();
    // GTK programs draw as native Wayland clients and keep their settings in memory rather
    // than asking for a settings service on the bus.
    environment.insert(QStringLiteral("GDK_BACKEND"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    process.setProcessEnvironment(environment);
    test::endWithTestProgram(process);
    process.start(program, arguments);
}

// KWin with two windows: Mousepad on "Report.txt", a native Wayland client, is the work
// application WlAlpha, and an X11 window of class WlBeta shows "Inbox" through XWayland.
// Desktop entries name them as a desktop would; KWin gives X11 classes in lower case.
// Windows come to the front through a KWin script, as a click would bring them. (Not foot:
// it ends on an arithmetic fault on KWin's virtual output, which has no physical size.)
class KWinCountingDesktop final : public test::CountingDesktop
{
public:
    explicit KWinCountingDesktop(const KWinTestSession &kwin)
        : m_kwin(kwin)
    {
    }

    ~KWinCountingDesktop() override
    {
        m_backends.reset();
        test::stopProcess(m_wayland);
        test::stopProcess(m_x11);
    }

    bool open(Clock *clock, const QTemporaryDir &folder) override
    {
        if (!test::writeTestFile(folder.filePath(QStringLiteral("entries/WlAlpha.desktop")),
                                 "[Desktop Entry]\nType=Application\nName=WlAlpha\nExec=mousepad %F\nStartupWMClass=mousepad\n")
            || !test::writeTestFile(folder.filePath(QStringLiteral("entries/WlBeta.desktop")),
                                    "[Desktop Entry]\nType=Application\nName=WlBeta\nExec=wl_test_window\n")
            || !test::writeTestFile(folder.filePath(QStringLiteral("Report.txt")), "Figures\n")) {
            return false;
        }
        startInKWin(m_wayland, m_kwin, QStringLiteral("mousepad"), {folder.filePath(QStringLiteral("Report.txt"))});
        startInKWin(m_x11, m_kwin, wl::test::place("WL_TEST_WINDOW"), {QStringLiteral("--class"), QStringLiteral("wlbeta,WlBeta"), QStringLiteral("--title"), QStringLiteral("Inbox")});

        WaylandPlatform::Options options = test::waylandTestOptions(folder);
        options.sessionBus = m_kwin.bus();
        m_backends = std::make_unique<WaylandPlatform>(clock, DesktopFamily::kde, WaylandConnection::open(m_kwin.socketPath()), options);
        const Workspace *workspace = m_backends->platform().workspace;
        return waitUntil([&] { return workspace->isRunning(QStringLiteral("WlAlpha")) && workspace->isRunning(QStringLiteral("WlBeta")); });
    }

    const Platform &platform() const override { return m_backends->platform(); }

    bool activate(const QString &bundleID) override
    {
        const Workspace *workspace = m_backends->platform().workspace;
        const QString window = bundleID == QStringLiteral("WlAlpha") ? QStringLiteral("mousepad") : bundleID.toLower();
        return m_kwin.activate(window) && waitUntil([&] { return workspace->frontApp() && workspace->frontApp()->bundleID == bundleID; });
    }

private:
    const KWinTestSession &m_kwin;
    QProcess m_wayland;
    QProcess m_x11;
    std::unique_ptr<WaylandPlatform> m_backends;
};

using CountingOnKdePlasmaTest = OnKWin<test::CountingFixture>;

TEST_F(CountingOnKdePlasmaTest, countsWhileTheWorkWindowIsInFrontAndPausesWhileAnotherIs)
{
    KWinCountingDesktop desktop(*s_display);
    countsWhileTheWorkWindowIsInFront(desktop);
}

using KdePlasmaTest = OnKWin<>;

TEST_F(KdePlasmaTest, idleTimeComesFromKWin)
{
    TestClock clock;
    QTemporaryDir folder;
    WaylandPlatform backends(&clock, DesktopFamily::kde, WaylandConnection::open(s_display->socketPath()), test::waylandTestOptions(folder));
    const IdleTime *idle = backends.platform().idle;
    // Nobody touches the virtual seat: KWin gives notice once it has been idle for the notice time.
    ASSERT_TRUE(waitUntil([&] { return idle->secondsSinceLastInput() > 0; }));
    EXPECT_EQ(idle->secondsSinceLastInput(), 2.0);
    clock.advance(90);
    EXPECT_EQ(idle->secondsSinceLastInput(), 92.0);
}

// The built program in the KWin session: it sees KDE Plasma, puts its window script into
// KWin, and takes it out again when it ends.
TEST_F(KdePlasmaTest, theProgramLoadsItsScriptIntoKWinAndUnloadsItAtQuit)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    {
        Settings settings(data.filePath(QStringLiteral("settings.ini")));
        settings.setValue(QStringLiteral("greetingCompleted"), true);
        settings.setValue(QStringLiteral("floatingTimerMode"), QStringLiteral("never"));
        settings.sync();
    }
    const QString plugin = QString::fromLatin1(KWinScript::pluginName);
    ASSERT_FALSE(s_display->isScriptLoaded(plugin));

    QProcess program;
    QProcessEnvironment environment = s_display->environment();
    environment.insert(QStringLiteral("WORKLARK_DATA"), data.path());
    environment.insert(QStringLiteral("WORKLARK_LOG_STDERR"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    test::endWithTestProgram(program);
    program.start(wl::test::place("WL_PROGRAM"), {});
    ASSERT_TRUE(program.waitForStarted(20000));

    QByteArray log;
    ASSERT_TRUE(waitUntil([&] {
        log += program.readAllStandardError();
        return log.contains("Following KDE Plasma") && s_display->isScriptLoaded(plugin);
    })) << log.toStdString();

    program.terminate();
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_TRUE(waitUntil([&] { return !s_display->isScriptLoaded(plugin); }));
}

} // namespace
