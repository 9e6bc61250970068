#pragma once

#include "platform/Services.h"

namespace wl {

// The screens as the program's own graphical session sees them; none when the
// program runs without one.
class GuiScreens final : public Screens
{
public:
    QList<ScreenInfo> screens() const override;
};

} // namespace wl
