#include "FuzzTarget.h"

#include "widgetshared/WidgetSnapshot.h"

#include <cmath>
#include <cstdlib>

// The widget reads a file another program writes: nothing in it may crash the
// widget, and a snapshot it takes holds only numbers it can show.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<wl::WidgetSnapshot> snapshot = wl::WidgetSnapshot::decode(bytes);
    if (!snapshot) {
        return 0;
    }
    if (!std::isfinite(snapshot->todaySeconds)) {
        std::abort();
    }
    for (const auto &line : snapshot->lines) {
        if (!std::isfinite(line.seconds)) {
            std::abort();
        }
    }
    return 0;
}
