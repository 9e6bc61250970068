/*
 * Checks how recorded sessions and the tracker's state become a small JSON file for a widget, and
 * when the widget is told to reload. The fixture fixes zone, locale and clock, fills a store and
 * builds feeds whose tracker reads two fixture members, so a test changes those members or the
 * store, calls push and looks at the file's bytes and the reload count. The tests after the
 * fixture's own call the snapshot, encoding and local-day functions directly.
 */
#include "datastore/Store.h"
#include "datastore/WritesFrozen.h"
#include "platform/Clock.h"
#include "platform/sim/SimServices.h"
#include "shell/WidgetFeed.h"

// The widget program's own reader of the file.
#include "widgetshared/WidgetSnapshot.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <ctime>

#include <gtest/gtest.h>

using namespace wl;

namespace {

const QUuid kLogo(QStringLiteral("{11111111-1111-1111-1111-111111111111}"));
const QUuid kSite(QStringLiteral("{22222222-2222-2222-2222-222222222222}"));
const QUuid kFilm(QStringLiteral("{33333333-3333-3333-3333-333333333333}"));
const QUuid kPoster(QStringLiteral("{44444444-4444-4444-4444-444444444444}"));
const QUuid kGone(QStringLiteral("{55555555-5555-5555-5555-555555555555}"));

// Local times in Amsterdam, so that "today" is not the UTC day.
QDateTime local(int day, int hour, int minute = 0)
{
    // Qt::LocalTime is resolved against the TZ in force when this runs, so SetUp has to set the
    // zone first. Under Amsterdam winter time local(4, 11) becomes 10:00 UTC.
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::LocalTime).toUTC();
}

Project project(const QUuid &id, const QString &name, double rate)
{
    Project made;
    made.id = id;
    made.name = name;
    made.rate = rate;
    made.followsClientRate = false;
    return made;
}

Session session(const QUuid &projectID, const QDateTime &start, const QDateTime &end)
{
    Session made;
    made.id = QUuid::createUuid();
    made.projectID = projectID;
    made.bundleID = QStringLiteral("org.inkscape.Inkscape");
    made.appName = QStringLiteral("Inkscape");
    made.start = start;
    made.end = end;
    return made;
}

class WidgetFeedTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldZone = qgetenv("TZ");
        qputenv("TZ", "Europe/Amsterdam");
        // The C library takes up a changed TZ on tzset, and the clock and the sessions below are
        // built from local times. The default locale set next is what gives the expected amounts
        // their decimal comma.
        tzset();
        QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
        m_clock.set(local(4, 11, 0));
        m_store = std::make_unique<Store>(&m_clock, m_folder.filePath(QStringLiteral("data.json")));
        m_store->update([](Database &db) {
            db.projects = {project(kLogo, QStringLiteral("Logo"), 60), project(kSite, QStringLiteral("Site"), 30),
                           project(kFilm, QStringLiteral("Brand film"), 0)};
            // The third session belongs to a project that is missing from db.projects, so its time
            // has neither a name nor a rate to go with it.
            db.sessions = {session(kLogo, local(3, 22, 30), local(4, 1, 0)), // one hour of it today
                           session(kSite, local(4, 9, 0), local(4, 9, 30)),
                           session(kGone, local(4, 9, 30), local(4, 10, 15))};
        });
    }

    void TearDown() override
    {
        QLocale::setDefault(QLocale::c());
        qputenv("TZ", m_oldZone);
        tzset();
        // Left set, this variable would keep the feeds of later tests in the same process from
        // writing.
        qunsetenv("WORKLARK_DATA");
    }

    // Building a feed with a usable location already writes the file and reloads once, with no
    // call to push. The two lambdas read the members when called, so a test can change m_active or
    // m_session afterwards. The feed gets plain pointers into the fixture and must be gone before
    // it.
    std::unique_ptr<WidgetFeed> makeFeed(const QString &location)
    {
        WidgetFeed::TrackerState tracker{[this] { return m_active; }, [this] { return m_session; }};
        return std::make_unique<WidgetFeed>(m_store.get(), tracker, &m_clock, &m_reloader, location);
    }

    // A file that cannot be opened reads as empty, so a missing file fails a text comparison
    // instead of stopping the test.
    QByteArray fileText() const
    {
        QFile file(file_());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString file_() const { return m_folder.filePath(QStringLiteral("shared/widget.json")); }

    QByteArray m_oldZone;
    // Members are destroyed in reverse order, so the store goes before the clock it points to and
    // before the folder that holds its data file.
    QTemporaryDir m_folder;
    TestClock m_clock;
    std::unique_ptr<Store> m_store;
    SimWidgetReloader m_reloader;
    std::optional<QUuid> m_active;
    std::optional<QUuid> m_session;
};

} // namespace

TEST_F(WidgetFeedTest, WritesTodaysFiguresExactly)
{
    m_active = kLogo;
    m_session = QUuid::createUuid();
    auto feed = makeFeed(file_());
    // The total is 3600 s of Logo after midnight, 1800 s of Site and 2700 s of the unknown
    // project, 8100 in all. Money is 60 × 1 h + 30 × 0.5 h = 75, so the unknown project adds time
    // but no money, and it gets no line.
    EXPECT_EQ(fileText(),
              QByteArray(R"({"project":"Logo","running":true,"todaySeconds":8100,"todayMoney":"€75,00",)"
                         R"("lines":[{"name":"Logo","seconds":3600},{"name":"Site","seconds":1800}],)"
                         R"("updated":"2026-03-04T10:00:00Z"})"));
    EXPECT_EQ(m_reloader.reloads(), 1);
    // The signature holds what decides a reload: name, running flag, money and whole minutes, here
    // 8100 / 60 = 135.
    EXPECT_EQ(feed->lastSignature(), QByteArray(R"(["Logo","true","€75,00","135"])"));
}

TEST_F(WidgetFeedTest, PausedProjectAndNothingCounted)
{
    m_active = kSite;
    auto paused = makeFeed(file_());
    // An active project without a current session counts as paused: it is still named, but running
    // is false.
    EXPECT_TRUE(fileText().startsWith(R"({"project":"Site","running":false,)"));

    m_store->update([](Database &db) { db.sessions.clear(); });
    m_active.reset();
    paused->push();
    // With no active project the "project" key is left out altogether, not written as null.
    EXPECT_EQ(fileText(), QByteArray(R"({"running":false,"todaySeconds":0,"todayMoney":"€0,00","lines":[],)"
                                     R"("updated":"2026-03-04T10:00:00Z"})"));
}

TEST_F(WidgetFeedTest, ReloadsOnlyWhenWhatTheWidgetShowsChanges)
{
    m_active = kLogo;
    m_session = QUuid::createUuid();
    auto feed = makeFeed(file_());
    ASSERT_EQ(m_reloader.reloads(), 1);

    // The same minute: the file is written again, the widget is left alone.
    m_clock.advance(20);
    // The stored sessions have all ended, so 20 seconds later the totals are the same and just the
    // "updated" time moves, which is not part of the signature.
    feed->push();
    EXPECT_TRUE(fileText().endsWith(R"("updated":"2026-03-04T10:00:20Z"})"));
    EXPECT_EQ(m_reloader.reloads(), 1);

    // The total reaches a new whole minute.
    m_store->update([this](Database &db) { db.sessions.append(session(kLogo, local(4, 10, 30), local(4, 10, 31))); });
    // One more minute of Logo makes 8160 s, which is 136 whole minutes, and adds €1 to the money.
    feed->push();
    EXPECT_EQ(m_reloader.reloads(), 2);

    m_store->renameProject(kLogo, QStringLiteral("Logo, final"));
    feed->push();
    EXPECT_EQ(m_reloader.reloads(), 3);

    m_session.reset();
    // trackerChanged puts the push off to the event loop, so the count stays at 3 until
    // processEvents runs.
    feed->trackerChanged();
    EXPECT_EQ(m_reloader.reloads(), 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_reloader.reloads(), 4);
    EXPECT_TRUE(fileText().startsWith(R"({"project":"Logo, final","running":false,)"));

    // A new feed (a new launch) always reloads once, whatever the file held.
    auto relaunched = makeFeed(file_());
    EXPECT_EQ(m_reloader.reloads(), 5);
}

TEST_F(WidgetFeedTest, SeparateDataOrNoSharedFolderFeedsNothing)
{
    for (const QByteArray &value : {QByteArray(""), QByteArray("/tmp/elsewhere")}) {
        qputenv("WORKLARK_DATA", value);
        auto feed = makeFeed(file_());
        // Both ways to write are tried, the one on construction and an explicit push.
        feed->push();
        EXPECT_FALSE(QFile::exists(file_()));
        EXPECT_EQ(m_reloader.reloads(), 0);
    }
    qunsetenv("WORKLARK_DATA");
    auto feed = makeFeed(QString());
    EXPECT_EQ(m_reloader.reloads(), 0);
}

// "Remove Worklark and my hours" freezes writes; the quit after it pushes once more.
TEST_F(WidgetFeedTest, NothingIsWrittenOnceTheDataWasRemoved)
{
    auto feed = makeFeed(file_());
    freezeWrites();
    // The removal took the widget's file with the rest.
    QFile::remove(file_());
    // Construction has already reloaded once, so the count to compare with is taken after it.
    const int reloads = m_reloader.reloads();
    feed->push();
    wl::testing::unfreezeWrites();
    EXPECT_FALSE(QFile::exists(file_()));
    EXPECT_EQ(m_reloader.reloads(), reloads);
}

TEST_F(WidgetFeedTest, AFailedWriteStillDecidesTheReload)
{
    auto feed = makeFeed(file_());
    const QByteArray before = fileText();
    ASSERT_FALSE(before.isEmpty());
    // A folder where the file should go makes every write fail.
    QFile::remove(file_());
    QDir().mkpath(file_());
    // The changed project gives a new signature, so a reload is due although the file cannot be
    // written: one from construction and one from this push.
    m_active = kLogo;
    feed->push();
    EXPECT_EQ(m_reloader.reloads(), 2);
    QDir(file_()).removeRecursively();
}

TEST(WidgetSnapshotLines, ThreeLargestWithUnknownProjectsKeepingTheirPlace)
{
    const QHash<QUuid, double> seconds{{kLogo, 600}, {kSite, 3000}, {kFilm, 100}, {kPoster, 2000}, {kGone, 2500}};
    const QHash<QUuid, QString> names{{kLogo, "Logo"}, {kSite, "Site"}, {kFilm, "Brand film"}, {kPoster, "Poster"}};
    const auto nameOf = [&](const QUuid &id) -> std::optional<QString> {
        return names.contains(id) ? std::optional<QString>(names.value(id)) : std::nullopt;
    };
    const QDateTime now(QDate(2026, 3, 4), QTime(9, 15), Qt::UTC);
    const WidgetSnapshot snapshot = makeWidgetSnapshot(seconds, nameOf, std::nullopt, false, "€0,00", now);
    // The sum covers all five projects: 600 + 3000 + 100 + 2000 + 2500. The three largest are
    // 3000, 2500 and 2000; the nameless 2500 is dropped after the choice, so two lines remain and
    // Logo's 600 does not move up.
    EXPECT_EQ(snapshot.todaySeconds, 8200);
    const QList<WidgetSnapshot::Line> lines{{"Site", 3000}, {"Poster", 2000}};
    EXPECT_EQ(snapshot.lines, lines);
    EXPECT_FALSE(snapshot.project);

    const WidgetSnapshot empty = makeWidgetSnapshot({}, nameOf, QStringLiteral("Logo"), true, "€0,00", now);
    EXPECT_TRUE(empty.lines.isEmpty());
    EXPECT_EQ(empty.todaySeconds, 0);
    EXPECT_EQ(empty.project, QStringLiteral("Logo"));
}

TEST(WidgetSnapshotFile, EncodesInOrderAndReadsBackStrictly)
{
    WidgetSnapshot snapshot{QStringLiteral("Ink \"&\" / paper"), true, 59.5, QStringLiteral("€0,99"),
                            {{QStringLiteral("Ink"), 59.5}}, QDateTime(QDate(2026, 3, 4), QTime(9, 15, 0, 700), Qt::UTC)};
    // The keys come in a fixed order, not the alphabetical one QJsonObject would give. Quotes are
    // escaped while & and / stay as they are, and the time loses its 700 ms.
    EXPECT_EQ(snapshot.encode(), QByteArray(R"({"project":"Ink \"&\" / paper","running":true,"todaySeconds":59.5,)"
                                            R"("todayMoney":"€0,99","lines":[{"name":"Ink","seconds":59.5}],)"
                                            R"("updated":"2026-03-04T09:15:00Z"})"));
    // The widget reads what the program writes, to the whole second.
    const std::optional<WidgetSnapshot> read = WidgetSnapshot::decode(snapshot.encode());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->project, snapshot.project);
    EXPECT_EQ(read->running, snapshot.running);
    EXPECT_EQ(read->todaySeconds, snapshot.todaySeconds);
    EXPECT_EQ(read->todayMoney, snapshot.todayMoney);
    EXPECT_EQ(read->lines, (QList<WidgetSnapshot::Line> {{QStringLiteral("Ink"), 59.5}}));
    EXPECT_EQ(read->updated, QDateTime(QDate(2026, 3, 4), QTime(9, 15), Qt::UTC));
    // 59.5 seconds count as 0 minutes, so the signature rounds down.
    EXPECT_EQ(reloadSignature(snapshot), QByteArray(R"(["Ink \"&\" / paper","true","€0,99","0"])"));
}

TEST(LocalDay, RunsFromLocalMidnightToTheNext)
{
    const QByteArray oldZone = qgetenv("TZ");
    qputenv("TZ", "Europe/Amsterdam");
    tzset();
    struct Case {
        QDateTime moment;
        QDateTime start;
        double hours;
    };
    // The first moment is already 00:30 on 5 March in Amsterdam, so its day began at 23:00 UTC.
    // The other two are the days the clocks change: 29 March lacks an hour and 25 October has one
    // twice, so a fixed 24 hours would be wrong.
    const QList<Case> cases{
        {QDateTime(QDate(2026, 3, 4), QTime(23, 30), Qt::UTC), QDateTime(QDate(2026, 3, 4), QTime(23, 0), Qt::UTC), 24},
        {QDateTime(QDate(2026, 3, 29), QTime(12, 0), Qt::UTC), QDateTime(QDate(2026, 3, 28), QTime(23, 0), Qt::UTC), 23},
        {QDateTime(QDate(2026, 10, 25), QTime(12, 0), Qt::UTC), QDateTime(QDate(2026, 10, 24), QTime(22, 0), Qt::UTC), 25},
    };
    for (const Case &c : cases) {
        const TimeSpan day = localDay(c.moment);
        EXPECT_EQ(day.start, c.start) << c.moment.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(day.seconds(), c.hours * 3600);
    }
    qputenv("TZ", oldZone);
    tzset();
}
