#include "SummaryFixture.h"

#include "summaries/SummaryData.h"

namespace wl::test {

namespace {

QStringList lineNames(const SummaryData::Block &block)
{
    QStringList names;
    for (const SummaryData::Line &line : block.lines) {
        names.append(line.project.name);
    }
    return names;
}

} // namespace

class SummaryDataTest : public SummaryFixture
{
};

TEST_F(SummaryDataTest, GroupsClippedTimeIntoOrderedClientBlocks)
{
    const Client acme = addClient(QStringLiteral("Acme"));
    const Client beta = addClient(QStringLiteral("Beta"));
    const Project site = addProject(QStringLiteral("Site"), [&](Project &p) {
        p.clientID = acme.id;
        p.rate = 100;
    });
    const Project own = addProject(QStringLiteral("Own"), [](Project &p) { p.rate = 500; });
    const Project orphan = addProject(QStringLiteral("Orphan"), [](Project &p) {
        p.clientID = QUuid::createUuid();
        p.rate = 10;
    });
    const Project logo = addProject(QStringLiteral("Logo"), [&](Project &p) {
        p.clientID = acme.id;
        p.rate = 10;
        p.archived = true;
    });
    const Project app = addProject(QStringLiteral("App"), [&](Project &p) {
        p.clientID = beta.id;
        p.rate = 60;
    });
    const Project tiny = addProject(QStringLiteral("Tiny"));
    const Project edge = addProject(QStringLiteral("Edge"));
    const Project gone = addProject(QStringLiteral("Gone"));

    addSession(site.id, local(3, 3, 9), local(3, 3, 9, 30));
    addSession(logo.id, local(3, 4, 9), local(3, 4, 12));
    // Starts on Saturday, before the week: only the hour after midnight counts.
    addSession(app.id, local(3, 1, 23), local(3, 2, 1));
    addSession(app.id, local(3, 4, 13), local(3, 4, 14));
    addSession(own.id, local(3, 5, 8), local(3, 5, 12));
    addSession(orphan.id, local(3, 5, 12), local(3, 5, 13));
    addSession(tiny.id, local(3, 5, 13), local(3, 5, 13, 0, 59).addMSecs(900));
    addSession(edge.id, local(3, 5, 14), local(3, 5, 14, 1));
    addSession(gone.id, local(3, 5, 9), local(3, 5, 10));
    removeProject(gone.id);

    const SummaryData summary = SummaryData::build(store(), Period::thisWeek, std::nullopt, now());

    ASSERT_EQ(summary.blocks.size(), 4);
    // Beta earned 120, Acme 80; the blocks without client come last although Own earned most.
    EXPECT_EQ(summary.blocks[0].identity(), beta.id.toString(QUuid::WithoutBraces).toUpper());
    EXPECT_EQ(summary.blocks[0].totalSeconds(), 7200);
    EXPECT_DOUBLE_EQ(summary.blocks[0].totalAmount(), 120);
    EXPECT_EQ(summary.blocks[1].client->name, QStringLiteral("Acme"));
    EXPECT_EQ(lineNames(summary.blocks[1]), (QStringList {QStringLiteral("Logo"), QStringLiteral("Site")}));
    EXPECT_DOUBLE_EQ(summary.blocks[1].totalAmount(), 80);
    // The project of a deleted client forms its own block without client.
    EXPECT_FALSE(summary.blocks[2].client.has_value());
    EXPECT_EQ(lineNames(summary.blocks[2]), (QStringList {QStringLiteral("Own"), QStringLiteral("Edge")}));
    EXPECT_FALSE(summary.blocks[3].client.has_value());
    EXPECT_EQ(lineNames(summary.blocks[3]), QStringList {QStringLiteral("Orphan")});
    EXPECT_EQ(summary.blocks[3].identity(), QStringLiteral("none"));

    EXPECT_EQ(summary.totalSeconds(), 1800 + 3 * 3600 + 7200 + 4 * 3600 + 60 + 3600);
    EXPECT_DOUBLE_EQ(summary.totalAmount(), 50 + 30 + 120 + 2000 + 10);
    EXPECT_EQ(summary.title, QStringLiteral("Your hours"));
}

TEST_F(SummaryDataTest, ValuesLinesOnEffectiveTermsButKeepsTheProjectsOwnRecord)
{
    const Client paying = addClient(QStringLiteral("Paying"), [](Client &c) {
        c.hasRate = true;
        c.pay = PayKind::Daily;
        c.dayRate = 800;
        c.hoursPerDay = 8;
    });
    const Project follows = addProject(QStringLiteral("Follows"), [&](Project &p) {
        p.clientID = paying.id;
        p.rate = 5;
    });
    const Project noDay = addProject(QStringLiteral("No day"), [](Project &p) {
        p.pay = PayKind::Daily;
        p.dayRate = 400;
        p.hoursPerDay = 0;
    });
    const Project noBudgetDays = addProject(QStringLiteral("No budget days"), [](Project &p) {
        p.pay = PayKind::Fixed;
        p.budgetTotal = 1000;
    });
    for (const Project &project : {follows, noDay, noBudgetDays}) {
        addSession(project.id, local(3, 5, 9), local(3, 5, 11));
    }

    const SummaryData summary = SummaryData::build(store(), Period::today, std::nullopt, now());

    ASSERT_EQ(summary.blocks.size(), 2);
    const SummaryData::Line &followed = summary.blocks[0].lines.at(0);
    EXPECT_DOUBLE_EQ(followed.amount, 200);
    EXPECT_EQ(followed.project.rate, 5);
    EXPECT_EQ(followed.project.pay, PayKind::Hourly);
    for (const SummaryData::Line &line : summary.blocks[1].lines) {
        EXPECT_EQ(line.seconds, 7200) << line.project.name.toStdString();
        EXPECT_EQ(line.amount, 0) << line.project.name.toStdString();
    }
}

TEST_F(SummaryDataTest, ClientFilterKeepsThatClientsProjectsAndNamesTheSummary)
{
    const Client acme = addClient(QStringLiteral("Acme"));
    const Client idle = addClient(QStringLiteral("Idle"));
    const Project site = addProject(QStringLiteral("Site"), [&](Project &p) { p.clientID = acme.id; });
    const Project own = addProject(QStringLiteral("Own"));
    addSession(site.id, local(3, 5, 9), local(3, 5, 10));
    addSession(own.id, local(3, 5, 10), local(3, 5, 11));

    const SummaryData forAcme = SummaryData::build(store(), Period::today, acme.id, now());
    EXPECT_EQ(forAcme.title, QStringLiteral("Acme"));
    ASSERT_EQ(forAcme.blocks.size(), 1);
    EXPECT_EQ(lineNames(forAcme.blocks[0]), QStringList {QStringLiteral("Site")});

    const SummaryData forIdle = SummaryData::build(store(), Period::today, idle.id, now());
    EXPECT_EQ(forIdle.title, QStringLiteral("Idle"));
    EXPECT_TRUE(forIdle.blocks.isEmpty());
    EXPECT_EQ(forIdle.totalSeconds(), 0);
    EXPECT_EQ(forIdle.totalAmount(), 0);

    const SummaryData forNobody = SummaryData::build(store(), Period::today, QUuid::createUuid(), now());
    EXPECT_EQ(forNobody.title, QStringLiteral("Your hours"));
    EXPECT_TRUE(forNobody.blocks.isEmpty());
}

TEST_F(SummaryDataTest, RangeRunsFromTheFirstCountedDayToYesterdayOrThePeriodsEnd)
{
    const Project project = addProject(QStringLiteral("Site"));
    addSession(project.id, local(3, 4, 9), local(3, 4, 10));
    // The earliest session of the store, in no project's period but the year's and all time.
    addSession(project.id, local(2, 10, 9), local(2, 10, 10));

    const struct
    {
        Period period;
        const char *range;
    } cases[] = {
        {Period::today, "Today · Mar 5, 2025 – Mar 5, 2025"},
        {Period::thisWeek, "This week · Mar 2, 2025 – Mar 5, 2025"},
        {Period::lastWeek, "Last week · Feb 23, 2025 – Mar 1, 2025"},
        {Period::thisMonth, "This month · Mar 1, 2025 – Mar 5, 2025"},
        {Period::thisYear, "This year · Feb 10, 2025 – Mar 5, 2025"},
        {Period::allTime, "All time · Feb 10, 2025 – Mar 5, 2025"},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(SummaryData::build(store(), entry.period, std::nullopt, now()).range, QString::fromUtf8(entry.range));
    }
}

TEST_F(SummaryDataTest, RangeOfAnEmptyStoreStartsAtThePeriodsStart)
{
    EXPECT_EQ(SummaryData::build(store(), Period::thisWeek, std::nullopt, now()).range,
              QStringLiteral("This week · Mar 2, 2025 – Mar 5, 2025"));
    EXPECT_EQ(SummaryData::build(store(), Period::allTime, std::nullopt, now()).range,
              QStringLiteral("All time · Jan 1, 0001 – Mar 5, 2025"));
}

} // namespace wl::test
