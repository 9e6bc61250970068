/*
 * Checks the month ranges, per-person totals, CSV text and status wording that teamhours produces.
 * Small builders make sessions from a project number, a local start and a length in minutes, and
 * Studio supplies projects with known ids. The functions are called directly on that database,
 * with the moment or month passed in, so no service or window takes part. The user's own sessions
 * sit in db.sessions, while other people's are handed over in a separate list that carries each
 * person's id.
 */
#include "accountviews/TeamHours.h"

#include <QTranslator>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

using teamhours::Month;
using teamhours::PersonHours;
using teamsync::TheirSession;

QUuid id(int n)
{
    // Pads the number to the 12 digits of the last group, so id(1) ends in 000000000001 and the
    // same number gives the same id wherever it is used.
    return QUuid(QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QLatin1Char('0')));
}

QDateTime at(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute)); // local time, as the page counts
}

Session own(int project, const QDateTime &start, int minutes)
{
    Session s;
    s.id = QUuid::createUuid();
    s.projectID = id(project);
    s.start = start;
    s.end = start.addSecs(minutes * 60);
    return s;
}

TheirSession theirs(const QString &by, int project, const QDateTime &start, int minutes)
{
    return {by, id(project), start, start.addSecs(minutes * 60)};
}

// Three projects belong to team "T", one of them archived, and project 4 has no team, so its hours
// must stay out of team totals and exports.
struct Studio
{
    Studio()
    {
        Project quay, pier, old, mine;
        quay.id = id(1);
        // The comma is deliberate: it makes this name need quotes in the CSV.
        quay.name = "Quay, north";
        quay.teamID = "T";
        pier.id = id(2);
        pier.name = "Pier";
        pier.teamID = "T";
        old.id = id(3);
        old.name = "Old";
        old.teamID = "T";
        old.archived = true;
        mine.id = id(4);
        mine.name = "Mine";
        db.projects = {quay, pier, old, mine};
    }
    Database db;
    const Month march = teamhours::chosenMonth(at(3, 15, 12), 0);
};

TEST(TeamHours, ChosenMonthStepsByCalendarMonths)
{
    const Month march = teamhours::chosenMonth(at(3, 31, 23), 0);
    EXPECT_EQ(march.first, at(3, 1, 0));
    // The end of the range is the first instant of the following month and is not part of it.
    EXPECT_EQ(march.next, at(4, 1, 0));
    EXPECT_EQ(teamhours::chosenMonth(at(3, 31, 23), -1).first, at(2, 1, 0)) << "31 March back one month is February";
    const Month january = teamhours::chosenMonth(at(3, 31, 23), -2);
    EXPECT_EQ(teamhours::monthTitle(january), QLocale().standaloneMonthName(1, QLocale::LongFormat) + " 2026");
    EXPECT_TRUE(march.contains(at(3, 1, 0))) << "the first instant counts in its month";
    EXPECT_FALSE(teamhours::chosenMonth(at(2, 10, 9), 0).contains(at(3, 1, 0))) << "and not in the month before";
}

TEST(TeamHours, HoursPerPersonNamesAndSortsTheRows)
{
    Studio s;
    // Project 1 gets an own session of no length, and project 4 gets ten hours that must not show
    // up under project 1.
    s.db.sessions = {own(1, at(3, 2, 9), 0), own(4, at(3, 2, 9), 600)};
    const QHash<QString, QString> names {{"bo", "Bo"}, {"cy", "Cy"}};
    // "BO" and "bo" are one person: 30 + 30 minutes in project 1 make 3600 seconds. The February
    // session and the one in project 2 would add ten hours each if the month or project filter
    // failed.
    const QList<TheirSession> others {theirs("BO", 1, at(3, 3, 9), 30), theirs("cy", 1, at(3, 3, 9), 0),
                                      theirs("gone", 1, at(3, 4, 9), 90), theirs("bo", 1, at(3, 5, 9), 30),
                                      theirs("bo", 1, at(2, 27, 9), 600), theirs("bo", 2, at(3, 5, 9), 600)};
    // The longest total comes first: 5400, 3600, 0. "gone" has no entry in names, so a fixed
    // wording takes the place of the name.
    EXPECT_EQ(teamhours::hoursPerPerson(s.db, id(1), s.march, "me", names, others),
              (QList<PersonHours> {{"gone", "Someone who left", 5400}, {"bo", "Bo", 3600}, {"cy", "Cy", 0}}))
        << "no line for own sessions of 0 seconds; a member's 0 seconds still gives one";

    s.db.sessions.append(own(1, at(3, 31, 23, 30), 120));
    const auto rows = teamhours::hoursPerPerson(s.db, id(1), s.march, "me", names, {});
    EXPECT_EQ(rows, (QList<PersonHours> {{"me", "You", 7200}})) << "a session over midnight counts whole in its month";
    // Own 7200 seconds, 30 + 0 + 90 + 30 minutes in project 1 and 600 in project 2. The 600 own
    // minutes in project 4 are left out because it has no team.
    EXPECT_EQ(teamhours::teamSeconds(s.db, "T", s.march, others), 7200 + 150 * 60 + 600 * 60) << "every team project, February left out";
}

TEST(TeamHours, CsvTextSortsByPersonThenStartAndQuotesWhatNeedsIt)
{
    Studio s;
    // Without sessions the text is still the header line.
    EXPECT_EQ(teamhours::csvText(s.db, "T", s.march, "Ann", {}, {}), "Person,Date,Project,Start,End,Hours\n");

    // Given out of order on purpose. The archived project 3 is exported, project 4 is not.
    s.db.sessions = {own(1, at(3, 31, 23, 30), 45), own(3, at(3, 2, 9), 30), own(4, at(3, 2, 9), 30), own(2, at(3, 1, 8), 90)};
    // One name holds quotes, which CSV doubles inside a quoted field. Another starts with an
    // equals sign, which a spreadsheet would run as a formula; the leading apostrophe keeps it
    // text.
    const QHash<QString, QString> names {{"bo", "bo \"the\" builder"}, {"zed", "Zed"}, {"eve", "=HYPERLINK(1)"}};
    // "gone" starts exactly at midnight on 1 April, the first instant outside March, so no row
    // appears. Eve's 6 minutes become 0.10 hours.
    const QList<TheirSession> others {theirs("ZED", 2, at(3, 10, 14), 60), theirs("bo", 1, at(3, 9, 10), 15),
                                      theirs("gone", 2, at(4, 1, 0), 60), theirs("eve", 2, at(3, 9, 10), 6)};
    // Capitals sort before small letters, so "Zed" precedes "bo". The date is that of the start,
    // even where the session ends at 00:15 the next day.
    EXPECT_EQ(teamhours::csvText(s.db, "T", s.march, "Ann", names, others),
              "Person,Date,Project,Start,End,Hours\n"
              "'=HYPERLINK(1),2026-03-09,Pier,10:00,10:06,0.10\n"
              "Ann,2026-03-01,Pier,08:00,09:30,1.50\n"
              "Ann,2026-03-02,Old,09:00,09:30,0.50\n"
              "Ann,2026-03-31,\"Quay, north\",23:30,00:15,0.75\n"
              "Zed,2026-03-10,Pier,14:00,15:00,1.00\n"
              "\"bo \"\"the\"\" builder\",2026-03-09,\"Quay, north\",10:00,10:15,0.25\n");
}

// Other programs read the file: whatever the interface's language, it stays in English.
TEST(TeamHours, CsvTextStaysEnglishUnderATranslation)
{
    class German : public QTranslator
    {
    public:
        // A translator with no loaded file reports itself empty, so this override is needed for it
        // to count as holding translations.
        bool isEmpty() const override { return false; }
        QString translate(const char *, const char *source, const char *, int) const override
        {
            // A null string means no translation was found, and Qt then falls back to the source
            // text.
            return QString::fromUtf8(source) == QStringLiteral("Someone who left") ? QStringLiteral("Jemand, der gegangen ist")
                                                                                 : QString();
        }
    } german;
    QCoreApplication::installTranslator(&german);
    Studio s;
    s.db.sessions.clear();
    const QString text = teamhours::csvText(s.db, "T", s.march, "Ann", {}, {theirs("gone", 2, at(3, 9, 10), 60)});
    const QList<PersonHours> shown = teamhours::hoursPerPerson(s.db, id(2), s.march, "me", {}, {theirs("gone", 2, at(3, 9, 10), 60)});
    // Both results are made while the translator is installed and compared after it is gone.
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(text, "Person,Date,Project,Start,End,Hours\n"
                    "Someone who left,2026-03-09,Pier,10:00,11:00,1.00\n");
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().name, QStringLiteral("Jemand, der gegangen ist")) << "the view speaks the interface's language";
}

TEST(TeamHours, UpToDateSaysHowLongAgo)
{
    const QDateTime now = at(3, 10, 12);
    // Each pair is an age in seconds and its text. 90000 seconds are 25 hours, which from noon on
    // 10 March leads back to 11:00 on the 9th.
    const QList<std::pair<qint64, QString>> cases {{0, "Up to date just now"},       {60, "Up to date 1 minute ago"},
                                                   {300, "Up to date 5 minutes ago"}, {7200, "Up to date 2 hours ago"},
                                                   {90000, "Up to date yesterday"},   {3 * 86400, "Up to date 3 days ago"}};
    for (const auto &[ago, expected] : cases) {
        EXPECT_EQ(teamhours::upToDateText(now.addSecs(-ago), now), expected) << ago;
    }
}

} // namespace
} // namespace wl::test
