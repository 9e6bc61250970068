/*
 * Checks how the main window opens and closes its sheets in answer to flags on the navigator and
 * the account, and how closing a sheet clears its flag again. The same flags carry the start-up
 * sequence: greeting, then the sign-in check, then the feature tour, each held back until its
 * conditions are met. Tests set settings and flags, show or hide the window, and look at the open
 * dialog or the flag; delays are stepped through by direct calls. The last test counts window
 * events to catch sheets that keep activating each other.
 */
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"

#include "TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QWindow>

#include <gtest/gtest.h>

namespace wl {
namespace {

using Sheet = MainWindowSheets::Sheet;

// The greeting setting is written before the window is built, so the window starts as that of an
// earlier user unless newInstallation is true. The window belongs to the derived struct, so it is
// destroyed before the store, account and navigator of the base that it points to.
struct SheetsFixture : test::MainWindowFixture
{
    explicit SheetsFixture(bool newInstallation = false)
    {
        if (!newInstallation) {
            settings->setValue(QStringLiteral("greetingCompleted"), true);
        }
        addProject(QStringLiteral("Site"));
        window = std::make_unique<MainWindow>(services);
    }

    QDialog *open(Sheet sheet) const { return window->sheets()->dialog(sheet); }

    // Returns right after the click, since the click may end the box and its buttons. A failed
    // ASSERT_TRUE leaves this helper alone, not the calling test.
    void clickInvitation(const QString &text)
    {
        QMessageBox *box = window->sheets()->invitation();
        ASSERT_TRUE(box);
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no button " << text.toStdString();
    }

    std::unique_ptr<MainWindow> window;
};

// Counts what the windows do, and stands in for the X11 window system: a window that a later
// modal sheet blocks hands an activation on to the window it belongs to, as xcb and the window
// manager do between them.
struct SheetWindowSystem : QObject
{
    // Installed on the application, so it sees the events of every widget in the main thread. It
    // returns false throughout: events are counted but still reach their widgets.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget) {
            return false;
        }
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Paint:
            ++touches;
            break;
        case QEvent::WindowActivate:
            if (widget->isWindow()) {
                ++touches;
                // The relay needs a window that is modal, has a parent and is not the front one.
                // With sign-in blocked by a later profile sheet, activating sign-in hands on to
                // its parent; a main window without a parent ends the chain.
                QWidget *front = QApplication::activeModalWidget();
                // Past the bound the test has seen enough; the relay stops so that the loop ends.
                if (front && widget != front && widget->parentWidget() && widget->windowModality() != Qt::NonModal
                    && touches < 1000) {
                    widget->parentWidget()->activateWindow();
                }
            }
            break;
        default:
            break;
        }
        return false;
    }
    int touches = 0;
};

TEST(MainWindowSheets, flagsOpenSheetsAndClosingClearsThem)
{
    SheetsFixture f;
    f.navigator.setShowBugReport(true);
    ASSERT_TRUE(f.open(Sheet::bugReport));
    f.open(Sheet::bugReport)->reject();
    EXPECT_FALSE(f.navigator.showBugReport());
    EXPECT_FALSE(f.open(Sheet::bugReport));

    // Random project ids make the two requests differ, although the period is the same.
    f.navigator.setSummary(SummaryRequest {QUuid::createUuid(), Period::lastWeek, std::nullopt});
    QDialog *first = f.open(Sheet::summary);
    ASSERT_TRUE(first);
    f.navigator.setSummary(SummaryRequest {QUuid::createUuid(), Period::lastWeek, std::nullopt});
    EXPECT_NE(f.open(Sheet::summary), first) << "a new request opens the sheet anew";
    f.open(Sheet::summary)->reject();
    EXPECT_FALSE(f.navigator.summary());

    f.account.setShowProfile(true);
    ASSERT_TRUE(f.open(Sheet::profile));
    f.account.setShowProfile(false);
    // Events are processed before the check, so a close that is put off to the event loop also
    // counts.
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.open(Sheet::profile)) << "clearing the flag closes the sheet";
}

TEST(MainWindowSheets, signingInWithoutANameAsksForTheProfile)
{
    SheetsFixture f;
    // The profile flag is cleared first so that a result from an earlier case cannot leak into the
    // next. Rejecting the sign-in sheet is the moment that decides: the name is looked at then,
    // and one made of blanks counts as missing.
    const auto signInAs = [&](std::optional<QString> name) {
        f.account.setShowProfile(false);
        f.account.setShowSignIn(true);
        if (name) {
            f.signIn({}, false, *name);
        } else {
            f.account.setInfo(std::nullopt);
        }
        f.open(Sheet::signIn)->reject();
        EXPECT_FALSE(f.account.showSignIn());
        return f.account.showProfile();
    };
    EXPECT_TRUE(signInAs(QStringLiteral("  ")));
    EXPECT_FALSE(signInAs(QStringLiteral("Ada")));
    EXPECT_FALSE(signInAs(std::nullopt)) << "cancelled";
}

TEST(MainWindowSheets, teamInvitationDialog)
{
    SheetsFixture f;
    f.account.setInviteToConfirm(AccountInvite {QStringLiteral("tok1"), QStringLiteral("Studio"), QStringLiteral("Bo")});
    QMessageBox *box = f.window->sheets()->invitation();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text(), QStringLiteral("Join Studio?"));
    EXPECT_EQ(box->informativeText(),
              QStringLiteral("Bo invited you. Everyone in it sees your name and email. Its leaders see the hours you track on its projects."));
    f.clickInvitation(QStringLiteral("Not now"));
    EXPECT_FALSE(f.account.inviteToConfirm());
    // Lets a delayed join arrive before the list is checked; without it the empty list would prove
    // little.
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.account.joined.isEmpty());

    // With no inviter's name, the sentence about who sent the invitation drops out and the rest
    // stays the same.
    f.account.setInviteToConfirm(AccountInvite {QStringLiteral("tok2"), QStringLiteral("Studio"), std::nullopt});
    EXPECT_EQ(f.window->sheets()->invitation()->informativeText(),
              QStringLiteral("Everyone in it sees your name and email. Its leaders see the hours you track on its projects."));
    f.clickInvitation(QStringLiteral("Join"));
    EXPECT_FALSE(f.account.inviteToConfirm());
    QCoreApplication::processEvents();
    EXPECT_EQ(f.account.joined, QStringList {QStringLiteral("tok2")});
}

TEST(MainWindowSheets, newInstallationIsGreetedBeforeAnythingElse)
{
    SheetsFixture f(true);
    // Both later steps are made due, sign-in by the required account and the tour by the stored
    // name, so their absence shows that the greeting holds them back.
    f.account.setRequireAccount(true);
    f.settings->setValue(QStringLiteral("userName"), QStringLiteral("Ada"));
    f.window->show();
    EXPECT_TRUE(f.navigator.showGreeting());
    ASSERT_TRUE(f.open(Sheet::greeting));
    EXPECT_FALSE(f.account.showSignIn());
    EXPECT_FALSE(f.window->sheets()->tourPending());

    f.open(Sheet::greeting)->reject();
    EXPECT_TRUE(f.navigator.showGreeting()) << "the first greeting cannot be dismissed";

    f.window->sheets()->completeGreeting();
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.navigator.showGreeting());
    EXPECT_FALSE(f.window->sheets()->isNewInstallation());
    EXPECT_TRUE(f.account.showSignIn()) << "once greeted, the sign-in check runs";

    f.open(Sheet::signIn)->reject();
    EXPECT_FALSE(f.account.showSignIn()) << "not asked again while nothing changes";
    // Hiding and showing runs the sign-in check again, which rejecting the sheet alone does not.
    f.window->hide();
    f.window->show();
    EXPECT_TRUE(f.account.showSignIn()) << "asked again when the window comes back";
}

TEST(MainWindowSheets, featureTourForEarlierUsersOnceAfterASecond)
{
    SheetsFixture f;
    f.settings->setValue(QStringLiteral("userName"), QStringLiteral("Ada"));
    f.window->show();
    ASSERT_TRUE(f.window->sheets()->tourPending());
    EXPECT_FALSE(f.navigator.showWhatsNew());

    f.window->hide();
    EXPECT_FALSE(f.window->sheets()->tourPending()) << "leaving the screen cancels the wait";
    // Stands in for a timer that fires late: after the wait is cancelled, it has to do nothing.
    f.window->sheets()->tourDelayElapsed();
    EXPECT_FALSE(f.navigator.showWhatsNew());

    f.window->show();
    ASSERT_TRUE(f.window->sheets()->tourPending());
    f.window->sheets()->tourDelayElapsed();
    EXPECT_TRUE(f.navigator.showWhatsNew());
    // The tour is marked as seen when it opens, not when it is closed, so quitting with it open
    // would not bring it back.
    EXPECT_TRUE(f.settings->boolValue(QStringLiteral("seenFeatureTour")));
    ASSERT_TRUE(f.open(Sheet::whatsNew));
    f.open(Sheet::whatsNew)->reject();
    EXPECT_FALSE(f.navigator.showWhatsNew());

    f.window->hide();
    f.window->show();
    EXPECT_FALSE(f.window->sheets()->tourPending()) << "shown once";
}

TEST(MainWindowSheets, noTourWithoutANameOrWhileSignInIsMissing)
{
    SheetsFixture f;
    f.window->show();
    EXPECT_FALSE(f.window->sheets()->tourPending()) << "no stored name";

    // The conditions are weighed when the window is shown, so it is hidden while the name and the
    // account rule change.
    f.window->hide();
    f.settings->setValue(QStringLiteral("userName"), QStringLiteral("Ada"));
    f.account.setRequireAccount(true);
    f.window->show();
    EXPECT_FALSE(f.window->sheets()->tourPending()) << "an account is required and none is signed in";
    // No hide and show here: signing in has to start the wait by itself while the window is on
    // screen.
    f.signIn({});
    EXPECT_TRUE(f.window->sheets()->tourPending()) << "after signing in";
}

TEST(MainWindowSheets, twoSheetsUpLeaveTheWindowAtRest)
{
    SheetsFixture f;
    f.account.setRequireAccount(true);
    f.window->show();
    // Activation and painting need a window that is really on screen, so the test waits for its
    // exposure first.
    ASSERT_TRUE(test::waitUntil([&] { return f.window->windowHandle()->isExposed(); }));
    f.account.setShowSignIn(true);
    f.account.setShowProfile(true);
    ASSERT_TRUE(f.open(Sheet::signIn) && f.open(Sheet::profile));
    // Uses up the events of opening both sheets, so that the filter counts what the activation
    // below causes.
    QCoreApplication::processEvents();

    SheetWindowSystem system;
    qApp->installEventFilter(&system);
    f.window->activateWindow();
    // One turn would not show a loop, because each activation may post the next. Over 200 turns an
    // endless exchange climbs far past the limit of 40, while a window at rest stops adding to the
    // count.
    for (int turn = 0; turn < 200; ++turn) {
        QCoreApplication::processEvents();
    }
    qApp->removeEventFilter(&system);
    EXPECT_LT(system.touches, 40) << "the window and its sheets keep bringing each other forward";
    QWidget *front = QApplication::activeModalWidget();
    EXPECT_TRUE(front == f.open(Sheet::signIn) || front == f.open(Sheet::profile));
    EXPECT_EQ(QApplication::activeWindow(), front) << "the sheet shown last has the keyboard";
}

} // namespace
} // namespace wl
