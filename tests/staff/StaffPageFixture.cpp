#include "StaffPageFixture.h"

namespace wl::test {

// Apart from the fixture, so only this file names a folder of the build.
QString screenshotFolder()
{
    return QStringLiteral(WORKLARK_SCREENSHOT_DIR);
}

} // namespace wl::test
