/*
 * Holds the corner card's rules as plain functions of their arguments: which source wins, how long
 * its card may wait and where the window sits.
 */
#include "CornerCardChoice.h"

namespace wl {

std::optional<CornerPick> pickCornerCard(bool away, bool ask, bool appSuggestion, const QList<bool> &others)
{
    if (away) {
        return CornerPick {CornerSlot::Away};
    }
    if (ask) {
        return CornerPick {CornerSlot::Ask};
    }
    if (appSuggestion) {
        return CornerPick {CornerSlot::AppSuggestion};
    }
    // The earliest added source wins: {false, true, true} gives index 1.
    for (int i = 0; i < others.size(); ++i) {
        if (others.at(i)) {
            return CornerPick {CornerSlot::Other, i};
        }
    }
    return std::nullopt;
}

std::optional<int> cornerTimeoutSeconds(CornerSlot slot)
{
    switch (slot) {
    case CornerSlot::Away:
        return 240;
    case CornerSlot::AppSuggestion:
        return 60;
    case CornerSlot::Ask:
    case CornerSlot::Other:
        break;
    }
    return std::nullopt;
}

QRect cornerCardFrame(const QRect &visibleFrame, const QSize &size)
{
    // QRect::right() is one less than x plus width, so the edge is added up here. A frame at x 0,
    // 1440 wide, gives 1428, and a window 340 wide starts at 1088.
    const int right = visibleFrame.x() + visibleFrame.width() - 12;
    return QRect(QPoint(right - size.width(), visibleFrame.y() + 8), size);
}

} // namespace wl
