#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace wls {

class Database;

// Per team: the newest version of every shared record (projects, clients and the
// members' sessions), who wrote it, and the change that last wrote it.
class TeamSyncStore
{
public:
    explicit TeamSyncStore(Database &database);

    struct Record
    {
        QString key;
        double modified = 0;
        bool deleted = false;
        std::optional<QString> data;     // JSON object text
        QString author;                  // account that wrote this version
        std::optional<QString> projectID; // a session's project, a project's own identifier
    };

    std::optional<Record> get(const QString &teamID, const QString &key);
    // Holds the team's records for the caller's transaction, so that what it reads
    // before writing is still so when it writes.
    void lockStream(const QString &teamID);
    // Keeps record when it is newer than the stored version; true when it was kept.
    bool put(const QString &teamID, const Record &record);
    // A project record of the team that is there and not deleted.
    bool hasLiveProject(const QString &teamID, const QString &projectID);

    struct Page
    {
        QList<Record> records;
        qint64 cursor = 0;
    };
    // The changes after since, oldest first, within the limits.
    Page changesAfter(const QString &teamID, qint64 since, int maxRecords, qint64 maxDataBytes);
    // Numbers every session record again, so readers who skipped them receive them.
    void resendSessions(const QString &teamID);

    // A team whose members outnumber its people limit takes no records.
    bool readOnly(const QString &teamID);

private:
    qint64 nextSeq(const QString &teamID);
    qint64 lastSeq(const QString &teamID);

    Database &m_db;
};

} // namespace wls
