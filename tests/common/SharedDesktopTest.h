#pragma once

#include <gtest/gtest.h>

namespace wl::test {

// A fixture whose desktop (an X server with its window manager, a compositor) starts
// once for all its tests; the tests are skipped when it cannot start.
template<typename Desktop, typename Base = ::testing::Test>
class SharedDesktopTest : public Base
{
protected:
    static void SetUpTestSuite() { s_desktop = new Desktop; }
    static void TearDownTestSuite()
    {
        delete s_desktop;
        s_desktop = nullptr;
    }

    void SetUp() override
    {
        if (!s_desktop->running()) {
            GTEST_SKIP() << s_desktop->failure().toStdString();
        }
        Base::SetUp();
    }

    static inline Desktop *s_desktop = nullptr;
};

} // namespace wl::test
