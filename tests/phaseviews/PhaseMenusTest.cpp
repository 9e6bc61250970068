/*
 * Checks the row of app icons and the switcher that shows or changes a project's current phase.
 * The icon test needs only lists of ids. The switcher tests set up a store and a running tracker,
 * then read the title, menu, tooltip and dot from the same switcher before and after a change. A
 * choice in the menu has to reach both the store and the tracker, while an uncertain or missing
 * phase must not be presented as known.
 */
#include "PhaseViewsFixture.h"

#include "phaseviews/AppIcons.h"
#include "phaseviews/PhaseSwitcher.h"

#include "look/Palette.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>

namespace wl::test {
namespace {

using PhaseSwitcherTest = PhaseViewsTest;

// Duplicates are dropped before the limit is applied, so AAB with limit 1 shows A and counts only
// B as +1. A list that just fits gets no count, and limit 0 leaves the count alone.
TEST(AppIconsTest, ShowsEachAppOnceUpToTheLimitAndCountsTheRest)
{
    const auto ids = [](const char *letters) {
        QStringList list;
        for (const char *c = letters; *c; ++c) {
            list << QString(QLatin1Char(*c));
        }
        return list;
    };
    const struct
    {
        const char *given;
        int limit;
        const char *shown;
        const char *more; // nullptr: no count
    } cases[] = {
        {"", 8, "", nullptr},
        {"ABAC", 8, "ABC", nullptr},
        {"ABCDEFGHIJ", 8, "ABCDEFGH", "+2"},
        {"AAB", 1, "A", "+1"},
        {"ABC", 3, "ABC", nullptr},
        {"ABC", 0, "", "+3"},
    };
    for (const auto &c : cases) {
        AppIcons icons(nullptr, ids(c.given), 20, c.limit);
        EXPECT_EQ(icons.shown(), ids(c.shown)) << c.given;
        // Each shown icon is one label and the count is one more, so it is taken off where a count
        // is expected: ten letters with limit 8 give nine labels, less one is 8.
        EXPECT_EQ(icons.findChildren<QLabel *>().size() - (c.more ? 1 : 0), qsizetype(strlen(c.shown))) << c.given;
        if (c.more) {
            // This has to stop the test on failure, because the next line reads through the
            // pointer.
            ASSERT_NE(icons.moreLabel(), nullptr) << c.given;
            EXPECT_EQ(icons.moreLabel()->text(), QString::fromLatin1(c.more));
        } else {
            EXPECT_EQ(icons.moreLabel(), nullptr) << c.given;
        }
    }
}

TEST_F(PhaseSwitcherTest, GuessedPhaseAsksAndAChoiceGoesToTheTracker)
{
    const QUuid project = addProject(QStringLiteral("Film"));
    // Both phases get colour 3, so the dot can be compared with that colour before and after the
    // choice.
    const QUuid edit = addPhase(QStringLiteral("Edit"), project, std::nullopt, 0, {}, 3);
    const QUuid grade = addPhase(QStringLiteral("Grade"), project, edit, 0, {}, 3);
    // The store names Edit as the current phase while the tracker is told that the phase isn't
    // known. The switcher has to go by the tracker here, or it would claim Edit.
    store->updateProject(project, [&](Project &p) { p.currentPhaseID = edit; });
    tracker->start(project);
    tracker->setPhaseKnown(false);

    PhaseSwitcher switcher(store.get(), tracker.get(), &sim.haptics, project);
    // The tracker only guessed: nothing is claimed.
    EXPECT_EQ(itemTexts(switcher.phaseMenu()),
              QStringList({QStringLiteral("# Which phase is this?"), QStringLiteral("Edit"), QStringLiteral("    Grade")}));
    EXPECT_EQ(switcher.title(), QStringLiteral("Which phase?"));
    {
        // The header shows whole, though the phases' names are shorter.
        QMenu *menu = switcher.phaseMenu();
        // The menu is opened for real and events are processed so that its items have a laid out
        // geometry to measure.
        menu->popup(QPoint(0, 0));
        QCoreApplication::processEvents();
        const QAction *header = menu->actions().constFirst();
        EXPECT_GE(menu->actionGeometry(const_cast<QAction *>(header)).width(),
                  QFontMetrics(menu->font()).horizontalAdvance(header->text()) + 10);
        menu->hide();
    }
    EXPECT_EQ(switcher.toolTip(), QStringLiteral("Worklark can't tell from the apps which part of Film this is"));
    // The dot must not show colour 3 while the phase is a guess, since that would already point to
    // Edit or Grade. Comparing rgb leaves transparency out.
    EXPECT_NE(switcher.dotColour().rgb(), projectColour(3).rgb());
    for (const QAction *action : switcher.phaseMenu()->actions()) {
        EXPECT_FALSE(action->isChecked());
    }

    // The four leading spaces belong to the item's text and mark a sub-phase; the lookup compares
    // the whole text and needs them.
    item(switcher.phaseMenu(), QStringLiteral("    Grade"))->trigger();
    EXPECT_EQ(store->project(project)->currentPhaseID, grade);
    EXPECT_TRUE(tracker->phaseKnown());
    EXPECT_EQ(sim.haptics.performed(), QStringList({QStringLiteral("alignment")}));
    // A sub-phase is titled with its parent in front, although the menu below ticks only Grade and
    // not Edit.
    EXPECT_EQ(switcher.title(), QStringLiteral("Edit · Grade"));
    EXPECT_EQ(switcher.dotColour().rgb(), projectColour(3).rgb());
    EXPECT_EQ(switcher.toolTip(), QStringLiteral("Which part of Film you're working on"));
    QMenu *menu = switcher.phaseMenu();
    EXPECT_EQ(itemTexts(menu).first(), QStringLiteral("# Phase"));
    EXPECT_FALSE(item(menu, QStringLiteral("Edit"))->isChecked());
    EXPECT_TRUE(item(menu, QStringLiteral("    Grade"))->isChecked());
    EXPECT_EQ(item(menu, QStringLiteral("Not in a phase")), nullptr);
}

TEST_F(PhaseSwitcherTest, APhaseTheStoreNoLongerHoldsReadsAsUnknown)
{
    const QUuid project = addProject(QStringLiteral("Film"));
    const QUuid edit = addPhase(QStringLiteral("Edit"), project);
    tracker->start(project);
    tracker->setPhase(edit);
    PhaseSwitcher switcher(store.get(), tracker.get(), nullptr, project);
    EXPECT_EQ(switcher.title(), QStringLiteral("Edit"));

    // The phases go but the project keeps its currentPhaseID, which now points to nothing. The
    // title falls back to the question, and reading it leaves the stored id as it was.
    store->update([&](Database &db) { db.phases.clear(); });
    EXPECT_EQ(switcher.title(), QStringLiteral("Which phase?"));
    EXPECT_EQ(store->project(project)->currentPhaseID, edit);
}

} // namespace
} // namespace wl::test
