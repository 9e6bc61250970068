#pragma once

#include <QDir>
#include <QWidget>

namespace wl::test {

// Saves the widget as a picture when WORKLARK_SHOTS names a folder, so a run
// can be looked at; does nothing otherwise.
inline void savePageShot(QWidget &widget, const QString &name)
{
    const QString folder = qEnvironmentVariable("WORKLARK_SHOTS");
    if (folder.isEmpty()) {
        return;
    }
    QDir().mkpath(folder);
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace wl::test
