/*
 * Builds a small SQLite call history for the tests of the reader, one row for each FixtureCall, in
 * one of several table layouts. The asserts are fatal only inside writeHistory: a failure returns
 * from it, and the calling test goes on.
 */
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <gtest/gtest.h>

namespace wl::test {

struct FixtureCall
{
    qint64 pk;
    QString uniqueId;
    double date;
    double duration;
    QString address;
    QString name;
    // Stores NULL instead of name; has no effect when the table has no name column.
    bool nameIsNull = false;
};

// Writes a history database with the table the reader relies on; the optional
// columns are there only when asked for.
inline void writeHistory(const QString &path, bool withUniqueId, bool withName, const QList<FixtureCall> &calls)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A connection name of its own keeps this call from replacing another connection in the same
    // process.
    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        QString create = QStringLiteral("CREATE TABLE ZCALLRECORD (Z_PK INTEGER PRIMARY KEY, ZDATE REAL, ZDURATION REAL, ZADDRESS TEXT");
        if (withUniqueId) {
            create += QStringLiteral(", ZUNIQUE_ID TEXT");
        }
        if (withName) {
            create += QStringLiteral(", ZNAME TEXT");
        }
        ASSERT_TRUE(query.exec(create + QLatin1Char(')')));
        for (const FixtureCall &call : calls) {
            // Columns and placeholders must grow together, and the values below are bound by
            // position in the same order: with both flags there are six columns and six question
            // marks, the unique id fifth and the name last.
            query.prepare(QStringLiteral("INSERT INTO ZCALLRECORD (Z_PK, ZDATE, ZDURATION, ZADDRESS%1%2) VALUES (?, ?, ?, ?%3%4)")
                              .arg(withUniqueId ? QStringLiteral(", ZUNIQUE_ID") : QString(),
                                   withName ? QStringLiteral(", ZNAME") : QString(),
                                   withUniqueId ? QStringLiteral(", ?") : QString(),
                                   withName ? QStringLiteral(", ?") : QString()));
            query.addBindValue(call.pk);
            query.addBindValue(call.date);
            query.addBindValue(call.duration);
            query.addBindValue(call.address);
            if (withUniqueId) {
                query.addBindValue(call.uniqueId);
            }
            if (withName) {
                query.addBindValue(call.nameIsNull ? QVariant() : QVariant(call.name));
            }
            ASSERT_TRUE(query.exec());
        }
        db.close();
    }
    // Comes after the block so that the query and the database handle are gone; Qt warns when a
    // connection is removed while still in use.
    QSqlDatabase::removeDatabase(connection);
}

} // namespace wl::test
