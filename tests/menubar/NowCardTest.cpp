#include "MenuBarFixture.h"

#include "look/Palette.h"
#include "overview/TileNumbers.h"
#include "overview/TodayTile.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace wl::test {

namespace {

// The parent owns the label, so the caller must not delete it. Its object name equals its text,
// which makes the marker easy to find in the tree.
QWidget *marker(const QString &name, QWidget *parent)
{
    auto *widget = new QLabel(name, parent);
    widget->setObjectName(name);
    return widget;
}

class NowCardTest : public MenuBarTest
{
protected:
    // Starts from the fixture's parts and fills in the three optional factories. The markers are
    // named switcher, focus and line, while the tests ask for phaseSwitcher, focusButton and
    // focusSection, so a marker's own name can't satisfy a check by accident.
    NowCardParts fullParts()
    {
        NowCardParts all = parts();
        all.phaseSwitcher = [](const Project &, QWidget *parent) { return marker(QStringLiteral("switcher"), parent); };
        all.focusButton = [](QWidget *parent) { return marker(QStringLiteral("focus"), parent); };
        all.focusLine = [](QWidget *parent) { return marker(QStringLiteral("line"), parent); };
        return all;
    }
    // Treats a child that doesn't exist and one that is hidden alike. isHidden() works although
    // the card is not shown, where isVisible() would be false for each child.
    bool has(const QWidget *card, const QString &name) const
    {
        const auto *child = card->findChild<QWidget *>(name);
        return child && !child->isHidden();
    }
};

TEST_F(NowCardTest, CompactCountingShowsProjectTimeAndControls)
{
    const QUuid poster = addProject(QStringLiteral("R&D Poster"), 3);
    // An earlier session of the same day: its 600 seconds and the current 3600 make 4200, which is
    // the 1:10:00 expected below.
    addSession(poster, noon.addSecs(-7200), 600);
    const Session current = addSession(poster, noon.addSecs(-3600), 3600, QStringLiteral("Keynote"));
    count(poster, current);
    NowCard card(store.get(), tracker.get(), true, parts());

    EXPECT_EQ(text(&card, QStringLiteral("title")), QStringLiteral("R&D Poster"));
    // Plain text keeps a project name that looks like markup from being rendered as such.
    EXPECT_EQ(card.findChild<QLabel *>(QStringLiteral("title"))->textFormat(), Qt::PlainText);
    EXPECT_EQ(text(&card, QStringLiteral("status")), QStringLiteral("In Keynote"));
    EXPECT_EQ(text(&card, QStringLiteral("elapsed")), QStringLiteral("1:10:00"));
    EXPECT_EQ(card.findChild<QLabel *>(QStringLiteral("icon"))->property("shows").toString(), current.bundleID);
    EXPECT_FALSE(has(&card, QStringLiteral("moneyToday")));
    ASSERT_TRUE(card.tint().has_value());
    EXPECT_EQ(card.tint()->rgb(), projectColour(3).rgb());
    // The tolerance leaves room for the rounding of the colour's stored alpha.
    EXPECT_NEAR(card.tint()->alphaF(), 0.18, 0.01);

    // Between the tracker's ticks the figure keeps rising from the session's stored end.
    clock.advance(7);
    card.refreshFigure();
    EXPECT_EQ(text(&card, QStringLiteral("elapsed")), QStringLiteral("1:10:07"));
}

// Thirty seconds pass on the clock, yet the figure stays at the stored 65 seconds: without a
// current session there is no end to count on from. An alpha below 1 is how the test recognises
// the secondary colour.
TEST_F(NowCardTest, WithoutCurrentSessionFigureStandsStillInSecondaryColour)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    addSession(poster, noon.addSecs(-3600), 65);
    count(poster);
    tracker->setPaused(true);
    tracker->setCurrentSessionID(std::nullopt);
    NowCard card(store.get(), tracker.get(), true, parts());
    clock.advance(30);
    card.refreshFigure();
    const auto *figure = card.findChild<QLabel *>(QStringLiteral("elapsed"));
    EXPECT_EQ(figure->text(), QStringLiteral("0:01:05"));
    EXPECT_LT(figure->palette().color(QPalette::WindowText).alphaF(), 1.0);
    EXPECT_EQ(text(&card, QStringLiteral("status")), QStringLiteral("Paused"));
    EXPECT_EQ(card.findChild<QLabel *>(QStringLiteral("icon"))->property("shows").toString(), QStringLiteral("mark"));
    const auto *pause = card.findChild<QToolButton *>(QStringLiteral("pauseButton"));
    EXPECT_EQ(pause->toolTip(), QStringLiteral("Resume"));
    EXPECT_EQ(pause->property("symbol").toString(), QStringLiteral("play.fill"));
}

TEST_F(NowCardTest, FigureStartsAgainAfterMidnight)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    const QDateTime late = QDateTime(QDate(2026, 3, 2), QTime(23, 0));
    const Session current = addSession(poster, late, 3590);
    // The session runs from 23:00 to 23:59:50. Setting the clock to that end first means the later
    // 25 seconds split into 10 before midnight and 15 after; a figure that ignored the change of
    // day would read 1:00:15.
    clock.set(late.addSecs(3590));
    count(poster, current);
    NowCard card(store.get(), tracker.get(), true, parts());
    clock.advance(25); // 15 seconds past midnight, before the tracker's next tick
    card.refreshFigure();
    EXPECT_EQ(text(&card, QStringLiteral("elapsed")), QStringLiteral("0:00:15"));
}

TEST_F(NowCardTest, FullCountingShowsMoneyToday)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    const Session current = addSession(poster, noon.addSecs(-3600), 3600);
    count(poster, current);
    NowCard card(store.get(), tracker.get(), false, parts());
    // One hour is expected to earn 60, so the rate behind these figures is 1 a minute.
    EXPECT_EQ(text(&card, QStringLiteral("moneyToday")), store->money(60) + QStringLiteral(" today"));
    EXPECT_EQ(text(&card, QStringLiteral("elapsed")), QStringLiteral("1:00:00"));
}

// The full card stands beside the overview's Today tile: between two ticks, and after one,
// both show one figure.
TEST_F(NowCardTest, MoneyTodayIsTheTodayTilesMoney)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    const Session current = addSession(poster, noon.addSecs(-3600), 3600);
    count(poster, current);
    NowCard card(store.get(), tracker.get(), false, parts());
    TodayTile tile(store.get(), tracker.get(), [this] { return clock.now(); });
    // Refreshes both views before comparing, with the clock standing still in between, so a
    // difference can't come from reading them at different moments.
    const auto same = [&] {
        card.refreshFigure();
        tile.refresh();
        return text(&card, QStringLiteral("moneyToday")) == tile.numbers()->moneyText() + QStringLiteral(" today");
    };
    clock.advance(3);
    EXPECT_TRUE(same()) << text(&card, QStringLiteral("moneyToday")).toStdString() << " against "
                        << tile.numbers()->moneyText().toStdString();
    EXPECT_EQ(text(&card, QStringLiteral("elapsed")), QStringLiteral("1:00:03"));
    const auto &sessions = store->db().sessions;
    // Stores the three seconds as a tick would. There is one session, so the last index is the
    // current one. At 1 a minute the three seconds add 3 / 60 = 0.05 to the money.
    store->extendSession(sessions.size() - 1, clock.now());
    EXPECT_TRUE(same());
    EXPECT_EQ(tile.numbers()->moneyText(), store->money(60 + 3 / 60.0));
}

TEST_F(NowCardTest, RunningFigureMovesWithoutLayingOutTheWindowAndWaitsWhileHidden)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    const Session current = addSession(poster, noon.addSecs(-3600), 3600);
    count(poster, current);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *card = new NowCard(store.get(), tracker.get(), false, parts());
    layout->addWidget(card);
    layout->addStretch(1);
    window.show();
    // Showing the window causes layout work of its own. It has to be finished before the recorder
    // below is created, or it would be counted against the figure.
    settleLayouts();

    LayoutRequests requests;
    for (int second = 0; second < 5; ++second) {
        clock.advance(1);
        card->refreshFigure();
        settleLayouts();
    }
    EXPECT_EQ(text(card, QStringLiteral("elapsed")), QStringLiteral("1:00:05"));
    // The money moves with the counting ticks, not with the seconds between them.
    EXPECT_EQ(text(card, QStringLiteral("moneyToday")), store->money(60) + QStringLiteral(" today"));
    // A label that asked for a new size with each second would lay out the whole window every
    // time.
    EXPECT_EQ(requests.count(), 0) << requests.receivers().toStdString();

    // Out of sight, the counting writes leave it alone; it catches up when it shows again.
    window.hide();
    clock.advance(55);
    const auto &sessions = store->db().sessions;
    // extendSession() takes an index, so the session is looked up by its identifier instead of
    // relying on the list's order.
    const auto at = std::find_if(sessions.cbegin(), sessions.cend(), [&](const Session &s) { return s.id == current.id; });
    store->extendSession(at - sessions.cbegin(), clock.now());
    // Delivers whatever the write has queued. Without this the figure could look unchanged only
    // because the update was still waiting.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(text(card, QStringLiteral("elapsed")), QStringLiteral("1:00:05"));
    window.show();
    QCoreApplication::sendPostedEvents();
    // By now 3660 seconds are stored. The test asks only that the figure has moved on.
    EXPECT_NE(text(card, QStringLiteral("elapsed")), QStringLiteral("1:00:05"));
}

TEST_F(NowCardTest, ButtonsPauseResumeAndStopWithFeedback)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    count(poster);
    NowCard card(store.get(), tracker.get(), true, parts());
    QTest::mouseClick(card.findChild<QToolButton *>(QStringLiteral("pauseButton")), Qt::LeftButton);
    EXPECT_TRUE(tracker->paused());
    // The same control pauses and resumes, and it is looked up again for each click in case the
    // card has rebuilt it.
    QTest::mouseClick(card.findChild<QToolButton *>(QStringLiteral("pauseButton")), Qt::LeftButton);
    EXPECT_FALSE(tracker->paused());
    QTest::mouseClick(card.findChild<QToolButton *>(QStringLiteral("stopButton")), Qt::LeftButton);
    EXPECT_FALSE(tracker->activeProjectID().has_value());
    // Builds a list of three equal entries, one for each click. Because the whole list is
    // compared, feedback from count() would fail the test as well.
    EXPECT_EQ(sim.haptics.performed(), QStringList(3, QStringLiteral("levelChange")));
    EXPECT_EQ(text(&card, QStringLiteral("title")), QStringLiteral("Not counting"));
}

// Walks through the three forms of the control: a disabled menu button with no projects, a direct
// start button with one, and a menu with several. Archived projects don't count, so Poster and Old
// together still give the direct button.
TEST_F(NowCardTest, StartControlFollowsTheActiveProjects)
{
    NowCard none(store.get(), tracker.get(), true, parts());
    auto *disabled = none.findChild<QAbstractButton *>(QStringLiteral("startMenuButton"));
    ASSERT_NE(disabled, nullptr);
    EXPECT_FALSE(disabled->isEnabled());

    const QUuid poster = addProject(QStringLiteral("Poster"));
    addProject(QStringLiteral("Old"), 2, true);
    // The card has changed its control in response to the store, so the pointer taken above must
    // not be used any more. The old button has to be out of the tree immediately, as no events are
    // processed here.
    ASSERT_EQ(none.findChild<QAbstractButton *>(QStringLiteral("startMenuButton")), nullptr);
    QTest::mouseClick(none.findChild<QAbstractButton *>(QStringLiteral("startButton")), Qt::LeftButton);
    EXPECT_EQ(tracker->activeProjectID(), poster);
    // Back to idle, since the start menu is wanted only while nothing counts.
    tracker->stop(Tracker::StopMode::user);

    const QUuid second = addProject(QStringLiteral("Tom & Jerry"));
    NowCard card(store.get(), tracker.get(), false, parts());
    auto *menu = card.findChild<QMenu *>(QStringLiteral("startMenu"));
    ASSERT_NE(menu, nullptr);
    QStringList titles;
    for (const QAction *action : menu->actions()) {
        titles << action->text();
    }
    EXPECT_EQ(titles, (QStringList {QStringLiteral("Poster"), QStringLiteral("Tom && Jerry")}));
    menu->actions().at(1)->trigger();
    EXPECT_EQ(tracker->activeProjectID(), second);
}

TEST_F(NowCardTest, StatusLineRules)
{
    NowCard card(store.get(), tracker.get(), false, parts());
    EXPECT_EQ(card.statusLine(), QStringLiteral("Give a project its work apps to begin"));
    const QUuid archived = addProject(QStringLiteral("Old"), 2, true);
    // A rule on an archived project is enough to move the line on from its first hint.
    addWorkRule(archived);
    EXPECT_EQ(card.statusLine(), QStringLiteral("Starts when you open a project's work app"));
    EXPECT_EQ(text(&card, QStringLiteral("status")), QStringLiteral(" · ") + card.statusLine());
    EXPECT_EQ(text(&card, QStringLiteral("title")), QStringLiteral("Not counting"));

    const QUuid poster = addProject(QStringLiteral("Poster"));
    count(poster);
    // Poster counts without a current session and the pause button is untouched, so the line
    // explains the pause by the app in front.
    tracker->setFrontAppName(QStringLiteral("Mail"));
    EXPECT_EQ(card.statusLine(), QStringLiteral("Paused while you're in Mail"));
    // A counting identifier that names no stored project reads as nothing counting.
    count(QUuid::createUuid());
    EXPECT_EQ(text(&card, QStringLiteral("title")), QStringLiteral("Not counting"));
    EXPECT_FALSE(card.tint().has_value());
}

// The button needs the setting on and no phase running. The section needs the setting on and
// either a running phase or a finished break, so the last case shows both. One card lives through
// all the cases and has to follow each change, whatever state the previous case left.
TEST_F(NowCardTest, FocusButtonAndSectionFollowSettingAndPhase)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    count(poster);
    NowCard card(store.get(), tracker.get(), true, fullParts());
    struct Case
    {
        bool on;
        FocusPhase phase;
        bool breakOver;
        bool button;
        bool section;
    };
    const QList<Case> cases {
        {false, FocusPhase::focusing, true, false, false},
        {false, FocusPhase::none, false, false, false},
        {true, FocusPhase::none, false, true, false},
        {true, FocusPhase::focusing, false, false, true},
        {true, FocusPhase::onBreak, false, false, true},
        {true, FocusPhase::none, true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.on << int(c.phase) << c.breakOver);
        settings->setValue(QStringLiteral("focusTimer"), c.on);
        focus.setPhase(c.phase);
        focus.setBreakOver(c.breakOver);
        EXPECT_EQ(has(&card, QStringLiteral("focusButton")), c.button);
        EXPECT_EQ(has(&card, QStringLiteral("focusSection")), c.section);
    }
}

TEST_F(NowCardTest, PhaseSwitcherOnlyForProjectsWithPhases)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    count(poster);
    NowCard card(store.get(), tracker.get(), true, fullParts());
    EXPECT_FALSE(has(&card, QStringLiteral("phaseSwitcher")));
    store->updateProject(poster, [](Project &project) {
        // One phase with default values is enough; the switcher depends on the list not being
        // empty.
        project.phases.append(ProjectPhase {});
    });
    store->commitPendingEdit();
    EXPECT_TRUE(has(&card, QStringLiteral("phaseSwitcher")));
}

TEST_F(NowCardTest, CardColourTakesAnyStoredIndex)
{
    // The extremes matter because negating the smallest qint64 overflows, so an index can't be
    // made positive with a plain abs().
    for (const qint64 index : {qint64(-9), qint64(17), std::numeric_limits<qint64>::min(),
                               std::numeric_limits<qint64>::max()}) {
        SCOPED_TRACE(index);
        const QUuid project = addProject(QStringLiteral("P"), index);
        count(project);
        NowCard card(store.get(), tracker.get(), true, parts());
        ASSERT_TRUE(card.tint().has_value());
        EXPECT_EQ(card.tint()->rgb(), projectColour(index).rgb());
    }
    // The two indexes lie ten apart and must share a colour. The % operator keeps the sign in C++,
    // so -9 % 10 is -9 and a negative index needs an extra step to land inside the palette.
    EXPECT_EQ(projectColour(-9).rgb(), projectColour(1).rgb());
}

} // namespace

} // namespace wl::test
