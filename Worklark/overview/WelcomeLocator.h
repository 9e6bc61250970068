#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

namespace wl {

class Workspace;

// Where an application is: its desktop entry in the application folders, else, for a
// running application that has none, its executable. Nothing when neither is found.
std::optional<QUrl> locateApplication(const QString &bundleID, const QStringList &folders, const Workspace *workspace);

} // namespace wl
