#pragma once

#include "tracking/ViewServices.h"

#include <functional>

namespace wl {

// What the prompt panel's cards work with: the data, the tracker whose questions they
// answer, the haptic performer and the operation that opens the main window.
struct PanelContext : ViewServices
{
    std::function<void()> openApp;
};

} // namespace wl
