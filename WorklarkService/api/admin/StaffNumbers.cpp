/*
 * Counts accounts, downloads and syncing computers for the console's summary. The two helpers take
 * a start time, so one statement each serves the different periods; 0 stands for all time.
 */
#include "StaffAction.h"
#include "StaffJson.h"

#include "storage/Database.h"

namespace wls::StaffActions {

using StaffJson::dayMs;

namespace {

// A visitor counts once per day of UTC, however often the page was opened.
qint64 downloadsSince(Database &db, qint64 since)
{
    // The division of whole milliseconds gives the number of the UTC day. A visitor with three
    // downloads on one day and one on the next counts as 2.
    return db
        .scalar("SELECT COUNT(*) FROM (SELECT DISTINCT visitor, at / 86400000 AS day FROM downloads WHERE at >= ?) AS visits",
                {since})
        .toLongLong();
}

qint64 computersSyncedSince(Database &db, qint64 since)
{
    return db.scalar("SELECT COUNT(DISTINCT mac) FROM sync_computers WHERE synced >= ?", {since}).toLongLong();
}

} // namespace

ApiReply numbers(StaffContext &context, const QJsonObject &)
{
    // Midnight UTC, as days since 1970 start at multiples of dayMs: 200000000 % 86400000 is
    // 27200000, which leaves 172800000, the start of day 2.
    const qint64 today = context.now - context.now % dayMs;
    // One mac can have several rows. Grouping them and taking the latest sync keeps a computer out
    // of this count if any of its rows is recent.
    const qint64 quiet = context.db
                             .scalar("SELECT COUNT(*) FROM (SELECT mac FROM sync_computers GROUP BY mac"
                                     " HAVING MAX(synced) < ?) AS gone",
                                     {context.now - 30 * dayMs})
                             .toLongLong();
    return ApiReply::ok({
        {QStringLiteral("accounts"),
         QJsonObject {{QStringLiteral("total"), context.db.scalar("SELECT COUNT(*) FROM accounts").toLongLong()},
                      {QStringLiteral("news"), context.db.scalar("SELECT COUNT(*) FROM accounts WHERE news").toLongLong()}}},
        {QStringLiteral("downloads"),
         QJsonObject {{QStringLiteral("today"), downloadsSince(context.db, today)},
                      {QStringLiteral("week"), downloadsSince(context.db, context.now - 7 * dayMs)},
                      {QStringLiteral("total"), downloadsSince(context.db, 0)}}},
        {QStringLiteral("macs"),
         QJsonObject {{QStringLiteral("today"), computersSyncedSince(context.db, today)},
                      {QStringLiteral("week"), computersSyncedSince(context.db, context.now - 7 * dayMs)},
                      {QStringLiteral("quiet"), quiet}}},
    });
}

} // namespace wls::StaffActions
