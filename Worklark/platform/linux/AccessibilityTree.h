#pragma once

#include "platform/Windows.h"

#include <QStringList>

#include <optional>

namespace wl {

// The text of a window's accessibility tree, read over the session's accessibility bus
// (AT-SPI): each element that carries text, with its role, indented by its depth. None
// when no accessibility bus runs or the window's program is not on it.
namespace AccessibilityTree {

constexpr int deepest = 8;
constexpr int mostElements = 400;

// The focused window of the process, from the session bus at `sessionAddress` (the
// session's own when empty). Blocks on the buses: for a worker thread.
std::optional<QStringList> focusedWindowTree(const WindowInfo &focused, const QString &sessionAddress = {});

} // namespace AccessibilityTree

} // namespace wl
