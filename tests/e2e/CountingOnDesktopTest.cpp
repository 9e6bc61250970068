#include "DesktopTestSupport.h"
#include "X11TestDisplay.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/linux/LinuxPlatform.h"
#include "tracking/Tracker.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

// Readable failure messages.
static void PrintTo(const QUuid &id, std::ostream *os)
{
    *os << id.toString(QUuid::WithoutBraces).toStdString();
}

using namespace wl;
using wl::test::TestWindow;
using wl::test::waitUntil;
using wl::test::X11DisplayTest;

namespace {

constexpr int waitMilliseconds = 5000;

// Counting driven by a real X server: the tracker, the store and the X11 backends
// together, with windows opened and brought to the front as a user would.
class CountingOnDesktopTest : public X11DisplayTest
{
protected:
    void SetUp() override
    {
        X11DisplayTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("entries")));

        m_settings = std::make_unique<Settings>(m_folder.filePath(QStringLiteral("settings.ini")));
        m_store = std::make_unique<Store>(&m_clock, m_folder.filePath(QStringLiteral("data.json")));
        m_project = test::addCountingProject(*m_store, QStringLiteral("Annual report"));
    }

    void TearDown() override
    {
        m_tracker.reset();
        m_backends.reset();
        if (m_store) {
            m_store->waitForWrites();
        }
    }

    LinuxPlatform *desktop()
    {
        m_backends = LinuxPlatform::create(&m_clock, test::desktopOptions(*s_display, m_folder));
        return m_backends.get();
    }

    static std::unique_ptr<TestWindow> open(const QString &windowClass, const QString &title)
    {
        auto window = std::make_unique<TestWindow>(*s_display, QStringList {QStringLiteral("--class"), windowClass,
                                                                            QStringLiteral("--title"), title});
        EXPECT_TRUE(window->opened());
        return window;
    }

    // Waits until the window manager has taken the windows on, so that none of them
    // takes the focus after the test gave it to another.
    static bool managed(const Workspace &workspace, const QList<const TestWindow *> &windows)
    {
        return waitUntil([&] {
            const QList<RunningApp> running = workspace.runningApps();
            return std::all_of(windows.begin(), windows.end(), [&](const TestWindow *window) {
                return std::any_of(running.begin(), running.end(),
                                   [&](const RunningApp &app) { return app.pid == window->pid(); });
            });
        });
    }

    // Brings the window to the front and waits until the desktop has said so and the
    // tracker has seen it.
    bool bringToFront(const TestWindow &window, const QString &bundleID, Workspace *workspace)
    {
        QSignalSpy frontChanges(workspace, &Workspace::frontAppChanged);
        if (!s_display->xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window.idText()})) {
            return false;
        }
        if (frontChanges.isEmpty() && !frontChanges.wait(waitMilliseconds)) {
            return false;
        }
        return waitUntil([&] { return m_tracker->frontBundleID() == bundleID; }, waitMilliseconds);
    }

    void tickFor(double seconds) { test::tickFor(m_clock, *m_tracker, seconds); }

    QList<Session> sessions() const
    {
        QList<Session> found;
        for (const Session &session : m_store->db().sessions) {
            if (session.projectID == m_project) {
                found.append(session);
            }
        }
        return found;
    }

    TestClock m_clock;
    QTemporaryDir m_folder;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<Store> m_store;
    // The tracker goes before the backends it listens to.
    std::unique_ptr<LinuxPlatform> m_backends;
    std::unique_ptr<Tracker> m_tracker;
    QUuid m_project;
};

TEST_F(CountingOnDesktopTest, countsWhileTheWorkWindowIsInFrontAndPausesWhileAnotherIs)
{
    auto alpha = open(QStringLiteral("wlalpha,WlAlpha"), QStringLiteral("Report.odt"));
    auto beta = open(QStringLiteral("wlbeta,WlBeta"), QStringLiteral("Inbox"));
    LinuxPlatform *backends = desktop();
    ASSERT_TRUE(backends);
    Workspace *workspace = backends->platform().workspace;
    ASSERT_TRUE(managed(*workspace, {alpha.get(), beta.get()}));

    // The other window is in front when counting begins, so nothing runs yet.
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), beta->idText()}));
    ASSERT_TRUE(waitUntil([&] { return workspace->frontApp() && workspace->frontApp()->bundleID == QStringLiteral("WlBeta"); }));
    m_tracker = std::make_unique<Tracker>(m_store.get(), backends->platform(), m_settings.get());
    tickFor(5);
    EXPECT_FALSE(m_tracker->activeProjectID());
    EXPECT_TRUE(sessions().isEmpty());

    // The project's only work application comes to the front: it starts without a question.
    const QDateTime firstStart = m_clock.now();
    ASSERT_TRUE(bringToFront(*alpha, QStringLiteral("WlAlpha"), workspace));
    EXPECT_EQ(m_tracker->activeProjectID(), std::optional<QUuid>(m_project));
    EXPECT_FALSE(m_tracker->prompt());
    tickFor(15);
    ASSERT_EQ(sessions().size(), 1);
    const Session first = sessions().first();
    EXPECT_EQ(first.bundleID, QStringLiteral("WlAlpha"));
    EXPECT_EQ(first.start, firstStart);
    EXPECT_EQ(first.end, firstStart.addSecs(15));
    EXPECT_EQ(m_tracker->currentSessionID(), std::optional<QUuid>(first.id));

    // Another window in front: the run stays, the session is no longer extended.
    ASSERT_TRUE(bringToFront(*beta, QStringLiteral("WlBeta"), workspace));
    tickFor(10);
    EXPECT_EQ(m_tracker->activeProjectID(), std::optional<QUuid>(m_project));
    EXPECT_FALSE(m_tracker->currentSessionID());
    ASSERT_EQ(sessions().size(), 1);
    EXPECT_EQ(sessions().first().end, firstStart.addSecs(15));

    // Back to the work window: counting goes on in a new session.
    const QDateTime secondStart = m_clock.now();
    ASSERT_TRUE(bringToFront(*alpha, QStringLiteral("WlAlpha"), workspace));
    tickFor(10);
    const QList<Session> counted = sessions();
    ASSERT_EQ(counted.size(), 2);
    EXPECT_EQ(counted.at(0).end, firstStart.addSecs(15));
    EXPECT_EQ(counted.at(1).start, secondStart);
    EXPECT_EQ(counted.at(1).end, secondStart.addSecs(10));
    EXPECT_EQ(m_tracker->currentSessionID(), std::optional<QUuid>(counted.at(1).id));
}

} // namespace
