/*
 * The rules behind the session editor are tested as plain functions: times and lengths, the choice
 * of project and phase, and when a span may be saved. Most tests run a table of cases and print
 * the input on a mismatch. Times are fixed UTC instants or Amsterdam clock times, and the zone is
 * passed in, so the machine's own zone does not decide those results. The last tests use the
 * fixture, because there the starting values and the phase come from projects and sessions in a
 * store.
 */
#include "SessionEditingFixture.h"

#include "sessionediting/SessionEditorRules.h"

namespace wl::test {
namespace {

// The result is marked as UTC, so comparing it with a time in another zone compares instants and
// not clock readings.
QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0, int msec = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC);
}

const QTimeZone amsterdam(QByteArrayLiteral("Europe/Amsterdam"));

// A time exactly on a quarter stays, and one millisecond before the next quarter still goes back
// to the earlier one. For the last case, division that cuts toward zero would round up to
// midnight, so the rule needs true rounding down.
TEST(SessionEditorRules, NewTimeEndsAtTheLastQuarterHour)
{
    struct Case
    {
        QDateTime now;
        QDateTime end;
    };
    const QList<Case> cases {
        {utc(2026, 3, 2, 14, 7), utc(2026, 3, 2, 14, 0)},
        {utc(2026, 3, 2, 14, 0), utc(2026, 3, 2, 14, 0)},
        {utc(2026, 3, 2, 14, 14, 59, 999), utc(2026, 3, 2, 14, 0)},
        {utc(2026, 3, 2, 14, 15), utc(2026, 3, 2, 14, 15)},
        {utc(2026, 3, 2, 0, 10), utc(2026, 3, 2, 0, 0)},
        // Before the instant the quarters are counted from, it still rounds down.
        {utc(2000, 12, 31, 23, 59), utc(2000, 12, 31, 23, 45)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(lastQuarterHour(c.now), c.end) << c.now.toString(Qt::ISODateWithMs).toStdString();
    }
}

// Each case takes away the strongest source that is left, so the expected value moves one step
// down the list until nothing remains.
TEST(SessionEditorRules, StartingProjectPrefersTheSessionThenThePresetThenTheRecentOne)
{
    const QUuid own = QUuid::createUuid();
    const QUuid preset = QUuid::createUuid();
    const QUuid recent = QUuid::createUuid();
    Session session;
    session.projectID = own;
    struct Case
    {
        std::optional<Session> session;
        std::optional<QUuid> preset;
        std::optional<QUuid> recent;
        std::optional<QUuid> expected;
    };
    const QList<Case> cases {
        {session, preset, recent, own},
        {std::nullopt, preset, recent, preset},
        {std::nullopt, std::nullopt, recent, recent},
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(startingProject(c.session, c.preset, c.recent), c.expected);
    }
}

// The warning depends on the sign of the length and not on the text. Half a second is a valid span
// and reads "0 s", while exactly zero already gets the warning.
TEST(SessionEditorRules, LengthTextWarnsWhenTheSpanIsEmptyOrBackwards)
{
    // This test has no fixture to restore the locale, so it keeps the old default itself.
    // EXPECT_EQ does not leave the function on failure, so the last line still puts it back.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    struct Case
    {
        double seconds;
        QString text;
    };
    const QList<Case> cases {
        {3600, QStringLiteral("1 h 00 m")},
        {5400, QStringLiteral("1 h 30 m")},
        {1800, QStringLiteral("30 m")},
        {0.5, QStringLiteral("0 s")},
        {0, QStringLiteral("Ends before it starts")},
        {-900, QStringLiteral("Ends before it starts")},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(lengthText(c.seconds), c.text) << c.seconds;
    }
    QLocale::setDefault(previous);
}

// One second is enough and an equal start and end is not, which agrees with the length text above.
// Without a project, even a span of an hour cannot be saved.
TEST(SessionEditorRules, SavingNeedsAProjectAndAnEndAfterTheStart)
{
    const QUuid project = QUuid::createUuid();
    const QDateTime nine = utc(2026, 3, 2, 9, 0);
    EXPECT_TRUE(canSaveSpan(project, nine, nine.addSecs(1)));
    EXPECT_FALSE(canSaveSpan(project, nine, nine));
    EXPECT_FALSE(canSaveSpan(project, nine, nine.addSecs(-60)));
    EXPECT_FALSE(canSaveSpan(std::nullopt, nine, nine.addSecs(3600)));
}

TEST(SessionEditorRules, QuickLengthsMatchWithinASecond)
{
    QStringList labels;
    for (const QuickLength &quick : quickLengths()) {
        labels << quick.label;
    }
    EXPECT_EQ(labels, QStringList({QStringLiteral("30 m"), QStringLiteral("1 h"), QStringLiteral("2 h"),
                                   QStringLiteral("4 h"), QStringLiteral("8 h")}));
    // The difference must be smaller than one second: 3600.5 is 0.5 away and 3599.2 is 0.8 away,
    // but 3601 is exactly 1 away and fails. The sign counts too, so a backwards hour does not
    // match.
    EXPECT_TRUE(quickLengthMatches(3600, 3600));
    EXPECT_TRUE(quickLengthMatches(3600, 3600.5));
    EXPECT_TRUE(quickLengthMatches(3600, 3599.2));
    EXPECT_FALSE(quickLengthMatches(3600, 3601));
    EXPECT_FALSE(quickLengthMatches(3600, -3600));
}

// Calendar dates decide, not hours passed: 23:00 seen from 00:10 is just 70 minutes ago and still
// yesterday. A start on the following day is Other, like one from two days back.
TEST(SessionEditorRules, DayOfTheStartFollowsTheLocalCalendar)
{
    struct Case
    {
        QDateTime start;
        QDateTime now;
        QTimeZone zone;
        EditorDay day;
    };
    const QTimeZone utcZone(QByteArrayLiteral("UTC"));
    const QList<Case> cases {
        {utc(2026, 3, 2, 9, 0), utc(2026, 3, 2, 10, 0), utcZone, EditorDay::Today},
        {utc(2026, 3, 1, 23, 0), utc(2026, 3, 2, 0, 10), utcZone, EditorDay::Yesterday},
        {utc(2026, 2, 28, 9, 0), utc(2026, 3, 2, 10, 0), utcZone, EditorDay::Other},
        {utc(2026, 3, 3, 9, 0), utc(2026, 3, 2, 10, 0), utcZone, EditorDay::Other},
        // 23:30 UTC is already the next day in Amsterdam.
        {utc(2026, 3, 1, 23, 30), utc(2026, 3, 2, 10, 0), amsterdam, EditorDay::Today},
        {utc(2026, 3, 1, 22, 30), utc(2026, 3, 2, 10, 0), amsterdam, EditorDay::Yesterday},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(dayOf(c.start, c.now, c.zone), c.day) << c.start.toString(Qt::ISODate).toStdString();
    }
}

TEST(SessionEditorRules, MovingToAnotherDayKeepsTheClockTimesAcrossAClockChange)
{
    // Clocks in Amsterdam went forward on 29 March 2026: that day had 23 hours.
    const QDateTime start = QDateTime(QDate(2026, 3, 30), QTime(9, 0), amsterdam).toUTC();
    struct Case
    {
        QDate target;
        qint64 shift;
    };
    const QList<Case> cases {
        {QDate(2026, 3, 30), 0},
        {QDate(2026, 3, 29), -24 * 3600},
        {QDate(2026, 3, 28), -47 * 3600},
        {QDate(2026, 4, 1), 48 * 3600},
    };
    for (const Case &c : cases) {
        // The target's own time of 15:45 must not matter; its date is all that the shift may use.
        const QDateTime target = QDateTime(c.target, QTime(15, 45), amsterdam);
        const qint64 shift = dayShiftSeconds(start, target, amsterdam);
        EXPECT_EQ(shift, c.shift) << c.target.toString(Qt::ISODate).toStdString();
        // The shift is checked by applying it as well, since the editor's promise is about the
        // resulting clock time and not the number of seconds.
        const QDateTime moved = start.addSecs(shift).toTimeZone(amsterdam);
        EXPECT_EQ(moved.date(), c.target);
        EXPECT_EQ(moved.time(), QTime(9, 0));
    }
    // 02:30 does not exist on the day the clocks go forward: the span lands an hour later.
    const QDateTime early = QDateTime(QDate(2026, 3, 30), QTime(2, 30), amsterdam);
    const QDateTime moved = early.addSecs(dayShiftSeconds(early, QDateTime(QDate(2026, 3, 29), QTime(12, 0), amsterdam), amsterdam));
    // 02:30 on 30 March is 00:30 UTC, and 03:30 on the day before is 01:30 UTC, so the shift here
    // is 23 hours back.
    EXPECT_EQ(moved.toTimeZone(amsterdam), QDateTime(QDate(2026, 3, 29), QTime(3, 30), amsterdam));
}

// The 42 seconds of the old time survive. The hour and minute are read in the given zone, but the
// result comes back as UTC: 17:05:42 in Amsterdam in June is 15:05:42 UTC.
TEST(SessionEditorRules, ClockTimeChangesHourAndMinuteOnly)
{
    const QDateTime date = QDateTime(QDate(2026, 6, 10), QTime(9, 15, 42), amsterdam);
    const QDateTime changed = withClockTime(date, QTime(17, 5), amsterdam);
    EXPECT_EQ(changed.timeSpec(), Qt::UTC);
    EXPECT_EQ(changed.toTimeZone(amsterdam).date(), QDate(2026, 6, 10));
    EXPECT_EQ(changed.toTimeZone(amsterdam).time(), QTime(17, 5, 42));
}

// The order of day and month and the comma both come from the locale passed in, not from the
// default one.
TEST(SessionEditorRules, ShortDayTitleFollowsTheLocale)
{
    const QTimeZone utcZone(QByteArrayLiteral("UTC"));
    const QDateTime day = utc(2026, 3, 2, 9, 0);
    EXPECT_EQ(shortDayTitle(day, QLocale(QLocale::English, QLocale::UnitedKingdom), utcZone), QStringLiteral("Mon 2 Mar"));
    EXPECT_EQ(shortDayTitle(day, QLocale(QLocale::English, QLocale::UnitedStates), utcZone), QStringLiteral("Mon, Mar 2"));
}

TEST_F(SessionEditingTest, SetUpChoosesTheProjectAndPhaseAndTheHourBeforeTheLastQuarter)
{
    const QUuid older = addProject(QStringLiteral("Older"));
    const QUuid latest = addProject(QStringLiteral("Latest"));
    const QUuid archived = addProject(QStringLiteral("Archived"));
    const QUuid phase = QUuid::createUuid();
    store->updateProject(latest, [&](Project &project) { project.currentPhaseID = phase; });
    store->archive(archived);
    addSession(older, morning.addSecs(-7200), 600);
    addSession(latest, morning.addSecs(-5400), 600);
    // This is the most recent session of the three, so the choice of "Latest" below shows that
    // archived projects are skipped.
    addSession(archived, morning.addSecs(-600), 300);

    const QDateTime now = utc(2026, 3, 2, 14, 7);
    EditorValues recent = editorSetUp(*store, std::nullopt, std::nullopt, now);
    // 14:07 goes back to 14:00 for the end, and the start lies one hour earlier. The phase is the
    // current one of the chosen project.
    EXPECT_EQ(recent, (EditorValues {latest, phase, utc(2026, 3, 2, 13, 0), utc(2026, 3, 2, 14, 0)}));

    EditorValues preset = editorSetUp(*store, std::nullopt, older, now);
    EXPECT_EQ(preset.project, older);
    EXPECT_EQ(preset.phase, std::nullopt);

    // A preset project that no longer exists is kept, without a phase.
    const QUuid gone = QUuid::createUuid();
    // The preset is not checked against the store or swapped for the recent project.
    EXPECT_EQ(editorSetUp(*store, std::nullopt, gone, now).project, gone);

    // An edited session keeps its own values, whatever the project's current phase.
    const Session session = addSession(latest, morning.addSecs(-86400), 3600.5, QStringLiteral("Photoshop"),
                                       QStringLiteral("com.adobe.Photoshop"), std::nullopt);
    // A preset is passed along too, but the session's own project wins, and its missing phase is
    // not filled in from the project.
    EXPECT_EQ(editorSetUp(*store, session, older, now),
              (EditorValues {latest, std::nullopt, session.start, session.end}));
}

// The open project has no session and the project with a session is archived. Neither can count as
// recent, so the editor starts without a project.
TEST_F(SessionEditingTest, SetUpWithoutSessionsOfOpenProjectsHasNoProject)
{
    const QUuid archived = addProject(QStringLiteral("Archived"));
    addSession(archived, morning.addSecs(-600), 300);
    store->archive(archived);
    addProject(QStringLiteral("Never worked on"));
    EXPECT_EQ(editorSetUp(*store, std::nullopt, std::nullopt, morning).project, std::nullopt);
}

// The last argument is the phase held before the change, and it survives only when the project
// stays the same. Otherwise the new project's current phase replaces it, which may be none, as for
// "Plain", for an id the store does not know, or for no project at all.
TEST_F(SessionEditingTest, PickingAnotherProjectTakesItsCurrentPhase)
{
    const QUuid plain = addProject(QStringLiteral("Plain"));
    const QUuid phased = addProject(QStringLiteral("Phased"));
    const QUuid current = QUuid::createUuid();
    const QUuid own = QUuid::createUuid();
    store->updateProject(phased, [&](Project &project) { project.currentPhaseID = current; });
    struct Case
    {
        std::optional<QUuid> previous;
        std::optional<QUuid> next;
        std::optional<QUuid> expected;
    };
    const QList<Case> cases {
        {phased, phased, own},
        {plain, phased, current},
        {phased, plain, std::nullopt},
        {phased, QUuid::createUuid(), std::nullopt},
        {phased, std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(phaseAfterProjectChange(*store, c.previous, c.next, own), c.expected);
    }
}

} // namespace
} // namespace wl::test
