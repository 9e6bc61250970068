#include "CountingFixture.h"

#include "DesktopTestSupport.h"
#include "TestSupport.h"

#include <QDir>
#include <QSignalSpy>

// Readable failure messages.
static void PrintTo(const QUuid &id, std::ostream *os)
{
    *os << id.toString(QUuid::WithoutBraces).toStdString();
}

namespace wl::test {

namespace {


} // namespace

void CountingFixture::SetUp()
{
    ASSERT_TRUE(m_folder.isValid());
    ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("entries")));

    m_settings = std::make_unique<Settings>(m_folder.filePath(QStringLiteral("settings.ini")));
    m_store = std::make_unique<Store>(&m_clock, m_folder.filePath(QStringLiteral("data.json")));
    m_project = addCountingProject(*m_store, QStringLiteral("Annual report"));
}

void CountingFixture::TearDown()
{
    if (m_store) {
        m_store->waitForWrites();
    }
}

bool CountingFixture::bringToFront(CountingDesktop &desktop, const QString &bundleID)
{
    return desktop.activate(bundleID) && waitUntil([&] { return m_tracker->frontBundleID() == bundleID; }, wl::test::patience);
}

void CountingFixture::tickFor(double seconds)
{
    test::tickFor(m_clock, *m_tracker, seconds);
}

QList<Session> CountingFixture::sessions() const
{
    QList<Session> found;
    for (const Session &session : m_store->db().sessions) {
        if (session.projectID == m_project) {
            found.append(session);
        }
    }
    return found;
}

void CountingFixture::countsWhileTheWorkWindowIsInFront(CountingDesktop &desktop)
{
    // The tracker goes before the backends it listens to, which the desktop owns.
    struct TrackerEnd
    {
        std::unique_ptr<Tracker> &tracker;
        ~TrackerEnd() { tracker.reset(); }
    } trackerEnd {m_tracker};

    // No desktop entries: a window is named by its class or app id.
    ASSERT_TRUE(desktop.open(&m_clock, m_folder));

    // The other window is in front when counting begins, so nothing runs yet.
    ASSERT_TRUE(desktop.activate(QStringLiteral("WlBeta")));
    m_tracker = std::make_unique<Tracker>(m_store.get(), desktop.platform(), m_settings.get());
    tickFor(5);
    EXPECT_FALSE(m_tracker->activeProjectID());
    EXPECT_TRUE(sessions().isEmpty());

    // The project's only work application comes to the front: it starts without a question.
    const QDateTime firstStart = m_clock.now();
    ASSERT_TRUE(bringToFront(desktop, QStringLiteral("WlAlpha")));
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
    ASSERT_TRUE(bringToFront(desktop, QStringLiteral("WlBeta")));
    tickFor(10);
    EXPECT_EQ(m_tracker->activeProjectID(), std::optional<QUuid>(m_project));
    EXPECT_FALSE(m_tracker->currentSessionID());
    ASSERT_EQ(sessions().size(), 1);
    EXPECT_EQ(sessions().first().end, firstStart.addSecs(15));

    // Back to the work window: counting goes on in a new session.
    const QDateTime secondStart = m_clock.now();
    ASSERT_TRUE(bringToFront(desktop, QStringLiteral("WlAlpha")));
    tickFor(10);
    const QList<Session> counted = sessions();
    ASSERT_EQ(counted.size(), 2);
    EXPECT_EQ(counted.at(0).end, firstStart.addSecs(15));
    EXPECT_EQ(counted.at(1).start, secondStart);
    EXPECT_EQ(counted.at(1).end, secondStart.addSecs(10));
    EXPECT_EQ(m_tracker->currentSessionID(), std::optional<QUuid>(counted.at(1).id));
}

} // namespace wl::test
