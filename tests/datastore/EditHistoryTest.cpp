/*
 * Exercises undo history at two levels. The first tests call the functions that compare two
 * Database snapshots and apply a step to a third, possibly newer one. The later ones drive a
 * history object with a hand-moved clock, recording each snapshot against the one before it, to
 * pin when edits merge, when redo is cleared and how many steps are kept. The last returns to
 * applying a step, with sessions.
 */
#include "datastore/EditHistory.h"

#include "platform/Clock.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace wl;
using wl::test::numberedId;

namespace {

// Change keys have the form kind, colon, id text, so the expected sets can be written from the
// same small numbers that build the records.
QString key(const char *kind, int n)
{
    return QString::fromLatin1(kind) + QLatin1Char(':') + uuidText(numberedId(n));
}

// An omitted name becomes P plus the number, so later expectations can read an order straight from
// names such as P1 and P3.
Project project(int n, const QString &name = QString())
{
    Project p;
    p.id = numberedId(n);
    p.name = name.isEmpty() ? QStringLiteral("P%1").arg(n) : name;
    return p;
}

// Ids start at 100 so that a session never shares one with the projects numbered below that. All
// sessions start at 09:00 UTC and, by default, last ten minutes.
Session session(int n, int endMinute = 10)
{
    const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    return Session{numberedId(100 + n), numberedId(1), QStringLiteral("app"), QStringLiteral("App"), start, start.addSecs(endMinute * 60),
                   std::nullopt};
}

Database withProjects(std::initializer_list<Project> projects)
{
    Database db;
    db.projects = projects;
    return db;
}

QStringList names(const QList<Project> &projects)
{
    QStringList result;
    for (const Project &p : projects) {
        result.append(p.name);
    }
    return result;
}

} // namespace

TEST(EditHistory, ChangeKeys)
{
    const Database base = withProjects({project(1), project(2)});
    AppRule rule{QStringLiteral("com.app"), QStringLiteral("App"), numberedId(1), AppRole::Work, {}};

    struct Case
    {
        const char *name;
        Database after;
        QSet<QString> keys;
    };
    // Each case copies the base, makes one kind of change and lists the exact keys expected.
    // Adding or removing a record yields two keys, one for the record and one for the order of its
    // kind, while a field edit yields only the record's key.
    QList<Case> cases;
    cases.append({"nothing", base, {}});
    {
        Database d = base;
        d.projects[1].name = QStringLiteral("renamed");
        cases.append({"field edit", d, {key("project", 2)}});
    }
    {
        Database d = base;
        d.projects.append(project(3));
        cases.append({"added", d, {key("project", 3), QStringLiteral("project:order")}});
    }
    {
        Database d = base;
        d.projects.removeFirst();
        cases.append({"removed", d, {key("project", 1), QStringLiteral("project:order")}});
    }
    {
        Database d = base;
        d.projects.swapItemsAt(0, 1);
        cases.append({"reordered", d, {QStringLiteral("project:order")}});
    }
    {
        Database d = base;
        d.rules.append(rule);
        cases.append({"rule", d, {QStringLiteral("rule:") + rule.id(), QStringLiteral("rule:order")}});
    }
    {
        Database d = base;
        d.preferences.switchDelay = 20;
        // Usage and activity change together with a preference, yet only the preferences key is
        // expected: history does not cover the other two.
        d.appUsage[QStringLiteral("2026-03-02")][QStringLiteral("app")] = 5;
        d.activity.append(ActivityBlock{QStringLiteral("app"), {}, {}});
        cases.append({"preferences, usage and activity", d, {QStringLiteral("preferences")}});
    }
    for (const Case &c : cases) {
        EXPECT_EQ(EditHistory::changedKeys(base, c.after), c.keys) << c.name;
    }

    // A repeated identity in the earlier list gives no order key, and only its first occurrence counts.
    Database repeated = withProjects({project(1), project(1, QStringLiteral("twin")), project(2)});
    // The list is P1, twin, P2, where twin shares P1's id. Renaming the twin and moving P2 to the
    // front are both changes, but neither gives a key: the twin is not the first occurrence, and
    // the repeated id rules out the order key.
    Database later = repeated;
    later.projects[1].name = QStringLiteral("changed twin");
    later.projects.move(2, 0);
    EXPECT_EQ(EditHistory::changedKeys(repeated, later), QSet<QString>());
}

TEST(EditHistory, ApplyTouchesOnlyTheRecordsTheStepChanged)
{
    const Database before = withProjects({project(1), project(2), project(3)});

    // Undo of a field edit keeps other records' current versions.
    Database after = before;
    // Three versions matter in these cases: the state before the step, the state after it, and the
    // current one, which may have moved on. Undo passes after as the origin and before as the
    // target; swapping those two would describe a redo.
    after.projects[0].name = QStringLiteral("A");
    Database current = after;
    current.projects[2].name = QStringLiteral("edited since");
    EXPECT_EQ(names(EditHistory::apply(current, after, before).projects),
              (QStringList{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("edited since")}));

    // Undo of a deletion puts the record back where it was, and the earlier order returns.
    after = before;
    after.projects.removeAt(1);
    // Current becomes P3, P1. It holds the same records as the state after the step, so putting P2
    // back can also restore the full order P1, P2, P3.
    current = after;
    current.projects.swapItemsAt(0, 1);
    EXPECT_EQ(names(EditHistory::apply(current, after, before).projects),
              (QStringList{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")}));

    // With a record added since, the order cannot be restored; the deleted one goes back at its position.
    current.projects.append(project(4));
    EXPECT_EQ(names(EditHistory::apply(current, after, before).projects),
              (QStringList{QStringLiteral("P3"), QStringLiteral("P2"), QStringLiteral("P1"), QStringLiteral("P4")}));

    // A record the step changed and that was deleted since comes back in its earlier version.
    after = before;
    after.projects[1].name = QStringLiteral("B");
    current = after;
    // The step only renamed P2, so its record key alone is enough to bring the missing record
    // back, again at its earlier position.
    current.projects.removeAt(1);
    EXPECT_EQ(names(EditHistory::apply(current, after, before).projects),
              (QStringList{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")}));

    // A pure reordering is undone.
    after = before;
    // The order becomes P2, P3, P1 without any record changing, so the undo rests on the order key
    // alone.
    after.projects.move(0, 2);
    EXPECT_EQ(names(EditHistory::apply(after, after, before).projects),
              (QStringList{QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3")}));

    // Preferences come back only when the step changed them; app usage never moves.
    after = before;
    after.preferences.currency = QStringLiteral("$");
    current = after;
    // This usage arrives after the step; undoing must neither drop it nor return to the empty
    // usage of the earlier snapshot.
    current.appUsage[QStringLiteral("2026-03-02")][QStringLiteral("x")] = 1;
    const Database undone = EditHistory::apply(current, after, before);
    EXPECT_EQ(undone.preferences.currency, QStringLiteral("€"));
    EXPECT_EQ(undone.appUsage, current.appUsage);
}

TEST(EditHistory, RecordMergesCloseEditsOfTheSameRecords)
{
    TestClock clock;
    EditHistory history(&clock);
    Database a = withProjects({project(1), project(2)});
    Database b = a;
    b.projects[0].name = QStringLiteral("x");
    history.record(a, b);
    // A gap of 1.9 seconds still merges, while the gap of 2.0 further down does not, so the limit
    // lies just under or at two seconds.
    clock.advance(1.9);
    Database c = b;
    c.projects[0].name = QStringLiteral("xy");
    history.record(b, c);
    ASSERT_EQ(history.undoStack().size(), 1);
    // By now 3.8 seconds have passed since the first edit. The merge works only because the gap is
    // measured from the latest merged edit, 1.9 seconds ago.
    clock.advance(1.9); // each merge moves the step's time on
    Database d = c;
    d.projects[0].name = QStringLiteral("xyz");
    history.record(c, d);
    ASSERT_EQ(history.undoStack().size(), 1);

    // Undo of the merged step goes back to the first state.
    EXPECT_EQ(history.undoStack().last().change.applied(d, ChangeDirection::Backward).projects, a.projects);

    // The same record is edited again, so only the elapsed time can be the reason for a second
    // step.
    clock.advance(2.0);
    Database e = d;
    e.projects[0].name = QStringLiteral("later");
    history.record(d, e);
    EXPECT_EQ(history.undoStack().size(), 2);

    // Half a second is well within the merging time, but the edit touches project 2 instead of
    // project 1, and differing keys start a new step.
    clock.advance(0.5);
    Database f = e;
    f.projects[1].name = QStringLiteral("other record");
    history.record(e, f);
    EXPECT_EQ(history.undoStack().size(), 3);

    // A clock set back still merges.
    clock.advance(-60);
    Database g = f;
    g.projects[1].name = QStringLiteral("other record again");
    history.record(f, g);
    EXPECT_EQ(history.undoStack().size(), 3);

    // Nothing the keys cover: no step, and the redo stack survives.
    ASSERT_TRUE(history.popUndo());
    Database usageOnly = g;
    usageOnly.appUsage[QStringLiteral("d")][QStringLiteral("a")] = 1;
    history.record(g, usageOnly);
    EXPECT_EQ(history.redoStack().size(), 1);
    // Going back to the first snapshot changes project names, so this is a real step and the redo
    // stack must be emptied.
    history.record(g, a);
    EXPECT_TRUE(history.redoStack().isEmpty());
}

TEST(EditHistory, KeepsAtMostAHundredSteps)
{
    TestClock clock;
    EditHistory history(&clock);
    Database db = withProjects({project(1)});
    for (int i = 0; i < 101; ++i) {
        // Every round renames the same project, so without the three-second advance below the
        // edits would merge into one step. With it, 101 separate steps are recorded and one has to
        // be dropped.
        Database next = db;
        next.projects[0].name = QString::number(i);
        history.record(db, next);
        db = next;
        clock.advance(3);
    }
    EXPECT_EQ(history.undoStack().size(), 100);
    int undone = 0;
    // The loop ends when popping reports that nothing is left, which confirms the stack's size by
    // actually emptying it.
    while (history.popUndo()) {
        ++undone;
    }
    EXPECT_EQ(undone, 100);
}

TEST(EditHistory, SessionsTheStepDidNotTouchKeepTheirNewEnd)
{
    Database before;
    for (int i = 0; i < 50; ++i) {
        before.sessions.append(session(i));
    }
    Database after = before;
    after.sessions[10].appName = QStringLiteral("edited");
    Database current = after;
    // Session 49 grows by five minutes after the step, as a running session would. Undo may
    // restore only session 10, so the newer end has to survive.
    current.sessions[49].end = current.sessions[49].end.addSecs(300);
    const Database undone = EditHistory::apply(current, after, before);
    EXPECT_EQ(undone.sessions[10].appName, QStringLiteral("App"));
    EXPECT_EQ(undone.sessions[49].end, current.sessions[49].end);
}
