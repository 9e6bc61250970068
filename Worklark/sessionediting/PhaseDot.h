#pragma once

#include <QColor>
#include <QIcon>
#include <QUuid>

#include <optional>

namespace wl {

class Store;

// The colour that marks a phase in menus: its palette colour, or a faint grey
// for no phase or one the store no longer holds.
QColor phaseDotColour(const Store &store, const std::optional<QUuid> &phaseID, const QColor &secondary);
// A small rounded square of that colour, as a menu's or button's icon.
QIcon phaseDotIcon(const QColor &colour, int side, qreal radius);

} // namespace wl
