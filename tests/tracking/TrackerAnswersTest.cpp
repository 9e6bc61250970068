/*
 * Checks what the tracker does with the user's answers to its cards: the start prompt, the round
 * card, the switch card, the away card and the app suggestion. Most tests put the question in
 * place with a setter instead of provoking it, call the matching answer method, and then read the
 * store, the sessions and the notice. The fixture's constructor stores Poster at index 0 and
 * Quarterly at index 1, and the tests count on that order when they index into the projects. Three
 * tests delete or archive Quarterly between question and answer, and the answer must then count
 * nothing for it.
 */
#include "TrackerFixture.h"

namespace wl::test {
namespace {

class AnswersTest : public TrackerTest
{
protected:
    // Apps are opened and Photoshop is brought to the front before the tracker exists, so the
    // tracker starts on a desktop already in use. That alone raises the start prompt for
    // Photoshop, which the first tests answer without any further activation.
    void SetUp() override
    {
        open(photoshop);
        open(notes);
        activate(photoshop);
        makeTracker();
    }

    // Keeps the order in which the store holds the rules, which is what lets appSuggestions read
    // the newest one with last().
    QList<AppRule> rulesOf(const QUuid &project) const
    {
        QList<AppRule> rules;
        for (const AppRule &rule : store->db().rules) {
            if (rule.projectID == project) {
                rules.append(rule);
            }
        }
        return rules;
    }
};

TEST_F(AnswersTest, pickingAProjectForAHelperAppMakesItAWorkApp)
{
    // Photoshop now has a Helper rule for Quarterly beside Poster's Work rule from the fixture.
    // The answer has to raise the role of this one.
    addRule(quarterly, photoshop, AppRole::Helper);
    ASSERT_TRUE(tracker->prompt());
    tracker->answerPrompt(quarterly);
    EXPECT_EQ(tracker->activeProjectID(), quarterly);
    EXPECT_FALSE(tracker->prompt());
    const QList<AppRule> rules = rulesOf(quarterly);
    // The list is kept in a local because begin() and end() must belong to one container, and the
    // iterator found here is still used below.
    const auto rule = std::find_if(rules.begin(), rules.end(),
                                   [&](const AppRule &r) { return r.bundleID == photoshop.bundleID; });
    ASSERT_NE(rule, rules.end());
    EXPECT_EQ(rule->role, AppRole::Work);
}

TEST_F(AnswersTest, pickingAProjectDeletedMeanwhileCountsAsNotNow)
{
    const int rulesBefore = int(store->db().rules.size());
    // Index 1 is Quarterly. The id the test holds names no stored project after this, while the
    // prompt is still up.
    edit([&](Database &db) { db.projects.removeAt(1); });
    tracker->answerPrompt(quarterly);
    EXPECT_FALSE(tracker->activeProjectID());
    EXPECT_FALSE(tracker->prompt());
    EXPECT_TRUE(tracker->declined().contains(photoshop.bundleID));
    EXPECT_EQ(store->db().rules.size(), rulesBefore);
    // Photoshop stays in front for these 30 seconds, so a run started by mistake would leave a
    // session.
    pass(30);
    EXPECT_TRUE(sessions().isEmpty());
}

TEST_F(AnswersTest, theRoundCard)
{
    tracker->setRoundAsk(RoundAsk {poster, 3, at(-10), 2});
    tracker->startRound(false);
    EXPECT_FALSE(tracker->roundAsk());
    EXPECT_TRUE(store->db().projects.at(0).rounds.isEmpty());
    EXPECT_FALSE(tracker->notice());

    // The refusal above used up the card, so it has to be set again before it can be accepted.
    tracker->setRoundAsk(RoundAsk {poster, 3, at(-10), 2});
    tracker->startRound(true);
    ASSERT_EQ(store->db().projects.at(0).rounds.size(), 1);
    // The round begins at the moment the card carries, ten seconds before the clock's present
    // time, and not when the user answers.
    EXPECT_EQ(store->db().projects.at(0).rounds.at(0).start, at(-10));
    EXPECT_EQ(tracker->notice()->detail, QStringLiteral("Feedback round 2 started"));
}

TEST_F(AnswersTest, pickingAnotherProjectOnTheSwitchCardSwitchesAndLearnsThePlace)
{
    tracker->start(poster, photoshop.bundleID);
    pass(60);
    const Place place = Place::folder(QStringLiteral("/work/q"));
    // The card says the place appeared at 30 s, halfway through the 60 s already counted to
    // Poster. The answer splits the time there: Poster ends at 30 and Quarterly begins at 30.
    tracker->setSwitchPrompt(SwitchPrompt {InstalledApp {photoshop.bundleID, photoshop.name, {}}, place, at(30), {}});
    tracker->answerSwitch(quarterly);
    EXPECT_EQ(tracker->activeProjectID(), quarterly);
    EXPECT_EQ(sessionsOf(poster).last().end, at(30));
    EXPECT_EQ(sessionsOf(quarterly).first().start, at(30));
    EXPECT_EQ(store->projectForPlace(place)->id, quarterly);
    EXPECT_EQ(tracker->notice()->detail, QStringLiteral("Now counting"));
    EXPECT_EQ(tracker->notice()->project, QStringLiteral("Quarterly"));
}

TEST_F(AnswersTest, pickingTheRunningProjectLearnsThePlaceAndAGoneProjectDismisses)
{
    tracker->start(poster, photoshop.bundleID);
    const Place place = Place::folder(QStringLiteral("/work/p"));
    const SwitchPrompt question {InstalledApp {photoshop.bundleID, photoshop.name, {}}, place, at(0), {}};
    tracker->setSwitchPrompt(question);
    tracker->answerSwitch(poster);
    EXPECT_FALSE(tracker->switchPrompt());
    EXPECT_EQ(store->projectForPlace(place)->id, poster);

    const Place other = Place::folder(QStringLiteral("/elsewhere/x"));
    tracker->setSwitchPrompt(SwitchPrompt {question.app, other, at(0), {}});
    // An archived project is still in the store, but it can no longer be picked. The place then
    // goes to the ignored ones and is learned for nobody.
    edit([&](Database &db) { db.projects[1].archived = true; });
    tracker->answerSwitch(quarterly);
    EXPECT_EQ(tracker->activeProjectID(), poster);
    EXPECT_FALSE(tracker->switchPrompt());
    EXPECT_TRUE(tracker->ignoredPlaces().contains(other));
    EXPECT_FALSE(store->projectForPlace(other));
}

TEST_F(AnswersTest, countingAwayTimeAddsOnlyTheUncoveredParts)
{
    // Quarterly's session covers 600 to 1200 s of the away span from 0 to 1800. What is left for
    // Poster is 0 to 600 and 1200 to 1800, hence the two sessions below.
    addSession(quarterly, at(600), 600, keynote.bundleID);
    tracker->setAwayReturn(AwayReturn {poster, at(0), at(1800)});
    tracker->countAway();
    EXPECT_FALSE(tracker->awayReturn());
    const QList<Session> away = sessionsOf(poster);
    ASSERT_EQ(away.size(), 2);
    EXPECT_EQ(away.at(0).bundleID, QStringLiteral("nl.tobrindunhaveld.worklark.away"));
    EXPECT_EQ(away.at(0).appName, QStringLiteral("Away from the computer"));
    EXPECT_EQ(away.at(0).end, at(600));
    EXPECT_EQ(away.at(1).start, at(1200));
}

TEST_F(AnswersTest, appSuggestions)
{
    tracker->start(poster, photoshop.bundleID);
    const InstalledApp app {notes.bundleID, notes.name, QUrl::fromLocalFile(QStringLiteral("/apps/notes.desktop"))};
    tracker->setAppSuggestion(AppSuggestion {poster, app, photoshop.name});
    tracker->declineSuggestion();
    EXPECT_FALSE(tracker->appSuggestion());
    EXPECT_EQ(store->db().projects.at(0).declinedApps, QStringList {notes.bundleID});

    tracker->setAppSuggestion(AppSuggestion {poster, app, photoshop.name});
    // Notes is in front before the suggestion is accepted, so the new helper rule has an app to
    // take effect on straight away.
    activate(notes);
    tracker->acceptSuggestion();
    EXPECT_EQ(tracker->notice()->detail, QStringLiteral("Notes counts here now"));
    EXPECT_EQ(rulesOf(poster).last().role, AppRole::Helper);
    EXPECT_TRUE(rulesOf(poster).last().sites.isEmpty());
    EXPECT_EQ(tracker->currentSession()->bundleID, notes.bundleID); // counted at once
}

TEST_F(AnswersTest, answersForAProjectGoneMeanwhileAddNothing)
{
    const int rulesBefore = int(store->db().rules.size());
    tracker->setAwayReturn(AwayReturn {quarterly, at(0), at(1800)});
    tracker->setAppSuggestion(AppSuggestion {quarterly, InstalledApp {notes.bundleID, notes.name, {}}, keynote.name});
    // Deleted only after both questions were set, so each still carries Quarterly's id when it is
    // answered.
    edit([&](Database &db) { db.projects.removeAt(1); });
    tracker->countAway();
    tracker->acceptSuggestion();
    EXPECT_FALSE(tracker->awayReturn());
    EXPECT_FALSE(tracker->appSuggestion());
    EXPECT_TRUE(sessions().isEmpty());
    EXPECT_EQ(store->db().rules.size(), rulesBefore);
    EXPECT_FALSE(tracker->notice());
}

TEST_F(AnswersTest, answersWithoutTheirQuestionDoNothing)
{
    tracker->start(poster, photoshop.bundleID);
    // Takes away any start prompt, so that answerPrompt below has no question to belong to, like
    // the calls after it.
    tracker->setPrompt(std::nullopt);
    tracker->answerPrompt(quarterly);
    tracker->answerSwitch(quarterly);
    tracker->answerStillWorking(0);
    tracker->countAway();
    tracker->acceptSuggestion();
    tracker->startRound(true);
    EXPECT_EQ(tracker->activeProjectID(), poster);
    EXPECT_FALSE(tracker->notice());
    EXPECT_TRUE(store->db().projects.at(1).rounds.isEmpty());
}

} // namespace
} // namespace wl::test
