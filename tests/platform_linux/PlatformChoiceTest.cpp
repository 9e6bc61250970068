/*
 * Checks which backends createPlatformBackends builds and which family chooseDesktop names for a
 * given session. The tests of createPlatformBackends set the session variables through
 * ScopedEnvironment, pass in a TestClock and use dynamic_cast to see which concrete class came
 * back. The table test hands chooseDesktop its facts and probe answers directly, so it needs no
 * display. Where a real server has to answer, a Sway session or an X11 display is started, and the
 * test is skipped if that does not run. The order of the locals matters: the backends come last,
 * so they are destroyed while the server and the variables are still in place.
 */
#include "SwayTestSession.h"
#include "X11TestDisplay.h"

#include "platform/Clock.h"
#include "LogCapture.h"
#include "platform/linux/DesktopSession.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/WaylandPlatform.h"
#include "platform/sim/SimPlatform.h"

#include <gtest/gtest.h>

using namespace wl;

namespace {

// Sets environment variables for one test and puts the old values back after it.
class ScopedEnvironment
{
public:
    // Walks the remembered variables. A null value stands for one that was not set before, so it
    // is unset again and not left behind as an empty string.
    ~ScopedEnvironment()
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value().isNull()) {
                qunsetenv(it.key().constData());
            } else {
                qputenv(it.key().constData(), it.value());
            }
        }
    }

    // Remembers the old value on the first call for a name, so setting a variable twice in one
    // test still restores what stood there before the test. A null value unsets the variable; an
    // empty but non-null one sets it to nothing.
    void set(const QByteArray &name, const QByteArray &value)
    {
        if (!m_saved.contains(name)) {
            m_saved.insert(name, qEnvironmentVariableIsSet(name.constData()) ? qgetenv(name.constData()) : QByteArray());
        }
        if (value.isNull()) {
            qunsetenv(name.constData());
        } else {
            qputenv(name.constData(), value);
        }
    }

private:
    // Old value by variable name; null means the variable did not exist.
    QHash<QByteArray, QByteArray> m_saved;
};

TEST(PlatformChoice, withoutAReachableDisplayTheSimRuns)
{
    TestClock clock;
    // The null array leaves DISPLAY unset, while ":4711" names a display that is expected to have
    // no server. Each pass makes its own ScopedEnvironment, so the second starts from the original
    // values again.
    for (const QByteArray &display : {QByteArray(), QByteArray(":4711")}) {
        ScopedEnvironment environment;
        environment.set("DISPLAY", display);
        environment.set("WAYLAND_DISPLAY", QByteArray());
        environment.set("XDG_SESSION_TYPE", QByteArray());
        const auto backends = createPlatformBackends(&clock);
        // constData() of a null QByteArray points to an empty string, so the message can be
        // streamed in both passes.
        EXPECT_NE(dynamic_cast<SimPlatform *>(backends.get()), nullptr) << display.constData();
        // The platform must carry the caller's clock itself; an equal one of its own would fail
        // here.
        EXPECT_EQ(backends->platform().clock, &clock);
    }
}

TEST(PlatformChoice, theDesktopFamilyFollowsTheSessionAndWhatAnswers)
{
    // One row holds what the session says about itself, what the probes answer and the family that
    // must follow.
    struct Case
    {
        const char *name;
        QString sessionType;
        // Colon-separated, in the form of XDG_CURRENT_DESKTOP.
        QString desktops;
        bool wayland;
        // Feeds both the fact that an X11 display is named and the probe whether it can be
        // reached, so no row sets the two apart.
        bool x11;
        bool foreignToplevels;
        bool kwin;
        bool gnomeShell;
        DesktopFamily expected;
    };
    // The rows pin the precedence. With KWin and GNOME Shell both on the bus, the desktop name
    // GNOME decides for gnome. A KDE session whose KWin is silent falls back to xwaylandOnly
    // because X11 answers, and a Wayland session without X11 and without any followable service
    // ends at none.
    const QList<Case> cases {
        {"X11 session", QStringLiteral("x11"), QStringLiteral("XFCE"), false, true, false, false, false, DesktopFamily::x11},
        {"X11 session, display gone", QStringLiteral("x11"), QStringLiteral("XFCE"), false, false, false, false, false, DesktopFamily::none},
        {"Plasma", QStringLiteral("wayland"), QStringLiteral("KDE"), true, true, false, true, false, DesktopFamily::kde},
        {"GNOME under another name", QStringLiteral("wayland"), QStringLiteral("ubuntu:GNOME"), true, true, false, false, true, DesktopFamily::gnome},
        {"GNOME with KWin on the bus", QStringLiteral("wayland"), QStringLiteral("GNOME"), true, true, false, true, true, DesktopFamily::gnome},
        {"Sway", QStringLiteral("wayland"), QStringLiteral("sway"), true, true, true, false, false, DesktopFamily::wlroots},
        {"an unnamed wlroots compositor", QString(), QString(), true, false, true, false, false, DesktopFamily::wlroots},
        {"Plasma whose KWin does not answer", QStringLiteral("wayland"), QStringLiteral("KDE"), true, true, false, false, false, DesktopFamily::xwaylandOnly},
        {"a Wayland session told only by its type", QStringLiteral("wayland"), QStringLiteral("Weston"), false, true, false, false, false, DesktopFamily::xwaylandOnly},
        {"Wayland without XWayland", QStringLiteral("wayland"), QStringLiteral("Weston"), true, false, false, false, false, DesktopFamily::none},
    };
    for (const Case &test : cases) {
        SessionFacts facts;
        facts.sessionType = test.sessionType;
        // "ubuntu:GNOME" becomes the two names "ubuntu" and "GNOME". SkipEmptyParts turns an empty
        // string into an empty list instead of a list with one empty name.
        facts.desktops = test.desktops.split(u':', Qt::SkipEmptyParts);
        facts.waylandDisplay = test.wayland;
        facts.x11Display = test.x11;
        DesktopProbes probes;
        // The probes capture the row by reference, so they must not be kept beyond this pass of
        // the loop.
        probes.x11Reachable = [&] { return test.x11; };
        probes.offersForeignToplevels = [&] { return test.foreignToplevels; };
        probes.kwinOnBus = [&] { return test.kwin; };
        probes.gnomeShellOnBus = [&] { return test.gnomeShell; };
        EXPECT_EQ(chooseDesktop(facts, probes), test.expected) << test.name;
    }
}

TEST(PlatformChoice, aWaylandSessionNothingFollowsRunsUnfollowedAndSaysSo)
{
    // Stands before the backends are made, so that a line logged during their creation is counted.
    test::LogCapture log;
    ScopedEnvironment environment;
    environment.set("DISPLAY", QByteArray());
    // The variable announces a Wayland session, but no socket exists at this path. With DISPLAY
    // unset there is no X11 to fall back on either.
    environment.set("WAYLAND_DISPLAY", QByteArray("/nonexistent/wayland-9"));
    TestClock clock;
    const auto backends = createPlatformBackends(&clock);
    auto *wayland = dynamic_cast<WaylandPlatform *>(backends.get());
    ASSERT_NE(wayland, nullptr);
    EXPECT_EQ(wayland->family(), DesktopFamily::none);
    // The session still gets a WaylandPlatform and not the simulation, but its window source does
    // not count as trusted and no application is reported in front.
    EXPECT_FALSE(backends->platform().windows->trusted());
    EXPECT_FALSE(backends->platform().workspace->frontApp());
    EXPECT_EQ(log.lines.filter(QStringLiteral("cannot be followed")).size(), 1) << log.lines.join(u'\n').toStdString();
}

TEST(PlatformChoice, aSwaySessionGetsTheWlrootsBackends)
{
    // Declared first, so the compositor is still running when the backends are destroyed.
    test::SwayTestSession session;
    if (!session.running()) {
        GTEST_SKIP() << session.failure().toStdString();
    }
    ScopedEnvironment environment;
    environment.set("DISPLAY", QByteArray());
    environment.set("WAYLAND_DISPLAY", session.socketPath());
    environment.set("XDG_SESSION_TYPE", QByteArray("wayland"));
    environment.set("XDG_CURRENT_DESKTOP", QByteArray("sway"));
    TestClock clock;
    const auto backends = createPlatformBackends(&clock);
    auto *wayland = dynamic_cast<WaylandPlatform *>(backends.get());
    ASSERT_NE(wayland, nullptr);
    EXPECT_EQ(wayland->family(), DesktopFamily::wlroots);
    EXPECT_TRUE(backends->platform().windows->trusted());
}

TEST(PlatformChoice, aReachableDisplayGetsTheDesktopEvenWhenQtDrawsOffscreen)
{
    test::X11TestDisplay display;
    if (!display.running()) {
        GTEST_SKIP() << display.failure().toStdString();
    }
    // A precondition: Qt itself draws offscreen here, so getting LinuxPlatform below shows that
    // the choice follows DISPLAY and not Qt's own platform plugin.
    ASSERT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
    ScopedEnvironment environment;
    environment.set("DISPLAY", display.name());
    // Unset so that a Wayland session around the test run cannot influence the choice.
    environment.set("WAYLAND_DISPLAY", QByteArray());
    environment.set("XDG_SESSION_TYPE", QByteArray("x11"));
    TestClock clock;
    const auto backends = createPlatformBackends(&clock);
    auto *desktop = dynamic_cast<LinuxPlatform *>(backends.get());
    ASSERT_NE(desktop, nullptr);
    const Platform &platform = backends->platform();
    // The services have unrelated types; as const void pointers one loop can check them all for
    // null.
    for (const void *part : {static_cast<const void *>(platform.workspace), static_cast<const void *>(platform.windows),
                             static_cast<const void *>(platform.idle), static_cast<const void *>(platform.openFiles),
                             static_cast<const void *>(platform.notifications), static_cast<const void *>(platform.secrets),
                             static_cast<const void *>(platform.tray)}) {
        EXPECT_NE(part, nullptr);
    }
    EXPECT_TRUE(platform.windows->trusted());
}

TEST(PlatformChoice, aWaylandSessionOnlyXWaylandShowsGetsTheX11BackendAndSaysSo)
{
    test::X11TestDisplay display;
    if (!display.running()) {
        GTEST_SKIP() << display.failure().toStdString();
    }
    test::LogCapture log;
    ScopedEnvironment environment;
    environment.set("DISPLAY", display.name());
    // Names a compositor that cannot be reached while DISPLAY does answer. The X11 backend must
    // then be used, with exactly one log line about what cannot be followed.
    environment.set("WAYLAND_DISPLAY", QByteArray("/nonexistent/wayland-9"));
    environment.set("XDG_SESSION_TYPE", QByteArray("wayland"));
    environment.set("XDG_CURRENT_DESKTOP", QByteArray("KDE"));
    TestClock clock;
    const auto backends = createPlatformBackends(&clock);
    EXPECT_NE(dynamic_cast<LinuxPlatform *>(backends.get()), nullptr) << log.lines.join(u'\n').toStdString();
    EXPECT_EQ(log.lines.filter(QStringLiteral("cannot be followed")).size(), 1) << log.lines.join(u'\n').toStdString();
}

} // namespace
