#pragma once

#include <QList>
#include <QRect>

#include <optional>

namespace wl {

// The corner card's own sources, in their order; the cards of other services follow.
enum class CornerSlot { Away, Ask, AppSuggestion, Other };

struct CornerPick
{
    CornerSlot slot = CornerSlot::Away;
    int other = -1; // index among the other sources, for CornerSlot::Other

    bool operator==(const CornerPick &) const = default;
};

// The first source that has something to show, none when all are empty.
std::optional<CornerPick> pickCornerCard(bool away, bool ask, bool appSuggestion, const QList<bool> &others);

// How long an unanswered card of the corner card's own sources stays; none: until answered.
std::optional<int> cornerTimeoutSeconds(CornerSlot slot);

// The corner window's frame: its top-right corner 12 pt left of the visible frame's
// right edge and 8 pt below its top, growing down and to the left.
QRect cornerCardFrame(const QRect &visibleFrame, const QSize &size);

} // namespace wl
