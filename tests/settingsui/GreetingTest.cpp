/*
 * Walks the greeting from the name to the celebration with clicks and key presses, and checks
 * after each move which step shows, what the settings hold and which hooks ran. The hooks append a
 * word to the fixture's call log, so a test can check their order as well as their number. The
 * view of a step is fetched with stepView() only after the action that leads to it, since the
 * greeting swaps that widget as it goes on. The tour and the celebration are also tried on their
 * own, without a greeting around them.
 */
#include "SettingsFixture.h"

#include "accounts/Account.h"
#include "accountviews/SignInSheet.h"
#include "look/CapsuleButton.h"
#include "settingsui/Celebration.h"
#include "settingsui/FeatureTour.h"
#include "settingsui/GreetingView.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPropertyAnimation>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace wl::test {
namespace {

class GreetingTest : public SettingsFixture
{
protected:
    // Stores the key first and builds the account after, so the key is in place whenever the
    // account looks for it. A key written here stays in the fixture's secret store, so a later
    // call with keyStored false does not take it away.
    std::unique_ptr<Account> makeAccount(bool required, bool keyStored)
    {
        if (keyStored) {
            secrets.write(QStringLiteral("account-key"), QStringLiteral("k-123"));
        }
        // The class name is needed: this two-argument function hides the fixture's one, and a
        // plain call would not compile.
        return SettingsFixture::makeAccount(required);
    }

    // The hooks hold a pointer to the fixture, so a greeting that uses them has to go before the
    // fixture does. The tests keep it as a local variable, which ensures that.
    GreetingView::Hooks hooks()
    {
        GreetingView::Hooks made;
        made.onDone = [this] { calls << QStringLiteral("done"); };
        made.restoreBackup = [this] { calls << QStringLiteral("restore"); };
        made.requestNotifications = [this] { calls << QStringLiteral("notifications"); };
        return made;
    }
};

TEST_F(GreetingTest, StepsFromNameThroughTourToCelebration)
{
    // No account is needed and no key is stored, so the name step leads straight to the tour.
    auto account = makeAccount(false, false);
    GreetingView greeting(account.get(), &settings, hooks());
    EXPECT_EQ(greeting.step(), GreetingView::Step::name);
    EXPECT_EQ(greeting.windowTitle(), "Welcome");

    // The restore link works before any name is given.
    greeting.restoreLink()->click();
    EXPECT_EQ(calls, QStringList {"restore"});

    // A blank name never leaves the first screen.
    greeting.nameField()->setText("  \t ");
    EXPECT_FALSE(greeting.continueButton()->isEnabled());
    // Return is a second way forward besides the button, so the blank name has to be refused there
    // too.
    QTest::keyClick(greeting.nameField(), Qt::Key_Return);
    EXPECT_EQ(greeting.step(), GreetingView::Step::name);
    EXPECT_FALSE(settings.contains("userName"));

    greeting.nameField()->setText("  Anna   de Vries ");
    EXPECT_TRUE(greeting.continueButton()->isEnabled());
    QTest::keyClick(greeting.nameField(), Qt::Key_Return);
    // Only the outer blanks are cut: "  Anna   de Vries " is stored as "Anna   de Vries", with its
    // three inner spaces.
    EXPECT_EQ(settings.stringValue("userName"), "Anna   de Vries");
    ASSERT_EQ(greeting.step(), GreetingView::Step::tour) << "no account needed in this run";

    // The tour's switches write at once; finishing it writes only that it was seen.
    auto *tour = qobject_cast<FeatureTour *>(greeting.stepView());
    ASSERT_TRUE(tour);
    // This switch shows on though nothing is stored for it; the check after the tour that the key
    // is still missing shows that "on" is only a default.
    EXPECT_TRUE(tour->switchFor("morningRecap")->isChecked());
    EXPECT_FALSE(tour->switchFor("focusTimer")->isChecked());
    tour->switchFor("focusTimer")->click();
    // Turning the focus timer on asks for notifications. The "restore" before it is left from the
    // link clicked on the first screen.
    EXPECT_EQ(calls, (QStringList {"restore", "notifications"}));
    EXPECT_TRUE(settings.boolValue("focusTimer"));
    // Return goes to the window and not to the tour's button, and still finishes the step.
    QTest::keyClick(&greeting, Qt::Key_Return);
    EXPECT_TRUE(settings.boolValue("seenFeatureTour"));
    EXPECT_FALSE(settings.contains("morningRecap"));
    EXPECT_FALSE(settings.contains("breakReminder"));

    ASSERT_EQ(greeting.step(), GreetingView::Step::done);
    auto *celebration = qobject_cast<Celebration *>(greeting.stepView());
    ASSERT_TRUE(celebration);
    // The title takes only the first word of the stored name.
    EXPECT_EQ(celebration->titleLabel()->text(), "You're all set, Anna.");
    celebration->doneButton()->click();
    EXPECT_EQ(calls.last(), "done");
}

TEST_F(GreetingTest, SignInStepOnlyWhenAnAccountIsRequiredAndMissing)
{
    const struct
    {
        bool required;
        bool keyStored;
        GreetingView::Step after;
    } cases[] = {{true, false, GreetingView::Step::account},
                 {true, true, GreetingView::Step::tour},
                 {false, false, GreetingView::Step::tour}};
    for (const auto &each : cases) {
        // The secret store lasts for the whole test. Without this the key written for the second
        // case would still be there in the third, which is meant to have none.
        secrets.remove(QStringLiteral("account-key"));
        auto account = makeAccount(each.required, each.keyStored);
        settings.setValue("userName", "Bo");
        GreetingView greeting(account.get(), &settings, hooks());
        EXPECT_EQ(greeting.nameField()->text(), "Bo") << "a name given earlier shows again";
        EXPECT_TRUE(greeting.continueButton()->isEnabled());
        greeting.continueButton()->click();
        EXPECT_EQ(greeting.step(), each.after) << each.required << each.keyStored;
        if (each.after == GreetingView::Step::account) {
            EXPECT_TRUE(qobject_cast<SignInSheet *>(greeting.stepView()));
            // Inside the greeting the sheet is one step of a larger window, so it must not act as
            // a window of its own.
            EXPECT_FALSE(qobject_cast<SignInSheet *>(greeting.stepView())->standalone());
        }
    }
}

// The columns of a picture's part that hold something besides its background.
QPair<int, int> inkedColumns(const QImage &picture, const QRect &part)
{
    // The top left pixel stands for the whole background, so the part must lie inside the picture
    // and have an empty corner.
    const QRgb background = picture.pixel(part.topLeft());
    int first = -1;
    int last = -1;
    for (int x = part.left(); x <= part.right(); ++x) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            // Only pixels more than 60 grey levels darker than the background count. On a
            // background of 250 a pixel of 189 is ink and one of 190 is not, so faint smoothed
            // edges are passed over, and so is light text on a dark ground.
            if (qGray(picture.pixel(x, y)) < qGray(background) - 60) {
                first = first < 0 ? x : first;
                last = x;
                // One dark pixel is enough for a column. A part without any returns {-1, -1}.
                break;
            }
        }
    }
    return {first, last};
}

TEST_F(GreetingTest, TheCelebrationShowsItsTitleAndSubtitleCentredOnScreen)
{
    // The stored name fills the field, so the greeting can be continued at once; with no account
    // the tour comes next.
    settings.setValue("userName", "Anna de Vries");
    GreetingView greeting(nullptr, &settings, hooks());
    greeting.show();
    // The picture below is taken from the screen, so the window must really be there first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&greeting));
    greeting.continueButton()->click();
    auto *tour = qobject_cast<FeatureTour *>(greeting.stepView());
    ASSERT_TRUE(tour);
    tour->continueButton()->click();
    auto *celebration = qobject_cast<Celebration *>(greeting.stepView());
    ASSERT_TRUE(celebration);
    // Its entrance played to the end, as time would.
    QCoreApplication::processEvents();
    // This moves each property animation found anywhere below the greeting, not just those of the
    // celebration.
    for (QPropertyAnimation *fade : greeting.findChildren<QPropertyAnimation *>()) {
        fade->setCurrentTime(fade->duration());
    }
    // A frame from the middle of the burst is painted before the last one, so the picture shows a
    // window that was painted over and would reveal leftovers.
    celebration->setProgress(0.5);
    QCoreApplication::processEvents();
    celebration->setProgress(1);
    QCoreApplication::processEvents();

    // What reached the window, not a fresh drawing of it.
    const QImage shown = greeting.screen()->grabWindow(greeting.winId()).toImage();
    ASSERT_FALSE(shown.isNull());
    shown.save(QDir(testHome()).filePath("greeting-celebration-shown.png"));
    for (const QLabel *label : {celebration->titleLabel(), celebration->subtitleLabel()}) {
        SCOPED_TRACE(label->text().toStdString());
        // Widget positions are in logical pixels, the grabbed picture in device pixels. At a ratio
        // of 2 a label at x 100 begins in column 200.
        const QRect area(label->mapTo(&greeting, QPoint(0, 0)) * shown.devicePixelRatio(),
                         label->size() * shown.devicePixelRatio());
        const auto [first, last] = inkedColumns(shown, area);
        ASSERT_GE(first, 0) << "nothing drawn";
        // The middle of the ink is held against the middle of the label's own area. Ink from
        // column 120 to 281 has its middle at 200.5, and 4 logical pixels either way are allowed.
        EXPECT_NEAR((first + last) / 2.0, area.center().x(), 4 * shown.devicePixelRatio()) << "off centre";
    }
}

TEST_F(GreetingTest, GreetingCannotBeDismissedBeforeItsEnd)
{
    GreetingView greeting(nullptr, &settings, hooks());
    greeting.show();
    QTest::keyClick(&greeting, Qt::Key_Escape);
    EXPECT_TRUE(greeting.isVisible());
}

TEST(Celebration, DotsFlyOutFromTheCentre)
{
    // At full progress dot 0 lies 78 to the right of the centre and dot 7 just opposite. The small
    // tolerance takes up rounding in the calculation.
    const QPointF zero = Celebration::dotOffset(0, 1);
    EXPECT_NEAR(zero.x(), 78, 1e-9);
    EXPECT_NEAR(zero.y(), 0, 1e-9);
    const QPointF seven = Celebration::dotOffset(7, 1);
    EXPECT_NEAR(seven.x(), -78, 1e-9);
    EXPECT_NEAR(seven.y(), 0, 1e-9);
    EXPECT_EQ(Celebration::dotOffset(5, 0), QPointF(0, 0));
    QList<int> large;
    for (int i = 0; i < Celebration::dotCount; ++i) {
        // Every third dot, beginning with dot 0, is a large one with a diameter of 7.
        if (Celebration::dotDiameter(i) == 7) {
            large << i;
        }
    }
    EXPECT_EQ(large, (QList<int> {0, 3, 6, 9, 12}));

    Celebration celebration("You're all set.", "Off you go.", {});
    EXPECT_FALSE(celebration.burst());
    celebration.show();
    EXPECT_TRUE(celebration.burst()) << "the burst starts when it appears";
}

TEST_F(GreetingTest, TourOnItsOwnRemembersItWasSeen)
{
    int done = 0;
    FeatureTour tour("New in Worklark", "Plus a few things you might have missed.", &settings, [&] { ++done; });
    // Two clicks bring the switch back to where it was; finishing the tour must still store that
    // it was seen and call back once.
    tour.switchFor("focusTimer")->click();
    tour.switchFor("focusTimer")->click();
    tour.continueButton()->click();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(settings.boolValue("seenFeatureTour"));
    // The number of rows is fixed here, so adding or removing a row of the tour means changing it.
    EXPECT_EQ(FeatureTour::rows().size(), 7);
}

} // namespace
} // namespace wl::test
