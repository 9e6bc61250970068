/*
 * Drives a whole pay card as a user would, by clicks and typed figures, and checks both the stored
 * project and what the card then shows. A test fills the store, builds the card, acts on it and
 * reads the project back, since a change goes from the card to the store and returns to the card
 * as new texts. Labels are found by object name and rows through the card's accessors. Spies on
 * the store are set up after the card, so they count just the writes caused by the input.
 */
#include "PayCardFixture.h"

#include "look/NumberField.h"
#include "projectpage/PayCard.h"
#include "projectpage/PayCardBar.h"
#include "projectpage/PayCardLedgerRow.h"
#include "projectpage/PaySwitcher.h"
#include "projectpage/PaySwitcherSegment.h"

#include "look/CapsuleButton.h"
#include "platform/sim/SimServices.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

using Emphasis = NumberField::Emphasis;

class PayCardView : public PayCardTest
{
protected:
    // Runs before the base destructor, so no window counts as active when the store goes away or
    // the next test starts.
    ~PayCardView() override { QApplication::setActiveWindow(nullptr); }

    // The card gets plain pointers to the store and the haptics, so it must not outlive the
    // fixture. Tests keep it in a local variable, which is destroyed before the fixture is.
    std::unique_ptr<PayCard> makeCard(const QUuid &project, bool embedded = true)
    {
        auto card = std::make_unique<PayCard>(store.get(), project, embedded, &haptics);
        card->resize(520, card->sizeHint().height());
        showActive(card.get());
        return card;
    }

    // Returns an empty text for a label that is missing, hidden or blank alike, so an expected
    // empty text says that nothing is readable, not which of these is the case.
    static QString text(const PayCard &card, const char *name)
    {
        const auto *label = card.findChild<QLabel *>(QString::fromLatin1(name));
        return label && label->isVisibleTo(&card) ? label->text() : QString();
    }

    // Visibility is judged relative to the card, so the answer does not depend on the card's own
    // window being on screen. The widget must exist.
    static bool shown(const PayCard &card, QWidget *widget) { return widget->isVisibleTo(&card); }

    SimHaptics haptics;
};


TEST_F(PayCardView, HourlyProjectShowsItsDayRateDerivedAndNoBudget)
{
    const QUuid id = addProject([](Project &p) {
        p.pay = PayKind::Hourly;
        p.rate = 60;
        p.hoursPerDay = 8;
    });
    auto card = makeCard(id);
    // 60 an hour × 8 hours. The row is marked as derived because the hourly rate is the agreed
    // figure here, and the badge follows the same split.
    EXPECT_EQ(card->dayRow()->field()->editor()->text(), QStringLiteral("480"));
    EXPECT_EQ(card->dayRow()->field()->emphasis(), Emphasis::Derived);
    EXPECT_EQ(card->hourlyRow()->field()->emphasis(), Emphasis::Agreed);
    EXPECT_TRUE(card->hourlyRow()->showsBadge());
    EXPECT_FALSE(card->dayRow()->showsBadge());
    EXPECT_EQ(card->hourlyRow()->field()->prefix(), QStringLiteral("€"));
    EXPECT_FALSE(shown(*card, card->daysRow()));
    EXPECT_FALSE(shown(*card, card->totalRow()));
    EXPECT_EQ(text(*card, "progressHeadline"), QString());
    EXPECT_EQ(text(*card, "explanation"), "Every hour you track earns " + money(60) + ".");
    EXPECT_EQ(card->switcher()->selection(), PayKind::Hourly);
}

TEST_F(PayCardView, TypingADayRateSetsTheHourlyRateInOneWrite)
{
    const QUuid id = addProject([](Project &p) {
        p.rate = 60;
        p.hoursPerDay = 8;
    });
    auto card = makeCard(id);
    QSignalSpy writes(store.get(), &Store::dbChanged);
    typeInto(card->dayRow()->field(), QStringLiteral("500"));
    // One typed figure must cause one change signal: 500 / 8 = 62.5 is stored as the hourly rate,
    // with no separate write for the day rate.
    EXPECT_EQ(writes.count(), 1);
    EXPECT_DOUBLE_EQ(project(id).rate, 62.5);
    EXPECT_EQ(project(id).pay, PayKind::Hourly);
    EXPECT_EQ(card->hourlyRow()->field()->editor()->text(), QStringLiteral("62.5"));
}

TEST_F(PayCardView, WithoutAWorkingDayTheDayRateWritesNothingAndShowsZero)
{
    const QUuid id = addProject([](Project &p) {
        p.rate = 60;
        p.hoursPerDay = 0;
    });
    auto card = makeCard(id);
    QSignalSpy writes(store.get(), &Store::dbChanged);
    typeInto(card->dayRow()->field(), QStringLiteral("500"));
    EXPECT_EQ(writes.count(), 0);
    EXPECT_DOUBLE_EQ(project(id).rate, 60);
    // The day rate cannot be turned into an hourly one with 0 hours in a day, so the typed 500 is
    // dropped. The derived value is 0 again, which the field shows as an empty text.
    EXPECT_TRUE(card->dayRow()->field()->editor()->text().isEmpty());
}

TEST_F(PayCardView, SwitchingKindsCarriesTheHourlyValueThroughEachKind)
{
    const QUuid id = addProject([](Project &p) {
        p.rate = 60;
        p.hoursPerDay = 8;
    });
    auto card = makeCard(id);
    QSignalSpy writes(store.get(), &Store::dbChanged);
    QTest::mouseClick(card->switcher()->segment(PayKind::Daily), Qt::LeftButton);
    EXPECT_EQ(writes.count(), 1);
    EXPECT_EQ(project(id).pay, PayKind::Daily);
    EXPECT_DOUBLE_EQ(project(id).dayRate, 480);
    // Read before the second switch, so the list holds the single tap of this click.
    EXPECT_EQ(haptics.performed(), QStringList {"alignment"});
    EXPECT_TRUE(card->dayRow()->showsBadge());
    EXPECT_EQ(card->daysRow()->label(), QStringLiteral("Days agreed"));
    EXPECT_EQ(card->daysRow()->hint(), QStringLiteral("Empty means no limit"));
    // Without agreed days a daily project has no total, and the field stays empty instead of
    // showing 0.
    EXPECT_TRUE(card->totalRow()->field()->editor()->text().isEmpty());

    // The days must be in place before the switch to fixed: 480 × 10 gives the 4800 expected
    // below, while without days there would be no total to carry over.
    typeInto(card->daysRow()->field(), QStringLiteral("10"));
    QTest::mouseClick(card->switcher()->segment(PayKind::Fixed), Qt::LeftButton);
    EXPECT_EQ(project(id).pay, PayKind::Fixed);
    EXPECT_DOUBLE_EQ(project(id).budgetTotal, 4800);
    EXPECT_EQ(card->daysRow()->label(), QStringLiteral("Days planned"));
    EXPECT_TRUE(card->daysRow()->hint().isEmpty());
    EXPECT_TRUE(card->totalRow()->showsBadge());
    EXPECT_EQ(card->hourlyRow()->field()->emphasis(), Emphasis::Derived);
    EXPECT_EQ(text(*card, "explanation"),
              money(4800) + " over 10 days works out at " + money(480) + " a day, " + money(60) + " an hour.");
}

TEST_F(PayCardView, TotalOfADailyProjectWithoutDaysSetsTheDays)
{
    const QUuid id = addProject([](Project &p) {
        p.pay = PayKind::Daily;
        p.dayRate = 400;
    });
    auto card = makeCard(id);
    typeInto(card->totalRow()->field(), QStringLiteral("2000"));
    // 2000 / 400 = 5. The day rate is the agreed figure and the days are open, so the days take
    // the change.
    EXPECT_DOUBLE_EQ(project(id).budgetDays, 5);
    EXPECT_EQ(card->daysRow()->field()->editor()->text(), QStringLiteral("5"));
}

TEST_F(PayCardView, ProgressOfADailyProjectOverItsDays)
{
    const QUuid id = addProject([](Project &p) {
        p.pay = PayKind::Daily;
        p.dayRate = 400;
        p.budgetDays = 10;
    });
    // The project keeps its default working day, and the 10.5 days expected below rest on that
    // being 8 hours: 84 / 8.
    addHours(id, 84);
    auto card = makeCard(id);
    EXPECT_EQ(text(*card, "progressHeadline"), QStringLiteral("10.5 of 10 days"));
    EXPECT_EQ(text(*card, "progressStatus"), QStringLiteral("Over by 0.5 days"));
    EXPECT_TRUE(text(*card, "progressAgreed").startsWith(QStringLiteral("The agreed 10 days now work out at ")));
    auto *bar = card->findChild<PayCardBar *>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isOver());

    // Counted time shows at once: the card follows the store.
    store->update([](Database &db) { db.sessions.clear(); });
    // No events are processed in between, so the card must have updated within the store's change
    // itself. With the sessions gone the status is empty too, as 0 of 10 days is under the four
    // fifths at which it appears.
    EXPECT_EQ(text(*card, "progressHeadline"), QStringLiteral("0.0 of 10 days"));
    EXPECT_EQ(text(*card, "progressStatus"), QString());
}

TEST_F(PayCardView, FollowingAClientShowsItsTermsUntilTheOwnRateIsChosen)
{
    const QUuid client = addClient(QStringLiteral("Smith & Co"), [](Client &c) {
        c.hasRate = true;
        c.pay = PayKind::Daily;
        c.dayRate = 560;
        c.hoursPerDay = 7;
    });
    const QUuid id = addProject([&client](Project &p) {
        p.rate = 60;
        p.clientID = client;
        p.followsClientRate = true;
        p.budgetDays = 10;
    });
    // 35 hours at the client's 7-hour day are 5.0 days; an 8-hour day would give 4.4, so the
    // headline tells whose day was used.
    addHours(id, 35);
    auto card = makeCard(id);
    EXPECT_FALSE(shown(*card, card->switcher()));
    EXPECT_FALSE(shown(*card, card->hourlyRow()));
    EXPECT_EQ(text(*card, "usingClient"), QStringLiteral("Using Smith & Co's rate"));
    EXPECT_EQ(text(*card, "clientRate"), money(560) + " / day · 7 h day");
    EXPECT_TRUE(shown(*card, card->clientDaysRow()));
    EXPECT_EQ(card->clientDaysRow()->field()->editor()->text(), QStringLiteral("10"));
    // The client's day and day rate, the project's days.
    EXPECT_EQ(text(*card, "progressHeadline"), QStringLiteral("5.0 of 10 days"));

    QTest::mouseClick(card->findChild<CapsuleButton *>(QStringLiteral("useOwnRate")), Qt::LeftButton);
    EXPECT_FALSE(project(id).followsClientRate);
    EXPECT_TRUE(shown(*card, card->switcher()));
    EXPECT_TRUE(shown(*card, card->hourlyRow()));
    auto *offer = card->findChild<QPushButton *>(QStringLiteral("useClientRate"));
    ASSERT_TRUE(shown(*card, offer));
    // A button takes a single & as the mark of a shortcut key, so the name needs it doubled to be
    // shown once. The label checked earlier holds the name with one &.
    EXPECT_EQ(offer->text(), QStringLiteral("Use Smith && Co's rate"));

    QTest::mouseClick(offer, Qt::LeftButton);
    EXPECT_TRUE(project(id).followsClientRate);
    EXPECT_TRUE(shown(*card, card->clientDaysRow()));
}

TEST_F(PayCardView, NoClientOfferForAFixedProjectOrAClientWithoutRate)
{
    const QUuid rated = addClient(QStringLiteral("Acme"), [](Client &c) {
        c.hasRate = true;
        c.rate = 70;
    });
    const QUuid unrated = addClient(QStringLiteral("Bolt"), [](Client &) {});
    // The two projects lack the offer for different reasons: this one has a rated client but is
    // paid a fixed total, the other has a client with no rate to follow. Both must show their own
    // rows.
    const QUuid fixed = addProject([&rated](Project &p) {
        p.pay = PayKind::Fixed;
        p.clientID = rated;
    });
    const QUuid plain = addProject([&unrated](Project &p) { p.clientID = unrated; });
    for (const QUuid &id : {fixed, plain}) {
        auto card = makeCard(id);
        EXPECT_TRUE(shown(*card, card->hourlyRow()));
        EXPECT_FALSE(shown(*card, card->findChild<QPushButton *>(QStringLiteral("useClientRate"))));
    }
}

TEST_F(PayCardView, StandingAloneItCarriesItsTitleAndSwitcher)
{
    const QUuid client = addClient(QStringLiteral("Acme"), [](Client &c) {
        c.hasRate = true;
        c.rate = 70;
    });
    // Setting the client alone is enough to follow its rate here, since the flag keeps its
    // default.
    const QUuid id = addProject([&client](Project &p) { p.clientID = client; });
    auto card = makeCard(id, false);
    bool titled = false;
    // The title is found by its text among all labels, and has to be visible, so a hidden one does
    // not pass.
    for (const QLabel *label : card->findChildren<QLabel *>()) {
        titled = titled || (label->text() == QStringLiteral("Pay") && label->isVisibleTo(card.get()));
    }
    EXPECT_TRUE(titled);
    // A card that stands alone hides the switcher too while the client's terms apply; the client's
    // rate line takes its place.
    EXPECT_FALSE(shown(*card, card->switcher()));
    EXPECT_EQ(text(*card, "clientRate"), money(70) + " / hour");
}

} // namespace
} // namespace wl::test
