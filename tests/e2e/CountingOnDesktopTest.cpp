/*
 * Runs the shared counting scenario on an X server. The desktop object opens two client windows,
 * builds the Linux backends on the caller's clock and brings a window to the front on request,
 * while the scenario sees it through the CountingDesktop interface. open() comes first: platform()
 * and activate() both dereference the backends it makes.
 */
#include "CountingFixture.h"
#include "DesktopTestSupport.h"
#include "X11TestDisplay.h"

#include "platform/linux/LinuxPlatform.h"

#include <algorithm>

using namespace wl;
using wl::test::TestWindow;
using wl::test::waitUntil;
using wl::test::X11TestDisplay;

namespace {


// An X server with openbox; windows of the small test client, activated with xdotool.
class X11CountingDesktop final : public test::CountingDesktop
{
public:
    explicit X11CountingDesktop(const X11TestDisplay &display)
        : m_display(display)
    {
    }

    bool open(Clock *clock, const QTemporaryDir &folder) override
    {
        // The second name of the class pair is also the map key and the bundleID, so the spelling
        // has to match in all three places.
        m_windows.insert(QStringLiteral("WlAlpha"), openWindow(QStringLiteral("wlalpha,WlAlpha"), QStringLiteral("Report.odt")));
        m_windows.insert(QStringLiteral("WlBeta"), openWindow(QStringLiteral("wlbeta,WlBeta"), QStringLiteral("Inbox")));
        m_backends = LinuxPlatform::create(clock, test::desktopOptions(m_display, folder));
        // Null backends give false here before managed() can dereference them.
        return m_backends && managed();
    }

    const Platform &platform() const override { return m_backends->platform(); }

    bool activate(const QString &bundleID) override
    {
        const Workspace *workspace = m_backends->platform().workspace;
        // The map gives a null pointer for a bundleID that open() did not insert, so just the two
        // names used there may be passed.
        if (!m_display.xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), m_windows.value(bundleID)->idText()})) {
            return false;
        }
        // xdotool's wait covers the X server's side; the backends hear of the change separately,
        // so their own view is awaited too.
        return waitUntil([&] { return workspace->frontApp() && workspace->frontApp()->bundleID == bundleID; }, wl::test::patience);
    }

private:
    std::shared_ptr<TestWindow> openWindow(const QString &windowClass, const QString &title) const
    {
        auto window = std::make_shared<TestWindow>(m_display, QStringList {QStringLiteral("--class"), windowClass,
                                                                           QStringLiteral("--title"), title});
        EXPECT_TRUE(window->opened());
        return window;
    }

    // Waits until the window manager has taken the windows on, so that none of them
    // takes the focus after the test gave it to another.
    bool managed() const
    {
        return waitUntil([&] {
            const QList<RunningApp> running = m_backends->platform().workspace->runningApps();
            return std::all_of(m_windows.begin(), m_windows.end(), [&](const std::shared_ptr<TestWindow> &window) {
                return std::any_of(running.begin(), running.end(), [&](const RunningApp &app) { return app.pid == window->pid(); });
            });
        });
    }

    const X11TestDisplay &m_display;
    QHash<QString, std::shared_ptr<TestWindow>> m_windows;
    // Declared last, so the backends are destroyed before the windows they watch.
    std::unique_ptr<LinuxPlatform> m_backends;
};

using CountingOnDesktopTest = test::SharedDesktopTest<X11TestDisplay, test::CountingFixture>;

TEST_F(CountingOnDesktopTest, countsWhileTheWorkWindowIsInFrontAndPausesWhileAnotherIs)
{
    X11CountingDesktop desktop(*s_display);
    countsWhileTheWorkWindowIsInFront(desktop);
}

} // namespace
