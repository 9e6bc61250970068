/*
 * Turns outside text into file names, asks for a target in a save dialog and writes bytes through
 * a temporary file that replaces the target only on commit. The functions share no state; a caller
 * builds a path from documentsFolder and a fileNameFrom result, offers it in the dialog and passes
 * the answer to writeAtomically.
 */
#include "SaveFile.h"

#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace wl {

namespace {

// Most Linux file systems take 255 bytes per name.
constexpr qsizetype longestNameBytes = 255;

} // namespace

std::optional<QString> writeAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered, so a full disk fails the write itself, with the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return file.errorString();
    }
    QString reason;
    if (!PrivateFiles::writeAll(file, bytes.constData(), bytes.size(), &reason)) {
        // After cancelWriting, commit discards the temporary file and leaves the target untouched;
        // the reason was already taken from the write.
        file.cancelWriting();
        file.commit();
        return reason;
    }
    if (!PrivateFiles::commit(file, &reason)) {
        return reason;
    }
    return std::nullopt;
}

QString documentsFolder()
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation);
    return folders.isEmpty() ? QDir::homePath() : folders.first();
}

QString fileNameFrom(const QString &text)
{
    QString name = text;
    for (QChar &character : name) {
        if (character == QLatin1Char('/') || character == QLatin1Char('\\') || character.category() == QChar::Other_Control) {
            character = QLatin1Char('-');
        }
    }
    // Stops at the first other character, so "..a.csv" becomes "--a.csv" and keeps the dot of its
    // ending.
    for (QChar &character : name) {
        if (character != QLatin1Char('.')) {
            break;
        }
        character = QLatin1Char('-');
    }
    if (name.toUtf8().size() > longestNameBytes) {
        const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
        // An ending counts only up to eight characters with its dot; otherwise the cut simply
        // takes the end of the name.
        const QString ending = dot > 0 && name.size() - dot <= 8 ? name.mid(dot) : QString();
        QString stem = name.left(name.size() - ending.size());
        // The limit is in UTF-8 bytes, the cut in UTF-16 units: 300 "é" plus ".csv" make 604
        // bytes, and the stem shrinks to 125 letters, 254 bytes. A surrogate pair goes as a whole,
        // since half of one is no valid character.
        while (!stem.isEmpty() && (stem + ending).toUtf8().size() > longestNameBytes) {
            stem.chop(stem.size() >= 2 && stem.at(stem.size() - 1).isLowSurrogate() ? 2 : 1);
        }
        name = stem + ending;
    }
    return name;
}

QString chooseFileToSave(QWidget *parent, const QString &title, const QString &suggestedPath, const QString &filter,
                         const QString &suffix)
{
    const QFileInfo suggested(suggestedPath);
    // On the heap: the parent (a sheet) may be closed and deleted while the dialog runs,
    // and takes the dialog with it.
    const QPointer<QFileDialog> dialog = new QFileDialog(parent, title, suggested.absolutePath(), filter);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(suffix);
    dialog->selectFile(suggested.fileName());
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // The guarded pointer is null once the parent has taken the dialog along; that counts as a
    // cancel.
    if (!dialog) {
        return QString();
    }
    const QStringList chosen = dialog->selectedFiles();
    dialog->deleteLater();
    return accepted && !chosen.isEmpty() ? chosen.constFirst() : QString();
}

} // namespace wl
