#pragma once

#include "widgetshared/WidgetSnapshot.h"

namespace wl::widget {

// The made-up figures shown where no real ones are wanted or there are none.
WidgetSnapshot sampleSnapshot(const QDateTime &now);

} // namespace wl::widget
