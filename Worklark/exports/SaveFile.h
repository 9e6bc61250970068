#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

namespace wl {

// Writes the whole file or leaves any existing one as it was; the reason of a failure otherwise.
std::optional<QString> writeAtomically(const QString &path, const QByteArray &bytes);

// The user's documents folder, where save dialogs open.
QString documentsFolder();

// A file name made from outside text (a client's or group's name): path separators
// and control characters become "-", leading dots too, so the name stays one
// visible file in the folder it is meant for. Long names are cut to what a file
// system takes, keeping the ending (".pdf", ".csv").
QString fileNameFrom(const QString &text);

// The standard save dialog, for one kind of file; an empty answer means the user cancelled.
QString chooseFileToSave(QWidget *parent, const QString &title, const QString &suggestedPath, const QString &filter,
                         const QString &suffix);

} // namespace wl
