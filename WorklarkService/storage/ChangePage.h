#pragma once

#include <QList>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace wls {

// One page of a change stream read from rows ordered by their change number: at
// most maxRecords, and no more data than maxDataBytes, except that a single
// record always fits an empty page. The cursor is the last change returned, or
// newest when the stream was read to its end.
template<typename Record, typename Read>
QList<Record> readChangePage(QSqlQuery &rows, int seqColumn, int maxRecords, qint64 maxDataBytes, qint64 since,
                             qint64 newest, qint64 &cursor, Read read)
{
    QList<Record> records;
    qint64 bytes = 0;
    qint64 lastIncluded = since;
    bool full = false;
    while (rows.next()) {
        Record record = read(rows);
        const qint64 size = record.data ? record.data->toUtf8().size() : 0;
        if (records.size() >= maxRecords || (!records.isEmpty() && bytes + size > maxDataBytes)) {
            full = true;
            break;
        }
        bytes += size;
        lastIncluded = rows.value(seqColumn).toLongLong();
        records.append(record);
    }
    rows.finish();
    cursor = full ? lastIncluded : std::max(lastIncluded, newest);
    return records;
}

} // namespace wls
