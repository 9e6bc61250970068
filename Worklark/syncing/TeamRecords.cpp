/*
 * Exchanges a team's projects, clients and sessions between the data set and the form its members
 * share, and keeps a state for each team of what has yet to go up. Going out, records are encoded
 * by teamForm and updateLedger compares their hashes with the ledger, marking differences as
 * pending. Coming in, applyIncoming weighs a record against the ledger, merges it into the data
 * set and stores the hash of the merged result, so the next updateLedger does not take the merge
 * for a change made here. Both directions depend on the same teamForm. saveState and loadState
 * carry the state between runs.
 */
#include "TeamRecords.h"

#include "SyncLedger.h"

#include "datastore/DataCodec.h"
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace wl::teamsync {

using sync::idText;

namespace {

const QString projectKind = QStringLiteral("project");
const QString clientKind = QStringLiteral("client");
const QString sessionKind = QStringLiteral("session");

// Works on a copy, so the data set keeps the cleared fields. They stay on this computer, and
// applyIncoming carries them over from the project it replaces: a field cleared here but not
// carried over there would be wiped by the next incoming record.
QByteArray teamForm(Project project)
{
    project.groupID.reset();
    project.phases.clear();
    project.currentPhaseID.reset();
    project.knownAs.clear();
    project.declinedApps.clear();
    project.teamID.reset();
    return DataCodec::encode(project);
}

// The notes stay on this computer and are carried over in applyIncoming, as for projects.
QByteArray teamForm(Client client)
{
    client.notes.clear();
    client.teamID.reset();
    return DataCodec::encode(client);
}

// The app and the phase are left out, so changing either one here alters no hash and sends
// nothing. The fixed bundleID is the one applyIncoming gives to sessions that are new to this
// computer.
QByteArray teamForm(Session session)
{
    session.bundleID = QStringLiteral("team");
    session.appName.clear();
    session.phaseID.reset();
    return DataCodec::encode(session);
}

// Walks the projects on each call, which suits a single record; buildTeamRecords gathers the
// team's projects into a set instead.
bool isTeamProject(const Database &db, const QUuid &projectID, const QString &team)
{
    return std::any_of(db.projects.cbegin(), db.projects.cend(),
                       [&](const Project &p) { return p.id == projectID && p.teamID == team; });
}

// Whole seconds read as the data file writes them; a received time keeps its milliseconds.
QString dateText(const QDateTime &date)
{
    const QDateTime utc = date.toUTC();
    // Half past nine exactly ends in 09:30:00Z, and a quarter of a second later in 09:30:00.250Z;
    // dateFrom reads both back.
    return utc.time().msec() == 0 ? utc.toString(Qt::ISODate) : utc.toString(Qt::ISODateWithMs);
}

// Internet date-time with or without fractional seconds; a date alone is not one.
std::optional<QDateTime> dateFrom(const QJsonValue &value)
{
    if (!value.isString()) {
        return std::nullopt;
    }
    const QString text = value.toString();
    if (const auto whole = DataCodec::dateFromText(text)) {
        return whole;
    }
    // Qt's own ISO reading would also take a date without a time, so the text's shape is checked
    // before it is parsed.
    static const QRegularExpression fractional(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{1,9}Z$"));
    if (!fractional.match(text).hasMatch()) {
        return std::nullopt;
    }
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    return date.isValid() ? std::optional(date.toUTC()) : std::nullopt;
}

// Dates may come with fractional seconds; the data set keeps whole ones.
QJsonValue wholeSecondDates(const QJsonValue &value)
{
    // Goes by the shape of the text alone, whatever the field is called, and at any depth of lists
    // and objects.
    static const QRegularExpression fractional(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d)\\.\\d{1,9}Z$"));
    if (value.isString()) {
        const QRegularExpressionMatch match = fractional.match(value.toString());
        // The fraction is cut off, not rounded: 10:00:59.9 becomes 10:00:59.
        return match.hasMatch() ? QJsonValue(match.captured(1) + u'Z') : value;
    }
    if (value.isArray()) {
        QJsonArray list = value.toArray();
        for (auto it = list.begin(); it != list.end(); ++it) {
            *it = wholeSecondDates(*it);
        }
        return list;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            *it = wholeSecondDates(*it);
        }
        return object;
    }
    return value;
}

// Missing data and data that does not decode both give none, so callers treat them alike.
template<typename T>
std::optional<T> decodeAs(const std::optional<QByteArray> &bytes)
{
    T value;
    if (!bytes || !DataCodec::decode(*bytes, value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

namespace {

// only: none builds every record of the team.
sync::RecordSet buildTeamRecords(const Database &db, const QString &team, const sync::RecordFilter *only)
{
    sync::RecordSet records;
    QSet<QUuid> projects;
    for (const Project &project : db.projects) {
        if (project.teamID == team) {
            // Noted even when the filter does not ask for the project itself, because a session
            // belongs to the team through its project and may be asked for alone.
            projects.insert(project.id);
            if (!only || only->projects.contains(project.id)) {
                records.insert(QStringLiteral("project:") + idText(project.id), teamForm(project));
            }
        }
    }
    for (const Client &client : db.clients) {
        if (client.teamID == team && (!only || only->clients.contains(client.id))) {
            records.insert(QStringLiteral("client:") + idText(client.id), teamForm(client));
        }
    }
    // Spares the walk through every session when the team has no project here or the filter names
    // no session.
    if (!projects.isEmpty() && (!only || !only->sessions.isEmpty())) {
        for (const Session &session : db.sessions) {
            if (projects.contains(session.projectID) && (!only || only->sessions.contains(session.id))) {
                records.insert(QStringLiteral("session:") + idText(session.id), teamForm(session));
            }
        }
    }
    return records;
}

} // namespace

sync::RecordSet localRecords(const Database &db, const QString &team)
{
    return buildTeamRecords(db, team, nullptr);
}

sync::RecordSet localRecords(const Database &db, const QString &team, const sync::RecordFilter &only)
{
    return buildTeamRecords(db, team, &only);
}

// Knows nothing of teams, so its keys may belong to any of them or to none. They are meant to be
// paired with records built for one team: a project that left it has its key here but no record
// there, which updateLedger turns into a deletion.
QSet<QString> changedKeys(const Database &before, const Database &after)
{
    sync::RecordFilter changed = sync::changedRecords(before, after);
    // A project that joins or leaves a team takes its sessions with it.
    if (!changed.projects.isEmpty()) {
        // Both data sets are walked because a session may exist in just one of them: deleted
        // since, or added along with the project's change.
        for (const Database *db : {&before, &after}) {
            for (const Session &session : db->sessions) {
                if (changed.projects.contains(session.projectID)) {
                    changed.sessions.insert(session.id);
                }
            }
        }
    }
    QSet<QString> keys;
    for (const QUuid &id : std::as_const(changed.projects)) {
        keys.insert(QStringLiteral("project:") + idText(id));
    }
    for (const QUuid &id : std::as_const(changed.clients)) {
        keys.insert(QStringLiteral("client:") + idText(id));
    }
    for (const QUuid &id : std::as_const(changed.sessions)) {
        keys.insert(QStringLiteral("session:") + idText(id));
    }
    return keys;
}

// The counterpart of buildTeamRecords for a single record, with the same rules of belonging: none
// when the record is gone, belongs elsewhere or is of another kind. applyIncoming uses it to see
// what a merge has left.
std::optional<QByteArray> localData(const Database &db, const QString &kind, const QString &id, const QString &team)
{
    const auto uuid = QUuid::fromString(id);
    auto same = [&](const auto &entity) { return entity.id == uuid; };
    if (kind == projectKind) {
        const auto it = std::find_if(db.projects.cbegin(), db.projects.cend(), same);
        if (it != db.projects.cend() && it->teamID == team) {
            return teamForm(*it);
        }
    } else if (kind == clientKind) {
        const auto it = std::find_if(db.clients.cbegin(), db.clients.cend(), same);
        if (it != db.clients.cend() && it->teamID == team) {
            return teamForm(*it);
        }
    } else if (kind == sessionKind) {
        const auto it = std::find_if(db.sessions.cbegin(), db.sessions.cend(), same);
        if (it != db.sessions.cend() && isTeamProject(db, it->projectID, team)) {
            return teamForm(*it);
        }
    }
    return std::nullopt;
}

QJsonObject recordJSON(const QString &key, const Entry &entry, const sync::RecordSet &records)
{
    const auto data = records.constFind(key);
    // A key without a built record goes out with no data, as a deletion does.
    return sync::wireRecord(key, entry.modified, entry.deleted, data != records.cend() ? std::optional(*data) : std::nullopt);
}

// Letters, digits and hyphens pass. A slash or a dot, which could lead the path into another
// folder, does not, nor does an empty text.
bool usableInFileName(const QString &team)
{
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9-]+$"));
    return shape.match(team).hasMatch();
}

QString statePath(const QString &folder, const QString &team)
{
    if (!usableInFileName(team)) {
        // The empty path stands for no file: saveState then writes nothing and loadState gives an
        // empty state. The team "ab-1" gives team-ab-1.json.
        return {};
    }
    return QDir(folder).filePath(QStringLiteral("team-") + team + QStringLiteral(".json"));
}

QByteArray stateJson(const State &state)
{
    QJsonObject ledger;
    for (auto it = state.ledger.cbegin(); it != state.ledger.cend(); ++it) {
        QJsonObject entry {{QStringLiteral("deleted"), it->deleted},
                           {QStringLiteral("modified"), dateText(it->modified)},
                           {QStringLiteral("pending"), it->pending},
                           {QStringLiteral("refused"), it->refused}};
        // The one field that may be missing: a deleted record has no hash. readState insists on
        // the others, so leaving another out here would make the whole file count as damaged.
        if (it->hash) {
            entry.insert(QStringLiteral("hash"), *it->hash);
        }
        ledger.insert(it.key(), entry);
    }
    QJsonObject others;
    for (auto it = state.others.cbegin(); it != state.others.cend(); ++it) {
        others.insert(it.key(), QJsonObject {{QStringLiteral("by"), it->by},
                                             {QStringLiteral("end"), dateText(it->end)},
                                             {QStringLiteral("projectID"), idText(it->projectID)},
                                             {QStringLiteral("start"), dateText(it->start)}});
    }
    const QJsonObject top {{QStringLiteral("cursor"), state.cursor}, {QStringLiteral("ledger"), ledger}, {QStringLiteral("others"), others}};
    return QJsonDocument(top).toJson(QJsonDocument::Compact);
}

void saveState(const QString &path, const State &state)
{
    if (path.isEmpty()) {
        return;
    }
    // Written beside the old file and put in its place by commit, so a write broken off midway
    // leaves the earlier state readable.
    QSaveFile file(path);
    if (PrivateFiles::openForWriting(file, QIODevice::WriteOnly)) {
        file.write(stateJson(state));
        file.commit();
    }
}

namespace {

// None when the file's text is not a whole state.
std::optional<State> readState(QFile &file)
{
    // Text that is not JSON gives a null document and an empty object, so the checks below catch
    // it without a case of its own.
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    const QJsonObject top = doc.object();
    const QJsonValue cursor = top.value(QLatin1String("cursor"));
    if (!doc.isObject() || !cursor.isDouble() || !top.value(QLatin1String("ledger")).isObject()
        || !top.value(QLatin1String("others")).isObject()) {
        return std::nullopt;
    }
    // Nothing of a damaged file is kept: its ledger could hide records that still have to go up.
    State state;
    state.cursor = cursor.toInteger();
    const QJsonObject ledger = top.value(QLatin1String("ledger")).toObject();
    for (auto it = ledger.begin(); it != ledger.end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        const auto modified = dateFrom(entry.value(QLatin1String("modified")));
        const QJsonValue hash = entry.value(QLatin1String("hash"));
        // An absent hash is accepted, but a null or a number is not. One bad entry refuses the
        // whole file.
        if (!it.value().isObject() || !modified || !entry.value(QLatin1String("deleted")).isBool()
            || !entry.value(QLatin1String("pending")).isBool() || !entry.value(QLatin1String("refused")).isBool()
            || !(hash.isUndefined() || hash.isString())) {
            return std::nullopt;
        }
        state.ledger.insert(it.key(), {hash.isString() ? std::optional(hash.toString()) : std::nullopt, *modified,
                                       entry.value(QLatin1String("deleted")).toBool(), entry.value(QLatin1String("pending")).toBool(),
                                       entry.value(QLatin1String("refused")).toBool()});
    }
    const QJsonObject others = top.value(QLatin1String("others")).toObject();
    for (auto it = others.begin(); it != others.end(); ++it) {
        const QJsonObject session = it.value().toObject();
        const QJsonValue by = session.value(QLatin1String("by"));
        const auto project = DataCodec::uuidFromText(session.value(QLatin1String("projectID")).toString());
        const auto start = dateFrom(session.value(QLatin1String("start")));
        const auto end = dateFrom(session.value(QLatin1String("end")));
        if (!by.isString() || !project || !start || !end) {
            return std::nullopt;
        }
        state.others.insert(it.key(), {by.toString(), *project, *start, *end});
    }
    return state;
}

} // namespace

State loadState(const QString &path, bool *damaged)
{
    QFile file(path);
    // An empty path or a file that does not exist is an ordinary first start, not damage. A file
    // that exists but cannot be opened is reported as damaged.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (damaged) {
            *damaged = !path.isEmpty() && file.exists();
        }
        return {};
    }
    std::optional<State> state = readState(file);
    if (damaged) {
        *damaged = !state.has_value();
    }
    // A damaged file gives an empty state with cursor and ledger both at their defaults, so the
    // two cannot disagree.
    return state.value_or(State {});
}

// Expects every record of the team in local, since whatever is missing from it is marked deleted.
// A partial set belongs in the overload that takes keys.
void updateLedger(State &state, const sync::RecordSet &local, const QDateTime &now)
{
    // Cut to whole seconds, as the data file writes them, so that a stamp reads back equal after a
    // save.
    const QDateTime stamp = QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch(), Qt::UTC);
    for (auto it = local.cbegin(); it != local.cend(); ++it) {
        const QString hash = sync::recordHash(*it);
        const auto entry = state.ledger.constFind(it.key());
        if (entry == state.ledger.cend()) {
            state.ledger.insert(it.key(), {hash, stamp, false, true, false});
        } else if (entry->hash != hash || entry->deleted) {
            // Pending is set and refused cleared, so a changed record is tried again. An entry
            // with the same hash is not touched and keeps both flags as they were.
            state.ledger.insert(it.key(), {hash, sync::datedAfter(stamp, entry->modified), false, true, false});
        }
    }
    // With A and B in the ledger and just A in local, B loses its hash and becomes a pending
    // deletion. Entries are assigned in place, so the walk is not disturbed by insertions.
    for (auto it = state.ledger.begin(); it != state.ledger.end(); ++it) {
        if (!it->deleted && !local.contains(it.key())) {
            *it = {std::nullopt, sync::datedAfter(stamp, it->modified), true, true, false};
        }
    }
}

void updateLedger(State &state, const sync::RecordSet &local, const QSet<QString> &keys, const QDateTime &now)
{
    const QDateTime stamp = QDateTime::fromSecsSinceEpoch(now.toSecsSinceEpoch(), Qt::UTC);
    // Keys outside the list are left alone whatever local holds. A listed key with no record
    // becomes a deletion if its entry is live; with no entry, or one already deleted, nothing
    // happens, so unrelated keys do no harm.
    for (const QString &key : keys) {
        const auto data = local.constFind(key);
        const auto entry = state.ledger.find(key);
        if (data != local.cend()) {
            const QString hash = sync::recordHash(*data);
            if (entry == state.ledger.end()) {
                state.ledger.insert(key, {hash, stamp, false, true, false});
            } else if (entry->hash != hash || entry->deleted) {
                *entry = {hash, sync::datedAfter(stamp, entry->modified), false, true, false};
            }
        } else if (entry != state.ledger.end() && !entry->deleted) {
            *entry = {std::nullopt, sync::datedAfter(stamp, entry->modified), true, true, false};
        }
    }
}

// Returns whether the data set changed, not whether the record was accepted: the ledger or the
// others' hours may be updated and the result still be false.
bool applyIncoming(Database &db, const QJsonObject &record, State &state, const QString &team, const std::optional<QString> &account)
{
    const QJsonValue keyValue = record.value(QLatin1String("key"));
    const QJsonValue modifiedValue = record.value(QLatin1String("modified"));
    if (!keyValue.isString() || !modifiedValue.isDouble() || !std::isfinite(modifiedValue.toDouble())) {
        return false;
    }
    const QString key = keyValue.toString();
    const qsizetype colon = key.indexOf(u':');
    // A key without a colon is taken whole as the kind and then fails for want of an identifier,
    // as does one whose identifier is not a UUID.
    const QString kind = colon < 0 ? key : key.left(colon);
    const QString id = colon < 0 ? QString() : key.mid(colon + 1);
    const QUuid uuid = QUuid::fromString(id);
    if (kind.isEmpty() || id.isEmpty() || uuid.isNull()) {
        return false;
    }
    const QDateTime time = sync::dateFromSeconds(modifiedValue.toDouble());
    // Counts when it is a real JSON true; a number or a text such as "true" means not deleted.
    const bool deleted = record.value(QLatin1String("deleted")).isBool() && record.value(QLatin1String("deleted")).toBool();
    const QJsonValue dataValue = record.value(QLatin1String("data"));
    // Data that is not an object gives no bytes, and decodeAs then finds nothing to merge.
    const std::optional<QByteArray> bytes = dataValue.isObject()
        ? std::optional(QJsonDocument(wholeSecondDates(dataValue).toObject()).toJson(QJsonDocument::Compact))
        : std::nullopt;

    const QJsonValue by = record.value(QLatin1String("by"));
    // Names are compared without regard to case. When no account is known, every session that
    // names its member counts as someone else's; a session without a name goes on to the data set.
    if (kind == sessionKind && by.isString() && (!account || by.toString().toLower() != account->toLower())) {
        // Another member's hours: kept for the team page, never in the data set.
        if (deleted) {
            state.others.remove(key);
        } else if (const auto session = decodeAs<Session>(bytes)) {
            // Data that does not decode leaves an earlier entry for this session as it was.
            state.others.insert(key, {by.toString(), session->projectID, session->start, session->end});
        }
        return false;
    }
    if (kind != projectKind && kind != clientKind && kind != sessionKind) {
        return false;
    }
    // A version of the same second as this computer's wins once this computer's version has
    // gone up: the service then keeps one of them, the same for every member, and sends it
    // back to those whose version lost. Before that, this computer's version goes up first.
    const auto entry = state.ledger.constFind(key);
    // With a pending entry of 10:00:05, a record of 10:00:05 is dropped and one of 10:00:06 goes
    // on. Once the entry has been sent or refused, 10:00:05 goes on as well; 10:00:04 is dropped
    // in either case.
    if (entry != state.ledger.cend() && (entry->modified > time || (entry->modified == time && entry->pending && !entry->refused))) {
        return false;
    }

    // The ledger takes the record's time and this computer's team form after the merge.
    auto ledgerAfter = [&](bool storeChanged) {
        // Looks at the data set as the merge has left it, so it has to be called after the last
        // change. The hash is of this computer's own form, not of the received bytes, so a
        // difference in encoding is not sent back as a change. No record left means a deleted
        // entry.
        const auto now = localData(db, kind, id, team);
        state.ledger.insert(key, {now ? std::optional(sync::recordHash(*now)) : std::nullopt, time, !now.has_value(), false, false});
        return storeChanged;
    };
    bool changed = false;
    auto same = [&](const auto &entity) { return entity.id == uuid; };
    if (kind == projectKind) {
        const auto found = std::find_if(db.projects.begin(), db.projects.end(), same);
        // The team's project takes over a project of the same identifier and joins it to the
        // team: shared from another computer of this account, it came here first through the
        // account's sync, without its team. Only the team's own projects go with its deletions.
        if (found != db.projects.end() && found->teamID != team && deleted) {
            return false;
        }
        if (deleted) {
            if (found != db.projects.end()) {
                // The project is kept and archived outside the team, so a deletion by the team
                // does not take away the hours logged on it here.
                found->teamID.reset();
                found->archived = true;
                changed = true;
            }
        } else if (auto project = decodeAs<Project>(bytes)) {
            // Set here because teamForm leaves the team out of what is sent.
            project->teamID = team;
            if (found != db.projects.end()) {
                // What teamForm clears comes back from the project being replaced; without this
                // the merge would empty it.
                project->groupID = found->groupID;
                project->phases = found->phases;
                project->currentPhaseID = found->currentPhaseID;
                project->knownAs = found->knownAs;
                project->declinedApps = found->declinedApps;
                // A copy without money leaves the amounts this computer holds.
                if (project->rate == 0 && !dataValue.toObject().contains(QLatin1String("dayRate"))) {
                    // A rate of 0 is not enough to get here: when the data has a dayRate field,
                    // the 0 is taken as the new rate. The amounts are carried over together, so
                    // they do not mix two sources.
                    project->rate = found->rate;
                    project->pay = found->pay;
                    project->dayRate = found->dayRate;
                    project->hoursPerDay = found->hoursPerDay;
                    project->budgetTotal = found->budgetTotal;
                }
                // Compared after the carrying over, or the cleared fields would make nearly every
                // record look like a change.
                changed = !(*found == *project);
                *found = *project;
            } else {
                db.projects.append(*project);
                changed = true;
            }
        }
    } else if (kind == clientKind) {
        const auto found = std::find_if(db.clients.begin(), db.clients.end(), same);
        if (found != db.clients.end() && found->teamID != team && deleted) {
            return false;
        }
        if (deleted) {
            if (found != db.clients.end()) {
                // Leaves the team but stays in the data set as a client of this computer.
                found->teamID.reset();
                changed = true;
            }
        } else if (auto client = decodeAs<Client>(bytes)) {
            client->teamID = team;
            if (found != db.clients.end()) {
                client->notes = found->notes;
                // As for projects: a copy without money leaves the amounts this computer holds.
                if (client->rate == 0 && !dataValue.toObject().contains(QLatin1String("dayRate"))) {
                    client->hasRate = found->hasRate;
                    client->pay = found->pay;
                    client->rate = found->rate;
                    client->dayRate = found->dayRate;
                    client->hoursPerDay = found->hoursPerDay;
                }
                changed = !(*found == *client);
                *found = *client;
            } else {
                db.clients.append(*client);
                changed = true;
            }
        }
    } else {
        const auto found = std::find_if(db.sessions.begin(), db.sessions.end(), same);
        // Hours land only on the team's projects and leave the others alone.
        if (found != db.sessions.end() && !isTeamProject(db, found->projectID, team)) {
            return false;
        }
        if (deleted) {
            // A deletion of a session that is not here changes nothing, but its time still goes
            // into the ledger.
            if (found != db.sessions.end()) {
                db.sessions.erase(found);
                changed = true;
            }
        } else if (auto session = decodeAs<Session>(bytes)) {
            // The project has to be in the data set and in the team by now, so a project's record
            // must be applied before those of its sessions. Returning here leaves the ledger
            // without the session.
            if (!isTeamProject(db, session->projectID, team)) {
                return false;
            }
            if (found != db.sessions.end()) {
                // The app and phase known here are kept, as teamForm does not send them.
                session->bundleID = found->bundleID;
                session->appName = found->appName;
                session->phaseID = found->phaseID;
                // An equal session keeps its place in the list, while the ledger still takes the
                // record's time.
                if (*found == *session) {
                    return ledgerAfter(false);
                }
                // Erased before the new place is looked for, since the start may have moved and
                // the old copy must not count in the search. The iterator is not used again after
                // this.
                db.sessions.erase(found);
            } else {
                session->bundleID = QStringLiteral("team");
                session->appName.clear();
                session->phaseID.reset();
            }
            // The sessions stay in order of their start; equal starts keep theirs.
            const auto place = std::upper_bound(db.sessions.begin(), db.sessions.end(), session->start,
                                                [](const QDateTime &start, const Session &s) { return start < s.start; });
            // Among starts of 9:00, 10:00, 10:00 and 11:00 a new 10:00 goes just before 11:00. The
            // search is a binary one and relies on the list being in order already.
            db.sessions.insert(place, *session);
            changed = true;
        }
    }
    return ledgerAfter(changed);
}

} // namespace wl::teamsync
