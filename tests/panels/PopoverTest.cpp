#include "panels/Popover.h"
#include "platform/linux/CompositorWatch.h"

#include "TestSupport.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace wl;

namespace {

// Restores the compositor the other tests take for granted.
struct CompositorCase
{
    explicit CompositorCase(bool active) { CompositorWatch::forProgram()->setActive(active); }
    ~CompositorCase() { CompositorWatch::forProgram()->setActive(true); }
};

} // namespace

// Without a compositing manager a clear corner shows black: the popover is then opaque and
// cut to the shape it paints, and with one it is translucent and whole.
TEST(Popover, ClearOnlyWhereACompositorShowsItClear)
{
    QWidget anchor;
    anchor.resize(120, 30);
    anchor.show();
    for (const bool compositing : {false, true}) {
        CompositorCase compositor(compositing);
        auto *content = new QLabel(QStringLiteral("Websites that count"));
        content->setMinimumSize(200, 80);
        Popover popover(content);
        popover.showAt(&anchor, Popover::Edge::Bottom);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&popover));
        EXPECT_EQ(popover.testAttribute(Qt::WA_TranslucentBackground), compositing);
        if (compositing) {
            EXPECT_TRUE(popover.mask().isEmpty());
            continue;
        }
        ASSERT_TRUE(wl::test::waitUntil([&] { return !popover.mask().isEmpty(); }));
        const QRegion shape = popover.mask();
        // The rounded corners and the sides of the arrow are cut away; the body is kept.
        EXPECT_FALSE(shape.contains(QPoint(0, popover.height() - 1)));
        EXPECT_FALSE(shape.contains(QPoint(0, Popover::arrowSize)));
        EXPECT_TRUE(shape.contains(QPoint(popover.width() / 2, popover.height() / 2)));
        EXPECT_TRUE(shape.contains(QPoint(popover.width() / 2, 1)));
    }
}
