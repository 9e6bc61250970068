#pragma once

#include "Toplevels.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace wl {

// The window list that our KWin script and our GNOME Shell extension send, as JSON:
//   {"active": id, "windows": [{"id", "appId", "resourceClass", "title", "pid",
//    "minimized", "onCurrentDesktop", "normal", "x", "y", "width", "height"}]}
// Missing fields take the defaults of Toplevel. Null when the text is no such list.
std::optional<QList<Toplevel>> toplevelsFromJson(const QByteArray &json);

} // namespace wl
