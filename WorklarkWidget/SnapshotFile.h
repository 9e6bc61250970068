#pragma once

#include "WidgetSnapshot.h"

#include <QString>

#include <optional>

namespace wl::widget {

// The folder Worklark shares with the widget: named after the group identifier
// in the user's data folder. Empty when no data folder can be worked out.
QString sharedContainer();

// widget.json in the shared folder (whether it exists or not); empty without a folder.
QString widgetSnapshotURL();

// The file Worklark touches when the widget should rebuild its timeline.
QString reloadRequestURL();

// The snapshot in the file, or none when the file is missing, unreadable or broken.
std::optional<WidgetSnapshot> readSnapshot(const QString &location = widgetSnapshotURL());

} // namespace wl::widget
