/*
 * Checks the helpers that keep windows on all desktops, off the taskbar, opaque and in front, and
 * the watch for a running compositor. The fixture opens its own XCB connection, hands it to the
 * helpers and reads the resulting properties back through it. A window that is not shown yet can
 * be checked at once, because the helpers write its properties directly. A shown window belongs to
 * the window manager, which acts in its own time, so those tests first wait until it has taken the
 * window on and then wait for the result.
 */
#include "X11TestDisplay.h"

#include "platform/linux/CompositorWatch.h"
#include "platform/linux/StickyWindow.h"
#include "platform/linux/WindowActivation.h"
#include "platform/linux/XcbConnection.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::TestWindow;
using wl::test::waitUntil;
using wl::test::X11DisplayTest;

namespace {

class StickyWindowTest : public X11DisplayTest
{
protected:
    void SetUp() override
    {
        X11DisplayTest::SetUp();
        // A skip in the base class returns from its SetUp alone. Without this check the code would
        // go on to a display that may not be there.
        if (IsSkipped()) {
            return;
        }
        m_x = XcbConnection::open(s_display->name());
        ASSERT_TRUE(m_x);
    }

    // Has no value while the property is missing, which the tests use as the sign that the window
    // manager has not taken the window on yet.
    std::optional<quint32> desktop(xcb_window_t window)
    {
        return XcbConnection::cardinal(m_x->property(window, m_x->atom("_NET_WM_DESKTOP")));
    }

    QList<quint32> states(xcb_window_t window)
    {
        return XcbConnection::cardinals(m_x->property(window, m_x->atom("_NET_WM_STATE")));
    }

    // 0xFFFFFFFF is the EWMH value for "on all desktops". An empty desktop compares unequal to it,
    // so a window without the property gives false.
    bool onAllDesktops(xcb_window_t window)
    {
        return desktop(window) == 0xFFFFFFFFu && states(window).contains(m_x->atom("_NET_WM_STATE_STICKY"));
    }

    std::unique_ptr<XcbConnection> m_x;
};

} // namespace

TEST_F(StickyWindowTest, UnshownWindowGetsThePropertiesAndKeepsItsOtherStates)
{
    xcb_connection_t *connection = m_x->connection();
    // Created but not mapped, so no window manager handles it and the helpers have to write the
    // properties themselves.
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, m_x->root(), 0, 0, 50, 50, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t above = m_x->atom("_NET_WM_STATE_ABOVE");
    // Gives the window a state of its own beforehand; a helper that replaced the list instead of
    // adding to it would lose this one.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, m_x->atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1,
                        &above);

    // Shown again and again, the window must not pile up copies of the state.
    for (int shown = 0; shown < 2; ++shown) {
        makeStickyOnAllDesktops(connection, window);
        keepOutOfTaskbar(connection, window);
    }

    EXPECT_TRUE(onAllDesktops(window));
    const QList<quint32> kept = states(window);
    // After two rounds each state must be there once: 0 would mean it was lost, 2 that the second
    // round added it again.
    EXPECT_EQ(kept.count(above), 1);
    EXPECT_EQ(kept.count(m_x->atom("_NET_WM_STATE_STICKY")), 1);
    EXPECT_EQ(kept.count(m_x->atom("_NET_WM_STATE_SKIP_TASKBAR")), 1);
    EXPECT_EQ(kept.count(m_x->atom("_NET_WM_STATE_SKIP_PAGER")), 1);
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
}

TEST_F(StickyWindowTest, ShownWindowIsMovedToAllDesktopsByTheWindowManager)
{
    TestWindow shown(*s_display, {QStringLiteral("--title"), QStringLiteral("Panel")});
    ASSERT_TRUE(shown.opened());
    // The window manager marks the desktop of the windows it has taken on.
    ASSERT_TRUE(waitUntil([&] { return desktop(shown.id()).has_value(); }));
    // The window has to start on an ordinary desktop, or the wait below would succeed without
    // anything having changed.
    ASSERT_NE(desktop(shown.id()), 0xFFFFFFFFu);

    makeStickyOnAllDesktops(m_x->connection(), shown.id());

    // Some window managers (openbox among them) express stickiness by the desktop
    // alone and do not take the sticky state on.
    const xcb_atom_t sticky = m_x->atom("_NET_WM_STATE_STICKY");
    // The window manager lists the hints it honours in _NET_SUPPORTED on the root window. The
    // sticky state is demanded below if it is listed there; the desktop value is demanded either
    // way.
    const bool takesSticky =
        XcbConnection::cardinals(m_x->property(m_x->root(), m_x->atom("_NET_SUPPORTED"))).contains(sticky);
    EXPECT_TRUE(waitUntil([&] {
        return desktop(shown.id()) == 0xFFFFFFFFu && (!takesSticky || states(shown.id()).contains(sticky));
    }));
}

TEST_F(StickyWindowTest, ShownWindowLeavesTheTaskbarThroughTheWindowManager)
{
    TestWindow shown(*s_display, {QStringLiteral("--title"), QStringLiteral("Card")});
    ASSERT_TRUE(shown.opened());
    // A window that is already managed changes its state by a request to the window manager, so
    // the manager has to know it first.
    ASSERT_TRUE(waitUntil([&] { return desktop(shown.id()).has_value(); }));
    keepOutOfTaskbar(m_x->connection(), shown.id());
    EXPECT_TRUE(waitUntil([&] {
        const QList<quint32> now = states(shown.id());
        return now.contains(m_x->atom("_NET_WM_STATE_SKIP_TASKBAR")) && now.contains(m_x->atom("_NET_WM_STATE_SKIP_PAGER"));
    }));
}

// A compositor that fades windows without the keyboard reads this: a card never takes the
// keyboard, and must not show what lies behind it.
TEST_F(StickyWindowTest, CardsAskTheCompositorToStayOpaqueWithoutTheKeyboard)
{
    TestWindow card(*s_display, {QStringLiteral("--title"), QStringLiteral("Card")});
    ASSERT_TRUE(card.opened());
    keepOpaqueWithoutFocus(m_x->connection(), card.id());
    // 0xFFFFFFFF is full opacity. No wait is needed: the X server handles the requests of one
    // connection in order, and this read uses the connection that the helper was given.
    EXPECT_EQ(XcbConnection::cardinal(m_x->property(card.id(), m_x->atom("_NET_WM_WINDOW_OPACITY"), 1)),
              std::optional<quint32>(0xFFFFFFFFu));
}

TEST_F(StickyWindowTest, ActivationWithTheServersTimeIsGrantedWhileAnotherAppIsInFront)
{
    TestWindow panel(*s_display, {QStringLiteral("--title"), QStringLiteral("Panel")});
    TestWindow other(*s_display, {QStringLiteral("--title"), QStringLiteral("Editor")});
    ASSERT_TRUE(panel.opened() && other.opened());
    // Asks the root window which window the manager regards as active.
    const auto active = [&] {
        return XcbConnection::cardinal(m_x->property(m_x->root(), m_x->ewmh()->_NET_ACTIVE_WINDOW, 1));
    };
    ASSERT_TRUE(waitUntil([&] { return desktop(panel.id()).has_value() && desktop(other.id()).has_value(); }));
    // The user types into the other application: its time of use is now.
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), other.idText()}));
    // The time comes from the X server because window managers compare it with the time in an
    // activation request, and the two must be on the same clock. An activation that carried an
    // older time than this could be refused as stealing the focus.
    const xcb_timestamp_t typed = serverTimeNow(m_x->connection());
    xcb_change_property(m_x->connection(), XCB_PROP_MODE_REPLACE, other.id(), m_x->atom("_NET_WM_USER_TIME"),
                        XCB_ATOM_CARDINAL, 32, 1, &typed);
    xcb_flush(m_x->connection());
    // Makes sure the panel is not in front already, which would let the check below pass by
    // itself.
    ASSERT_EQ(active(), other.id());

    activateOnDesktop(m_x->connection(), panel.id());
    EXPECT_TRUE(waitUntil([&] { return active() == panel.id(); }));
}

TEST_F(StickyWindowTest, CompositorWatchFollowsTheCompositingSelection)
{
    CompositorWatch watch(s_display->name());
    EXPECT_FALSE(watch.active());
    // Set up after the first check, so it counts the changes made by the steps below.
    QSignalSpy changes(&watch, &CompositorWatch::activeChanged);

    xcb_connection_t *connection = m_x->connection();
    const xcb_window_t owner = xcb_generate_id(connection);
    // A tiny input-only window that is never shown; it exists just to own the selection.
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, owner, m_x->root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // A compositing manager announces itself by owning _NET_WM_CM_S0 for screen 0, so owning it is
    // enough to pass for one.
    xcb_set_selection_owner(connection, owner, m_x->atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
    xcb_flush(connection);
    ASSERT_TRUE(waitUntil([&] { return watch.active(); }));
    // The second watch is made while the owner exists and gets no change to react to, so it has to
    // ask for the present owner when it starts.
    EXPECT_TRUE(CompositorWatch(s_display->name()).active()) << "a compositor already running is seen at once";

    // The compositor ends: its window goes with it.
    xcb_destroy_window(connection, owner);
    xcb_flush(connection);
    ASSERT_TRUE(waitUntil([&] { return !watch.active(); }));
    // One signal for on and one for off; repeated news of the same state would raise the count.
    EXPECT_EQ(changes.count(), 2);
}
