#pragma once

#include "datastore/Database.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <optional>
#include <variant>

namespace wl::Backups {

inline constexpr char kNamePrefix[] = "Worklark-data-";
inline constexpr char kBeforeRestore[] = "-before-restore";
inline constexpr char kDataFile[] = "data.json";
inline constexpr char kSettingsFile[] = "settings.plist";
inline constexpr char kManifestFile[] = "backup.json";

struct Manifest
{
    QString app;
    QString version;
    QDateTime created;
    QString mac;
    bool automatic = false;
    int projects = 0;
    int clients = 0;
    double hours = 0;
    QString dataHash;

    friend bool operator==(const Manifest &, const Manifest &) = default;
};

// What one backup will hold: file name to bytes, and its manifest.
struct Snapshot
{
    QMap<QString, QByteArray> files;
    Manifest manifest;
};

struct Listed
{
    QString folder;
    std::optional<Manifest> manifest;
    QDateTime created;
};

struct Found
{
    QString folder;
    Database db;
    QDateTime created;
};

// A failure the user is told about, already in its final words.
struct Problem
{
    enum class Kind { Unreachable, Failed, NotABackup };
    Kind kind = Kind::Failed;
    QString description;

    static Problem unreachable(const QString &folderName);
    // The folder the backups folder would be made in is not there (a home folder that is gone).
    static Problem missingFolder(const QString &folderName, const QString &missing);
    static Problem failed(const QString &message);
    static Problem notABackup();
};

// SHA-256 of the bytes, first 12 bytes in lowercase hex.
QString dataHash(const QByteArray &bytes);

// Session hours rounded to one decimal, halves away from zero.
double roundedHours(qint64 seconds);
double totalHours(const Database &db);

// "Worklark-data-" + local yyyy-MM-dd-HHmm + suffix.
QString folderName(const QDateTime &created, const QString &suffix);

QByteArray encodeManifest(const Manifest &manifest);
std::optional<Manifest> decodeManifest(const QByteArray &json);

// The backups directly inside folder, newest first; an unreadable folder lists as empty.
QList<Listed> list(const QString &folder);
std::optional<Listed> readBackup(const QString &name, const QString &backupsFolder);

// What the user picked for a restore: a backup folder, a backups folder, a data
// folder's parent or any JSON file.
std::variant<Found, Problem> findBackup(const QString &picked, const QDateTime &now);

} // namespace wl::Backups
