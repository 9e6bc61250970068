/*
 * Tests the card that asks whether work goes on after a work app has closed while a helper app
 * stays open. SetUp plays that situation through the simulated workspace until the tracker raises
 * its ask, and the tests then build a PromptView over it and answer by key or button. The same
 * card also serves as a periodic check-in, which the tests get by editing the pending ask. Results
 * are read from the tracker, the store and the recorded haptics.
 */
#include "PanelFixture.h"

#include "look/CapsuleButton.h"
#include "panels/PromptView.h"
#include "panels/SittingTable.h"
#include "panels/StillWorkingCard.h"
#include "platform/Windows.h"

#include <QLabel>
#include <QTest>

namespace wl::test {

// Poster works in Photoshop with Notes as a helper; Photoshop quits while Notes stays.
class StillWorkingCardTest : public PanelTest
{
protected:
    // Order matters here: rules and windows exist before the apps launch, and the tracker starts
    // while Photoshop is active. Twelve steps of 5 move the clock on by 60 with a tick after each,
    // so there is counted time before Photoshop quits and the ask appears.
    void SetUp() override
    {
        poster = addProject(QStringLiteral("Poster"));
        addRule(poster, photoshop, AppRole::Work);
        addRule(poster, notes, AppRole::Helper);
        for (const RunningApp &app : {photoshopApp, notesApp}) {
            sim.windows.setWindows(app.pid, {WindowInfo {quint64(app.pid), app.pid, app.bundleID, app.name, {},
                                                         QRect(0, 0, 800, 600)}});
            sim.workspace.launch(app);
        }
        sim.workspace.activate(photoshopApp);
        tracker->start(poster, photoshop.bundleID);
        for (int i = 0; i < 12; ++i) {
            clock.advance(5);
            tracker->quietTick();
        }
        sim.workspace.terminate(photoshop.bundleID);
    }

    StillWorkingCard *card()
    {
        view = std::make_unique<PromptView>(context);
        return qobject_cast<StillWorkingCard *>(view->card());
    }

    // Edits a copy of the ask that SetUp left pending and sets it back. It has to run before
    // card(), and an ask must be pending because the optional is dereferenced unchecked.
    void askCheckIn(double counted)
    {
        StillWorkingAsk ask = *tracker->stillWorking();
        ask.checkIn = true;
        ask.counted = counted;
        tracker->setStillWorking(ask);
    }

    QUuid poster;
    const InstalledApp notes {QStringLiteral("com.apple.Notes"), QStringLiteral("Notes"), QUrl()};
    const RunningApp photoshopApp {photoshop.bundleID, photoshop.name, 101, true};
    const RunningApp notesApp {notes.bundleID, notes.name, 102, true};
    std::unique_ptr<PromptView> view;
};

TEST(StillWorkingMinutes, AreWholeAndAtLeastOne)
{
    // Seconds are divided by 60 and rounded down, with a floor of one: 150 gives 2, 90 gives 1,
    // and 0 is lifted to 1.
    const std::pair<double, qint64> cases[] = {{0, 1}, {59, 1}, {90, 1}, {150, 2}, {3600, 60}};
    for (const auto &[counted, minutes] : cases) {
        EXPECT_EQ(StillWorkingCard::wholeMinutes(counted), minutes) << counted;
    }
}

TEST_F(StillWorkingCardTest, AClosedWorkAppOffersKeepOrStop)
{
    ASSERT_TRUE(tracker->stillWorking());
    StillWorkingCard *shown = card();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->findChild<QLabel *>(QStringLiteral("title"))->text(), QStringLiteral("Still working on Poster?"));
    EXPECT_EQ(shown->findChild<QLabel *>(QStringLiteral("detail"))->text(), tracker->stillWorking()->detail);
    // The keys identify the answers, not their positions: a plain ask leaves out 1 and 2, and
    // stopping keeps key 3 as in a check-in.
    EXPECT_EQ(shown->answerButtons().keys(), (QList<int> {0, 3}));
    EXPECT_EQ(shown->answerButtons().value(3)->text(), QStringLiteral("Stop counting"));
    EXPECT_FALSE(shown->findChild<SittingTable *>());

    QTest::keyClick(shown, Qt::Key_Return);
    EXPECT_FALSE(tracker->stillWorking());
    EXPECT_EQ(tracker->activeProjectID(), poster);
    EXPECT_EQ(haptics(), QStringList {QStringLiteral("levelChange")});
}

TEST_F(StillWorkingCardTest, ACheckInOffersFourAnswers)
{
    askCheckIn(150);
    StillWorkingCard *shown = card();
    const auto buttons = shown->answerButtons();
    ASSERT_EQ(buttons.keys(), (QList<int> {0, 1, 2, 3}));
    EXPECT_EQ(buttons.value(0)->text(), QStringLiteral("Yes, keep counting"));
    EXPECT_EQ(buttons.value(2)->text(), QStringLiteral("Stop, count the 2 min"));
    EXPECT_EQ(buttons.value(3)->text(), QStringLiteral("Stop, skip the 2 min"));

    buttons.value(1)->click();
    EXPECT_FALSE(tracker->stillWorking());
    // Answer 1 keeps the run going and puts the next question 600 seconds after the moment of
    // answering.
    EXPECT_EQ(tracker->helperRun()->nextAsk, tracker->helperRun()->answered.addSecs(600));
}

TEST_F(StillWorkingCardTest, EscapeStopsAndSkipsTheMinutes)
{
    askCheckIn(90);
    // Copied before the key press, because answering may take the ask away.
    const QDateTime since = tracker->stillWorking()->since;
    QTest::keyClick(card(), Qt::Key_Escape);
    EXPECT_FALSE(tracker->activeProjectID());
    EXPECT_TRUE(tracker->summary());
    for (const Session &session : store->db().sessions) {
        EXPECT_LE(session.end, since);
    }
    EXPECT_EQ(haptics(), QStringList {QStringLiteral("levelChange")});
}

TEST_F(StillWorkingCardTest, LinesShowATableAndAGoneProjectReadsThisProject)
{
    StillWorkingAsk ask = *tracker->stillWorking();
    // Lines on the ask are what bring up the table; the first test has none and finds no table.
    ask.lines = {{poster, 60, 120}};
    tracker->setStillWorking(ask);
    StillWorkingCard *shown = card();
    EXPECT_TRUE(shown->findChild<SittingTable *>());
    // The ask stays on the tracker with an id the store can no longer resolve, so the next card()
    // call builds its title from the fallback.
    store->deleteProject(poster);
    // A deleted project reads as "this project".
    EXPECT_EQ(card()->findChild<QLabel *>(QStringLiteral("title"))->text(),
              QStringLiteral("Still working on this project?"));
}

} // namespace wl::test
