#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QSqlDatabase;

namespace wl {

// Reads the phone's call history that the desktop keeps in a database of its own.
// The database is never opened in place: it is copied with its journal files into a
// private temporary folder, read there, and the copy is removed at once.
namespace PhoneHistory {

struct Call
{
    QString id;
    QDateTime start;
    double duration = 0;
    QString number;
    std::optional<QString> name;

    bool operator==(const Call &) const = default;
};

enum class Access { allowed, needsFullDiskAccess, noHistory };

using Row = QList<std::optional<QString>>;

// The history database's location below the home folder.
QString historyPath();
QString historyPathIn(const QString &homeFolder);

Access access(const QString &storePath = historyPath());
// The later modification time of the database and its write-ahead log.
std::optional<QDateTime> historyStamp(const QString &storePath = historyPath());
// The calls that started after `since`, oldest first.
QList<Call> readCalls(const QDateTime &since, const QString &storePath = historyPath());

// The statement readCalls runs for the given columns and date.
QString selectStatement(bool hasUniqueId, bool hasName, const QDateTime &since);
// Seconds since 1 January 2001 UTC, written as the shortest text that reads back the
// same and always with a fraction part ("12.0").
QString referenceSecondsText(const QDateTime &date);
// A result row as a call, or none when it lacks what a call needs.
std::optional<Call> callFromRow(const Row &row);
QList<Row> query(QSqlDatabase &database, const QString &sql);

// Removes copies left behind by a run that ended before it could clean up: this
// user's own folders only, in the private runtime folder and in the temporary
// folder that earlier versions used.
void removeStaleCopies();

} // namespace PhoneHistory

} // namespace wl
