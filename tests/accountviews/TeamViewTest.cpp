/*
 * Checks the monthly total of a team and the team page as an outsider, an owner and a member see
 * it. The total is computed by a static function from a database built in the test. The page tests
 * use an account on the test service and give the view no store, so they cover the people,
 * invitations and switches but no project hours. The owner's test is one long sequence in which
 * each step relies on the state left by the one before, ending with a role changed locally.
 */
#include "AccountFixture.h"

#include "accountviews/TeamView.h"
#include "datastore/Database.h"

#include <QCheckBox>
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace wl::test {
namespace {

// The end is derived from the start, so 120 minutes from 23:00 run past midnight.
Session session(const QUuid &project, const QDateTime &start, int minutes)
{
    Session made;
    made.id = QUuid::createUuid();
    made.projectID = project;
    made.start = start;
    made.end = start.addSecs(minutes * 60);
    return made;
}

TEST(TeamViewMonth, SessionsCountWholeInTheMonthTheyStart)
{
    Project shared, archived, own;
    shared.id = QUuid::createUuid();
    shared.teamID = QStringLiteral("t1");
    archived.id = QUuid::createUuid();
    archived.teamID = QStringLiteral("t1");
    archived.archived = true;
    // Has no teamID, which is what keeps its hour out of the team's total.
    own.id = QUuid::createUuid();
    Database db;
    db.projects = {shared, archived, own};
    const QDateTime lastEvening(QDate(2026, 3, 31), QTime(23, 0));
    db.sessions = {session(shared.id, lastEvening, 120),                        // into April: counted whole in March
                   session(archived.id, QDateTime(QDate(2026, 3, 2), QTime(9, 0)), 30),
                   session(own.id, QDateTime(QDate(2026, 3, 3), QTime(9, 0)), 60), // not the team's
                   session(shared.id, QDateTime(QDate(2026, 2, 28), QTime(9, 0)), 45)};
    // 120 minutes from the last evening and 30 from the archived project. The February session's
    // 45 minutes are left out. The 15th is just some moment in the month being asked for.
    EXPECT_EQ(TeamView::monthSeconds(db, QStringLiteral("t1"), QDateTime(QDate(2026, 3, 15), QTime(12, 0))), 150 * 60);
    // The late session runs until 01:00 on 1 April, yet adds nothing to April.
    EXPECT_EQ(TeamView::monthSeconds(db, QStringLiteral("t1"), QDateTime(QDate(2026, 4, 1), QTime(8, 0))), 0);
    // An unknown team gives zero.
    EXPECT_EQ(TeamView::monthSeconds(db, QStringLiteral("other"), QDateTime(QDate(2026, 3, 15), QTime(12, 0))), 0);
}

class TeamViewTest : public AccountTest
{
protected:
    // Sets the account alone; the other services keep their defaults, so the view has to cope
    // without them.
    PageContext context(Account *account)
    {
        PageContext made;
        made.services.account = account;
        return made;
    }
    static QString label(const QWidget &view, const char *name)
    {
        const QLabel *found = view.findChild<QLabel *>(QLatin1String(name));
        return found ? found->text() : QStringLiteral("<none>");
    }
};

TEST_F(TeamViewTest, NoTeamShowsTheUnavailableViewAndLoadsNothing)
{
    auto account = makeAccount();
    ASSERT_TRUE(settled(*account));
    // The account was never signed in, so it can't belong to team "t1".
    TeamView view(context(account.get()), QStringLiteral("t1"), {});
    EXPECT_EQ(label(view, "unavailable"), "Not in this team");
    // Checked right after construction: building the view must not have started a request, least
    // of all one for the team's people.
    EXPECT_FALSE(sending(*account));
    EXPECT_EQ(requests(QStringLiteral("people")), 0);
}

TEST_F(TeamViewTest, TheOwnerSeesTheSwitchAndTheirPeople)
{
    signedIn();
    auto account = refreshedAccount();
    account->rename(QStringLiteral("Ann"));
    ASSERT_TRUE(waitUntil([&] { return account->info()->hasName() && !account->busy(); }));
    std::optional<QString> teamID;
    // The optional tells "no answer yet" from "answered without a team", which becomes an empty
    // string.
    account->createTeam(QStringLiteral("North Studio"), [&](std::optional<QString> id) { teamID = id.value_or(QString()); });
    ASSERT_TRUE(waitUntil([&] { return teamID.has_value(); }));
    // An empty id means creating the team failed; the account's own message then explains the
    // failure.
    ASSERT_FALSE(teamID->isEmpty()) << account->message().value_or(QString()).toStdString();
    ASSERT_TRUE(settled(*account));

    TeamView view(context(account.get()), *teamID, {});
    EXPECT_EQ(label(view, "teamName"), "North Studio");
    EXPECT_EQ(label(view, "role"), "Owner");
    // Compares the first 30 characters, up to and including the space after "team".
    EXPECT_EQ(label(view, "noProjects").left(30), "Share a project with the team ");
    QCheckBox *open = view.findChild<QCheckBox *>(QStringLiteral("openHours"));
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->isChecked());
    EXPECT_EQ(label(view, "openHoursCaption"), "Off: people see only their own. You see everyone's.");
    // The people arrive after the view is built, so the member's row can't be looked for earlier.
    ASSERT_TRUE(waitUntil([&] { return view.people().has_value(); }));
    ASSERT_EQ(view.people()->members.size(), 1);
    EXPECT_NE(view.findChild<QLabel *>(QStringLiteral("member:") + view.people()->members.first().id), nullptr);

    // Found anew rather than through open, since the page may have been made again when the people
    // arrived.
    view.findChild<QCheckBox *>(QStringLiteral("openHours"))->click();
    // openHours is optional; as long as it is unknown it counts as off and the wait goes on.
    ASSERT_TRUE(waitUntil([&] { return account->info()->team(*teamID)->openHours.value_or(false); }));
    ASSERT_TRUE(settled(*account));
    EXPECT_TRUE(view.findChild<QCheckBox *>(QStringLiteral("openHours"))->isChecked());

    // Inviting: a trimmed address, a confirmation, the invitation listed until it is cancelled.
    auto *field = view.findChild<QLineEdit *>(QStringLiteral("inviteEmail"));
    ASSERT_TRUE(field);
    // Not an address, so the button must stay disabled.
    field->setText(QStringLiteral("bo example"));
    EXPECT_FALSE(view.findChild<QAbstractButton *>(QStringLiteral("invite"))->isEnabled());
    // The spaces at both ends must be gone in the confirmation and in the pending list below.
    field->setText(QStringLiteral("  bo@example.org "));
    // The page is made again while the request runs; the field keeps the keyboard.
    view.show();
    view.activateWindow();
    // A widget has the keyboard focus only while its window is active, so the focus check below
    // depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    field->setFocus();
    // Return in the field: the page is made again while the field handles the key.
    QTest::keyClick(field, Qt::Key_Return);
    // The check below has to happen while the request is still running, so this waits for the
    // account to become busy and not for the answer.
    ASSERT_TRUE(waitUntil([&] { return account->busy(); }));
    // Looks the field up by name: the page has been made again, and the old pointer must not be
    // used any more.
    EXPECT_TRUE(view.findChild<QLineEdit *>(QStringLiteral("inviteEmail"))->hasFocus());
    ASSERT_TRUE(waitUntil([&] { return label(view, "sent") == "Invite sent to bo@example.org."; }));
    ASSERT_TRUE(waitUntil([&] { return view.people() && view.people()->invites.size() == 1; }));
    EXPECT_EQ(label(view, "pending"), "bo@example.org");
    ASSERT_TRUE(settled(*account));
    // The button's name ends in the invitation's id, which comes from the list just loaded.
    view.findChild<QAbstractButton *>(QStringLiteral("cancelInvite:") + view.people()->invites.first().id)->click();
    ASSERT_TRUE(waitUntil([&] { return view.people() && view.people()->invites.isEmpty(); }));
    EXPECT_TRUE(view.findChild<QAbstractButton *>(QStringLiteral("renameTeam")));
    EXPECT_TRUE(view.findChild<QAbstractButton *>(QStringLiteral("deleteTeam")));
    EXPECT_FALSE(view.findChild<QAbstractButton *>(QStringLiteral("leaveTeam")));
    // No menu on the owner's own row.
    EXPECT_FALSE(view.findChild<QAbstractButton *>(QStringLiteral("menu:") + view.people()->members.first().id));

    // A member's view of the same team: no switch, the member's note, only "Leave team…".
    AccountInfo info = *account->info();
    // Only the local copy of the role changes. The page follows setInfo at once, so no wait is
    // needed before the checks.
    info.teams.first().role = QStringLiteral("member");
    account->setInfo(info);
    EXPECT_FALSE(view.findChild<QCheckBox *>(QStringLiteral("openHours")));
    EXPECT_EQ(label(view, "noProjects"), "The team hasn't shared any projects yet.");
    EXPECT_FALSE(view.findChild<QLineEdit *>(QStringLiteral("inviteEmail")));
    EXPECT_FALSE(view.findChild<QAbstractButton *>(QStringLiteral("renameTeam")));
    EXPECT_FALSE(view.findChild<QAbstractButton *>(QStringLiteral("deleteTeam")));
    EXPECT_TRUE(view.findChild<QAbstractButton *>(QStringLiteral("leaveTeam")));
}

} // namespace
} // namespace wl::test
