/*
 * Runs TeamView against a test service with three people, a real Store and a real TeamSync. SetUp
 * signs Ann in, creates the team, lets Bo and Cy join, and then syncs twice: once after storing
 * Ann's project and session, once after posting Bo's session under Bo's own key. The tests find
 * widgets by object name, click them and compare the texts, the stored project and the exported
 * file. Requests run asynchronously, so a step that needs an answer waits for it before the next
 * one starts.
 */
#include "AccountFixture.h"

#include "accountviews/TeamView.h"
#include "datastore/DataCodec.h"
#include "datastore/Store.h"
#include "syncing/TeamSync.h"
#include "texts/DurationText.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace wl::test {
namespace {

// A missing button or menu gives an empty list, so a wrong page shows up as a failed comparison
// and not as a crash.
QStringList menuItems(const QToolButton *button)
{
    QStringList items;
    if (button && button->menu()) {
        for (const QAction *action : button->menu()->actions()) {
            items.append(action->text());
        }
    }
    return items;
}

// Needs a button that has a menu. The result is null when no item has exactly this text, and the
// callers trigger it without checking, so the text must match the menu's wording.
QAction *menuItem(const QToolButton *button, const QString &text)
{
    for (QAction *action : button->menu()->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

// An owner (Ann, this computer), a plain member (Bo) and an admin (Cy) in one
// team on the service, a shared project with hours from Ann and Bo.
class TeamViewHoursTest : public AccountTest
{
protected:
    void SetUp() override
    {
        AccountTest::SetUp();
        // Noon on 18 March 2026 makes March "this month", which is where the sessions below are
        // placed.
        clock.set(QDateTime(QDate(2026, 3, 18), QTime(12, 0)));
        signedIn();
        account = refreshedAccount();
        ASSERT_TRUE(settled(*account));
        account->rename(QStringLiteral("Ann"));
        // Waits for the name to arrive and for the account to be idle again before the next
        // request is made.
        ASSERT_TRUE(waitUntil([&] { return account->info()->hasName() && !account->busy(); }));
        std::optional<QString> created;
        // No value means no answer yet; an answer without a team is turned into an empty string,
        // so the wait below ends in either case.
        account->createTeam(QStringLiteral("North Studio"), [&](std::optional<QString> id) { created = id.value_or(QString()); });
        ASSERT_TRUE(waitUntil([&] { return created.has_value(); }));
        team = *created;
        ASSERT_TRUE(settled(*account));
        // Ann's account sends the invitations, so the team must exist before anyone can join.
        bo = join("bo@example.org", "Bo");
        cy = join("cy@example.org", "Cy");
        // Posted directly and not through the view, so the role is in place before any page is
        // built.
        ASSERT_EQ(postAndWait(*account, "api/team", {{"action", "role"}, {"team", team}, {"account", cy.id}, {"role", "admin"}}).status, 200);
        ASSERT_TRUE(settled(*account));

        store = std::make_unique<Store>(&clock, folder.filePath("data.json"));
        TeamSync::Setup setup;
        setup.store = store.get();
        setup.account = account.get();
        setup.clock = &clock;
        setup.folder = folder.path();
        // No timer: the tests decide when a pass runs, through pass().
        setup.startTimer = false;
        setup.serviceAddress = [this] { return service.baseAddress(); };
        teamSync = std::make_unique<TeamSync>(setup);
        project.id = QUuid::createUuid();
        project.name = QStringLiteral("Quay");
        project.teamID = team;
        // The session points at the project's id, so both are stored in one update. 5400 seconds
        // from 09:00 end at 10:30, the 1.50 hours expected in the export.
        store->update([&](Database &db) {
            db.projects.append(project);
            Session own;
            own.id = QUuid::createUuid();
            own.projectID = project.id;
            own.start = QDateTime(QDate(2026, 3, 2), QTime(9, 0));
            own.end = own.start.addSecs(5400);
            db.sessions.append(own);
        });
        // Ann's project goes up in this pass, before Bo's record that refers to it is posted.
        ASSERT_TRUE(pass());
        // Bo's half hour goes up from Bo's own computer.
        Session theirs;
        theirs.id = QUuid::createUuid();
        theirs.projectID = project.id;
        theirs.start = QDateTime(QDate(2026, 3, 3), QTime(10, 0));
        theirs.end = theirs.start.addSecs(1800);
        // Built by hand in the form the service takes: a key of kind and id, a modification time
        // and the encoded session as text.
        const QJsonObject record {{"key", QString("session:" + sync::idText(theirs.id))}, {"modified", 1.8e9},
                                  {"data", QString::fromUtf8(DataCodec::encode(theirs))}};
        // Sent with Bo's key, which is what makes the half hour Bo's and not Ann's.
        const auto sent = service.post("api/team", {{"action", "sync"}, {"team", team}, {"since", 0}, {"records", QJsonArray {record}}}, bo.key);
        // A refused record would otherwise show up much later, as hours missing from the page.
        ASSERT_EQ(sent.body->value("refused").toArray(), QJsonArray {});
        // The second pass fetches Bo's session, so that the views find it as soon as they are
        // built.
        ASSERT_TRUE(pass());

        // Plain pointers to objects the fixture owns; each test's view is a local variable and is
        // gone before they are.
        context.services.account = account.get();
        context.services.store = store.get();
        context.services.clock = &clock;
        context.services.teamSync = teamSync.get();
    }

    // What a test needs to act as somebody else: the key signs requests to the service, and the id
    // names the person in widgets and records.
    struct Person
    {
        QString key;
        QString id;
    };
    // Takes a person through the whole path: sign in, set a name, be invited by Ann, then join
    // with the token of the latest invitation. The steps use EXPECT because ASSERT cannot be used
    // in a function that returns a value.
    Person join(const QString &email, const QString &name)
    {
        const auto signedIn = service.signIn(email);
        service.post("api/account", {{"action", "rename"}, {"name", name}}, signedIn.key);
        EXPECT_EQ(postAndWait(*account, "api/team", {{"action", "invite"}, {"team", team}, {"email", email}}).status, 200);
        const auto token = service.latestInvite(email);
        EXPECT_EQ(service.post("api/team", {{"action", "join"}, {"invite", token.value_or(QString())}}, signedIn.key).status, 200);
        return {signedIn.key, signedIn.account.value("id").toString()};
    }

    // Starts a pass and waits for it to end, not for it to succeed: with the service stopped it
    // still returns true.
    bool pass()
    {
        teamSync->syncNow();
        return waitUntil([&] { return !teamSync->running(); }, 20000);
    }

    static QString label(const QWidget &view, const QString &name)
    {
        const QLabel *found = view.findChild<QLabel *>(name);
        return found ? found->text() : QStringLiteral("<none>");
    }

    // Members are destroyed in reverse order, so teamSync goes before the store and the account it
    // was given pointers to. Keep this order.
    std::unique_ptr<Account> account;
    std::unique_ptr<Store> store;
    std::unique_ptr<TeamSync> teamSync;
    QString team;
    Person bo;
    Person cy;
    Project project;
    PageContext context;
};

TEST_F(TeamViewHoursTest, RowMenusFollowTheRoles)
{
    TeamView view(context, team, {});
    // The list of people is loaded from the service after the view is built, and the row menus
    // depend on it.
    ASSERT_TRUE(waitUntil([&] { return view.people() && view.people()->members.size() == 3; }));
    // Looks the button up at each call, since a change of roles can replace the rows; don't keep
    // the pointer.
    auto menuOf = [&](const QString &id) { return view.findChild<QToolButton *>("menu:" + id); };
    // The owner: roles and removal for everyone else.
    EXPECT_EQ(menuItems(menuOf(bo.id)), (QStringList {"Make admin", "Remove from team"}));
    EXPECT_EQ(menuItems(menuOf(cy.id)), (QStringList {"Make member", "Remove from team"}));
    EXPECT_FALSE(menuOf(account->info()->id)) << "none on the user's own row";

    // The trigger only starts the request. The new role has to come back in the view's list, and
    // the account has to settle, before the next change is made.
    menuItem(menuOf(bo.id), "Make admin")->trigger();
    ASSERT_TRUE(waitUntil([&] {
        return view.people() && std::any_of(view.people()->members.cbegin(), view.people()->members.cend(),
                                            [&](const AccountPeople::Member &m) { return m.id == bo.id && m.role == "admin"; });
    }));
    ASSERT_TRUE(settled(*account));
    menuItem(menuOf(bo.id), "Make member")->trigger();
    ASSERT_TRUE(waitUntil([&] {
        return view.people() && std::any_of(view.people()->members.cbegin(), view.people()->members.cend(),
                                            [&](const AccountPeople::Member &m) { return m.id == bo.id && m.role == "member"; });
    }));
    ASSERT_TRUE(settled(*account));

    // An admin removes plain members only; no menu on the owner's or another admin's row.
    AccountInfo info = *account->info();
    // Changes the role only in the copy this computer holds; on the service Ann is still the
    // owner. Cy is an admin since SetUp, so that row loses its menu.
    info.teams.first().role = QStringLiteral("admin");
    account->setInfo(info);
    EXPECT_EQ(menuItems(menuOf(bo.id)), (QStringList {"Remove from team"}));
    EXPECT_FALSE(menuOf(cy.id));
    // A plain member has no menus at all.
    info.teams.first().role = QStringLiteral("member");
    account->setInfo(info);
    EXPECT_FALSE(menuOf(bo.id));
    EXPECT_FALSE(menuOf(cy.id));
}

TEST_F(TeamViewHoursTest, ProjectRowsMonthChoiceWorksOnItAndExport)
{
    TeamView view(context, team, {});
    ASSERT_TRUE(waitUntil([&] { return view.people() && view.people()->members.size() == 3; }));
    // 5400 seconds from Ann and 1800 from Bo.
    EXPECT_EQ(label(view, "monthHours"), formatHours(7200)) << "Ann's and Bo's hours";
    EXPECT_EQ(label(view, "monthCaption"), "this month, everyone");
    EXPECT_EQ(label(view, "total:Quay"), formatHours(7200));
    EXPECT_EQ(label(view, "syncStatus"), "Up to date just now");

    view.findChild<QToolButton *>("disclose:Quay")->click();
    // The names of these widgets hold the id in small letters, hence toLower().
    EXPECT_EQ(label(view, "person:" + account->info()->id.toLower()), "You");
    EXPECT_EQ(label(view, "person:" + bo.id.toLower()), "Bo");
    EXPECT_EQ(label(view, "personHours:" + bo.id.toLower()), formatHours(1800));

    // Works on it: plain members only, by the project's people.
    QToolButton *works = view.findChild<QToolButton *>("worksOn:Quay");
    ASSERT_TRUE(works);
    EXPECT_EQ(works->text(), "Only owner and admins");
    // Ann and Cy are missing from the choice because owner and admins have access anyway, as the
    // button's text says.
    EXPECT_EQ(menuItems(works), QStringList {"Bo"});
    menuItem(works, "Bo")->trigger();
    EXPECT_EQ(store->project(project.id)->people, QStringList {bo.id.toLower()});
    // Found again by name, because the choice may have replaced the button that works points to.
    EXPECT_EQ(view.findChild<QToolButton *>("worksOn:Quay")->text(), "Bo");
    // The picture goes to the folder named in WL_ACCOUNT_PICTURES, or to the test home when that
    // isn't set.
    const QDir into(qEnvironmentVariable("WL_ACCOUNT_PICTURES", testHome()));
    view.resize(640, 820);
    EXPECT_TRUE(view.grab().save(into.filePath(QStringLiteral("team-hours.png"))));

    // Months: not past this one; two back shows that month by name.
    EXPECT_EQ(label(view, "monthTitle"), "This month");
    EXPECT_FALSE(view.findChild<QToolButton *>("nextMonth")->isEnabled());
    view.findChild<QToolButton *>("previousMonth")->click();
    view.findChild<QToolButton *>("previousMonth")->click();
    EXPECT_EQ(label(view, "monthTitle"), QLocale().standaloneMonthName(1, QLocale::LongFormat) + " 2026");
    EXPECT_TRUE(view.findChild<QToolButton *>("nextMonth")->isEnabled());
    // January has no sessions, so the row falls to zero while the header still shows March's 7200
    // seconds.
    EXPECT_EQ(label(view, "total:Quay"), formatHours(0));
    EXPECT_EQ(label(view, "monthHours"), formatHours(7200)) << "the header keeps this month";

    // Export: the chosen month, written whole where the chooser says; cancel writes nothing.
    QString suggested;
    const QString path = folder.filePath("out.csv");
    // Stands in for the file dialog. An empty path means the user cancelled; the proposed name is
    // kept for the check below.
    view.setFileChooser([&](QWidget *, const QString &proposal) {
        suggested = proposal;
        return QString();
    });
    view.findChild<QToolButton *>("exportMonth")->click();
    EXPECT_TRUE(suggested.endsWith("North Studio " + QLocale().standaloneMonthName(1, QLocale::LongFormat) + " 2026.csv"));
    EXPECT_FALSE(QFile::exists(path));
    view.setFileChooser([&](QWidget *, const QString &) { return path; });
    view.findChild<QToolButton *>("exportMonth")->click();
    QFile empty(path);
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    // January again: an empty month still gives a file with its header.
    EXPECT_EQ(empty.readAll(), "Person,Date,Project,Start,End,Hours\n");
    empty.close();
    // Back to March. The export goes to the same path, so the comparison below also shows that the
    // earlier content was replaced and not added to.
    view.setMonthOffset(0);
    view.findChild<QToolButton *>("exportMonth")->click();
    QFile march(path);
    ASSERT_TRUE(march.open(QIODevice::ReadOnly));
    // Rows are ordered by person, and Ann appears by name here, where the page says "You".
    EXPECT_EQ(march.readAll(), "Person,Date,Project,Start,End,Hours\n"
                               "Ann,2026-03-02,Quay,09:00,10:30,1.50\n"
                               "Bo,2026-03-03,Quay,10:00,10:30,0.50\n");

    // The status line shows a problem in place of the time.
    service.stop();
    // The pass ends although nothing answers; the failure is then found in the status line.
    ASSERT_TRUE(pass());
    EXPECT_TRUE(label(view, "syncStatus").startsWith("Couldn't reach "));
}

} // namespace
} // namespace wl::test
