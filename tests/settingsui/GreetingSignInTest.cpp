#include "AccountFixture.h"

#include "accountviews/SignInSheet.h"
#include "settingsui/FeatureTour.h"
#include "settingsui/GreetingView.h"
#include "look/CapsuleButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace wl::test {
namespace {

// A key pressed and released at a moment of the window system's clock, as the
// desktop delivers it to the widget that has the keyboard.
void typeKey(QWidget *widget, Qt::Key key, const QString &text, quint64 at)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, text);
        event.setTimestamp(at);
        QApplication::sendEvent(widget, &event);
    }
}

using GreetingSignInTest = AccountTest;

TEST_F(GreetingSignInTest, TheReturnTypedAfterTheCodeDoesNotSkipTheTour)
{
    auto account = makeAccount();
    account->setRequireAccount(true);
    settings.setValue("userName", "Anna");
    GreetingView greeting(account.get(), &settings, {});
    greeting.show();
    greeting.continueButton()->click();
    auto *sheet = qobject_cast<SignInSheet *>(greeting.stepView());
    ASSERT_TRUE(sheet);
    sheet->findChild<QLineEdit *>("email")->setText("anna@example.org");
    sheet->findChild<QPushButton *>("primary")->click();
    ASSERT_TRUE(waitUntil([&] { return sheet->codeSent(); }));
    const QString code = service.latestCode("anna@example.org").value_or(QString());
    ASSERT_EQ(code.size(), 6);

    // The sixth digit sends the code; the Return typed after it finds the tour already there.
    auto *field = sheet->findChild<QLineEdit *>("code");
    quint64 at = 10'000;
    for (const QChar digit : code) {
        typeKey(field, Qt::Key(Qt::Key_0 + digit.digitValue()), digit, at += 180);
    }
    ASSERT_TRUE(waitUntil([&] { return greeting.step() == GreetingView::Step::tour; }));
    auto *tour = qobject_cast<FeatureTour *>(greeting.stepView());
    ASSERT_TRUE(tour);
    typeKey(tour->continueButton(), Qt::Key_Return, "\r", at + 250);
    EXPECT_EQ(greeting.step(), GreetingView::Step::tour);
    EXPECT_FALSE(settings.contains("seenFeatureTour"));

    // The switches are there to use; a Return of its own then continues.
    tour->switchFor("breakReminder")->click();
    EXPECT_TRUE(settings.boolValue("breakReminder"));
    typeKey(tour->continueButton(), Qt::Key_Return, "\r", at + 4000);
    EXPECT_EQ(greeting.step(), GreetingView::Step::done);
    EXPECT_TRUE(settings.boolValue("seenFeatureTour"));
}

TEST_F(GreetingSignInTest, AnUnreachableServiceIsNamedAndTheProgramCanStillBeQuit)
{
    auto account = makeAccount();
    account->setRequireAccount(true);
    settings.setValue("userName", "Anna");
    int quits = 0;
    GreetingView::Hooks hooks;
    hooks.quit = [&] { ++quits; };
    GreetingView greeting(account.get(), &settings, hooks);
    greeting.show();

    // Before the sign-in step Escape and closing keep the greeting and ask nothing.
    QTest::keyClick(greeting.nameField(), Qt::Key_Escape);
    greeting.close();
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(greeting.isVisible());

    QTest::keyClick(greeting.nameField(), Qt::Key_Return);
    auto *sheet = qobject_cast<SignInSheet *>(greeting.stepView());
    ASSERT_TRUE(sheet);
    service.stop();
    auto *email = sheet->findChild<QLineEdit *>("email");
    QTest::keyClicks(email, "anna@example.org");
    QTest::keyClick(email, Qt::Key_Return);
    auto *message = sheet->findChild<QLabel *>("message");
    ASSERT_TRUE(waitUntil([&] { return message->isVisibleTo(sheet); }));
    EXPECT_EQ(message->text(), "Couldn't reach 127.0.0.1. Check your connection and try again.");
    EXPECT_FALSE(sheet->codeSent());

    // Escape in the field and the window's close button ask to quit; the greeting itself stays.
    QTest::keyClick(email, Qt::Key_Escape);
    EXPECT_EQ(quits, 1);
    greeting.close();
    EXPECT_EQ(quits, 2);
    EXPECT_EQ(greeting.step(), GreetingView::Step::account);
    EXPECT_TRUE(greeting.isVisible());
}

} // namespace
} // namespace wl::test
