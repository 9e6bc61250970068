/*
 * Checks the figures the store derives from its sessions, application usage and activity: time and
 * money per project, session lists, latest ends and untracked blocks. Tests fill the store through
 * the fixture, ask for a period and compare with values worked out by hand. The later ones ask
 * again after each write or restart and compare with a fresh count, because the store remembers
 * figures between questions. Everything runs in one fixed time zone, as days begin at local
 * midnight.
 */
#include "ScopedTimeZone.h"
#include "StoreFixture.h"

#include "datastore/SpanTotals.h"

using namespace wl;

namespace {

// The base fixture is built before the zone member and destroyed after it, so the fixed zone
// covers the test body but not the construction of the base.
class StoreFiguresTest : public test::StoreFixture
{
protected:
    // Local wall-clock time in the test's zone.
    static QDateTime local(int month, int day, int hour, int minute = 0)
    {
        return QDateTime(QDate(2026, month, day), QTime(hour, minute), Qt::LocalTime);
    }
    static TimeSpan localDay(int month, int day)
    {
        // The end is the start of the next day, not 24 hours later, which gives days of 23 or 25
        // hours their true bounds.
        const QDate date(2026, month, day);
        return TimeSpan{date.startOfDay(Qt::LocalTime), date.addDays(1).startOfDay(Qt::LocalTime)};
    }

    test::ScopedTimeZone m_zone{"Europe/Amsterdam"};
};

} // namespace

TEST_F(StoreFiguresTest, amountsUseTheClientsTermsAndMissingProjectsCountAsNothing)
{
    // 480 for a day of 6 hours comes to 80 an hour.
    const Client client = makeClient(QStringLiteral("C"), [](Client &c) {
        c.hasRate = true;
        c.pay = PayKind::Daily;
        c.dayRate = 480;
        c.hoursPerDay = 6;
    });
    // The project's own rate of 10 must lose to the client's terms; if it were used, an hour would
    // come to 10 and not 80.
    const Project follower = makeProject(QStringLiteral("Follows"), [&client](Project &p) {
        p.rate = 10;
        p.clientID = client.id;
    });
    const Project daily = makeProject(QStringLiteral("Daily"), [](Project &p) {
        p.pay = PayKind::Daily;
        p.dayRate = 400;
        p.hoursPerDay = 8;
    });
    // Zero hours a day leaves nothing to divide by; such a project has to give 0, not infinity.
    const Project noHours = makeProject(QStringLiteral("No hours"), [](Project &p) {
        p.pay = PayKind::Daily;
        p.dayRate = 400;
        p.hoursPerDay = 0;
    });
    const QUuid missing = QUuid::createUuid();

    EXPECT_DOUBLE_EQ(store().amount(follower.id, 3600), 80);
    // An hour and a half at 400 / 8 = 50 an hour.
    EXPECT_DOUBLE_EQ(store().amount(daily.id, 5400), 75);
    EXPECT_DOUBLE_EQ(store().amount(noHours.id, 5400), 0);
    EXPECT_DOUBLE_EQ(store().amount(missing, 5400), 0);

    // The missing project earns nothing, yet its four hours still count as half a day, so a day of
    // eight hours is assumed for it.
    const QHash<QUuid, double> seconds{
        {follower.id, 6 * 3600.0}, {daily.id, 4 * 3600.0}, {noHours.id, 3600}, {missing, 4 * 3600.0}};
    // Six hours at 80 and four at 50; the other two add nothing.
    EXPECT_DOUBLE_EQ(store().totalAmount(seconds), 480 + 200);
    // One day at the client's six hours, half a day at eight, nothing without hours, half a day for the missing one.
    EXPECT_DOUBLE_EQ(store().totalDays(seconds), 1 + 0.5 + 0 + 0.5);
}

TEST_F(StoreFiguresTest, moneyUsesTheCurrencyOfThePreferences)
{
    EXPECT_EQ(store().money(1234.5), QStringLiteral("€1,234.50"));
    store().update([](Database &db) { db.preferences.currency = QStringLiteral("$"); });
    // The sign stands between the currency and the digits.
    EXPECT_EQ(store().money(-2), QStringLiteral("$-2.00"));
}

TEST_F(StoreFiguresTest, secondsByProjectClipsSessionsToTheLocalDay)
{
    const Project a = makeProject(QStringLiteral("A"));
    const Project b = makeProject(QStringLiteral("B"));
    // Crosses midnight, so one hour belongs to each of the two days.
    makeSession(a.id, local(3, 10, 23), local(3, 11, 1));
    makeSession(b.id, local(3, 11, 9), local(3, 11, 10, 30));
    makeSession(b.id, local(3, 9, 22), local(3, 10, 0)); // ends exactly at the day's start
    // Calls and away time count like any other session.
    makeSession(b.id, local(3, 10, 12), local(3, 10, 12, 15), QStringLiteral("nl.tobrindunhaveld.worklark.away"));

    const QHash<QUuid, double> tenth = store().secondsByProject(localDay(3, 10));
    // Project b has only its 15 minutes at noon. The session ending at midnight adds nothing to
    // the 10th.
    EXPECT_EQ(tenth, (QHash<QUuid, double>{{a.id, 3600}, {b.id, 900}}));
    const QHash<QUuid, double> eleventh = store().secondsByProject(localDay(3, 11));
    EXPECT_EQ(eleventh, (QHash<QUuid, double>{{a.id, 3600}, {b.id, 5400}}));
    // A project without time in the period gets no entry at all, not one with zero.
    EXPECT_TRUE(store().secondsByProject(localDay(3, 12)).isEmpty());
    // A session whose end lies before its start adds nothing, not negative time.
    makeSession(a.id, local(3, 12, 11), local(3, 12, 10));
    EXPECT_TRUE(store().secondsByProject(localDay(3, 12)).isEmpty());
}

TEST_F(StoreFiguresTest, daysAroundDaylightSavingChangesHaveTheirRealLength)
{
    const Project a = makeProject(QStringLiteral("A"));
    // Sessions covering whole days around the spring and autumn changes of 2026.
    makeSession(a.id, local(3, 28, 12), local(3, 30, 12));
    // Both sessions run from noon to noon two days later and cover the changing day completely.
    makeSession(a.id, local(10, 24, 12), local(10, 26, 12));
    // Clocks skip an hour on 29 March and repeat one on 25 October, hence 23 and 25 hours. The
    // 28th is an ordinary day, covered from noon on.
    EXPECT_DOUBLE_EQ(store().secondsByProject(localDay(3, 29)).value(a.id), 23 * 3600.0);
    EXPECT_DOUBLE_EQ(store().secondsByProject(localDay(10, 25)).value(a.id), 25 * 3600.0);
    EXPECT_DOUBLE_EQ(store().secondsByProject(localDay(3, 28)).value(a.id), 12 * 3600.0);
}

TEST_F(StoreFiguresTest, sessionsOfAPeriodLatestStartFirstAndWhole)
{
    const Project a = makeProject(QStringLiteral("A"));
    // Begins the evening before; it is listed with its real start, not cut at midnight.
    const Session early = makeSession(a.id, local(3, 9, 23), local(3, 10, 1));
    const Session first = makeSession(a.id, local(3, 10, 9), local(3, 10, 10));
    // Has the same start as the session before it, so only stored order can decide which comes
    // first.
    const Session second = makeSession(a.id, local(3, 10, 9), local(3, 10, 9, 30));
    const Session late = makeSession(a.id, local(3, 10, 14), local(3, 10, 15));
    // This one ends as the day begins and the next starts as it ends, so neither belongs to it.
    makeSession(a.id, local(3, 9, 20), local(3, 10, 0));
    makeSession(a.id, local(3, 11, 0), local(3, 11, 1));
    EXPECT_EQ(store().sessionsIn(localDay(3, 10)), (QList<Session>{late, first, second, early}));

    // The latest few alone, in the same order; sessions sharing the last one's start come along.
    const struct
    {
        // A count of 2 returns three sessions, because the second and third share their start. A
        // count above the number of sessions returns them all.
        qsizetype count;
        QList<Session> latest;
    } cases[] {{1, {late}}, {2, {late, first, second}}, {3, {late, first, second}},
               {4, {late, first, second, early}}, {9, {late, first, second, early}}};
    for (const auto &c : cases) {
        EXPECT_EQ(store().latestSessionsIn(localDay(3, 10), c.count), c.latest) << c.count;
    }
}

TEST_F(StoreFiguresTest, latestEndsOfProjectsAlsoWhenALongSessionStartedEarlier)
{
    const Project a = makeProject(QStringLiteral("A"));
    const Project b = makeProject(QStringLiteral("B"));
    const Project c = makeProject(QStringLiteral("C"));
    // A's long session began first but ends after all the later short ones.
    makeSession(a.id, local(3, 1, 9), local(3, 20, 9));
    makeSession(a.id, local(3, 10, 9), local(3, 10, 10));
    makeSession(b.id, local(3, 11, 9), local(3, 11, 10));
    makeSession(b.id, local(3, 12, 9), local(3, 12, 10));
    // Starts last of A's sessions but ends on the 13th, a week before the long one does. Taking
    // the end of the latest start would give the wrong answer.
    makeSession(a.id, local(3, 13, 9), local(3, 13, 10));
    // C has no sessions and is left out of the result, so two entries remain for three projects
    // asked.
    const QHash<QUuid, QDateTime> ends = store().latestEnds({a.id, b.id, c.id});
    EXPECT_EQ(ends.size(), 2);
    EXPECT_EQ(ends.value(a.id), local(3, 20, 9));
    EXPECT_EQ(ends.value(b.id), local(3, 12, 10));
    EXPECT_EQ(store().latestEnds({b.id}).value(b.id), local(3, 12, 10));
}

TEST_F(StoreFiguresTest, figuresFollowEveryWriteOfTheSessions)
{
    const Project a = makeProject(QStringLiteral("A"));
    makeSession(a.id, local(3, 10, 9), local(3, 10, 10));
    const TimeSpan day = localDay(3, 10);
    // Asked once before the write, so that a remembered figure exists which the write has to
    // replace.
    EXPECT_DOUBLE_EQ(store().secondsByProject(day).value(a.id), 3600);

    // The tracker extends the session in place, quietly.
    {
        Store::Quiet quiet(store());
        store().update([&](Database &db) { db.sessions.last().end = local(3, 10, 11); });
    }
    EXPECT_DOUBLE_EQ(store().secondsByProject(day).value(a.id), 7200);
    // A session moved out of order by an edit is still found.
    makeSession(a.id, local(3, 10, 7), local(3, 10, 8));
    // Moves the first session's start to noon the day before, while it still stands ahead of a
    // session that starts later, at 7:00 on the 10th.
    store().update([&](Database &db) { db.sessions.first().start = local(3, 9, 12); });
    // The first session now fills midnight to 11:00, and the other adds an hour: twelve together.
    EXPECT_DOUBLE_EQ(store().secondsByProject(day).value(a.id), 3 * 3600.0 + 9 * 3600.0);
    EXPECT_EQ(store().sessionsIn(day).size(), 2);
}

TEST_F(StoreFiguresTest, figuresAfterAStartFollowTheStoredSessionsInAnyOrder)
{
    const TimeSpan day = localDay(3, 10);
    // The same three sessions are stored once in start order and once with the first and last
    // swapped; the figures must not differ.
    for (const bool inStartOrder : {true, false}) {
        const QString file = m_folder.filePath(inStartOrder ? QStringLiteral("ordered.json") : QStringLiteral("mixed.json"));
        Session late;
        QUuid a;
        {
            // This store lives only inside the block, so it is gone before the next one opens the
            // same file.
            Store written(&m_clock, file);
            Project project;
            project.id = a = QUuid::createUuid();
            project.name = QStringLiteral("A");
            project.color = 1;
            const auto session = [&](const QDateTime &start, const QDateTime &end) {
                return Session{QUuid::createUuid(), a, QStringLiteral("com.example.editor"), QString(), start, end, std::nullopt};
            };
            // A long session from the day before reaches into the day.
            QList<Session> sessions{session(local(3, 9, 20), local(3, 10, 1)), session(local(3, 10, 9), local(3, 10, 10)),
                                    session(local(3, 10, 14), local(3, 10, 15))};
            if (!inStartOrder) {
                // The overnight session is now stored last, so the last position no longer has the
                // latest start.
                std::swap(sessions[0], sessions[2]);
            }
            // Serves only as a template for the session added later, which gets its own identifier
            // and times.
            late = sessions.last();
            written.update([&](Database &db) {
                db.projects.append(project);
                db.sessions = sessions;
            });
            written.saveNow();
            // The file has to be complete on disk before it is read below.
            written.waitForWrites();
        }
        Store read(&m_clock, file);
        // One hour each from the overnight, the 9:00 and the 14:00 session.
        EXPECT_DOUBLE_EQ(read.secondsByProject(day).value(a), 3 * 3600.0) << inStartOrder;
        EXPECT_EQ(read.sessionsIn(day).size(), 3) << inStartOrder;
        EXPECT_EQ(read.sessionsIn(localDay(3, 9)).size(), 1) << inStartOrder;

        // Counting goes on from there.
        const qsizetype last = read.db().sessions.size() - 1;
        // The last stored session is the 14:00 one or the overnight one, depending on the order.
        // Either way the extra half hour falls inside the day.
        read.extendSession(last, read.db().sessions.at(last).end.addSecs(1800));
        Session next = late;
        next.id = QUuid::createUuid();
        next.start = local(3, 10, 17);
        next.end = local(3, 10, 18);
        read.addCountedSession(next);
        // Three hours from the file, half an hour of extension and one hour from the new session.
        EXPECT_DOUBLE_EQ(read.secondsByProject(day).value(a), 4.5 * 3600.0) << inStartOrder;
        EXPECT_EQ(read.latestSessionsIn(day, 1), QList<Session>{next}) << inStartOrder;
    }
}

TEST_F(StoreFiguresTest, appUsageCountsWholeDaysWhoseMidnightFallsInThePeriod)
{
    // Usage is kept per day under a text key. The last two keys name no existing day and must
    // count in no period, which the sum over all time below confirms.
    store().update([](Database &db) {
        db.appUsage[QStringLiteral("2026-03-08")][QStringLiteral("editor")] = 100; // Sunday
        db.appUsage[QStringLiteral("2026-03-09")][QStringLiteral("editor")] = 10;  // Monday
        db.appUsage[QStringLiteral("2026-03-09")][QStringLiteral("browser")] = 5;
        db.appUsage[QStringLiteral("2026-03-10")][QStringLiteral("editor")] = 1;
        db.appUsage[QStringLiteral("not a day")][QStringLiteral("editor")] = 1000;
        db.appUsage[QStringLiteral("2026-02-30")][QStringLiteral("editor")] = 1000;
    });
    const TimeSpan lastWeek{QDate(2026, 3, 2).startOfDay(Qt::LocalTime), QDate(2026, 3, 9).startOfDay(Qt::LocalTime)};
    // The period ends at Monday's midnight, which is no longer part of it, so only Sunday counts.
    EXPECT_EQ(store().appUsageIn(lastWeek), (QHash<QString, double>{{QStringLiteral("editor"), 100}}));
    // A period starting inside a day leaves that day out, and one ending inside a day keeps it whole.
    const TimeSpan inside{local(3, 8, 12), local(3, 9, 0, 1)};
    // Monday counts in full although the period reaches only one minute into it, and Sunday not at
    // all although half of it is covered.
    EXPECT_EQ(store().appUsageIn(inside),
              (QHash<QString, double>{{QStringLiteral("editor"), 10}, {QStringLiteral("browser"), 5}}));
    const TimeSpan allTime{QDateTime::fromSecsSinceEpoch(0, Qt::UTC), local(12, 31, 0)};
    // 100 + 10 + 1 for the editor; the two entries of 1000 are absent.
    EXPECT_EQ(store().appUsageIn(allTime),
              (QHash<QString, double>{{QStringLiteral("editor"), 111}, {QStringLiteral("browser"), 5}}));
}

TEST_F(StoreFiguresTest, untrackedActivityOfTheLocalDay)
{
    const Project a = makeProject(QStringLiteral("A"));
    // Leaves five minutes free at either end of the first activity block, which therefore comes
    // back in two pieces.
    makeSession(a.id, local(3, 10, 9, 5), local(3, 10, 9, 55));
    store().update([&](Database &db) {
        db.activity = {
            ActivityBlock{QStringLiteral("editor"), local(3, 10, 9), local(3, 10, 10)},
            ActivityBlock{QStringLiteral("nl.tobrindunhaveld.worklark"), local(3, 10, 11), local(3, 10, 12)},
            ActivityBlock{QStringLiteral("mail"), local(3, 10, 23, 50), local(3, 11, 0, 30)},
            ActivityBlock{QStringLiteral("mail"), local(3, 9, 12), local(3, 9, 13)},
        };
    });
    // The time given only picks the day: activity at 23:50 is listed although it is later than
    // 16:00, cut off at midnight. The block from 11:00 to 12:00 is left out by its identifier, as
    // no session covers it.
    EXPECT_EQ(store().untrackedActivity(local(3, 10, 16)),
              (QList<ActivityBlock>{
                  ActivityBlock{QStringLiteral("editor"), local(3, 10, 9), local(3, 10, 9, 5)},
                  ActivityBlock{QStringLiteral("editor"), local(3, 10, 9, 55), local(3, 10, 10)},
                  ActivityBlock{QStringLiteral("mail"), local(3, 10, 23, 50), local(3, 11, 0)},
              }));
}

// The tracker's counting writes (ends moving on or back, sessions added and dropped) are
// followed rather than counted again: every remembered figure must still equal a fresh count.
TEST_F(StoreFiguresTest, countingWritesAreFollowedExactlyAsAFreshCount)
{
    const Project a = makeProject(QStringLiteral("A"));
    const Project b = makeProject(QStringLiteral("B"));
    // The steps below address sessions by position: this is 0 and the next two are 1 and 2. It is
    // A's only session at first, so moving its end back lowers A's latest end, which merely
    // keeping a maximum would miss.
    makeSession(a.id, local(3, 1, 9), local(3, 20, 9));
    makeSession(b.id, local(3, 10, 8), local(3, 10, 9));
    makeSession(b.id, local(3, 10, 9), local(3, 10, 9, 30));
    // Two neighbouring days, a week and a year, so one write can change some of the remembered
    // figures and leave others alone.
    const QList<TimeSpan> periods {localDay(3, 10), localDay(3, 11),
                                   TimeSpan {local(3, 9, 0), local(3, 16, 0)},
                                   TimeSpan {local(1, 1, 0), local(12, 31, 0)}};
    const QSet<QUuid> both {a.id, b.id};
    // Asks for all figures at once; besides giving the answer, it leaves the store with figures to
    // follow through the next write.
    const auto ask = [&] {
        QList<QHash<QUuid, double>> figures;
        for (const TimeSpan &period : periods) {
            figures.append(store().secondsByProject(period));
        }
        return std::make_pair(figures, store().latestEnds(both));
    };
    // Without this first question there would be nothing remembered for the first step to update.
    ask();
    Store::Quiet quiet(store());
    const struct Step
    {
        // Steps run in this order on one store: position 3 exists only between the step that adds
        // it and the one that drops it.
        const char *what;
        std::function<void()> write;
    } steps[] = {
        {"end moves on", [&] { store().extendSession(2, local(3, 10, 10)); }},
        {"end moves past midnight", [&] { store().extendSession(2, local(3, 11, 0, 30)); }},
        {"end moves back", [&] { store().extendSession(2, local(3, 10, 9, 45)); }},
        {"latest end moves back", [&] { store().extendSession(0, local(3, 10, 8, 30)); }},
        {"session added", [&] {
             Session added;
             added.id = QUuid::createUuid();
             added.projectID = a.id;
             // Later than all stored starts, so this session continues the start order.
             added.start = local(3, 10, 11);
             added.end = local(3, 10, 11, 20);
             store().addCountedSession(added);
         }},
        {"added session counted", [&] { store().extendSession(3, local(3, 10, 12)); }},
        {"added session dropped", [&] { store().removeCountedSession(3); }},
        {"session added before the others", [&] {
             Session early;
             early.id = QUuid::createUuid();
             early.projectID = b.id;
             // Earlier than the last stored start, so this session breaks the order; it also
             // crosses midnight and touches two of the days asked about.
             early.start = local(3, 9, 11);
             early.end = local(3, 10, 1);
             store().addCountedSession(early);
         }},
        {"usage recorded", [&] { store().recordAppUsage(QStringLiteral("org.example.Editor"), local(3, 10, 12), 5); }},
    };
    for (const Step &step : steps) {
        step.write();
        // Has to be taken before the empty update, which would discard the very figures under
        // test.
        const auto followed = ask();
        // Any other write drops what was remembered, so the figures are counted afresh.
        store().update([](Database &) {});
        EXPECT_EQ(followed, ask()) << step.what;
    }
}

// The whole history's totals after a start are added up while the data file is read, not
// counted from the sessions: they must equal a plain count of the sessions held, from the
// start on and through edits, deletions, undo, counting and the next start.
TEST_F(StoreFiguresTest, wholeHistoryTotalsMadeWhileReadingEqualAPlainCount)
{
    // Adds whole milliseconds and divides once at the end, so the sums can be compared exactly and
    // don't depend on the order of the sessions.
    const auto plainCount = [](const Store &store) {
        const qint64 from = wholeHistory().start.toMSecsSinceEpoch();
        const qint64 to = wholeHistory().end.toMSecsSinceEpoch();
        QHash<QUuid, qint64> milliseconds;
        for (const Session &session : store.db().sessions) {
            const qint64 time = std::min(session.end.toMSecsSinceEpoch(), to) - std::max(session.start.toMSecsSinceEpoch(), from);
            // Reversed sessions give a negative time and are skipped, so a project with nothing
            // else has no entry.
            if (time > 0) {
                milliseconds[session.projectID] += time;
            }
        }
        QHash<QUuid, double> seconds;
        for (auto entry = milliseconds.cbegin(); entry != milliseconds.cend(); ++entry) {
            seconds.insert(entry.key(), double(entry.value()) / 1000.0);
        }
        return seconds;
    };
    // Copied now because the store that knows the path is destroyed at each restart.
    const QString file = m_store->dataFilePath();
    const auto restart = [&] {
        // The old store must be gone before the new one opens the file; assigning alone would
        // build the new one while the old still lived.
        m_store.reset();
        m_store = std::make_unique<Store>(&m_clock, file);
    };
    const Project a = makeProject(QStringLiteral("A"));
    const Project b = makeProject(QStringLiteral("B"));
    // Its only session is reversed, so it may not appear in the totals.
    const Project backwards = makeProject(QStringLiteral("Ends before it starts"));
    // Out of start order (the decoder then leaves the session index to be built later), a
    // session ending before it starts, and a run of one project broken by another.
    makeSession(a.id, local(3, 10, 9), local(3, 10, 10, 0));
    // An hour, 30 minutes and 15 seconds, the 5415 expected below. Its start lies years before the
    // session stored ahead of it.
    makeSession(b.id, QDateTime(QDate(2001, 5, 4), QTime(8, 0), Qt::UTC), QDateTime(QDate(2001, 5, 4), QTime(9, 30, 15), Qt::UTC));
    const Session edited = makeSession(a.id, local(3, 10, 11), local(3, 10, 11, 45));
    makeSession(backwards.id, local(3, 10, 13), local(3, 10, 12));
    const Session removed = makeSession(b.id, local(3, 11, 8), local(3, 11, 8, 20));
    makeSession(a.id, local(3, 11, 9), local(3, 11, 9).addSecs(30));
    m_store->saveNow();
    m_store->waitForWrites();
    restart();

    // A has an hour, 45 minutes and 30 seconds; B has 5415 seconds and 20 minutes.
    const QHash<QUuid, double> expected {{a.id, 3600 + 45 * 60 + 30}, {b.id, 5415 + 20 * 60}};
    EXPECT_EQ(store().secondsByProject(wholeHistory()), expected);
    EXPECT_EQ(plainCount(store()), expected);

    // All steps work on what the one before left behind: the undo takes back the deletion, and the
    // restarts read what was written until then.
    const struct Step
    {
        const char *what;
        std::function<void()> write;
    } steps[] = {
        {"session edited", [&] { store().saveSession(edited.id, b.id, local(3, 10, 11), local(3, 10, 13), std::nullopt, QString()); }},
        {"session deleted", [&] { store().deleteSession(removed.id); }},
        {"edit undone", [&] { store().undo(); }},
        {"session counted on", [&] {
             Store::Quiet quiet(store());
             store().extendSession(store().db().sessions.size() - 1, local(3, 11, 10));
         }},
        {"next start with the counting in the journal", [&] {
             // One second past the save interval, so the journal is due when the next line asks.
             m_clock.advance(Store::saveIntervalSeconds + 1);
             store().writeJournalIfDue();
             // Waits for the write to finish, since the restart reads from disk at once.
             store().waitForWrites();
             restart();
         }},
        {"session added", [&] { store().saveSession(std::nullopt, a.id, local(3, 12, 9), local(3, 12, 10), std::nullopt, QString()); }},
        {"next start after a save", [&] {
             store().saveNow();
             store().waitForWrites();
             restart();
         }},
    };
    for (const Step &step : steps) {
        step.write();
        // Ends the turn after each step, so that edit and deletion are separate undo steps and
        // undoing takes back just the last.
        endTurn();
        // The reference is counted from the sessions held at this moment, so it follows each step
        // without figures worked out by hand.
        EXPECT_EQ(store().secondsByProject(wholeHistory()), plainCount(store())) << step.what;
    }
}
