/*
 * Tests the menu bar label in three layers: the content worked out from store, tracker, focus
 * phase and update flag; the label object that follows those sources and signals changes; and the
 * pictures drawn from the content. The clock stands at noon, so sessions placed a few hours
 * earlier fall on the same day. The last test needs no fixture, because it compares contents built
 * by hand.
 */
#include "MenuBarFixture.h"

#include "menubar/MenuBarLabel.h"

#include <QDir>
#include <QFile>

namespace wl::test {

namespace {

using Icon = MenuBarLabelContent::Icon;

TEST_F(MenuBarTest, LabelContentFollowsFocusProjectSessionAndUpdate)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    // Runs from 8:00 to 9:05, which gives the 1:05 expected below.
    const Session morning = addSession(poster, noon.addSecs(-4 * 3600), 65 * 60);
    // An id that no project in the store has.
    const QUuid deleted = QUuid::createUuid();

    struct Case
    {
        const char *name;
        FocusPhase focus;
        std::optional<QUuid> active;
        bool session;
        bool update;
        MenuBarLabelContent expected;
    };
    // A missing current session shows the pause icon even during focus, but today's time stays. An
    // unknown project counts as none, even with a session set. The update mark is separate from
    // both the icon and the time.
    const QList<Case> cases {
        {"idle", FocusPhase::none, std::nullopt, false, false, {Icon::mark, {}, false}},
        {"break", FocusPhase::onBreak, std::nullopt, false, false, {Icon::cup, {}, false}},
        {"focus and counting", FocusPhase::focusing, poster, true, false, {Icon::timer, QStringLiteral("1:05"), false}},
        {"no current session", FocusPhase::focusing, poster, false, false, {Icon::pause, QStringLiteral("1:05"), false}},
        {"deleted project", FocusPhase::none, deleted, true, true, {Icon::mark, {}, true}},
        {"update waits", FocusPhase::none, std::nullopt, false, true, {Icon::mark, {}, true}},
        {"counting with update", FocusPhase::none, poster, true, true, {Icon::mark, QStringLiteral("1:05"), true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both values are set for each case, so none depends on the one before it.
        tracker->setActiveProjectID(c.active);
        tracker->setCurrentSessionID(c.session ? std::optional<QUuid>(morning.id) : std::nullopt);
        EXPECT_EQ(menuBarLabelContent(*store, *tracker, c.focus, c.update), c.expected);
    }
}

TEST_F(MenuBarTest, LabelTimeCountsOnlyTodayAndTakesAllHourDigits)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    addSession(poster, noon.addDays(-1), 3 * 3600); // yesterday: not counted
    // From 1:00 to 11:02:59, within today. The 59 seconds are dropped, and counting yesterday's
    // three hours as well would give 13:02.
    addSession(poster, noon.addSecs(-11 * 3600), 10 * 3600 + 2 * 60 + 59);
    count(poster);
    EXPECT_EQ(menuBarLabelContent(*store, *tracker, FocusPhase::none, false).time, QStringLiteral("10:02"));
}

TEST_F(MenuBarTest, LabelObjectSignalsChangesAndDrawsWiderWithTimeAndMark)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    // Lasts from 11:00 to 12:05, past the clock's noon, and still counts in full as 1:05.
    const Session session = addSession(poster, noon.addSecs(-3600), 65 * 60);
    MenuBarLabel label(store.get(), tracker.get(), &focus);
    int changes = 0;
    QObject::connect(&label, &MenuBarLabel::changed, [&] { ++changes; });

    const int bare = renderMenuBarLabel(label.content(), Qt::black).width();
    count(poster, session);
    EXPECT_EQ(label.content().time, QStringLiteral("1:05"));
    EXPECT_EQ(label.toolTip(), QStringLiteral("Worklark 1:05"));
    const int withTime = renderMenuBarLabel(label.content(), Qt::black).width();
    focus.setPhase(FocusPhase::onBreak);
    EXPECT_EQ(label.content().icon, Icon::cup);
    label.setUpdateAvailable(QStringLiteral("2.1"));
    const int withMark = renderMenuBarLabel(label.content(), Qt::black).width();
    // Counting, the break and the update each change the content. A lower limit is used because
    // count() sets two things on the tracker, which may signal separately.
    EXPECT_GE(changes, 3);
    EXPECT_LT(bare, withTime);
    EXPECT_LT(withTime, withMark);
    EXPECT_FALSE(label.icon(Qt::black).isNull());
}

TEST_F(MenuBarTest, FailedSaveShowsInTheIconAndToolTipUntilASaveSucceeds)
{
    MenuBarLabel label(store.get(), tracker.get(), &focus);
    addProject(QStringLiteral("Poster"));
    // A folder in the data file's place: the new file cannot take its name.
    const QString dataFile = store->dataFilePath();
    QFile::remove(dataFile);
    ASSERT_TRUE(QDir().mkpath(dataFile));
    store->saveNow();
    // The result of a save is known only when its write has ended, so the label is read after this
    // wait.
    store->waitForWrites();
    EXPECT_EQ(label.content().icon, Icon::notSaved);
    EXPECT_TRUE(label.toolTip().contains(QStringLiteral("Not saved: "))) << label.toolTip().toStdString();
    EXPECT_FALSE(label.icon(Qt::black).isNull());

    // With the folder gone the name is free again, and the next save clears the warning without
    // further help.
    ASSERT_TRUE(QDir(dataFile).removeRecursively());
    store->saveNow();
    store->waitForWrites();
    EXPECT_EQ(label.content().icon, Icon::mark);
    EXPECT_EQ(label.toolTip(), QStringLiteral("Worklark"));
}

// The tray icon is set again only when its picture changes: the contents the check calls the
// same must draw the same pixels in every size trays ask for, and the others must not.
TEST(TrayPicture, SameExactlyWhenTheDrawnIconIsTheSame)
{
    const QString one = QStringLiteral("1:05");
    const QString two = QStringLiteral("1:06");
    // A time matters by being there, not by its value: 1:05 and 1:06 are the same picture, 1:05
    // and no time are not. The error text is left out as well.
    const struct
    {
        MenuBarLabelContent a;
        MenuBarLabelContent b;
        bool same;
    } cases[] = {
        {{Icon::mark, one, false}, {Icon::mark, two, false}, true},
        {{Icon::pause, one, true}, {Icon::pause, QStringLiteral("12:59"), true}, true},
        {{Icon::notSaved, one, false, QStringLiteral("disk full")}, {Icon::notSaved, two, false, QStringLiteral("gone")}, true},
        {{Icon::mark, {}, false}, {Icon::mark, one, false}, false},
        {{Icon::mark, one, false}, {Icon::away, one, false}, false},
        {{Icon::timer, one, false}, {Icon::timer, one, true}, false},
        {{Icon::cup, {}, false}, {Icon::timer, {}, false}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString(c.a.time + u' ' + c.b.time).toStdString());
        EXPECT_EQ(sameTrayPicture(c.a, c.b), c.same);
        // Stays true only if the pictures match in all three sizes, so one differing size is
        // enough to make a pair different.
        bool drawnSame = true;
        for (const int side : {16, 22, 48}) {
            drawnSame = drawnSame && renderTrayIcon(c.a, side).toImage() == renderTrayIcon(c.b, side).toImage();
        }
        // Checked apart from the answer of sameTrayPicture: a wrong "same" would leave an old icon
        // in the tray, a wrong "different" would set an equal one again.
        EXPECT_EQ(drawnSame, c.same);
    }
}

} // namespace

} // namespace wl::test
