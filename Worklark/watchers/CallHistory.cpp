#include "CallHistory.h"

#include "datastore/Blanks.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUuid>

#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>

namespace wl::PhoneHistory {

namespace {

const QString copyPrefix = QStringLiteral("worklark-calls-");

const QDateTime &referenceDate()
{
    static const QDateTime date(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return date;
}

std::optional<double> wholeNumber(const std::optional<QString> &text)
{
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const double value = text->toDouble(&ok);
    // NaN, infinities and absurd sizes would reach integer conversions of times and durations.
    constexpr double largest = 1e11; // seconds: thousands of years either way
    if (!ok || !std::isfinite(value) || std::abs(value) > largest) {
        return std::nullopt;
    }
    return value;
}

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

// The user's runtime folder is private to the user and emptied at logout; the shared
// temporary folder is not, and anyone can put a name of ours there first.
QString copiesParent()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) {
        return {};
    }
    const QString folder = runtime + QStringLiteral("/Worklark");
    if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, ownerOnly)) {
        return {};
    }
    return folder;
}

// A folder only this user can enter, for the copy of the history.
QString makePrivateFolder()
{
    const QString parent = copiesParent();
    if (parent.isEmpty()) {
        return {};
    }
    const QString path = parent + QLatin1Char('/') + copyPrefix + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    if (!QDir().mkdir(path)) {
        return {};
    }
    if (!QFile::setPermissions(path, ownerOnly)) {
        QDir(path).removeRecursively();
        return {};
    }
    return path;
}

// Only a real folder of this user is ours to empty: a link is never followed, and
// another user's folder is left alone.
bool isOwnFolder(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return false;
    }
    return S_ISDIR(status.st_mode) && status.st_uid == ::geteuid();
}

void removeStaleCopiesIn(const QString &parent)
{
    QDir folder(parent);
    const QStringList stale = folder.entryList({copyPrefix + QLatin1Char('*')}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : stale) {
        const QString path = folder.filePath(name);
        if (isOwnFolder(path)) {
            QDir(path).removeRecursively();
        }
    }
}

bool copyPrivately(const QString &from, const QString &to)
{
    if (!QFile::copy(from, to)) {
        return false;
    }
    return QFile::setPermissions(to, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QList<Call> readCopy(const QString &database, const QDateTime &since)
{
    QList<Call> calls;
    const QString connection = QStringLiteral("worklark-call-history-") + QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(database);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QStringList columns;
            for (const Row &row : query(db, QStringLiteral("PRAGMA table_info(ZCALLRECORD)"))) {
                if (row.size() > 1 && row.at(1)) {
                    columns.append(*row.at(1));
                }
            }
            const bool complete = columns.contains(QStringLiteral("ZDATE")) && columns.contains(QStringLiteral("ZDURATION"))
                && columns.contains(QStringLiteral("ZADDRESS"));
            if (complete) {
                const QString sql = selectStatement(columns.contains(QStringLiteral("ZUNIQUE_ID")),
                                                    columns.contains(QStringLiteral("ZNAME")), since);
                for (const Row &row : query(db, sql)) {
                    if (auto call = callFromRow(row)) {
                        calls.append(*call);
                    }
                }
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return calls;
}

} // namespace

QString historyPathIn(const QString &homeFolder)
{
    return homeFolder + QStringLiteral("/Library/Application Support/CallHistoryDB/CallHistory.storedata");
}

QString historyPath()
{
    return historyPathIn(Paths::homeFolder());
}

Access access(const QString &storePath)
{
    const QFileInfo store(storePath);
    const QString folder = store.absolutePath();
    if (!QFileInfo::exists(folder)) {
        return Access::noHistory;
    }
    QFile file(storePath);
    if (file.open(QIODevice::ReadOnly)) {
        file.close();
        return Access::allowed;
    }
    QDir directory(folder);
    if (!directory.isReadable()) {
        return Access::needsFullDiskAccess;
    }
    return Access::noHistory;
}

std::optional<QDateTime> historyStamp(const QString &storePath)
{
    std::optional<QDateTime> stamp;
    for (const QString &path : QStringList {storePath, storePath + QStringLiteral("-wal")}) {
        const QFileInfo info(path);
        if (!info.exists()) {
            continue;
        }
        const QDateTime modified = info.lastModified().toUTC();
        if (modified.isValid() && (!stamp || modified > *stamp)) {
            stamp = modified;
        }
    }
    return stamp;
}

QString referenceSecondsText(const QDateTime &date)
{
    const double seconds = double(referenceDate().msecsTo(date.toUTC())) / 1000.0;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (!text.contains(QLatin1Char('.'))) {
        text += QStringLiteral(".0");
    }
    return text;
}

QString selectStatement(bool hasUniqueId, bool hasName, const QDateTime &since)
{
    return QStringLiteral("SELECT ") + (hasUniqueId ? QStringLiteral("ZUNIQUE_ID") : QStringLiteral("Z_PK"))
        + QStringLiteral(", ZDATE, ZDURATION, ZADDRESS, ") + (hasName ? QStringLiteral("ZNAME") : QStringLiteral("NULL"))
        + QStringLiteral(" FROM ZCALLRECORD WHERE ZDATE > ") + referenceSecondsText(since)
        + QStringLiteral(" ORDER BY ZDATE");
}

std::optional<Call> callFromRow(const Row &row)
{
    if (row.size() < 5 || !row.at(0)) {
        return std::nullopt;
    }
    const auto date = wholeNumber(row.at(1));
    const auto duration = wholeNumber(row.at(2));
    if (!date || !duration || !row.at(3)) {
        return std::nullopt;
    }
    const QString number = trimBlanks(*row.at(3));
    if (number.isEmpty()) {
        return std::nullopt;
    }
    Call call;
    call.id = *row.at(0);
    call.start = referenceDate().addMSecs(qint64(std::llround(*date * 1000.0)));
    call.duration = *duration;
    call.number = number;
    if (row.at(4)) {
        const QString name = trimBlanks(*row.at(4));
        if (!name.isEmpty()) {
            call.name = name;
        }
    }
    return call;
}

QList<Row> query(QSqlDatabase &database, const QString &sql)
{
    QList<Row> rows;
    QSqlQuery statement(database);
    statement.setForwardOnly(true);
    if (!statement.exec(sql)) {
        return rows;
    }
    while (statement.next()) {
        const int columns = statement.record().count();
        Row row;
        row.reserve(columns);
        for (int column = 0; column < columns; ++column) {
            const QVariant value = statement.value(column);
            if (value.isNull()) {
                row.append(std::nullopt);
            } else {
                row.append(value.toString());
            }
        }
        rows.append(row);
    }
    return rows;
}

QList<Call> readCalls(const QDateTime &since, const QString &storePath)
{
    const QString folder = makePrivateFolder();
    if (folder.isEmpty()) {
        return {};
    }
    QList<Call> calls;
    bool copied = true;
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        const QString source = storePath + suffix;
        if (QFileInfo::exists(source) && !copyPrivately(source, folder + QStringLiteral("/h.db") + suffix)) {
            copied = false;
            break;
        }
    }
    if (copied && QFileInfo::exists(folder + QStringLiteral("/h.db"))) {
        calls = readCopy(folder + QStringLiteral("/h.db"), since);
    }
    QDir(folder).removeRecursively();
    return calls;
}

void removeStaleCopies()
{
    if (const QString parent = copiesParent(); !parent.isEmpty()) {
        removeStaleCopiesIn(parent);
    }
    // Earlier versions kept their copies in the shared temporary folder.
    removeStaleCopiesIn(QDir::tempPath());
}

} // namespace wl::PhoneHistory
