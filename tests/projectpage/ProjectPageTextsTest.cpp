/*
 * Checks the short texts and figures a project page shows, without opening a page. Most tests run
 * through a table of inputs and expected texts. Texts that depend on a client or on recorded time
 * are read from a fixture's store, and the others get their lists passed in directly. The euro
 * texts rely on the British locale the fixture sets.
 */
#include "ProjectPageFixture.h"

#include "projectpage/ProjectPageTexts.h"
#include "projectpage/SitesEditor.h"

#include <gtest/gtest.h>

namespace wl::test {
namespace {

using namespace ProjectPageTexts;

TEST(ProjectPageTexts, PayLineOfEachKindOwnOrFromTheClient)
{
    ProjectPageFixture f;
    const QUuid daily = f.addClient(QStringLiteral("Acme"), [](Client &c) {
        c.hasRate = true;
        c.pay = PayKind::Daily;
        c.dayRate = 480;
    });
    // Has a day rate but hasRate is left unset, so 999 must not turn up in any text.
    const QUuid noRate = f.addClient(QStringLiteral("Plain"), [](Client &c) { c.dayRate = 999; });
    struct Case
    {
        // Holds UTF-8 because of the euro sign, which is why it is read with fromUtf8() below.
        const char *expected;
        std::function<void(Project &)> terms;
    };
    // A case that sets no pay kind is hourly. The kind alone decides which amount counts: the
    // fixed project with an hourly rate of 80 still has no total.
    const QList<Case> cases {
        {"€60.00 / hour", [](Project &p) { p.rate = 60; }},
        {"No rate yet", [](Project &) {}},
        {"€400.00 / day", [](Project &p) { p.pay = PayKind::Daily; p.dayRate = 400; }},
        {"No day rate yet", [](Project &p) { p.pay = PayKind::Daily; }},
        {"€5,000.00 total", [](Project &p) { p.pay = PayKind::Fixed; p.budgetTotal = 5000; }},
        {"No total yet", [](Project &p) { p.pay = PayKind::Fixed; p.rate = 80; }},
        {"€480.00 / day from Acme", [daily](Project &p) { p.clientID = daily; }},
        // A client without a rate of its own, or one the project does not follow, changes nothing.
        {"€70.00 / hour", [noRate](Project &p) { p.clientID = noRate; p.rate = 70; }},
        {"€70.00 / hour", [daily](Project &p) { p.clientID = daily; p.followsClientRate = false; p.rate = 70; }},
        // A fixed total is the project's own even with a client.
        {"No total yet", [daily](Project &p) { p.clientID = daily; p.pay = PayKind::Fixed; }},
    };
    for (const Case &c : cases) {
        // Every case gets a project of its own; they share a name but are told apart by id.
        const QUuid id = f.addProject(QStringLiteral("P"), c.terms);
        EXPECT_EQ(rateSummary(*f.store, f.project(id)), QString::fromUtf8(c.expected)) << c.expected;
    }
}

TEST(ProjectPageTexts, SummariesNameTwoAndCountTheRest)
{
    // Two names fit without a count, and from the third on the rest is a number: five names give
    // two and +3. An empty list gives an empty text.
    const QList<QPair<QStringList, QString>> lists {
        {{}, QString()},
        {{QStringLiteral("A")}, QStringLiteral("A")},
        {{QStringLiteral("A"), QStringLiteral("B")}, QStringLiteral("A, B")},
        {{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, QStringLiteral("A, B +1")},
        {{QStringLiteral("Xcode"), QStringLiteral("Figma"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")},
         QStringLiteral("Xcode, Figma +3")},
    };
    for (const auto &[names, expected] : lists) {
        EXPECT_EQ(shortList(names), expected);
    }
    const QList<AppRule> two {AppRule {QStringLiteral("a"), QStringLiteral("A"), {}, AppRole::Helper, {}},
                              AppRule {QStringLiteral("b"), QStringLiteral("B"), {}, AppRole::Helper, {}}};
    EXPECT_EQ(appsSummary({}, AppRole::Work), QStringLiteral("None"));
    // The file manager leads the helpers even without a rule and takes one of the two places. With
    // A and B added, A is still named and B becomes +1.
    EXPECT_EQ(appsSummary({}, AppRole::Helper), fileManagerName());
    EXPECT_EQ(appsSummary(two, AppRole::Helper), fileManagerName() + QStringLiteral(", A +1"));

    // A folder reads as the last part of its path, with or without a slash at the end; an entry
    // without the folder prefix stays as it is.
    EXPECT_EQ(placeName(QStringLiteral("folder:/home/me/Clients/Acme")), QStringLiteral("Acme"));
    EXPECT_EQ(placeName(QStringLiteral("folder:/home/me/Clients/Acme/")), QStringLiteral("Acme"));
    EXPECT_EQ(placeName(QStringLiteral("Brochure.indd")), QStringLiteral("Brochure.indd"));
    EXPECT_EQ(placesSummary({QStringLiteral("folder:/a/Acme"), QStringLiteral("x.indd"), QStringLiteral("y")}),
              QStringLiteral("Acme, x.indd +1"));
    // One folder seen on two computers reads once.
    EXPECT_EQ(placesSummary({QStringLiteral("folder:/home/a/Client A"), QStringLiteral("folder:/Users/b/Client A"),
                             QStringLiteral("x.indd")}),
              QStringLiteral("Client A, x.indd"));
}

TEST(ProjectPageTexts, SitesLineAndExplanation)
{
    // An empty list means no limit, not that no site counts. One site is named, more are only
    // counted.
    EXPECT_EQ(SitesEditor::sitesLine({}), QStringLiteral("Every website"));
    EXPECT_EQ(SitesEditor::sitesLine({QStringLiteral("figma.com")}), QStringLiteral("figma.com"));
    EXPECT_EQ(SitesEditor::sitesLine({QStringLiteral("a.com"), QStringLiteral("b.com")}), QStringLiteral("2 websites"));

    const QString chrome = QStringLiteral("com.google.Chrome");
    EXPECT_EQ(SitesEditor::explanation(QStringLiteral("Chrome"), chrome, {}),
              QStringLiteral("Every website counts. Add sites to count only those."));
    // A single site is enough to turn the sentence round, from everything counting to the others
    // pausing the clock.
    EXPECT_EQ(SitesEditor::explanation(QStringLiteral("Chrome"), chrome, {QStringLiteral("a.com")}),
              QStringLiteral("Other websites pause the clock."));
    // The browser extension tells Firefox's site too; an application that cannot say gets the other sentence.
    EXPECT_EQ(SitesEditor::explanation(QStringLiteral("Firefox"), QStringLiteral("org.mozilla.firefox"),
                                       {QStringLiteral("a.com")}),
              QStringLiteral("Other websites pause the clock."));
    EXPECT_EQ(SitesEditor::explanation(QStringLiteral("Slack"), QStringLiteral("com.slack.Slack"), {}),
              QStringLiteral("Slack can't tell Worklark which site is open, so all of it counts."));

    // Only a helping browser offers websites.
    const QList<std::tuple<QString, AppRole, bool>> offers {
        {chrome, AppRole::Helper, true},
        {QStringLiteral("org.mozilla.firefox"), AppRole::Helper, true},
        {chrome, AppRole::Work, false},
        {QStringLiteral("com.slack.Slack"), AppRole::Helper, false},
    };
    // Both conditions are needed: Chrome is refused once its role is Work, and Slack is refused
    // even as a helper.
    for (const auto &[bundleID, role, expected] : offers) {
        EXPECT_EQ(SitesEditor::offersSites(AppRule {bundleID, QStringLiteral("App"), {}, role, {}}), expected)
            << bundleID.toStdString();
    }
    // Fixes the length of the list, so a site added or taken out has to be changed here too.
    EXPECT_EQ(SitesEditor::suggestedSites().size(), 12);
}

TEST(ProjectPageTexts, HeadlineFiguresFollowTheTermsTheProjectIsPaidBy)
{
    ProjectPageFixture f;
    const QUuid client = f.addClient(QStringLiteral("Acme"), [](Client &c) {
        c.hasRate = true;
        c.pay = PayKind::Daily;
        c.dayRate = 600;
        c.hoursPerDay = 6;
    });
    // Sets no terms of its own, so the figures below can only come from the client's 600 a day at
    // 6 hours.
    const QUuid follows = f.addProject(QStringLiteral("Follows"), [client](Project &p) { p.clientID = client; });
    const QUuid noHours = f.addProject(QStringLiteral("No hours"), [](Project &p) {
        p.pay = PayKind::Daily;
        p.dayRate = 500;
        // A day of zero hours must give 0 days instead of a division by zero.
        p.hoursPerDay = 0;
    });
    // The clock stands at noon on Wednesday 4 March, so the February session falls outside the
    // month and the last one ends exactly now.
    for (const QUuid &id : {follows, noHours}) {
        f.addSession(id, f.at(2, 20, 9), 3600); // last month
        f.addSession(id, f.at(3, 2, 9), 3 * 3600); // this week, Monday
        f.addSession(id, f.at(3, 4, 9), 3 * 3600); // today
    }
    // Monday's and today's 3 hours make 6, which is one day of 6 hours and so €600.00. The hour
    // from February is in none of the figures. The month began on a Sunday without work, so here
    // month and week agree on 6 hours.
    const HeadlineFigures figures = headlineFigures(*f.store, f.project(follows), f.clock.now());
    EXPECT_EQ(figures.seconds, 6 * 3600);
    EXPECT_DOUBLE_EQ(figures.days, 1.0);
    EXPECT_EQ(figures.money, QStringLiteral("€600.00"));
    EXPECT_EQ(figures.context, QStringLiteral("this month · today 3:00 · this week 6:00"));
    EXPECT_EQ(headlineFigures(*f.store, f.project(noHours), f.clock.now()).days, 0);
}

} // namespace
} // namespace wl::test
