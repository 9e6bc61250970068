#include "SummaryFixture.h"

#include "summaries/SessionsCsv.h"
#include "summaries/SummaryData.h"

namespace wl::test {

TEST(CsvField, QuotesOnlyWhatWouldBreakTheRowAndDisarmsFormulas)
{
    const struct
    {
        const char *text;
        const char *field;
    } cases[] = {
        {"", ""},
        {"Plain name", "Plain name"},
        {"Design, Inc.", "\"Design, Inc.\""},
        {"The \"big\" one", "\"The \"\"big\"\" one\""},
        {"\"", "\"\"\"\""},
        {"Mail\nApp", "\"Mail\nApp\""},
        {"Mail\rApp", "\"Mail\rApp\""},
        {"semi;colon 'single'", "semi;colon 'single'"},
        {"=1+2", "'=1+2"},
        {"+31 6 1234", "'+31 6 1234"},
        {"-rush", "'-rush"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tTabbed", "'\tTabbed"},
        {"\r=1", "\"'\r=1\""},
        {"=HYPERLINK(\"x\",\"y\")", "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
        // Only the first character counts.
        {"Mix = match", "Mix = match"},
        {" =1", " =1"},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(csvField(QString::fromUtf8(entry.text)), QString::fromUtf8(entry.field)) << entry.text;
    }
}

class SessionsCsvTest : public SummaryFixture
{
protected:
    void SetUp() override
    {
        const Client paying = addClient(QStringLiteral("Paying"), [](Client &c) {
            c.hasRate = true;
            c.rate = 120;
        });
        design = addProject(QStringLiteral("Design, Inc."), [](Project &p) { p.rate = 80; });
        daily = addProject(QStringLiteral("Day \"rate\""), [](Project &p) {
            p.pay = PayKind::Daily;
            p.dayRate = 400;
            p.hoursPerDay = 8;
        });
        follows = addProject(QStringLiteral("Follows"), [&](Project &p) {
            p.clientID = paying.id;
            p.rate = 10;
        });
        const Project gone = addProject(QStringLiteral("Gone"));

        // Stored out of order on purpose: the file runs by start time.
        addSession(follows.id, local(3, 5, 11), local(3, 5, 12));
        addSession(daily.id, local(3, 5, 9), local(3, 5, 10, 30), QStringLiteral("Mail\nApp"));
        addSession(gone.id, local(3, 5, 13), local(3, 5, 13, 15));
        addSession(design.id, local(3, 4, 23, 30), local(3, 5, 0, 30));
        addSession(design.id, local(3, 3, 9), local(3, 3, 10));
        removeProject(gone.id);
    }

    QString todaysCsv(const std::optional<QSet<QUuid>> &projects = std::nullopt)
    {
        return sessionsCSV(store(), periodInterval(Period::today, now()), projects);
    }

    Project design;
    Project daily;
    Project follows;
};

TEST_F(SessionsCsvTest, WritesOverlappingSessionsWholeInStartOrder)
{
    EXPECT_EQ(todaysCsv(), QStringLiteral("Date,Project,App,Start,End,Hours,Rate per hour,Amount\n"
                                          "2025-03-04,\"Design, Inc.\",Editor,23:30,00:30,1.00,80.00,80.00\n"
                                          "2025-03-05,\"Day \"\"rate\"\"\",\"Mail\nApp\",09:00,10:30,1.50,50.00,75.00\n"
                                          "2025-03-05,Follows,Editor,11:00,12:00,1.00,120.00,120.00\n"
                                          "2025-03-05,,Editor,13:00,13:15,0.25,0.00,0.00\n"));
    // The summary of the same day counts only the half hour after midnight.
    const SummaryData summary = SummaryData::build(store(), Period::today, std::nullopt, now());
    ASSERT_FALSE(summary.blocks.isEmpty());
    EXPECT_EQ(summary.blocks.last().lines.last().project.name, QStringLiteral("Design, Inc."));
    EXPECT_EQ(summary.blocks.last().lines.last().seconds, 1800);
}

TEST_F(SessionsCsvTest, ProjectSetLimitsTheLines)
{
    EXPECT_EQ(todaysCsv(QSet<QUuid> {daily.id}),
              QStringLiteral("Date,Project,App,Start,End,Hours,Rate per hour,Amount\n"
                             "2025-03-05,\"Day \"\"rate\"\"\",\"Mail\nApp\",09:00,10:30,1.50,50.00,75.00\n"));
    EXPECT_EQ(todaysCsv(QSet<QUuid> {}), QStringLiteral("Date,Project,App,Start,End,Hours,Rate per hour,Amount\n"));
}

TEST_F(SessionsCsvTest, NamesThatLookLikeFormulasStayTextAndNumbersStayNumbers)
{
    const Project formula = addProject(QStringLiteral("=cmd|' /C calc'!A0"), [](Project &p) { p.rate = 100; });
    addSession(formula.id, local(3, 5, 14), local(3, 5, 14, 30), QStringLiteral("@Mail"));
    const QString csv = todaysCsv(QSet<QUuid> {formula.id});
    EXPECT_EQ(csv, QStringLiteral("Date,Project,App,Start,End,Hours,Rate per hour,Amount\n"
                                  "2025-03-05,'=cmd|' /C calc'!A0,'@Mail,14:00,14:30,0.50,100.00,50.00\n"));
}

TEST_F(SessionsCsvTest, NumbersIgnoreTheUsersDecimalComma)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QString csv = todaysCsv(QSet<QUuid> {daily.id});
    EXPECT_TRUE(csv.endsWith(QStringLiteral(",09:00,10:30,1.50,50.00,75.00\n"))) << csv.toStdString();
}

} // namespace wl::test
