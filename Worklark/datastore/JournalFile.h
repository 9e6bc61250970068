#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace wl {

// The counting journal's bytes on disk. Replacing a file every half minute costs the disk
// a new file's data and its metadata each time; the journal is instead a file of two
// copies that are overwritten in place in turn, each with its sequence number and a check
// sum, so a write cut short by a crash leaves the other, older copy whole.
namespace JournalFile {

// Writes payload as the newest copy. A fresh file (the first write of a run, or after the
// file was removed) or one too small for payload is written aside and renamed over the old.
bool write(const QString &path, const QByteArray &payload, quint64 sequence, bool fresh);

// The newest whole copy; nothing when the file holds none. A journal written as plain
// JSON (before the two copies) is returned as it stands.
std::optional<QByteArray> read(const QByteArray &file);

} // namespace JournalFile

} // namespace wl
