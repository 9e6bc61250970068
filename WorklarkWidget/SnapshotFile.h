#pragma once

#include "widgetshared/WidgetSnapshot.h"

#include <QString>

#include <optional>

namespace wl::widget {

// A snapshot is a few kilobytes; anything far larger is not one.
constexpr qint64 maximumSnapshotBytes = 1024 * 1024;

// The snapshot in the file, or none when the file is missing, unreadable, broken,
// not a regular file or larger than maximumSnapshotBytes.
std::optional<WidgetSnapshot> readSnapshot(const QString &location = WidgetSnapshot::fileLocation());

} // namespace wl::widget
