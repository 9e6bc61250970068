#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace wls {

class Database;

// Per account: the newest version of every record, each numbered by the change
// that last wrote it, and the computers that synced.
class SyncStore
{
public:
    explicit SyncStore(Database &database);

    struct Record
    {
        QString key;
        double modified = 0;
        bool deleted = false;
        std::optional<QString> data;
    };

    // Keeps record when it is newer than the stored version; true when it was kept.
    // Versions of the same second are ordered by tieOrder, so every computer ends
    // with the same one; a losing version gets the stored one sent back.
    // Run in a transaction: it holds the account's records until it ends.
    bool put(const QString &accountID, const Record &record);

    // Orders two versions dated the same: a deletion first, then by a digest of the data.
    static QByteArray tieOrder(bool deleted, const std::optional<QString> &data);
    enum class Verdict { Take, Same, Older, Keep };
    // What an incoming version does to the stored one.
    static Verdict judge(double storedModified, const QByteArray &storedOrder, double modified, const QByteArray &order);

    struct Page
    {
        QList<Record> records;
        qint64 cursor = 0;
        bool more = false; // changes after cursor did not fit
    };
    // The changes after since, oldest first, within the limits; cursor is the last
    // change returned, or the account's newest when none remain.
    Page changesAfter(const QString &accountID, qint64 since, int maxRecords, qint64 maxDataBytes);

    // How many session records the account's stream holds, tombstones included.
    qint64 sessionRecords(const QString &accountID);

    void noteComputer(const QString &accountID, const QString &mac, const QString &name, qint64 syncedMs);
    struct Computer
    {
        QString name;
        qint64 syncedMs = 0;
    };
    QList<Computer> otherComputers(const QString &accountID, const QString &mac);

private:
    void lockStream(const QString &accountID);
    qint64 lastSeq(const QString &accountID);

    Database &m_db;
};

} // namespace wls
