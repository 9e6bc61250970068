/*
 * Tries the functions that the phase self-test is built from, each against a small Database put
 * together in memory. They decide whether a session sits in the right phase, sum up a project's
 * sessions as text, pick project icons, and read session JSON the way a reader without phases
 * would. The tests share no data, so they can run in any order. Phases, projects and sessions
 * carry small numbers as ids, which makes a failing row easy to find.
 */
#include "PhaseFixture.h"

#include "phases/PhaseSelfTestChecks.h"

#include <gtest/gtest.h>

namespace {

using namespace wl;
using namespace wl::test;
namespace Checks = wl::PhaseSelfTestChecks;

TEST(PhaseSelfTestChecks, ASessionSitsInTheNarrowestPhaseOrTheParentOfSeveral)
{
    Database db;
    // Edit, Grade and Sound lie under Post; Research stands alone. Edit and Grade both list
    // grader.and.cutter and Post does not, yet session 13 in Post is well placed because the two
    // share that parent. Only Grade lists grader, so for session 10 Post is too wide.
    db.phases = {
        phase(1, "Post", {}, { phaseApp("cutter"), phaseApp("editor") }),
        phase(2, "Edit", 1, { phaseApp("cutter"), phaseApp("grader.and.cutter") }),
        phase(3, "Grade", 1, { phaseApp("cutter"), phaseApp("grader"), phaseApp("grader.and.cutter") }),
        phase(4, "Research", {}, { phaseApp("org.mozilla.firefox", { QStringLiteral("wiki.org") }) }),
        phase(5, "Sound", 1, { phaseApp("editor") }),
    };
    db.projects = { project(1, { 1, 2, 3, 4, 5 }) };
    // Having no phase is right as long as no phase claims the app: sessions 2 and 12 pass without
    // one, session 4 fails. In session 11 the title's en.wiki.org counts as wiki.org, the site
    // Research asks for.
    const struct
    {
        Session session;
        bool sits;
    } cases[] = {
        { session(1, 9, "cutter", 0, 10, 2), true }, // its project is gone
        { session(2, 1, "other"), true }, // no phase uses the app
        { session(3, 1, "other", 0, 10, 4), false },
        { session(4, 1, "grader"), false }, // a phase uses it, the session has none
        { session(5, 1, "grader", 0, 10, 3), true },
        { session(6, 1, "cutter", 0, 10, 2), true }, // nothing narrower under Edit
        { session(7, 1, "cutter", 0, 10, 1), false }, // Post uses it too, but Edit and Grade lie under it
        { session(8, 1, "editor", 0, 10, 1), false }, // Sound lies under Post
        { session(9, 1, "editor", 0, 10, 5), true },
        { session(10, 1, "grader", 0, 10, 1), false }, // only one candidate under the parent
        { session(13, 1, "grader.and.cutter", 0, 10, 1), true }, // the parent several candidates share
        { session(11, 1, "org.mozilla.firefox", 0, 10, 4, "Firefox · en.wiki.org"), true },
        { session(12, 1, "org.mozilla.firefox", 0, 10, std::nullopt, "Firefox"), true },
    };
    for (const auto &item : cases) {
        EXPECT_EQ(Checks::sitsInNarrowestPhase(item.session, db), item.sits)
            << item.session.id.toString().toStdString();
    }
}

TEST(PhaseSelfTestChecks, PhaseCountsJoinEqualNamesInTextOrder)
{
    Database db;
    db.phases = { phase(1, "Design"), phase(2, "Design"), phase(3, "Build"), phase(4, "Art") };
    db.projects = { project(1), project(2) };
    // Five of these belong to project 1 but three are counted: session 4 points at phase 99, which
    // is not in the database, and session 5 has no phase.
    db.sessions = { session(1, 1, "a", 0, 10, 1), session(2, 1, "a", 0, 10, 2), session(3, 1, "a", 0, 10, 3),
        session(4, 1, "a", 0, 10, 99), session(5, 1, "a"), session(6, 2, "a", 0, 10, 4) };
    // The two Design phases have different ids and add up under their shared name. Art is missing
    // because its session belongs to project 2.
    EXPECT_EQ(Checks::phaseCounts(db.projects[0], db), QStringLiteral("Build 1, Design 2"));
    // The last session was the only one of project 2, whose summary then is the word none and not
    // an empty text.
    db.sessions.removeLast();
    EXPECT_EQ(Checks::phaseCounts(db.projects[1], db), QStringLiteral("none"));
}

TEST(PhaseSelfTestChecks, IconsAreTheFirstOwnWorkRuleByName)
{
    Database db;
    db.projects = { project(1), project(2), project(3) };
    // Alpha would sort first but is a helper. beta comes before Zeta because case is ignored; by
    // character code the capital Z would win.
    db.rules = { rule(1, "zeta", "Zeta"), rule(1, "alpha.helper", "Alpha", {}, AppRole::Helper),
        rule(1, "beta", "beta"), rule(3, "only.helper", "Only", {}, AppRole::Helper) };
    // One entry per project, in project order: project 2 has no rules and project 3 only a helper.
    EXPECT_EQ(Checks::projectIcons(db),
        (QList<std::optional<QString>> { QStringLiteral("beta"), std::nullopt, std::nullopt }));
}

TEST(PhaseSelfTestChecks, OldReadersNeedAllSixFieldsAndIgnoreThePhase)
{
    Database db;
    db.sessions = { session(1, 1, "a", 0, 10, 5), session(2, 1, "b") };
    EXPECT_EQ(Checks::readAsOldSessions(Checks::encodeSessions(db.sessions)), 2);
    // An empty array is valid and gives 0, which stays distinct from the empty optional for
    // unreadable data below.
    EXPECT_EQ(Checks::readAsOldSessions("[]"), 0);
    EXPECT_EQ(Checks::readAsOldSessions(Checks::encodeSessions({})), 0);
    // In turn: no JSON at all, an object instead of an array, a record with only an id, an id that
    // is no UUID, and an end that is no date.
    const QByteArray cases[] = {
        "",
        "{}",
        "[{\"id\":\"00000000-0000-0000-0000-000000000001\"}]",
        "[{\"appName\":\"A\",\"bundleID\":\"a\",\"end\":\"2026-05-01T09:10:00Z\",\"id\":\"x\","
        "\"projectID\":\"00000000-0000-0000-0000-000000000001\",\"start\":\"2026-05-01T09:00:00Z\"}]",
        "[{\"appName\":\"A\",\"bundleID\":\"a\",\"end\":\"soon\",\"id\":\"00000000-0000-0000-0000-000000000001\","
        "\"projectID\":\"00000000-0000-0000-0000-000000000001\",\"start\":\"2026-05-01T09:00:00Z\"}]",
    };
    for (const QByteArray &broken : cases) {
        EXPECT_EQ(Checks::readAsOldSessions(broken), std::nullopt) << broken.constData();
    }
}

} // namespace
