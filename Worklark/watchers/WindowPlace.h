#pragma once

#include "datastore/Place.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace wl {

class OpenFiles;
class Windows;
struct RunningApp;

// What is open in an application, as far as can be told without asking it:
// the place and the name to show for it (project, document or window name).
struct PlaceReading
{
    std::optional<Place> place;
    std::optional<QString> label;

    bool operator==(const PlaceReading &) const = default;
};

// The extensions of project files, lower case.
const QStringList &projectExtensions();
bool hasProjectExtension(const QString &path);

// The project a window title names by its project file, if any.
std::optional<QString> projectNameFromTitle(const QString &title);

// The paths the process holds open, without duplicates, in ascending order.
QStringList openFilePaths(const OpenFiles &openFiles, qint64 pid);

// The project in the front window's title, else a project file the process
// holds open, else the folder of the document in the front window.
PlaceReading readWindowPlace(const Windows &windows, const OpenFiles &openFiles, const RunningApp &app);

// The last component of a path, and the path without it.
QString lastPathComponent(const QString &path);
QString withoutLastPathComponent(const QString &path);

} // namespace wl
