#include "X11TestDisplay.h"

#include "platform/Clock.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/sim/SimPlatform.h"

#include <gtest/gtest.h>

using namespace wl;

namespace {

// Sets environment variables for one test and puts the old values back after it.
class ScopedEnvironment
{
public:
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
    QHash<QByteArray, QByteArray> m_saved;
};

TEST(PlatformChoice, withoutAReachableDisplayTheSimRuns)
{
    TestClock clock;
    const QList<std::pair<QByteArray, QByteArray>> cases {
        {QByteArray(), QByteArray()},
        {QByteArray(), QByteArray("wayland-0")},
        {QByteArray(":4711"), QByteArray()},
    };
    for (const auto &[display, wayland] : cases) {
        ScopedEnvironment environment;
        environment.set("DISPLAY", display);
        environment.set("WAYLAND_DISPLAY", wayland);
        const auto backends = createPlatformBackends(&clock);
        EXPECT_NE(dynamic_cast<SimPlatform *>(backends.get()), nullptr) << display.constData() << ' ' << wayland.constData();
        EXPECT_EQ(backends->platform().clock, &clock);
    }
}

TEST(PlatformChoice, aReachableDisplayGetsTheDesktopEvenWhenQtDrawsOffscreen)
{
    test::X11TestDisplay display;
    if (!display.running()) {
        GTEST_SKIP() << display.failure().toStdString();
    }
    ASSERT_EQ(qgetenv("QT_QPA_PLATFORM"), QByteArray("offscreen"));
    ScopedEnvironment environment;
    environment.set("DISPLAY", display.name());
    TestClock clock;
    const auto backends = createPlatformBackends(&clock);
    auto *desktop = dynamic_cast<LinuxPlatform *>(backends.get());
    ASSERT_NE(desktop, nullptr);
    const Platform &platform = backends->platform();
    for (const void *part : {static_cast<const void *>(platform.workspace), static_cast<const void *>(platform.windows),
                             static_cast<const void *>(platform.idle), static_cast<const void *>(platform.openFiles),
                             static_cast<const void *>(platform.notifications), static_cast<const void *>(platform.secrets),
                             static_cast<const void *>(platform.tray)}) {
        EXPECT_NE(part, nullptr);
    }
    EXPECT_TRUE(platform.windows->trusted());
}

} // namespace
