#pragma once

#include <QIODevice>
#include <QString>

class QFile;
class QFileDevice;
class QSaveFile;

namespace wl {

// The program's files hold hours, clients and rates: its folders are for the
// user alone (0700) and so are its files (0600), whatever the umask says.
namespace PrivateFiles {

// Creates the folder and any missing parents, each private, and makes the folder itself private:
// one open to others loses their rights, one already private keeps its mode (a read-only one stays so).
bool makeFolder(const QString &folder);
// Makes an existing regular file private; a missing file is left missing.
void tightenFile(const QString &file);
// Makes an existing regular file private, or creates it empty and private, for
// files whose writer keeps the rights it finds (the settings file).
void tightenOrCreateFile(const QString &file);
// Makes the file open on the descriptor private (a save's new file, before it takes the old one's place).
bool makePrivate(int descriptor);
// Opens a file for writing and makes it private: a new file is made so, and one found
// readable by others is tightened before anything is written to it.
bool openForWriting(QFile &file, QIODevice::OpenMode mode);
bool openForWriting(QSaveFile &file, QIODevice::OpenMode mode);

// Writes all of data; on failure error says why in the system's words ("No space left on
// device") where Qt's own message would say "Unknown error". Best on an Unbuffered file,
// where the write reaches the system at once.
bool writeAll(QFileDevice &file, const char *data, qint64 size, QString *error);
// Commits a save file, with the same kind of reason on failure.
bool commit(QSaveFile &file, QString *error);

// Opens a file for reading only when it is a regular file, and without waiting on
// one that is not (a FIFO or a device would block the program). maximumBytes 0
// means no limit. On failure the file stays closed and error says why.
bool openRegularFile(QFile &file, qint64 maximumBytes, QString *error);

} // namespace PrivateFiles

} // namespace wl
