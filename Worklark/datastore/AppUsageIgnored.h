#pragma once

#include <QSet>
#include <QString>

namespace wl {

// System processes (lock screens, password prompts, notification daemons) whose time in
// front is never application usage.
const QSet<QString> &appUsageIgnoredApps();

} // namespace wl
