/*
 * Writes recent counting changes as a compact JSON journal, reads them back and applies them to a
 * database. The journal holds whole sessions, usage totals and a replacement for the tail of the
 * activity list, together with a stamp of the data file's state. Reading gives either a complete
 * journal or nothing when the JSON, a session or a list position is unusable. Folding replaces
 * sessions and totals but edits activity by position, so that part depends on the list it is
 * applied to. The stamp is carried along and not compared during folding.
 */
#include "RunningJournal.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

#include <sys/stat.h>

namespace wl {

namespace {

// Milliseconds since the epoch: exact for every moment the program stores.
QJsonValue moment(const QDateTime &value)
{
    // An invalid time is written as null, which momentFrom turns back into an invalid time.
    return value.isValid() ? QJsonValue(double(value.toMSecsSinceEpoch())) : QJsonValue();
}

QDateTime momentFrom(const QJsonValue &value)
{
    return value.isDouble() ? QDateTime::fromMSecsSinceEpoch(qint64(value.toDouble()), Qt::UTC) : QDateTime();
}

QJsonValue uuid(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces);
}

// A position in or length of a list as the journal writes it, -1 for none; nothing for a
// number outside what a double holds exactly, which no journal was written with.
std::optional<qsizetype> countFrom(const QJsonValue &value, double absent)
{
    // The fallback applies when the value is missing and also when it is not a number.
    const double number = value.toDouble(absent);
    // Written as a negated range test so that NaN is refused as well; the check must come before
    // the cast, which is undefined for numbers that do not fit.
    if (!(number >= -1 && number <= 9007199254740992.0)) {
        return std::nullopt;
    }
    return qsizetype(number);
}

} // namespace

DataFileStamp DataFileStamp::of(const QString &path)
{
    DataFileStamp stamp;
    struct stat status {};
    // Any failure, not just a missing file, returns the stamp with its default values.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return stamp;
    }
    stamp.exists = true;
    stamp.size = qint64(status.st_size);
    stamp.inode = qint64(status.st_ino);
    // Seconds and nanoseconds are joined into one number, so two writes within the same second can
    // still be told apart where the file system records that precision.
    stamp.modifiedNanoseconds = qint64(status.st_mtim.tv_sec) * 1000000000 + qint64(status.st_mtim.tv_nsec);
    return stamp;
}

QByteArray RunningJournal::encoded() const
{
    QJsonObject root;
    // The large numbers are written as text to keep every digit: a time of 1700000000 seconds is
    // 1.7e18 in nanoseconds, beyond the 9007199254740992 up to which a double holds every whole
    // number.
    root[QStringLiteral("dataFile")] = QJsonObject {
        {QStringLiteral("exists"), dataFile.exists},
        {QStringLiteral("size"), QString::number(dataFile.size)},
        {QStringLiteral("inode"), QString::number(dataFile.inode)},
        {QStringLiteral("modified"), QString::number(dataFile.modifiedNanoseconds)},
    };
    QJsonArray sessionList;
    for (const Session &session : sessions) {
        QJsonObject object {
            {QStringLiteral("id"), uuid(session.id)},
            {QStringLiteral("projectID"), uuid(session.projectID)},
            {QStringLiteral("bundleID"), session.bundleID},
            {QStringLiteral("appName"), session.appName},
            {QStringLiteral("start"), moment(session.start)},
            {QStringLiteral("end"), moment(session.end)},
        };
        // The key is left out when there is no phase, and decoded tests for the key to restore the
        // absent value.
        if (session.phaseID) {
            object[QStringLiteral("phaseID")] = uuid(*session.phaseID);
        }
        sessionList.append(object);
    }
    root[QStringLiteral("sessions")] = sessionList;
    QJsonArray usageList;
    for (const Usage &entry : usage) {
        usageList.append(QJsonObject {{QStringLiteral("day"), entry.day},
                                      {QStringLiteral("bundleID"), entry.bundleID},
                                      {QStringLiteral("seconds"), entry.seconds}});
    }
    root[QStringLiteral("usage")] = usageList;
    // Left out when nothing was dropped; decoded then falls back to 0.
    if (activityDropped > 0) {
        root[QStringLiteral("activityDropped")] = double(activityDropped);
    }
    root[QStringLiteral("activityFrom")] = double(activityFrom);
    QJsonArray blocks;
    for (const ActivityBlock &block : activity) {
        blocks.append(QJsonObject {{QStringLiteral("bundleID"), block.bundleID},
                                   {QStringLiteral("start"), moment(block.start)},
                                   {QStringLiteral("end"), moment(block.end)}});
    }
    root[QStringLiteral("activity")] = blocks;
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

std::optional<RunningJournal> RunningJournal::decoded(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // A journal cut off in the middle of writing fails to parse and is refused here.
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    const QJsonObject file = root.value(QStringLiteral("dataFile")).toObject();
    RunningJournal journal;
    journal.dataFile.exists = file.value(QStringLiteral("exists")).toBool();
    // A missing or unreadable number becomes 0 and does not reject the journal.
    journal.dataFile.size = file.value(QStringLiteral("size")).toString().toLongLong();
    journal.dataFile.inode = file.value(QStringLiteral("inode")).toString().toLongLong();
    journal.dataFile.modifiedNanoseconds = file.value(QStringLiteral("modified")).toString().toLongLong();
    for (const QJsonValue &value : root.value(QStringLiteral("sessions")).toArray()) {
        const QJsonObject object = value.toObject();
        Session session;
        session.id = QUuid::fromString(object.value(QStringLiteral("id")).toString());
        session.projectID = QUuid::fromString(object.value(QStringLiteral("projectID")).toString());
        session.bundleID = object.value(QStringLiteral("bundleID")).toString();
        session.appName = object.value(QStringLiteral("appName")).toString();
        session.start = momentFrom(object.value(QStringLiteral("start")));
        session.end = momentFrom(object.value(QStringLiteral("end")));
        if (object.contains(QStringLiteral("phaseID"))) {
            session.phaseID = QUuid::fromString(object.value(QStringLiteral("phaseID")).toString());
        }
        // One session without a usable id, start or end rejects the whole journal, so no partial
        // set of sessions is folded in.
        if (session.id.isNull() || !session.start.isValid() || !session.end.isValid()) {
            return std::nullopt;
        }
        journal.sessions.append(session);
    }
    for (const QJsonValue &value : root.value(QStringLiteral("usage")).toArray()) {
        const QJsonObject object = value.toObject();
        journal.usage.append(Usage {object.value(QStringLiteral("day")).toString(),
                                    object.value(QStringLiteral("bundleID")).toString(),
                                    object.value(QStringLiteral("seconds")).toDouble()});
    }
    const std::optional<qsizetype> dropped = countFrom(root.value(QStringLiteral("activityDropped")), 0);
    // A missing position reads as -1, which makes foldInto leave the tail of the activity list
    // alone.
    const std::optional<qsizetype> from = countFrom(root.value(QStringLiteral("activityFrom")), -1);
    if (!dropped || !from) {
        return std::nullopt;
    }
    journal.activityDropped = *dropped;
    journal.activityFrom = *from;
    for (const QJsonValue &value : root.value(QStringLiteral("activity")).toArray()) {
        const QJsonObject object = value.toObject();
        journal.activity.append(ActivityBlock {object.value(QStringLiteral("bundleID")).toString(),
                                               momentFrom(object.value(QStringLiteral("start"))),
                                               momentFrom(object.value(QStringLiteral("end")))});
    }
    return journal;
}

void RunningJournal::foldInto(Database &db) const
{
    for (const Session &session : sessions) {
        // The running session is nearly always the last one.
        auto found = std::find_if(db.sessions.rbegin(), db.sessions.rend(),
                                  [&](const Session &existing) { return existing.id == session.id; });
        // A session with a known id is overwritten in place and keeps its position; a new one goes
        // to the end.
        if (found != db.sessions.rend()) {
            *found = session;
        } else {
            db.sessions.append(session);
        }
    }
    for (const Usage &entry : usage) {
        // The journal holds totals, not increments: the value is set, so folding the same entry
        // again does not count the time twice.
        db.appUsage[entry.day][entry.bundleID] = entry.seconds;
    }
    // Blocks dropped from the front go first, because activityFrom is applied to the list as it
    // stands afterwards. With 10 blocks, 2 dropped and position 6, 8 remain, the first 6 are kept
    // and the journal's blocks follow them. A second fold would drop 2 more.
    if (activityDropped > 0) {
        // Limited to the list's size, since QList::remove needs a range that lies inside the list.
        db.activity.remove(0, std::min(activityDropped, db.activity.size()));
    }
    // A position of -1 means no activity change. One beyond the end is skipped too, as resize
    // would otherwise fill the gap with empty blocks.
    if (activityFrom >= 0 && activityFrom <= db.activity.size()) {
        db.activity.resize(activityFrom);
        db.activity.append(activity);
    }
}

} // namespace wl
