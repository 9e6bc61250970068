/*
 * Runs the shared counting scenario on a headless Sway session. The desktop object opens two foot
 * windows, connects the Wayland backends to the session's socket and moves the focus with swaymsg.
 * open() has to run first, because platform() and activate() use the backends it makes.
 */
#include "CountingFixture.h"
#include "SharedDesktopTest.h"
#include "SwayTestSession.h"

#include "platform/linux/WaylandConnection.h"
#include "platform/linux/WaylandPlatform.h"

#include <algorithm>

using namespace wl;
using wl::test::FootWindow;
using wl::test::SwayTestSession;
using wl::test::waitUntil;

namespace {

// A headless Sway with foot windows, focused through Sway's own command.
class SwayCountingDesktop final : public test::CountingDesktop
{
public:
    explicit SwayCountingDesktop(const SwayTestSession &session)
        : m_session(session)
    {
    }

    bool open(Clock *clock, const QTemporaryDir &folder) override
    {
        // The first name is the window's app_id, which the backends report as bundleID and the
        // focus command selects by.
        m_alpha = std::make_unique<FootWindow>(m_session, QStringLiteral("WlAlpha"), QStringLiteral("Report.odt"));
        m_beta = std::make_unique<FootWindow>(m_session, QStringLiteral("WlBeta"), QStringLiteral("Inbox"));
        m_backends = std::make_unique<WaylandPlatform>(clock, DesktopFamily::wlroots, WaylandConnection::open(m_session.socketPath()),
                                                       test::waylandTestOptions(folder));
        const Workspace *workspace = m_backends->platform().workspace;
        // A window that did not open ends this at once, without the wait for both applications to
        // be running.
        return m_alpha->opened() && m_beta->opened()
            && waitUntil([&] { return workspace->isRunning(QStringLiteral("WlAlpha")) && workspace->isRunning(QStringLiteral("WlBeta")); });
    }

    const Platform &platform() const override { return m_backends->platform(); }

    bool activate(const QString &bundleID) override
    {
        const Workspace *workspace = m_backends->platform().workspace;
        // For WlBeta the command reads [app_id="WlBeta"] focus. Sway's answer alone is not enough,
        // as the backends learn of the focus separately.
        return m_session.swaymsg({QStringLiteral("[app_id=\"%1\"] focus").arg(bundleID)})
            && waitUntil([&] { return workspace->frontApp() && workspace->frontApp()->bundleID == bundleID; });
    }

private:
    const SwayTestSession &m_session;
    std::unique_ptr<FootWindow> m_alpha;
    std::unique_ptr<FootWindow> m_beta;
    // Declared last, so the backends go before the windows.
    std::unique_ptr<WaylandPlatform> m_backends;
};

using CountingOnWaylandTest = test::SharedDesktopTest<SwayTestSession, test::CountingFixture>;

TEST_F(CountingOnWaylandTest, countsWhileTheWorkWindowIsInFrontAndPausesWhileAnotherIs)
{
    SwayCountingDesktop desktop(*s_display);
    countsWhileTheWorkWindowIsInFront(desktop);
}

} // namespace
