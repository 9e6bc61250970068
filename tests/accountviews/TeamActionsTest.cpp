/*
 * Plays team changes from a button on the page to the service and back. SetUp() leaves a
 * signed-in, named account in the page context; a test gets a team from createTeam() or
 * joinBosTeam(), opens a TeamView on its id and works the dialogs with dialog() and press().
 * Results are read on two sides: sent() counts requests in the service's log, and label() reads
 * what the page shows. Waits between steps keep a late answer from being taken for the next one.
 * The last test covers the fold in the people section.
 */
#include "AccountFixture.h"

#include "accountviews/TeamView.h"
#include "look/MoreInfo.h"
#include "look/Palette.h"

#include <QDir>
#include <QInputDialog>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace wl::test {
namespace {

// Renaming, deleting and leaving a team through the page's own dialogs, against
// the service: what goes out, what the page shows after, Cancel sends nothing.
class TeamActionsTest : public AccountTest
{
protected:
    // Ends with a named account that isn't busy, so the tests can use its record without checking
    // again. When an ASSERT fails in here, GoogleTest skips the test body.
    void SetUp() override
    {
        AccountTest::SetUp();
        // The key is kept because joinBosTeam() posts to the service directly as Ann.
        ann = signedIn();
        account = refreshedAccount();
        ASSERT_TRUE(settled(*account));
        account->rename(QStringLiteral("Ann"));
        ASSERT_TRUE(waitUntil([&] { return account->info()->hasName() && !account->busy(); }));
        context.services.account = account.get();
    }

    QString createTeam(const QString &name)
    {
        // Two states are kept apart: no value means the callback hasn't run, an empty string means
        // it ran without an id. The wait thus ends on failure too, and the caller gets an empty
        // id. The checks are EXPECTs because ASSERT can't be used in a function that returns a
        // value.
        std::optional<QString> created;
        account->createTeam(name, [&](std::optional<QString> id) { created = id.value_or(QString()); });
        EXPECT_TRUE(waitUntil([&] { return created.has_value(); }));
        // The callback may run before the account has finished its work, so that is waited out
        // too.
        EXPECT_TRUE(settled(*account));
        return created.value_or(QString());
    }

    // A team of Bo's that Ann has joined as a plain member.
    QString joinBosTeam()
    {
        // Bo has no Account object here; he acts through direct posts with his own key. The order
        // is fixed: the invitation needs the team's id, and joining needs the invitation's token.
        const auto bo = service.signIn(QStringLiteral("bo@example.org"));
        service.post("api/account", {{"action", "rename"}, {"name", "Bo"}}, bo.key);
        const auto made = service.post("api/team", {{"action", "create"}, {"name", "Quay"}}, bo.key);
        const QString team = made.body.value_or(QJsonObject()).value("team").toString();
        service.post("api/team", {{"action", "invite"}, {"team", team}, {"email", "ann@example.org"}}, bo.key);
        const auto token = service.latestInvite(QStringLiteral("ann@example.org"));
        EXPECT_EQ(service.post("api/team", {{"action", "join"}, {"invite", token.value_or(QString())}}, ann.key).status, 200);
        // Joining was posted past the Account object, so its record learns of the team from this
        // refresh. The wait looks for the team itself, since views built later read it from there.
        account->refresh();
        EXPECT_TRUE(waitUntil([&] { return account->info()->team(team) != nullptr; }));
        EXPECT_TRUE(settled(*account));
        return team;
    }

    // The blank at the end closes the action's name, so "rename" looks for "POST /api/team rename
    // " and a longer action with the same beginning isn't counted. Refused requests count as well:
    // this tells what went out, not what succeeded.
    int sent(const QString &action) const { return service.logCount(QStringLiteral("POST /api/team ") + action + u' '); }

    template<typename Dialog>
    static Dialog *dialog(const TeamView &view, const char *name)
    {
        Dialog *found = nullptr;
        // Looks again until the page has made the dialog. When the wait runs out the result is
        // null, so callers assert it before use.
        waitUntil([&] { return (found = view.findChild<Dialog *>(QLatin1String(name))) != nullptr; });
        return found;
    }
    static void press(QWidget *dialog, const QString &text)
    {
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            // Button texts can carry an & that marks the shortcut key; it is removed from a copy,
            // and the button keeps its own.
            if (button->text().remove(u'&') == text) {
                button->click();
                return;
            }
        }
        // Records a failure but lets the test run on, so the checks after it may fail as well.
        ADD_FAILURE() << "no button " << text.toStdString();
    }
    static QString label(const TeamView &view, const char *name)
    {
        const QLabel *found = view.findChild<QLabel *>(QLatin1String(name));
        return found ? found->text() : QStringLiteral("<none>");
    }

    ServiceProcess::SignedIn ann;
    std::unique_ptr<Account> account;
    // Holds a plain pointer to the account above, filled in at the end of SetUp() and so before a
    // view is built from it. Being declared later, it is destroyed first.
    PageContext context;
};

TEST_F(TeamActionsTest, RenameSendsTheNameAsTypedAndShowsARefusal)
{
    const QString team = createTeam(QStringLiteral("North Studio"));
    TeamView view(context, team, {});
    EXPECT_EQ(view.windowTitle(), "North Studio");

    // Cancel: nothing goes out.
    view.findChild<QPushButton *>(QStringLiteral("renameTeam"))->click();
    auto *prompt = dialog<QInputDialog>(view, "renamePrompt");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->windowTitle(), "Rename team");
    EXPECT_EQ(prompt->labelText(), "Name");
    EXPECT_EQ(prompt->textValue(), "North Studio") << "starts from the current name";
    // The text is changed before Cancel, so a count of zero shows that the edit was dropped, not
    // that there was nothing to send.
    prompt->setTextValue(QStringLiteral("Elsewhere"));
    press(prompt, QStringLiteral("Cancel"));
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(sent(QStringLiteral("rename")), 0);
    EXPECT_EQ(label(view, "teamName"), "North Studio");

    // Rename: the new name arrives with the account's record.
    view.findChild<QPushButton *>(QStringLiteral("renameTeam"))->click();
    // Each opening is looked up afresh; the pointer from the last prompt isn't used again.
    prompt = dialog<QInputDialog>(view, "renamePrompt");
    ASSERT_TRUE(prompt);
    prompt->setTextValue(QStringLiteral("South Studio"));
    press(prompt, QStringLiteral("Rename"));
    ASSERT_TRUE(waitUntil([&] { return label(view, "teamName") == "South Studio"; }));
    EXPECT_EQ(view.windowTitle(), "South Studio");
    EXPECT_EQ(sent(QStringLiteral("rename")), 1);
    ASSERT_TRUE(settled(*account));

    // Blank: sent all the same; the service's refusal shows under the people.
    view.findChild<QPushButton *>(QStringLiteral("renameTeam"))->click();
    prompt = dialog<QInputDialog>(view, "renamePrompt");
    ASSERT_TRUE(prompt);
    prompt->setTextValue(QStringLiteral("  "));
    press(prompt, QStringLiteral("Rename"));
    ASSERT_TRUE(waitUntil([&] { return label(view, "message") == "Give the team a name."; }));
    EXPECT_EQ(view.findChild<QLabel *>(QStringLiteral("message"))->palette().color(QPalette::WindowText), systemOrange());
    // One for "South Studio" and one for the blank name: the page doesn't hold a blank name back,
    // it leaves the refusal to the service.
    EXPECT_EQ(sent(QStringLiteral("rename")), 2);
    EXPECT_EQ(label(view, "teamName"), "South Studio");
}

TEST_F(TeamActionsTest, DeleteNeedsTheExactNameAtTheService)
{
    const QString team = createTeam(QStringLiteral("North Studio"));
    // Counts calls of the function the page gets as its third argument, which must run after a
    // deletion that succeeded and not after a cancelled or refused one.
    int gone = 0;
    TeamView view(context, team, [&] { ++gone; });

    view.findChild<QPushButton *>(QStringLiteral("deleteTeam"))->click();
    auto *prompt = dialog<QInputDialog>(view, "deletePrompt");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->windowTitle(), "Delete North Studio?");
    EXPECT_TRUE(prompt->labelText().startsWith("Everyone leaves the team, and what it shares is deleted."));
    EXPECT_EQ(prompt->textValue(), "");
    prompt->setTextValue(QStringLiteral("North Studio"));
    // Return in the field cancels, even with the right name typed.
    QTest::keyClick(prompt->findChild<QLineEdit *>(), Qt::Key_Return);
    EXPECT_FALSE(prompt->isVisible());
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(sent(QStringLiteral("delete")), 0);
    EXPECT_EQ(gone, 0);

    // A name in other letters goes out as typed; the service refuses and the page stays.
    view.findChild<QPushButton *>(QStringLiteral("deleteTeam"))->click();
    prompt = dialog<QInputDialog>(view, "deletePrompt");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(prompt->textValue(), "") << "starts empty each time";
    // A picture to look at, taken along the way; its result isn't checked, so a missing folder
    // doesn't fail this test.
    prompt->grab().save(QDir(qEnvironmentVariable("WL_ACCOUNT_PICTURES", testHome())).filePath(QStringLiteral("delete-team.png")));
    prompt->setTextValue(QStringLiteral("north studio"));
    press(prompt, QStringLiteral("Delete team"));
    ASSERT_TRUE(waitUntil([&] { return label(view, "message") == "Type the team's name exactly to delete it."; }));
    // The cancelled prompt sent nothing, so this first request is the one with the small letters,
    // and it counts although it was refused.
    EXPECT_EQ(sent(QStringLiteral("delete")), 1);
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(label(view, "teamName"), "North Studio");
    ASSERT_TRUE(settled(*account));

    view.findChild<QPushButton *>(QStringLiteral("deleteTeam"))->click();
    prompt = dialog<QInputDialog>(view, "deletePrompt");
    ASSERT_TRUE(prompt);
    prompt->setTextValue(QStringLiteral("North Studio"));
    press(prompt, QStringLiteral("Delete team"));
    ASSERT_TRUE(waitUntil([&] { return gone == 1; }));
    // The callback here just counts and doesn't close the page, so the page lives on and must say
    // that the team is gone. The two signs are waited for one by one, with no order assumed
    // between them.
    ASSERT_TRUE(waitUntil([&] { return label(view, "unavailable") == "Not in this team"; }));
    EXPECT_EQ(account->info()->team(team), nullptr);
}

TEST_F(TeamActionsTest, LeaveRemovesTheUserAndEndsThePage)
{
    const QString team = joinBosTeam();
    int gone = 0;
    // The people never load while the service is down: leaving falls back on the account's own id.
    service.setMaintenance(true);
    // Built after maintenance begins, so its first request for the people fails. The team had to
    // be joined before that, while the service still answered.
    TeamView view(context, team, [&] { ++gone; });
    ASSERT_TRUE(settled(*account));
    // Makes sure the case is the intended one: with the people loaded, the test would no longer
    // show that leaving works without them.
    ASSERT_FALSE(view.people().has_value());

    view.findChild<QPushButton *>(QStringLiteral("leaveTeam"))->click();
    auto *box = dialog<QMessageBox>(view, "leaveConfirmation");
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), "Leave Quay?");
    EXPECT_TRUE(box->informativeText().startsWith("The team's projects stay on this computer as your own"));
    box->button(QMessageBox::Cancel)->click();
    ASSERT_TRUE(settled(*account));
    // Leaving goes out as "remove", the user taking themselves off the team, so that is the action
    // counted here.
    EXPECT_EQ(sent(QStringLiteral("remove")), 0);

    // A failure keeps the page and shows why.
    view.findChild<QPushButton *>(QStringLiteral("leaveTeam"))->click();
    box = dialog<QMessageBox>(view, "leaveConfirmation");
    ASSERT_TRUE(box);
    press(box, QStringLiteral("Leave team"));
    // Any text will do, as the wording of the failure isn't fixed here. The page must still name
    // the team, and the callback must not have run.
    ASSERT_TRUE(waitUntil([&] { return label(view, "message") != "<none>"; }));
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(gone, 0);
    EXPECT_EQ(label(view, "teamName"), "Quay");

    service.setMaintenance(false);
    view.findChild<QPushButton *>(QStringLiteral("leaveTeam"))->click();
    box = dialog<QMessageBox>(view, "leaveConfirmation");
    ASSERT_TRUE(box);
    press(box, QStringLiteral("Leave team"));
    ASSERT_TRUE(waitUntil([&] { return gone == 1; }));
    ASSERT_TRUE(waitUntil([&] { return account->info()->team(team) == nullptr; }));
    // Asked as Bo, who is still in the team, and with maintenance over. He signs in again because
    // joinBosTeam() hands back the team's id and not his key.
    const auto people = service.post("api/team", {{"action", "people"}, {"team", team}},
                                     service.signIn(QStringLiteral("bo@example.org")).key);
    EXPECT_EQ(people.body.value_or(QJsonObject()).value("members").toArray().size(), 1) << "only Bo is left";
}

TEST_F(TeamActionsTest, PeopleMoreInfoStaysOpenAcrossChanges)
{
    const QString team = createTeam(QStringLiteral("North Studio"));
    TeamView view(context, team, {});
    auto *more = view.findChild<MoreInfo *>(QStringLiteral("peopleInfo"));
    ASSERT_TRUE(more);
    EXPECT_EQ(more->disclosure()->text(), "More info");
    EXPECT_FALSE(more->expanded());
    EXPECT_EQ(more->textLabel()->text(),
              "Everyone in the team sees its projects and their own hours on them; the owner and admins see everyone's. "
              "With \"Everyone sees all hours\" on, everyone also sees each other's hours on the projects they work on. "
              "Only the project and the times go to the team. Everyone's own projects, apps and documents stay on their "
              "computer.");
    // Opened before the people are waited for, so the fold may have to last through their arrival
    // as well as the change below.
    more->disclosure()->click();
    // The page redraws on every account change; the fold stays as the user left it.
    ASSERT_TRUE(waitUntil([&] { return view.people().has_value(); }));
    // The same record is set again: nothing in it differs, but the page redraws.
    account->setInfo(*account->info());
    // The redraw may have put a new widget in place of the old one, so it is looked up again.
    more = view.findChild<MoreInfo *>(QStringLiteral("peopleInfo"));
    ASSERT_TRUE(more);
    EXPECT_TRUE(more->expanded());
    // The view is never shown, so isVisible() would be false whatever the fold does; isHidden()
    // tells whether the text itself was hidden.
    EXPECT_FALSE(more->textLabel()->isHidden());
}

} // namespace
} // namespace wl::test
