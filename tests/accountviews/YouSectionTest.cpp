/*
 * Exercises YouSection, the part of the settings about the user: signed out, signed in with teams,
 * signed in on two computers, and when starting a team. Each test builds the section on an account
 * from the fixture, the shared Navigator and the settings, then changes the account or clicks a
 * button and reads the result from labels, the account or the navigator. Some states, such as
 * several teams or a busy account, are set directly on the account, so those checks need no answer
 * from the service.
 */
#include "AccountFixture.h"

#include "accountviews/YouSection.h"
#include "look/CapsuleButton.h"
#include "mainwindow/Navigator.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

namespace wl::test {
namespace {

class YouSectionTest : public AccountTest
{
protected:
    // Null when the section has no such button; several tests check for exactly that. Widgets are
    // looked up again after a change, as the section may have replaced them.
    static QAbstractButton *button(const QWidget &section, const QString &name)
    {
        return section.findChild<QAbstractButton *>(name);
    }
    static QString label(const QWidget &section, const QString &name)
    {
        const QLabel *found = section.findChild<QLabel *>(name);
        return found ? found->text() : QStringLiteral("<none>");
    }

    // Where the section puts the page it wants opened. The test framework makes a new fixture for
    // each test, so no selection carries over.
    Navigator navigator;
};

TEST_F(YouSectionTest, SignedOutShowsTheLocalNameAndTheSignInRow)
{
    auto account = makeAccount();
    ASSERT_TRUE(settled(*account));
    YouSection section(account.get(), &navigator, &settings);
    EXPECT_EQ(label(section, "displayName"), "Add your name");
    // The edit button is filled while there is no name, to draw attention to it. The cast is
    // unchecked, so "edit" must stay a CapsuleButton.
    EXPECT_TRUE(static_cast<CapsuleButton *>(button(section, "edit"))->filled());
    EXPECT_FALSE(button(section, "signOut"));
    EXPECT_FALSE(button(section, "deleteAccount"));
    // The section exists already, so this also checks that a name set later is picked up.
    settings.setValue(QStringLiteral("userName"), QStringLiteral("Ann Vos"));
    EXPECT_EQ(section.displayName(), "Ann Vos");
    EXPECT_FALSE(static_cast<CapsuleButton *>(button(section, "edit"))->filled());

    // A local picture stands in for the account's; the message hides while the sheet shows it.
    account->setLocalPhoto(jpeg);
    // The photo is handed out as base64 text, so the raw picture is encoded before the comparison.
    EXPECT_EQ(section.avatarPhoto(), QString::fromLatin1(jpeg.toBase64()));
    account->setMessage(QStringLiteral("Couldn't save that."));
    EXPECT_EQ(label(section, "message"), "Couldn't save that.");
    // The click sets showSignIn on the account, and from then on the message no longer has a label
    // here.
    button(section, "signIn")->click();
    EXPECT_TRUE(account->showSignIn());
    EXPECT_EQ(label(section, "message"), "<none>");
}

TEST_F(YouSectionTest, SaysOnceSignedInWhenTheKeyIsKeptInAFile)
{
    signedIn();
    auto account = refreshedAccount();
    ASSERT_TRUE(settled(*account));
    // Builds a section for this one line. The next check builds another, so the changed storage is
    // read from the start.
    EXPECT_EQ(label(YouSection(account.get(), &navigator, &settings), "keyInFile"), "<none>");
    secrets.setKeptInFile(true);
    EXPECT_EQ(label(YouSection(account.get(), &navigator, &settings), "keyInFile"),
              "No keyring answered, so your sign-in is kept in a private file on this computer.");
}

TEST_F(YouSectionTest, SignedInShowsTeamsRolesAndInvitations)
{
    signedIn();
    auto account = refreshedAccount();
    ASSERT_TRUE(settled(*account));
    // A name on this computer that differs from the account's, to show which of the two is used.
    settings.setValue(QStringLiteral("userName"), QStringLiteral("Local Name"));
    YouSection section(account.get(), &navigator, &settings);
    EXPECT_EQ(label(section, "startCaption"), "Run a studio? Start a team and invite your people.");

    AccountInfo info = *account->info();
    // Two spaces count as no name, so displayName() falls back to the one in the settings. A photo
    // in the account, however, is used as it is.
    info.name = QStringLiteral("  ");
    info.photo = QStringLiteral("c2VydmVy");
    // The third role is one the section doesn't know; it must read as "Member".
    info.teams = {{QStringLiteral("t1"), QStringLiteral("North"), QStringLiteral("owner")},
                  {QStringLiteral("t2"), QStringLiteral("South"), QStringLiteral("admin")},
                  {QStringLiteral("t3"), QStringLiteral("East"), QStringLiteral("guest")}};
    // The token becomes part of the button's name, "join:tok", which is looked for further down.
    info.invites = {{QStringLiteral("tok"), QStringLiteral("West"), std::nullopt}};
    account->setInfo(info);
    EXPECT_EQ(section.displayName(), "Local Name");
    EXPECT_EQ(section.avatarPhoto(), "c2VydmVy");
    EXPECT_EQ(label(section, "startCaption"), "Start another team");
    for (const auto &[team, word] : {std::pair {"t1", "Owner"}, std::pair {"t2", "Admin"}, std::pair {"t3", "Member"}}) {
        const QAbstractButton *row = button(section, QStringLiteral("team:") + QLatin1String(team));
        ASSERT_TRUE(row) << team;
        EXPECT_EQ(row->findChild<QLabel *>(QStringLiteral("role"))->text(), word);
    }
    button(section, "team:t2")->click();
    EXPECT_EQ(navigator.selection(), Destination::forTeam(QStringLiteral("t2")));
    EXPECT_TRUE(button(section, "deleteAccount"));
    // Return in the question keeps the account.
    QTest::mouseClick(button(section, "deleteAccount"), Qt::LeftButton);
    // The box may delete itself when it closes. QPointer then turns null, and the check after the
    // key press accepts either a deleted or a hidden box.
    QPointer<QMessageBox> question = section.findChild<QMessageBox *>(QStringLiteral("deleteConfirmation"));
    ASSERT_TRUE(question);
    QTest::keyClick(question, Qt::Key_Return);
    EXPECT_TRUE(!question || !question->isVisible());
    // Neither a request nor a sign-out followed, so Return chose the harmless answer.
    EXPECT_FALSE(sending(*account));
    EXPECT_TRUE(account->info());

    // Set by hand, without a request. Actions that need the service are disabled meanwhile, while
    // editing the profile stays possible.
    account->setBusy(true);
    for (const char *name : {"signOut", "startTeam", "join:tok"}) {
        EXPECT_FALSE(button(section, QLatin1String(name))->isEnabled()) << name;
    }
    EXPECT_TRUE(button(section, "edit")->isEnabled());
    account->setBusy(false);

    // A blank account name: starting a team asks for a name first.
    button(section, "startTeam")->click();
    EXPECT_TRUE(account->showProfile());
    // The name is still blank from above, so the profile is asked for and no team prompt opens.
    EXPECT_FALSE(section.startTeamPrompt());
}

TEST_F(YouSectionTest, SignsOutAnotherComputerOfTheAccount)
{
    signedIn();
    // A second sign-in to the same account, with its own key, plays the other computer.
    const auto elsewhere = service.signIn(QStringLiteral("ann@example.org"), QStringLiteral("Studio iMac"));
    auto account = refreshedAccount();
    ASSERT_TRUE(settled(*account));
    YouSection section(account.get(), &navigator, &settings);
    section.show();
    QAbstractButton *end = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // Exactly one button is expected although two computers are signed in, since this one
        // isn't offered. end is reset on each try, so it never keeps a button from an earlier
        // look.
        const auto found = section.findChildren<QAbstractButton *>(QRegularExpression(QStringLiteral("^signOutComputer:")));
        end = found.size() == 1 ? found.first() : nullptr;
        return end != nullptr;
    }));
    const auto labels = section.findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.cbegin(), labels.cend(), [](const QLabel *l) { return l->text() == "Studio iMac"; }));
    QTest::mouseClick(end, Qt::LeftButton);
    ASSERT_TRUE(settled(*account));
    // Asks the service itself with the other computer's key: 401 shows that the key was ended
    // there and not merely removed from the list.
    EXPECT_EQ(service.post(QStringLiteral("api/account"), {{QStringLiteral("action"), QStringLiteral("me")}}, elsewhere.key).status, 401);
    EXPECT_TRUE(account->isSignedIn()) << "this computer stays signed in";
    EXPECT_TRUE(section.findChildren<QAbstractButton *>(QRegularExpression(QStringLiteral("^signOutComputer:"))).isEmpty());
}

TEST_F(YouSectionTest, StartingATeamOpensItsPage)
{
    signedIn();
    auto account = refreshedAccount();
    ASSERT_TRUE(settled(*account));
    account->rename(QStringLiteral("Ann"));
    // The name must be set first; with a blank one the section would ask for the profile instead
    // of opening the prompt.
    ASSERT_TRUE(waitUntil([&] { return account->info()->hasName() && !account->busy(); }));
    YouSection section(account.get(), &navigator, &settings);
    section.beginStartTeam();
    // ASSERT and not EXPECT, because the lines below use the prompt.
    ASSERT_TRUE(section.startTeamPrompt());
    EXPECT_TRUE(section.startTeamPrompt()->textValue().isEmpty());
    section.startTeamPrompt()->setTextValue(QStringLiteral("Linden Studio"));
    section.startTeamPrompt()->accept();
    // Accepting the prompt starts a request, and the navigator moves to the team's page once the
    // team exists. If that never happens, the account's message is printed as the reason.
    ASSERT_TRUE(waitUntil([&] { return navigator.selection() && navigator.selection()->kind == Destination::Kind::team; }))
        << account->message().value_or(QString()).toStdString();
    EXPECT_FALSE(navigator.selection()->team.isEmpty());
}

} // namespace
} // namespace wl::test
