#pragma once

#include "ActivityBlock.h"
#include "Database.h"
#include "Session.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace wl {

// The data file as it stands on disk: a journal belongs to one written version of it.
struct DataFileStamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 inode = 0;
    qint64 modifiedNanoseconds = 0;

    static DataFileStamp of(const QString &path);
    friend bool operator==(const DataFileStamp &, const DataFileStamp &) = default;
};

// What plain counting changed since the data file was last written: the sessions whose
// end moved (or that began), the day's application times, and the tail of the activity
// list. Rewriting a large data file for that every half minute would cost megabytes a
// minute, so it is kept in a small file beside it and folded in when the data is next read.
struct RunningJournal
{
    struct Usage
    {
        QString day;
        QString bundleID;
        double seconds = 0;
    };

    DataFileStamp dataFile;
    QList<Session> sessions;
    QList<Usage> usage;
    // Blocks left out at the front of the data file's activity (older than it keeps).
    qsizetype activityDropped = 0;
    // The activity blocks from this index (after those left out) to the end of the list;
    // -1 when none changed.
    qsizetype activityFrom = -1;
    QList<ActivityBlock> activity;

    QByteArray encoded() const;
    // Nothing for bytes that are not a journal.
    static std::optional<RunningJournal> decoded(const QByteArray &bytes);

    // Brings the data as read from the file it belongs to up to the journal's moment.
    void foldInto(Database &db) const;

    static QString pathFor(const QString &dataFile) { return dataFile + QStringLiteral(".running"); }
};

} // namespace wl
