#pragma once

#include "datastore/Database.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>
#include <QUuid>

#include <array>
#include <optional>

namespace wl::sync {

// A project's phase plan travels on its own, so that project and session
// records read the same whether phases are used or not.
struct Phasing
{
    QList<ProjectPhase> phases;
    std::optional<QUuid> current;
    QMap<QString, QUuid> sessions; // session id text -> phase id

    friend bool operator==(const Phasing &, const Phasing &) = default;
};

QByteArray encodePhasing(const Phasing &plan);
std::optional<Phasing> decodePhasing(const QByteArray &bytes);

// Upper-case 8-4-4-4-12 text, as records and the data file name entities.
QString idText(const QUuid &id);

// Every synced entity of the data set as key -> record data.
using RecordSet = QMap<QString, QByteArray>;
RecordSet localRecords(const Database &db);

// Some of the records, named by their entities' identifiers.
struct RecordFilter
{
    QSet<QUuid> sessions;
    QSet<QUuid> projects;
    QSet<QUuid> phasings; // by project
    QSet<QUuid> clients;
    QSet<QUuid> groups;
    QSet<QUuid> phases;
    QSet<QString> rules; // "project id/bundle id"
    bool currency = false;

    static RecordFilter fromKeys(const QSet<QString> &keys);
    bool isEmpty() const;
    void unite(const RecordFilter &other);
    // The keys of every record it names, whether the data set holds it or not.
    QSet<QString> keys() const;
};

// The named records the data set holds, built exactly as localRecords builds them.
RecordSet localRecords(const Database &db, const RecordFilter &only);

// The records whose data may differ between two states of the data set: those of
// every entity that was added, removed or changed (as records compare), and the
// phasing records of the projects those sessions belong to.
RecordFilter changedRecords(const Database &before, const Database &after);

// The records counting may have changed since the sessions were seen (ends moved, sessions
// added or removed, and the phasings of those in a phase), as changedRecords names them.
// Counting keeps the order of the sessions; anything else is named whole, never left out.
RecordFilter countedChanges(const QList<Session> &seen, const QList<Session> &now);

// The first 12 bytes of a record's SHA-256: notices changes only. Held as the bytes (a ledger
// holds one for every record); the state files keep them as 24 lower-case hex digits.
struct RecordHash
{
    std::array<char, 12> bytes {};

    static RecordHash of(const QByteArray &data);
    QString text() const;
    // Any other text than 24 hex digits reads as a hash that no record has.
    static RecordHash fromText(QStringView text);

    friend bool operator==(const RecordHash &, const RecordHash &) = default;
};

// The same as text.
QString recordHash(const QByteArray &data);

// An incoming wire record.
struct Record
{
    QString key;
    QDateTime modified;
    bool deleted = false;
    std::optional<QString> data;
};

std::optional<Record> parseRecord(const QJsonObject &object);
QJsonObject wireRecord(const QString &key, const QDateTime &modified, bool deleted, const std::optional<QByteArray> &data);

// Seconds since 1970 with fractions, as the wire carries them.
double secondsSince1970(const QDateTime &date);
QDateTime dateFromSeconds(double seconds);

} // namespace wl::sync
