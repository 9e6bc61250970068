/*
 * Checks the rules that only read the database: which apps a project allows, which of its phases
 * use an app, and which phase a session should go to. The choice is tested in the pieces it rests
 * on, from matching an app and host to phases, through narrowing several matches and looking at
 * past sessions, to the final decision with its flag for a new current phase. Most tests run
 * tables of cases, and the failure messages name the inputs of the case.
 */
#include "PhaseFixture.h"

#include "phases/PhaseRules.h"

#include <gtest/gtest.h>

namespace {

using namespace wl;
using namespace wl::test;

const QString firefox = QStringLiteral("org.mozilla.firefox");

// Flattens each rule to "bundle/name/role/sites", so one comparison covers the order and these
// four fields, and a failure is easy to read.
QStringList describe(const QList<AppRule> &rules)
{
    QStringList result;
    for (const AppRule &rule : rules) {
        result.append(
            rule.bundleID + u'/' + rule.appName + u'/' + appRoleText(rule.role) + u'/' + rule.sites.join(u','));
    }
    return result;
}

TEST(AppRules, OwnRulesComeFirstByNameThenPhaseAppsAsHelpers)
{
    Database db;
    // Phase 99 has no record and is passed over without ending the walk, as the apps of phase 12
    // still appear.
    db.projects = { project(1, { 10, 11, 99, 12 }) };
    db.rules = {
        rule(1, "zed", "zed"),
        rule(2, "other", "Other project"),
        rule(1, "b.editor", "Editor"),
        rule(1, "a.editor", "editor"), // same name ignoring case: keeps its stored place
        rule(1, "org.mozilla.firefox", "Firefox", { QStringLiteral("b.com"), QStringLiteral("a.com") }),
        rule(1, "chromium", "Chromium"),
    };
    db.phases = {
        phase(10, "Design", {},
            { phaseApp("org.mozilla.firefox", { QStringLiteral("c.com"), QStringLiteral("b.com") }),
                phaseApp("chromium", { QStringLiteral("x.com") }), phaseApp("figma", {}, AppRole::Work) }),
        phase(11, "Build", {},
            { phaseApp("figma", { QStringLiteral("ignored.com") }), phaseApp("term", {}, AppRole::Helper) }),
        phase(12, "Ship", {},
            { phaseApp("zed", { QStringLiteral("z.com") }), phaseApp("site.app", { QStringLiteral("s.com") }) }),
    };
    // Firefox has sites in both places and gets them joined, sorted and without the second b.com.
    // Chromium and zed have no sites in the project's own rules, so a phase's sites do not narrow
    // them. Figma comes from its first phase, without sites, and turns into a helper although that
    // phase says work.
    EXPECT_EQ(describe(appRules(db, id(1))),
        (QStringList {
            QStringLiteral("chromium/Chromium/work/"),
            QStringLiteral("b.editor/Editor/work/"),
            QStringLiteral("a.editor/editor/work/"),
            QStringLiteral("org.mozilla.firefox/Firefox/work/a.com,b.com,c.com"),
            QStringLiteral("zed/zed/work/"),
            QStringLiteral("figma/FIGMA/helper/"),
            QStringLiteral("term/TERM/helper/"),
            QStringLiteral("site.app/SITE.APP/helper/s.com"),
        }));
}

TEST(AppRules, SitesOfTheSameAppInTwoPhasesJoinOnlyWhenBothListSites)
{
    Database db;
    db.projects = { project(1, { 10, 11, 12 }) };
    db.phases = {
        phase(10, "A", {}, { phaseApp("org.mozilla.firefox", { QStringLiteral("a.com") }) }),
        phase(11, "B", {}, { phaseApp("org.mozilla.firefox", { QStringLiteral("b.com") }) }),
        phase(12, "C", {}, { phaseApp("org.mozilla.firefox") }),
    };
    // The third phase names the app without sites, and that neither clears nor widens the two
    // sites already joined.
    EXPECT_EQ(describe(appRules(db, id(1))),
        QStringList { QStringLiteral("org.mozilla.firefox/ORG.MOZILLA.FIREFOX/helper/a.com,b.com") });
}

TEST(AppRules, WithoutAProjectOnlyTheRulesNamingItsId)
{
    Database db;
    db.projects = { project(2) };
    db.rules = { rule(1, "x", "X"), rule(2, "y", "Y") };
    // Project 1 has no record, yet its rule is still returned, because rules are found by the
    // project id they carry.
    EXPECT_EQ(describe(appRules(db, id(1))), QStringList { QStringLiteral("x/X/work/") });
    EXPECT_TRUE(appRules(db, id(3)).isEmpty());
    db.rules.clear();
    // Project 2 exists but has neither rules nor phases, which gives an empty list.
    EXPECT_TRUE(appRules(db, id(2)).isEmpty());
}

TEST(PhasesUsing, BrowsersNeedSitesAndSitesNeedAHost)
{
    // An app without sites matches with any host or none, unless it is a browser, which then does
    // not match at all. An app with sites needs a host that equals a site or ends in a dot and the
    // site: docs.app.a.com fits a.com, data.com does not. The comparison is case-sensitive, so
    // A.com fails too.
    const struct
    {
        const char *bundleID;
        QStringList sites;
        std::optional<QString> host;
        bool uses;
    } cases[] = {
        { "org.mozilla.firefox", {}, QStringLiteral("a.com"), false },
        { "org.mozilla.firefox", {}, std::nullopt, false },
        { "firefox", {}, QStringLiteral("a.com"), false }, // the same browser on this desktop
        { "com.apple.Safari", {}, std::nullopt, false },
        { "editor", {}, std::nullopt, true },
        { "editor", {}, QStringLiteral("a.com"), true },
        { "editor", { QStringLiteral("a.com") }, std::nullopt, false },
        { "org.mozilla.firefox", { QStringLiteral("a.com") }, QStringLiteral("a.com"), true },
        { "org.mozilla.firefox", { QStringLiteral("a.com") }, QStringLiteral("docs.app.a.com"), true },
        { "org.mozilla.firefox", { QStringLiteral("a.com") }, QStringLiteral("data.com"), false },
        { "org.mozilla.firefox", { QStringLiteral("a.com") }, QStringLiteral("A.com"), false },
        { "org.mozilla.firefox", { QStringLiteral("x.org"), QStringLiteral("a.com") }, QStringLiteral("a.com"), true },
    };
    for (const auto &item : cases) {
        Database db;
        // The app under test comes second, so the search has to look past the first app of the
        // phase.
        db.phases = { phase(10, "P", {}, { phaseApp("other"), phaseApp(item.bundleID, item.sites) }) };
        // The listing also names 99, which has no record and must not be counted as a match.
        const Project listing = project(1, { 10, 99 });
        EXPECT_EQ(phasesUsing(db, QString::fromLatin1(item.bundleID), item.host, listing).size(), item.uses ? 1 : 0)
            << item.bundleID << " " << item.sites.join(u',').toStdString() << " "
            << item.host.value_or(QStringLiteral("(none)")).toStdString();
    }
}

TEST(PhasesUsing, KeepsTheProjectsOrderAndListsAPhaseOnce)
{
    Database db;
    db.phases = { phase(10, "A", {}, { phaseApp("x") }), phase(11, "B", {}, { phaseApp("x"), phaseApp("x") }),
        phase(12, "C", {}, { phaseApp("y") }) };
    // The order 11, 10 comes from the listing and not from the database. Phase 11 would match
    // several times, being listed twice with the app named twice, but appears once.
    EXPECT_EQ(ids(phasesUsing(db, QStringLiteral("x"), std::nullopt, project(1, { 11, 12, 10, 11 }))),
        (QList<QUuid> { id(11), id(10) }));
}

TEST(NarrowestPhase, PrefersLeavesAndTheParentOfSeveralLeaves)
{
    Database db;
    db.phases = {
        phase(1, "Top"),
        phase(2, "Sub A", 1),
        phase(3, "Sub B", 1),
        phase(4, "Orphan A", 50),
        phase(5, "Orphan B", 50),
        phase(6, "Loop A", 7),
        phase(7, "Loop B", 6),
        phase(8, "Self", 8),
        phase(9, "Other top"),
    };
    // Finds a phase by position, so the list above must stay numbered from 1 without gaps.
    const auto phaseNumbered = [&db](int number) { return db.phases.at(number - 1); };
    // A candidate that is the parent of another candidate drops out, which leaves the leaves. One
    // leaf is the answer, several leaves under one existing parent give that parent, and otherwise
    // the first leaf wins. When no leaf is left, as in the cycle of 6 and 7, the first candidate
    // is taken.
    const struct
    {
        QList<int> candidates;
        std::optional<int> chosen;
    } cases[] = {
        // clang-format off
        { {}, std::nullopt },
        { { 9 }, 9 },
        { { 1, 2 }, 2 },
        { { 2, 1 }, 2 },
        { { 2, 3 }, 1 },    // two sub-phases of one parent: the parent, listed or not
        { { 1, 2, 3 }, 1 },
        { { 4, 5 }, 4 },    // their parent does not exist
        { { 2, 9 }, 2 },    // leaves with different parents
        { { 6, 7 }, 6 },    // a cycle: the first candidate
        { { 8, 9 }, 9 },    // a phase that names itself as parent is no leaf
        // clang-format on
    };
    for (const auto &item : cases) {
        QList<Phase> candidates;
        for (int number : item.candidates) {
            candidates.append(phaseNumbered(number));
        }
        const std::optional<QUuid> expected = item.chosen ? std::optional<QUuid>(id(*item.chosen)) : std::nullopt;
        EXPECT_EQ(narrowestPhase(db, candidates), expected) << ::testing::PrintToString(item.candidates);
    }
}

TEST(LatestPhaseOfApp, TheNewestSessionOfTheProjectInThatAppWithACandidatePhase)
{
    Database db;
    db.phases = { phase(10, "A"), phase(11, "B"), phase(12, "C") };
    // Sessions 1 and 2 are the only ones that meet every condition, and the later one is in phase
    // 11. Each of the others starts later still and fails exactly one condition, so skipping any
    // check would change the result.
    db.sessions = {
        session(1, 1, "x", 0, 10, 10), session(2, 1, "x", 20, 10, 11),
        session(3, 1, "x", 40, 10, 12), // not a candidate
        session(4, 1, "y", 60, 10, 10), // another app
        session(5, 2, "x", 80, 10, 10), // another project
        session(6, 1, "x", 100, 10), // no phase
    };
    const QList<Phase> candidates = { db.phases.at(0), db.phases.at(1) };
    EXPECT_EQ(latestPhaseOfApp(db, QStringLiteral("x"), candidates, id(1)), id(11));
    EXPECT_EQ(latestPhaseOfApp(db, QStringLiteral("z"), candidates, id(1)), std::nullopt);
    // With no candidates there is no answer, even though the app has sessions.
    EXPECT_EQ(latestPhaseOfApp(db, QStringLiteral("x"), {}, id(1)), std::nullopt);
}

// Project 1 lists Edit (with sub-phases Cut and Grade, both in "cutter") and Write;
// the current phase is set per case.
class DecidePhase : public ::testing::Test
{
protected:
    DecidePhase()
    {
        m_db.phases = {
            phase(10, "Edit", {}, { phaseApp("editor") }),
            phase(11, "Cut", 10, { phaseApp("cutter"), phaseApp("editor.sub") }),
            phase(12, "Grade", 10, { phaseApp("cutter") }),
            phase(20, "Write", {}, { phaseApp("writer"), phaseApp("editor") }),
        };
        // Project 2 lists no phases and serves the test of a project without any.
        m_db.projects = { project(1, { 10, 11, 12, 20 }), project(2) };
    }

    // Sets project 1's current phase afresh on each call, so a case does not depend on the one
    // before it. Sessions added to m_db do stay for later calls in the same test.
    PhaseChoice decide(std::optional<int> current, const char *bundleID, bool keyChanged = true)
    {
        m_db.projects[0].currentPhaseID = current ? std::optional<QUuid>(id(*current)) : std::nullopt;
        return decidePhase(m_db, id(1), QString::fromLatin1(bundleID), std::nullopt, keyChanged);
    }

    Database m_db;
};

TEST_F(DecidePhase, KeepsTheCurrentPhaseWhileItFits)
{
    // In all these cases the current phase stays, also when there is none, so the choice must not
    // ask for a new one to be stored.
    const struct
    {
        std::optional<int> current;
        const char *bundleID;
        bool keyChanged;
        std::optional<int> result;
    } cases[] = {
        // clang-format off
        { 20, "nothing.uses.this", false, 20 }, // an unchanged key looks at nothing
        { std::nullopt, "writer", false, std::nullopt },
        { 20, "nothing.uses.this", true, 20 },
        { std::nullopt, "nothing.uses.this", true, std::nullopt },
        { 20, "writer", true, 20 },
        { 11, "editor", true, 11 },             // only its parent uses the app
        // clang-format on
    };
    for (const auto &item : cases) {
        const PhaseChoice choice = decide(item.current, item.bundleID, item.keyChanged);
        EXPECT_EQ(choice.phase, item.result ? std::optional<QUuid>(id(*item.result)) : std::nullopt) << item.bundleID;
        EXPECT_FALSE(choice.becomesCurrent) << item.bundleID;
    }
}

TEST_F(DecidePhase, MovesToTheNarrowestOrTheMostRecentlyUsedPhase)
{
    PhaseChoice choice = decide(20, "cutter");
    // Cut and Grade both use "cutter" and Edit does not, yet Edit is chosen because it is their
    // common parent.
    EXPECT_EQ(choice.phase, id(10)); // two sub-phases share the parent
    EXPECT_TRUE(choice.becomesCurrent);

    choice = decide(std::nullopt, "editor.sub");
    EXPECT_EQ(choice.phase, id(11));
    EXPECT_TRUE(choice.becomesCurrent);

    // Edit and Write both use the editor: history decides over list order.
    m_db.sessions = { session(1, 1, "editor", 0, 10, 20), session(2, 1, "editor", 20, 10, 99) };
    // Session 2 is the newest but its phase 99 is no candidate, so the older session in Write is
    // the one that counts.
    choice = decide(11, "editor");
    EXPECT_EQ(choice.phase, id(11)); // Cut's parent uses it: Cut stays
    choice = decide(std::nullopt, "editor");
    EXPECT_EQ(choice.phase, id(20));
    EXPECT_TRUE(choice.becomesCurrent);
    choice = decide(20, "editor");
    // Write is already current and uses the editor, so it is kept and nothing new needs storing.
    EXPECT_FALSE(choice.becomesCurrent);
}

TEST_F(DecidePhase, NothingWithoutTheProjectOrItsPhases)
{
    // The current phase is set but the project does not list it, and the decision must not hand it
    // back.
    m_db.projects[1].currentPhaseID = id(10);
    EXPECT_EQ(decidePhase(m_db, id(2), QStringLiteral("editor"), std::nullopt, true).phase, std::nullopt);
    EXPECT_EQ(decidePhase(m_db, id(3), QStringLiteral("editor"), std::nullopt, true).phase, std::nullopt);
}

TEST(HostOfAppName, TheSecondPieceAfterTheSeparator)
{
    // The separator is the dot with a space on both sides, so "Firefox ·example.com" has no host.
    // A third piece is ignored. A separator with nothing behind it gives an empty host, which
    // differs from having none.
    const std::pair<const char *, std::optional<QString>> cases[] = {
        { "Firefox", std::nullopt },
        { "Firefox · example.com", QStringLiteral("example.com") },
        { "Firefox · a.com · extra", QStringLiteral("a.com") },
        { "Firefox ·example.com", std::nullopt },
        { "Firefox · ", QString() },
    };
    for (const auto &[appName, host] : cases) {
        EXPECT_EQ(hostOfAppName(QString::fromUtf8(appName)), host) << appName;
    }
}

} // namespace
