#pragma once

#include "SyncRecords.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QUuid>

#include <optional>

namespace wl::teamsync {

// Another member's counted span on a shared project; never part of the data set.
struct TheirSession
{
    QString by;
    QUuid projectID;
    QDateTime start;
    QDateTime end;

    friend bool operator==(const TheirSession &, const TheirSession &) = default;
};

struct Entry
{
    std::optional<QString> hash;
    QDateTime modified;
    bool deleted = false;
    bool pending = false;
    bool refused = false; // this version is not sent again until it changes

    friend bool operator==(const Entry &, const Entry &) = default;
};

// What this computer knows of one team: how far it has read, what it sent or
// received, and the other members' sessions.
struct State
{
    qint64 cursor = 0;
    QHash<QString, Entry> ledger;
    QMap<QString, TheirSession> others;

    friend bool operator==(const State &, const State &) = default;
};

// The records that belong to the team, in the form the team sees: project,
// client and session keys to their data without this computer's own fields.
sync::RecordSet localRecords(const Database &db, const QString &team);
// Those of them named by the filter's projects, clients and sessions.
sync::RecordSet localRecords(const Database &db, const QString &team, const sync::RecordFilter &only);
// The keys of the team records that may differ between two states of the data set: the
// changed projects, clients and sessions, and every session of a changed project.
QSet<QString> changedKeys(const Database &before, const Database &after);
// One record's team form while it still belongs to the team.
std::optional<QByteArray> localData(const Database &db, const QString &kind, const QString &id, const QString &team);
QJsonObject recordJSON(const QString &key, const Entry &entry, const sync::RecordSet &records);

// Team identifiers come from the service; only letters, digits and hyphens name a file.
bool usableInFileName(const QString &team);
// The state file beside the data file; empty when the identifier can't name one.
QString statePath(const QString &folder, const QString &team);
// A missing or damaged file gives the empty state; damaged, when given, tells the two apart.
State loadState(const QString &path, bool *damaged = nullptr);
QByteArray stateJson(const State &state);
// Failures are ignored: the next exchange writes the whole file again.
void saveState(const QString &path, const State &state);

// Marks what changed since the last exchange as pending.
void updateLedger(State &state, const sync::RecordSet &local, const QDateTime &now);
// The same for the named keys only: local holds those of them that belong to the team.
void updateLedger(State &state, const sync::RecordSet &local, const QSet<QString> &keys, const QDateTime &now);

// Takes one incoming record of the team into the data set or into others.
// Records act only on what belongs to the team. True when db changed.
bool applyIncoming(Database &db, const QJsonObject &record, State &state, const QString &team,
                   const std::optional<QString> &account);

} // namespace wl::teamsync
