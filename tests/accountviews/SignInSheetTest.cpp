/*
 * Drives the sign-in sheet through its named fields and buttons, then checks its texts, its
 * visible parts and the requests counted at the test service. The sheet has two steps, first the
 * address and then the code, and codeSent() tells which one it is in. Requests finish in the event
 * loop, so the tests wait with waitUntil() or settled() before they count or go on. The sheet is
 * tried on its own, inside SignInDialog, and with an action to run in place of dismissing.
 */
#include "AccountFixture.h"

#include "accountviews/SignInSheet.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace wl::test {
namespace {

class SignInSheetTest : public AccountTest
{
protected:
    // The name must match the child's object name and T its class. Otherwise findChild() gives
    // null, and the helpers below use the result without a check.
    template<typename T = QWidget>
    static T *part(const QWidget &sheet, const char *name)
    {
        return sheet.findChild<T *>(QString::fromLatin1(name));
    }
    // isVisibleTo() asks whether the part would show if the sheet did, so it works on sheets that
    // are never shown; isVisible() would be false for all their parts.
    static bool shows(const QWidget &sheet, const char *name) { return part(sheet, name)->isVisibleTo(&sheet); }
    static QString text(const QWidget &sheet, const char *name) { return part<QLabel>(sheet, name)->text(); }
    static QPushButton *button(const QWidget &sheet, const char *name) { return part<QPushButton>(sheet, name); }
};

TEST_F(SignInSheetTest, TheEmailCodeSignsInAndClosesTheSheet)
{
    auto account = makeAccount();
    ASSERT_TRUE(settled(*account));
    account->setRequireAccount(false);
    SignInSheet sheet(account.get(), {});
    QSignalSpy dismissed(&sheet, &SignInSheet::dismissRequested);
    auto *email = part<QLineEdit>(sheet, "email");
    QPushButton *primary = button(sheet, "primary");
    EXPECT_EQ(text(sheet, "title"), "Sign in to Worklark");
    EXPECT_EQ(primary->text(), "Send code");

    email->setText(QStringLiteral("  ann.example.org "));
    EXPECT_FALSE(primary->isEnabled());
    // Blanks and line breaks around an address, as pasted text may have, don't hold the button
    // back. Once the code is sent the field holds the trimmed address.
    email->setText(QStringLiteral(" \n ann@example.org \n"));
    ASSERT_TRUE(primary->isEnabled());
    part<QCheckBox>(sheet, "news")->setChecked(true);
    primary->click();
    ASSERT_TRUE(waitUntil([&] { return sheet.codeSent(); }));
    EXPECT_EQ(email->text(), "ann@example.org");
    EXPECT_EQ(text(sheet, "title"), "Check your email");
    EXPECT_EQ(text(sheet, "explanation"), "We sent a 6-digit code to ann@example.org.");
    EXPECT_TRUE(shows(sheet, "code"));
    EXPECT_FALSE(shows(sheet, "email"));
    EXPECT_EQ(primary->text(), "Sign in");

    // A wrong code keeps the step and the typed code; seven digits do not submit.
    auto *code = part<QLineEdit>(sheet, "code");
    // Setting the text is enough to submit: the blank doesn't count, which leaves six digits, and
    // no button is pressed.
    code->setText(QStringLiteral("000 000"));
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(text(sheet, "message"), "That code isn't right. Check the email and try again.");
    EXPECT_TRUE(shows(sheet, "message"));
    EXPECT_EQ(code->text(), "000 000");
    // The wrong code above is already in this count, so the seven-digit check compares with it and
    // not with zero.
    const int verifies = requests(QStringLiteral("verify"));
    const QString mailed = service.latestCode(QStringLiteral("ann@example.org")).value_or(QString());
    // Splitting the code three and three further down relies on this length.
    ASSERT_EQ(mailed.size(), 6);
    code->setText(mailed + u'1');
    ASSERT_TRUE(settled(*account));
    EXPECT_FALSE(primary->isEnabled());
    EXPECT_EQ(requests(QStringLiteral("verify")), verifies);

    // Deleting back to six digits, in the prompt's form with a blank, signs in at once.
    code->setText(mailed.left(3) + u' ' + mailed.mid(3));
    // For a mailed code of 123456 the field now holds "123 456", and the sheet submits it without
    // a click.
    ASSERT_TRUE(waitUntil([&] { return dismissed.count() == 1; }));
    EXPECT_TRUE(account->hasSession());
    // The box ticked in the first step leads to one request. It may follow the dismissal, so it is
    // waited for and not counted at once.
    EXPECT_TRUE(waitUntil([&] { return requests(QStringLiteral("news")) == 1; }));
}

// The sixth digit sends the code; the Return typed after it must not send the same code
// again, or one wrong code costs two of the service's five tries.
TEST_F(SignInSheetTest, AWrongCodeFollowedByReturnIsCheckedOnce)
{
    auto account = makeAccount();
    ASSERT_TRUE(settled(*account));
    account->setRequireAccount(false);
    SignInSheet sheet(account.get(), {});
    // Shown because this test sends key and mouse events to the widgets, where the one above sets
    // texts and calls click().
    sheet.show();
    QTest::keyClicks(part<QLineEdit>(sheet, "email"), QStringLiteral("cy@example.org"));
    QTest::keyClick(part<QLineEdit>(sheet, "email"), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return sheet.codeSent(); }));
    auto *code = part<QLineEdit>(sheet, "code");
    const int before = requests(QStringLiteral("verify"));

    QTest::keyClicks(code, QStringLiteral("000000"));
    ASSERT_TRUE(settled(*account));
    // The digits arrive one key at a time, so exactly one more request also proves that the first
    // five sent nothing.
    ASSERT_EQ(requests(QStringLiteral("verify")), before + 1);
    EXPECT_FALSE(button(sheet, "primary")->isEnabled());
    QTest::keyClick(code, Qt::Key_Return);
    // Return and the button are two ways to submit, so both are tried. Settling afterwards gives a
    // second request time to reach the count.
    QTest::mouseClick(button(sheet, "primary"), Qt::LeftButton);
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(requests(QStringLiteral("verify")), before + 1);

    // Another code typed is another try.
    QTest::keyClick(code, Qt::Key_Backspace);
    // Backspace leaves five digits and the 1 makes 000001, which differs from the code already
    // refused and so is sent.
    QTest::keyClicks(code, QStringLiteral("1"));
    ASSERT_TRUE(settled(*account));
    EXPECT_EQ(requests(QStringLiteral("verify")), before + 2);
}

TEST_F(SignInSheetTest, UseAnotherEmailGoesBackWithTheAddressKept)
{
    auto account = makeAccount();
    ASSERT_TRUE(settled(*account));
    SignInSheet sheet(account.get(), {});
    part<QLineEdit>(sheet, "email")->setText(QStringLiteral("bo@example.org"));
    sheet.requestCode();
    ASSERT_TRUE(waitUntil([&] { return sheet.codeSent(); }));
    // Two digits are too few to submit, so the field has something to clear while no check of the
    // code runs.
    part<QLineEdit>(sheet, "code")->setText(QStringLiteral("12"));
    account->setMessage(QStringLiteral("Something"));
    button(sheet, "useAnotherEmail")->click();
    EXPECT_FALSE(sheet.codeSent());
    EXPECT_TRUE(part<QLineEdit>(sheet, "code")->text().isEmpty());
    EXPECT_EQ(part<QLineEdit>(sheet, "email")->text(), "bo@example.org");
    // The account holds the message and the sheet displays it, so going back has to clear the one
    // and hide the other.
    EXPECT_FALSE(account->message());
    EXPECT_FALSE(shows(sheet, "message"));
    // No news box ticked: nothing about news is sent.
    EXPECT_EQ(requests(QStringLiteral("news")), 0);
}

TEST_F(SignInSheetTest, ProviderButtonsFollowTheService)
{
    auto account = makeAccount();
    SignInSheet sheet(account.get(), {});
    // The flags in AccountProviders come in the other order from the columns here: the first is
    // Google, the second Apple. So {true, false} expects apple false and google true, and the
    // divider shows as soon as one of them is on.
    struct Case
    {
        AccountProviders providers;
        bool apple, google, divider;
    };
    for (const Case &c : {Case {{false, false}, false, false, false}, Case {{true, false}, false, true, true},
                          Case {{false, true}, true, false, true}, Case {{true, true}, true, true, true}}) {
        // One sheet goes through all the cases, so it must follow changes after it was built.
        // Google goes on, off and on again, which tests hiding as well as showing.
        account->setProviders(c.providers);
        EXPECT_EQ(shows(sheet, "continueWithApple"), c.apple);
        EXPECT_EQ(shows(sheet, "continueWithGoogle"), c.google);
        EXPECT_EQ(shows(sheet, "orWithEmail"), c.divider);
        EXPECT_TRUE(shows(sheet, "email"));
    }
    // Each provider's button carries its symbol.
    EXPECT_FALSE(button(sheet, "continueWithApple")->icon().isNull());
    EXPECT_FALSE(button(sheet, "continueWithGoogle")->icon().isNull());
    // Set by hand, so the busy look can be checked without a request running.
    account->setBusy(true);
    EXPECT_FALSE(button(sheet, "continueWithGoogle")->isEnabled());
    EXPECT_TRUE(shows(sheet, "busy"));
}

TEST_F(SignInSheetTest, ARequiredAccountLeavesNoWayOutButSigningIn)
{
    auto account = makeAccount();
    ASSERT_TRUE(settled(*account));
    account->setRequireAccount(true);
    SignInDialog dialog(account.get());
    int quits = 0;
    // Replaces the dialog's way of quitting with a counter; otherwise Escape and closing would act
    // on the test program itself.
    dialog.setQuit([&] { ++quits; });
    dialog.open();
    QSignalSpy finished(&dialog, &QDialog::finished);
    const SignInSheet &sheet = *dialog.sheet();
    EXPECT_EQ(text(sheet, "title"), "Worklark now uses an account");
    EXPECT_FALSE(shows(sheet, "cancel"));
    // Escape and the close button don't close it; they ask to quit the program.
    QTest::keyClick(part<QLineEdit>(sheet, "email"), Qt::Key_Escape);
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(finished.count(), 0);
    // One for Escape and one for close(): each asks once, and neither finishes the dialog.
    EXPECT_EQ(quits, 2);

    // Without the requirement "Cancel" is there and gives up a waiting invitation.
    account->setRequireAccount(false);
    account->setPendingInvite(QStringLiteral("token"));
    account->setMessage(QStringLiteral("Old"));
    EXPECT_EQ(text(sheet, "title"), "Sign in to Worklark");
    EXPECT_EQ(text(sheet, "explanation"), "Sign in to join the team. No password: we email you a code.");
    ASSERT_TRUE(shows(sheet, "cancel"));
    button(sheet, "cancel")->click();
    // Cancel finishes the dialog once and leaves the quit count at 2, so giving up here doesn't
    // ask to quit.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(quits, 2);
    EXPECT_FALSE(account->pendingInvite());
    EXPECT_FALSE(account->message());
}

TEST_F(SignInSheetTest, EmbeddedRunsItsActionAndNeverDismisses)
{
    auto account = makeAccount();
    ASSERT_TRUE(settled(*account));
    account->setRequireAccount(true);
    int ran = 0;
    // A function given here runs after signing in, where the other sheets with an empty one ask to
    // be dismissed. Although the account is required, the title stays the plain one, and there is
    // no Cancel button.
    SignInSheet sheet(account.get(), [&] { ++ran; });
    QSignalSpy dismissed(&sheet, &SignInSheet::dismissRequested);
    EXPECT_EQ(text(sheet, "title"), "Sign in to Worklark");
    EXPECT_FALSE(shows(sheet, "cancel"));
    EXPECT_FALSE(sheet.dismissible());
    part<QLineEdit>(sheet, "email")->setText(QStringLiteral("cy@example.org"));
    sheet.requestCode();
    ASSERT_TRUE(waitUntil([&] { return sheet.codeSent(); }));
    // With no code mailed the field would stay empty, nothing would be sent, and the wait below
    // would fail.
    part<QLineEdit>(sheet, "code")->setText(service.latestCode(QStringLiteral("cy@example.org")).value_or(QString()));
    ASSERT_TRUE(waitUntil([&] { return ran == 1; }));
    EXPECT_EQ(dismissed.count(), 0);
    EXPECT_TRUE(account->hasSession());
}

} // namespace
} // namespace wl::test
