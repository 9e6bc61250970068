#include "SummaryFixture.h"

#include "summaries/SummaryData.h"
#include "summaries/SummaryText.h"

namespace wl::test {

class SummaryTextTest : public SummaryFixture
{
};

TEST_F(SummaryTextTest, ListsEachBlockWithItsTotalThenTheGrandTotal)
{
    const Client acme = addClient(QStringLiteral("Acme"));
    const Project site = addProject(QStringLiteral("Site"), [&](Project &p) {
        p.clientID = acme.id;
        p.rate = 100;
    });
    const Project logo = addProject(QStringLiteral("Logo"), [&](Project &p) {
        p.clientID = acme.id;
        p.rate = 1000;
    });
    const Project own = addProject(QStringLiteral("Own"), [](Project &p) { p.rate = 10; });
    addSession(site.id, local(3, 5, 9), local(3, 5, 10, 42));
    addSession(logo.id, local(3, 5, 11), local(3, 5, 12));
    addSession(own.id, local(3, 5, 13), local(3, 5, 13, 30));

    const QString text = summaryText(store(), SummaryData::build(store(), Period::today, std::nullopt, now()));

    EXPECT_EQ(text, QStringLiteral("Your hours\n"
                                   "Today · Mar 5, 2025 – Mar 5, 2025\n"
                                   "\n"
                                   "Acme\n"
                                   "  Site: 1.7 h · €170.00\n"
                                   "  Logo: 1.0 h · €1,000.00\n"
                                   "  Total: 2.7 h · €1,170.00\n"
                                   "\n"
                                   "No client\n"
                                   "  Own: 0.5 h · €5.00\n"
                                   "  Total: 0.5 h · €5.00\n"
                                   "\n"
                                   "Total: 3.2 h · €1,175.00\n"));
}

TEST_F(SummaryTextTest, OneClientSummaryStillNamesItsClient)
{
    const Client acme = addClient(QStringLiteral("Acme"));
    const Project site = addProject(QStringLiteral("Site"), [&](Project &p) { p.clientID = acme.id; });
    addSession(site.id, local(3, 5, 9), local(3, 5, 10));

    const QString text = summaryText(store(), SummaryData::build(store(), Period::today, acme.id, now()));

    EXPECT_EQ(text, QStringLiteral("Acme\nToday · Mar 5, 2025 – Mar 5, 2025\n\nAcme\n  Site: 1.0 h · €0.00\n"
                                   "  Total: 1.0 h · €0.00\n\nTotal: 1.0 h · €0.00\n"));
}

TEST_F(SummaryTextTest, EmptySummaryGivesHeaderAndZeroTotal)
{
    const QString text = summaryText(store(), SummaryData::build(store(), Period::thisWeek, std::nullopt, now()));

    EXPECT_EQ(text, QStringLiteral("Your hours\nThis week · Mar 2, 2025 – Mar 5, 2025\n\nTotal: 0.0 h · €0.00\n"));
}

} // namespace wl::test
