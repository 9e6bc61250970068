#pragma once

#include "WidgetSnapshot.h"

#include <QString>

#include <optional>

namespace wl::widget {

// The folder Worklark shares with the widget: named after the group identifier, in the
// session's runtime folder, else in the user's data folder. Empty when neither can be
// worked out.
QString sharedContainer();

// widget.json in the shared folder (whether it exists or not); empty without a folder.
QString widgetSnapshotURL();

// The file Worklark touches when the widget should rebuild its timeline.
QString reloadRequestURL();

// A snapshot is a few kilobytes; anything far larger is not one.
constexpr qint64 maximumSnapshotBytes = 1024 * 1024;

// The snapshot in the file, or none when the file is missing, unreadable, broken,
// not a regular file or larger than maximumSnapshotBytes.
std::optional<WidgetSnapshot> readSnapshot(const QString &location = widgetSnapshotURL());

} // namespace wl::widget
