#pragma once

#include <gtest/gtest.h>

namespace wl::test {

// A fixture whose display (an X server with its window manager, a Wayland compositor)
// starts once for all its tests; the tests are skipped when it cannot start. A suite's
// own SetUp calls this one first and returns when IsSkipped().
template<typename Desktop, typename Base = ::testing::Test>
class SharedDesktopTest : public Base
{
protected:
    static void SetUpTestSuite() { s_display = new Desktop; }
    static void TearDownTestSuite()
    {
        delete s_display;
        s_display = nullptr;
    }

    void SetUp() override
    {
        if (!s_display->running()) {
            GTEST_SKIP() << s_display->failure().toStdString();
        }
        Base::SetUp();
    }

    static inline Desktop *s_display = nullptr;
};

} // namespace wl::test
