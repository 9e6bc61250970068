#include "StaffPageFixture.h"

#include "TestSupport.h"

namespace wl::test {

// Apart from the fixture, so only this file names a folder of the build.
QString screenshotFolder()
{
    return wl::test::place("WORKLARK_SCREENSHOT_DIR");
}

} // namespace wl::test
