/*
 * Makes edits through the store's own calls and looks at three results: the stored data, whether
 * the revision moved, and how many undo steps there are. The fixture supplies the store and the
 * sessions to start from. Undo steps are counted only after endTurn, so that the edits before it
 * have been gathered into their step.
 */
#include "StoreFixture.h"

using namespace wl;

namespace {

using StoreEditsTest = test::StoreFixture;

} // namespace

TEST_F(StoreEditsTest, savedSessionKeepsItsApplicationAndTimeWithoutOneIsAdded)
{
    const Project a = makeProject(QStringLiteral("A"));
    const Project b = makeProject(QStringLiteral("B"));
    const Session kept = makeSession(a.id, at(2, 9), at(2, 10));
    const QUuid phase = QUuid::createUuid();

    // The name given last is meant for new time only; an existing session keeps its own
    // application, as the checks below show.
    store().saveSession(kept.id, b.id, at(2, 8), at(2, 11), phase, QStringLiteral("Added by hand"));
    ASSERT_EQ(store().db().sessions.size(), 1);
    const Session edited = store().db().sessions.constFirst();
    EXPECT_EQ(edited.id, kept.id);
    EXPECT_EQ(edited.projectID, b.id);
    EXPECT_EQ(edited.start, at(2, 8));
    EXPECT_EQ(edited.end, at(2, 11));
    EXPECT_EQ(edited.phaseID, phase);
    EXPECT_EQ(edited.appName, kept.appName);
    EXPECT_EQ(edited.bundleID, kept.bundleID);

    // No session, and one removed while it was being edited, both come back as new time.
    for (const std::optional<QUuid> &id : {std::optional<QUuid>(), std::optional<QUuid>(QUuid::createUuid())}) {
        // The second identifier belongs to no stored session, so both rounds have to add one.
        store().saveSession(id, a.id, at(3, 9), at(3, 10), std::nullopt, QStringLiteral("Added by hand"));
        const Session added = store().db().sessions.constLast();
        EXPECT_NE(added.id, kept.id);
        EXPECT_FALSE(added.id.isNull());
        // The added session gets a fresh identifier and does not take over the unknown one it was
        // saved under.
        EXPECT_NE(std::optional<QUuid>(added.id), id);
        EXPECT_EQ(added.appName, QStringLiteral("Added by hand"));
        EXPECT_EQ(added.start, at(3, 9));
    }
    EXPECT_EQ(store().db().sessions.size(), 3);
}

TEST_F(StoreEditsTest, deletingSessionsNoLongerStoredMakesNoUndoStep)
{
    const Project a = makeProject(QStringLiteral("A"));
    const Session first = makeSession(a.id, at(2, 9), at(2, 10));
    const Session second = makeSession(a.id, at(2, 11), at(2, 12));
    const Session third = makeSession(a.id, at(2, 13), at(2, 14));
    // Closes the step of the setup, so the count taken next covers nothing of the deletions.
    endTurn();
    const qsizetype steps = undoSteps();

    // Two stored sessions and one unknown go in a single call, which makes one step and not two or
    // three.
    store().deleteSessions({first.id, third.id, QUuid::createUuid()});
    endTurn();
    ASSERT_EQ(store().db().sessions.size(), 1);
    EXPECT_EQ(store().db().sessions.constFirst().id, second.id);
    EXPECT_EQ(undoSteps(), steps + 1);

    // Everything after this asks for nothing that is still there, so neither revision nor undo may
    // move.
    const quint64 revision = store().revision();
    store().deleteSession(first.id);
    store().deleteSessions({});
    endTurn();
    EXPECT_EQ(store().revision(), revision);
    EXPECT_EQ(undoSteps(), steps + 1);
}

TEST_F(StoreEditsTest, applicationListsInPreferencesHoldEachApplicationOnce)
{
    const QString editor = QStringLiteral("com.example.editor");
    const QString browser = QStringLiteral("com.example.browser");
    struct Step
    {
        // Steps build on each other: the same call writes the first time and has nothing to change
        // the second, so their order matters.
        std::function<void()> edit;
        bool writes;
    };
    const QList<Step> steps{
        {[&] { store().setAlwaysAsk(editor, QStringLiteral("Editor"), true); }, true},
        {[&] { store().setAlwaysAsk(editor, QStringLiteral("Editor"), true); }, false},
        {[&] { store().setAlwaysAsk(browser, QStringLiteral("Browser"), false); }, false},
        {[&] { store().setFollowsSwitches(browser, false); }, true},
        {[&] { store().setFollowsSwitches(browser, false); }, false},
        {[&] { store().setFollowsSwitches(editor, true); }, false},
    };
    for (qsizetype index = 0; index < steps.size(); ++index) {
        const quint64 before = store().revision();
        steps.at(index).edit();
        EXPECT_EQ(store().revision() != before, steps.at(index).writes) << "step " << index;
    }
    const Preferences &preferences = store().db().preferences;
    // Switching off asking for the browser, which was not listed, must not have added it.
    EXPECT_EQ(preferences.alwaysAsk, (QList<AlwaysAskApp>{{editor, QStringLiteral("Editor")}}));
    EXPECT_EQ(preferences.switchingOff, QStringList{browser});

    // The entry goes although the name passed is empty, so the identifier alone decides which one
    // is meant.
    store().setAlwaysAsk(editor, QString(), false);
    store().setFollowsSwitches(browser, true);
    EXPECT_TRUE(preferences.alwaysAsk.isEmpty());
    EXPECT_TRUE(preferences.switchingOff.isEmpty());
}
