#include "X11TestDisplay.h"

#include "platform/linux/StickyWindow.h"
#include "platform/linux/XcbConnection.h"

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
        if (IsSkipped()) {
            return;
        }
        m_x = XcbConnection::open(s_display->name());
        ASSERT_TRUE(m_x);
    }

    std::optional<quint32> desktop(xcb_window_t window)
    {
        return XcbConnection::cardinal(m_x->property(window, m_x->atom("_NET_WM_DESKTOP")));
    }

    QList<quint32> states(xcb_window_t window)
    {
        return XcbConnection::cardinals(m_x->property(window, m_x->atom("_NET_WM_STATE")));
    }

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
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, m_x->root(), 0, 0, 50, 50, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t above = m_x->atom("_NET_WM_STATE_ABOVE");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, m_x->atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1,
                        &above);

    // Shown again and again, the window must not pile up copies of the state.
    makeStickyOnAllDesktops(connection, window);
    makeStickyOnAllDesktops(connection, window);

    EXPECT_TRUE(onAllDesktops(window));
    const QList<quint32> kept = states(window);
    EXPECT_EQ(kept.count(above), 1);
    EXPECT_EQ(kept.count(m_x->atom("_NET_WM_STATE_STICKY")), 1);
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
}

TEST_F(StickyWindowTest, ShownWindowIsMovedToAllDesktopsByTheWindowManager)
{
    TestWindow shown(*s_display, {QStringLiteral("--title"), QStringLiteral("Panel")});
    ASSERT_TRUE(shown.opened());
    // The window manager marks the desktop of the windows it has taken on.
    ASSERT_TRUE(waitUntil([&] { return desktop(shown.id()).has_value(); }));
    ASSERT_NE(desktop(shown.id()), 0xFFFFFFFFu);

    makeStickyOnAllDesktops(m_x->connection(), shown.id());

    // Some window managers (openbox among them) express stickiness by the desktop
    // alone and do not take the sticky state on.
    const xcb_atom_t sticky = m_x->atom("_NET_WM_STATE_STICKY");
    const bool takesSticky =
        XcbConnection::cardinals(m_x->property(m_x->root(), m_x->atom("_NET_SUPPORTED"))).contains(sticky);
    EXPECT_TRUE(waitUntil([&] {
        return desktop(shown.id()) == 0xFFFFFFFFu && (!takesSticky || states(shown.id()).contains(sticky));
    }));
}
