/*
 * Checks the switcher on its own, apart from the card and the store. A click selects the segment,
 * emits the signal with its kind and performs a haptic, while a selection set by code stays
 * silent, so an owner can mirror its state without setting off another change.
 */
#include "projectpage/PaySwitcher.h"
#include "projectpage/PaySwitcherSegment.h"

#include "platform/sim/SimServices.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

TEST(PaySwitcher, ClicksReportTheirKindAlsoTheSelectedOneWithAHaptic)
{
    SimHaptics haptics;
    PaySwitcher switcher(&haptics);
    switcher.show();
    QSignalSpy chosen(&switcher, &PaySwitcher::selected);
    const QStringList labels {switcher.segment(PayKind::Hourly)->text(), switcher.segment(PayKind::Daily)->text(),
                              switcher.segment(PayKind::Fixed)->text()};
    EXPECT_EQ(labels, (QStringList {"Per hour", "Per day", "Fixed total"}));

    QTest::mouseClick(switcher.segment(PayKind::Fixed), Qt::LeftButton);
    EXPECT_EQ(switcher.selection(), PayKind::Fixed);
    EXPECT_TRUE(switcher.segment(PayKind::Fixed)->isSelected());
    EXPECT_FALSE(switcher.segment(PayKind::Hourly)->isSelected());
    // Clicking the selected segment again must report too, which lets the owner act on a repeated
    // choice.
    QTest::mouseClick(switcher.segment(PayKind::Fixed), Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(0).at(0).value<PayKind>(), PayKind::Fixed);
    EXPECT_EQ(chosen.at(1).at(0).value<PayKind>(), PayKind::Fixed);
    EXPECT_EQ(haptics.performed(), (QStringList {"alignment", "alignment"}));
}

TEST(PaySwitcher, OnlyTheCapsuleTakesClicksAndTheHighlightEndsOnTheChosenSegment)
{
    PaySwitcher switcher;
    switcher.show();
    PaySwitcherSegment *daily = switcher.segment(PayKind::Daily);
    QSignalSpy chosen(&switcher, &PaySwitcher::selected);
    // The corner lies inside the segment's rectangle but outside the rounded capsule, so the click
    // must not count.
    QTest::mouseClick(daily, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(chosen.count(), 0);

    // Set from outside, as the card does: no report, no haptic.
    switcher.setSelection(PayKind::Daily);
    EXPECT_EQ(chosen.count(), 0);
    // Hidden first, so the highlight is expected at its end position at once, with no time given
    // for a movement.
    switcher.hide();
    switcher.setSelection(PayKind::Fixed);
    EXPECT_EQ(switcher.highlightRect(), QRectF(switcher.segment(PayKind::Fixed)->geometry()));
}

} // namespace
} // namespace wl::test
