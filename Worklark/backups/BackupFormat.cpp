/*
 * Defines how a backup is named, described and found again. The writing side is folderName(),
 * dataHash() and encodeManifest(); on the reading side decodeManifest() feeds readBackup(), and
 * list() sorts its results newest first. findBackup() turns what the user picked, be it a JSON
 * file, one backup or a folder holding several, into a decoded database or a Problem to show. The
 * data file decides whether a folder counts as a backup, while the manifest is optional.
 */
#include "BackupFormat.h"

#include "datastore/DataCodec.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace wl::Backups {

Problem Problem::unreachable(const QString &folderName)
{
    return {Kind::Unreachable,
            QCoreApplication::translate("Backups", "Can't reach “%1”. Is the drive connected?").arg(folderName)};
}

Problem Problem::missingFolder(const QString &folderName, const QString &missing)
{
    return {Kind::Failed, QCoreApplication::translate("Backups", "Can't make “%1”: the folder “%2” doesn't exist.")
                              .arg(folderName, QDir::toNativeSeparators(missing))};
}

Problem Problem::failed(const QString &message)
{
    return {Kind::Failed, message};
}

Problem Problem::notABackup()
{
    return {Kind::NotABackup,
            QCoreApplication::translate("Backups", "That isn't a Worklark backup. Choose a folder starting with “%1”, "
                                                   "or the Worklark Backups folder.")
                .arg(QLatin1String(kNamePrefix))};
}

QString dataHash(const QByteArray &bytes)
{
    // Only the first 12 of the digest's 32 bytes are kept, giving 24 hex digits. Hashes can be
    // compared only with others shortened the same way.
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).left(12).toHex());
}

// Rounds halves away from zero by working on the magnitude and restoring the sign last: 180 s
// gives 360 / 360 = 1, so 0.1 h; 179 s gives 0; -180 s gives -0.1 h.
double roundedHours(qint64 seconds)
{
    // Whole tenths of an hour are 360 s; counting in integers keeps 0.05 h at the half.
    const qint64 magnitude = (std::abs(seconds) + 180) / 360;
    return double(seconds < 0 ? -magnitude : magnitude) / 10.0;
}

double totalHours(const Database &db)
{
    // Seconds are summed first and rounded once. Three sessions of 170 s make 510 s and give 0.1
    // h, whereas rounding each one would give 0.
    qint64 seconds = 0;
    for (const Session &session : db.sessions)
        seconds += session.start.secsTo(session.end);
    return roundedHours(seconds);
}

// The name uses local time down to the minute, so 9:05 ends in "-0905". Two backups within one
// minute differ only by their suffix. The C locale keeps the digits ASCII on every system.
QString folderName(const QDateTime &created, const QString &suffix)
{
    return QLatin1String(kNamePrefix) + QLocale::c().toString(created.toLocalTime(), QStringLiteral("yyyy-MM-dd-HHmm"))
           + suffix;
}

// Fractions of a second are dropped, and the "Z" is required by decodeManifest().
static QString isoDate(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

QByteArray encodeManifest(const Manifest &m)
{
    QJsonObject object; // keeps its keys sorted
    object.insert(QStringLiteral("app"), m.app);
    object.insert(QStringLiteral("automatic"), m.automatic);
    object.insert(QStringLiteral("clients"), m.clients);
    object.insert(QStringLiteral("created"), isoDate(m.created));
    object.insert(QStringLiteral("dataHash"), m.dataHash);
    object.insert(QStringLiteral("hours"), m.hours);
    object.insert(QStringLiteral("mac"), m.mac);
    object.insert(QStringLiteral("projects"), m.projects);
    object.insert(QStringLiteral("version"), m.version);
    return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

std::optional<Manifest> decodeManifest(const QByteArray &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject o = document.object();
    // QJsonValue's conversions quietly return a default for a wrong type, so types are checked
    // before reading; one missing or mistyped field rejects the whole manifest.
    const auto text = [&](const char *key) { return o.value(QLatin1String(key)).isString(); };
    const auto number = [&](const char *key) { return o.value(QLatin1String(key)).isDouble(); };
    // JSON numbers are doubles. A count must have no fraction and stay below 2e9 in magnitude, so
    // that it fits the int read below: 3.0 passes, 2.5 doesn't.
    const auto whole = [&](const char *key) {
        const double v = o.value(QLatin1String(key)).toDouble();
        return number(key) && v == std::floor(v) && std::abs(v) < 2e9;
    };
    if (!text("app") || !text("version") || !text("created") || !text("mac") || !text("dataHash")
        || !o.value(QLatin1String("automatic")).isBool() || !whole("projects") || !whole("clients") || !number("hours"))
        return std::nullopt;
    const QString created = o.value(QLatin1String("created")).toString();
    QDateTime time = QDateTime::fromString(created, Qt::ISODate);
    // Without the "Z" the text would be parsed as local time and shift with the computer's time
    // zone.
    if (!time.isValid() || !created.endsWith(QLatin1Char('Z')))
        return std::nullopt;
    Manifest m;
    m.app = o.value(QLatin1String("app")).toString();
    m.version = o.value(QLatin1String("version")).toString();
    m.created = time.toUTC();
    m.mac = o.value(QLatin1String("mac")).toString();
    m.automatic = o.value(QLatin1String("automatic")).toBool();
    m.projects = o.value(QLatin1String("projects")).toInt();
    m.clients = o.value(QLatin1String("clients")).toInt();
    m.hours = o.value(QLatin1String("hours")).toDouble();
    m.dataHash = o.value(QLatin1String("dataHash")).toString();
    return m;
}

std::optional<Listed> readBackup(const QString &name, const QString &backupsFolder)
{
    const QString folder = QDir(backupsFolder).filePath(name);
    const QFileInfo data(QDir(folder).filePath(QLatin1String(kDataFile)));
    if (!data.isFile())
        return std::nullopt;
    Listed listed;
    listed.folder = folder;
    QFile manifest(QDir(folder).filePath(QLatin1String(kManifestFile)));
    if (manifest.open(QIODevice::ReadOnly))
        listed.manifest = decodeManifest(manifest.readAll());
    // The manifest's date comes first, then the data file's modification time. With neither, the
    // smallest 32-bit second count puts the backup at the end of the sorted list.
    if (listed.manifest)
        listed.created = listed.manifest->created;
    else if (data.lastModified().isValid())
        listed.created = data.lastModified().toUTC();
    else
        listed.created = QDateTime::fromSecsSinceEpoch(std::numeric_limits<qint32>::min(), Qt::UTC);
    return listed;
}

QList<Listed> list(const QString &folder)
{
    const QStringList names =
        QDir(folder).entryList({QLatin1String(kNamePrefix) + QLatin1Char('*')}, QDir::AllEntries | QDir::NoDotAndDotDot,
                               QDir::Unsorted);
    QList<Listed> out;
    for (const QString &name : names)
        if (std::optional<Listed> one = readBackup(name, folder))
            out.append(std::move(*one));
    // Backups with equal times keep the order in which the directory returned them.
    std::stable_sort(out.begin(), out.end(), [](const Listed &a, const Listed &b) { return a.created > b.created; });
    return out;
}

std::variant<Found, Problem> findBackup(const QString &picked, const QDateTime &now)
{
    const QFileInfo info(picked);
    const bool jsonFile = info.fileName() == QLatin1String(kDataFile) || info.suffix() == QLatin1String("json");
    QString folder;
    if (jsonFile) {
        folder = info.absolutePath();
    } else if (QFileInfo(QDir(picked).filePath(QLatin1String(kDataFile))).isFile()) {
        folder = info.absoluteFilePath();
    } else if (QFileInfo(QDir(picked).filePath(QStringLiteral("Worklark/") + QLatin1String(kDataFile))).isFile()) {
        folder = QDir(picked).filePath(QStringLiteral("Worklark"));
    } else {
        // The picked folder holds no data itself, so the newest backup inside it is taken.
        const QList<Listed> listed = list(picked);
        if (listed.isEmpty())
            return Problem::notABackup();
        folder = listed.first().folder;
    }
    // A picked .json file is read itself, whatever its name; the standard data file name applies
    // only to picked folders.
    const QString dataPath = info.suffix() == QLatin1String("json") ? info.absoluteFilePath()
                                                                     : QDir(folder).filePath(QLatin1String(kDataFile));
    QFile file(dataPath);
    if (!file.open(QIODevice::ReadOnly))
        return Problem::notABackup();
    std::optional<Database> db = DataCodec::decodeDatabase(file.readAll());
    // Data that decodes but has neither projects nor sessions is refused as well.
    if (!db || (db->projects.isEmpty() && db->sessions.isEmpty()))
        return Problem::notABackup();
    const QString name = QFileInfo(folder).fileName();
    QDateTime created;
    // Looking the folder up in its parent's listing reuses the date rules of readBackup(). A
    // folder whose name lacks the prefix isn't listed there and falls back to the file's
    // modification time, then to now.
    for (const Listed &one : list(QFileInfo(folder).absolutePath()))
        if (QFileInfo(one.folder).fileName() == name) {
            created = one.created;
            break;
        }
    if (!created.isValid())
        created = QFileInfo(dataPath).lastModified();
    if (!created.isValid())
        created = now;
    return Found{folder, std::move(*db), created};
}

} // namespace wl::Backups
