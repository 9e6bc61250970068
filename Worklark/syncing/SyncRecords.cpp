/*
 * Turns the data set into keyed records of JSON text, works out which of them a change may have
 * touched, and converts records to and from their wire form. buildRecords serves both forms of
 * localRecords, with or without a filter. Such a filter comes from comparing two states
 * (changedRecords through markChanged, or countedChanges for session lists) or from key texts
 * through fromKeys. Phase data is cut out of sessions and projects and gathered into one phasing
 * record per project, so both comparisons name phasings beside the entities. Since hashes are
 * taken of the encoded bytes, equal content has to encode to equal bytes.
 */
#include "SyncRecords.h"

#include "datastore/DataCodec.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <cmath>

namespace wl::sync {

// Qt writes the digits in lower case, so they are raised here. Keys are compared as plain text,
// and the same id in another case would count as another record.
QString idText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

// The object is put together by hand so that its bytes depend on the content alone: current,
// phases, sessions in that order, with the phases in list order and the sessions in the map's key
// order.
QByteArray encodePhasing(const Phasing &plan)
{
    // Keys sorted, written like the data file writes its objects.
    QByteArray out = "{";
    // Left out altogether when there is no current phase, not written as null; decodePhasing tells
    // the two cases apart by whether the key is there. The trailing comma is fine because phases
    // always follows.
    if (plan.current) {
        out += "\"current\":\"" + idText(*plan.current).toLatin1() + "\",";
    }
    out += "\"phases\":[";
    for (qsizetype i = 0; i < plan.phases.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += DataCodec::encode(plan.phases[i]);
    }
    out += "],\"sessions\":{";
    bool first = true;
    for (auto it = plan.sessions.cbegin(); it != plan.sessions.cend(); ++it) {
        if (!first) {
            out += ',';
        }
        first = false;
        // The test admits only ASCII letters, digits and hyphens, which also makes toLatin1
        // lossless for such keys. Other keys are written as a one-element array and lose its
        // brackets: a key a"b becomes ["a\"b"] and then "a\"b", quotes included.
        const bool plain = std::all_of(it.key().cbegin(), it.key().cend(), [](QChar c) {
            return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'-';
        });
        // Session ids need no escaping; anything else goes through the JSON writer.
        out += plain ? '"' + it.key().toLatin1() + '"'
                     : QJsonDocument(QJsonArray{it.key()}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        out += ":\"" + idText(it.value()).toLatin1() + '"';
    }
    out += "}}";
    return out;
}

// All or nothing: one unreadable phase, current id or session entry rejects the whole plan, so a
// caller never gets half of one. Both phases and sessions must be there, even if empty, while
// current may be missing.
std::optional<Phasing> decodePhasing(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = doc.object();
    if (!object.value("phases").isArray() || !object.value("sessions").isObject()) {
        return std::nullopt;
    }
    Phasing plan;
    for (const QJsonValue &value : object.value("phases").toArray()) {
        if (!value.isObject()) {
            return std::nullopt;
        }
        // DataCodec reads bytes, so the parsed object is written out again as compact JSON before
        // it is decoded.
        ProjectPhase entry;
        if (!DataCodec::decode(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact), entry)) {
            return std::nullopt;
        }
        plan.phases.append(entry);
    }
    if (object.contains("current")) {
        const auto current = DataCodec::uuidFromText(object.value("current").toString());
        if (!current) {
            return std::nullopt;
        }
        plan.current = current;
    }
    const QJsonObject sessions = object.value("sessions").toObject();
    for (auto it = sessions.begin(); it != sessions.end(); ++it) {
        const auto phase = DataCodec::uuidFromText(it.value().toString());
        if (!phase) {
            return std::nullopt;
        }
        // Only the phase id is checked; the session id is kept as the text it came in, matching
        // the map's key type.
        plan.sessions.insert(it.key(), *phase);
    }
    return plan;
}

namespace {

// A rule is identified by its project and bundle together, so giving it another project yields a
// new key and retires the old one.
QString ruleID(const AppRule &rule)
{
    return idText(rule.projectID) + "/" + rule.bundleID;
}

// A null set means no restriction, whereas an empty set lets nothing through.
template<typename T>
bool wanted(const QSet<T> *set, const T &value)
{
    return !set || set->contains(value);
}

// only: none builds every record.
RecordSet buildRecords(const Database &db, const RecordFilter *only)
{
    RecordSet records;
    // Filled during the session pass and read in the project pass, so sessions have to be walked
    // first. Session ids go in as text, which gives the sorted order encodePhasing writes.
    QHash<QUuid, QMap<QString, QUuid>> phased;
    for (const Session &session : db.sessions) {
        // Asks about the project's phasing, not about the session: a plan needs all its sessions
        // even when their own records were not asked for.
        if (session.phaseID && wanted(only ? &only->phasings : nullptr, session.projectID)) {
            phased[session.projectID].insert(idText(session.id), *session.phaseID);
        }
        if (wanted(only ? &only->sessions : nullptr, session.id)) {
            Session copy = session;
            // The phase goes into the phasing record instead, so moving a session to another phase
            // leaves its session record byte for byte the same.
            copy.phaseID.reset();
            records.insert("session:" + idText(session.id), DataCodec::encode(copy));
        }
    }
    for (const Project &project : db.projects) {
        if (wanted(only ? &only->projects : nullptr, project.id)) {
            Project copy = project;
            // Phases and the current phase belong to the phasing record. Team and people are
            // dropped too, so a change to those alone does not alter the record.
            copy.phases.clear();
            copy.currentPhaseID.reset();
            copy.teamID.reset();
            copy.people.reset();
            records.insert("project:" + idText(project.id), DataCodec::encode(copy));
        }
        if (wanted(only ? &only->phasings : nullptr, project.id)) {
            const QMap<QString, QUuid> sessions = phased.value(project.id);
            // A project without phases, current phase or phased sessions gets no phasing record at
            // all. A filter may therefore name a phasing for which nothing comes back.
            if (!project.phases.isEmpty() || project.currentPhaseID || !sessions.isEmpty()) {
                records.insert("phasing:" + idText(project.id), encodePhasing({project.phases, project.currentPhaseID, sessions}));
            }
        }
    }
    for (const Client &client : db.clients) {
        if (wanted(only ? &only->clients : nullptr, client.id)) {
            Client copy = client;
            copy.teamID.reset();
            records.insert("client:" + idText(client.id), DataCodec::encode(copy));
        }
    }
    for (const ProjectGroup &group : db.groups) {
        if (wanted(only ? &only->groups : nullptr, group.id)) {
            records.insert("group:" + idText(group.id), DataCodec::encode(group));
        }
    }
    for (const AppRule &rule : db.rules) {
        const QString id = ruleID(rule);
        if (wanted(only ? &only->rules : nullptr, id)) {
            records.insert("rule:" + id, DataCodec::encode(rule));
        }
    }
    for (const Phase &phase : db.phases) {
        if (wanted(only ? &only->phases : nullptr, phase.id)) {
            records.insert("phase:" + idText(phase.id), DataCodec::encode(phase));
        }
    }
    if (!only || only->currency) {
        // QJsonDocument takes an array or object at the top, so the value is wrapped in an array
        // and the two brackets are cut off again.
        records.insert("setting:currency", QJsonDocument(QJsonArray{db.preferences.currency}).toJson(QJsonDocument::Compact).mid(1).chopped(1));
    }
    return records;
}

// Marks every entity of the stretch where two lists differ: the common start and
// end are skipped, and inside, entities are matched by identity. mark is called
// with the earlier and the later version of each entity that changed (none where
// it appeared or disappeared).
template<typename T, typename KeyOf, typename Mark>
void markChanged(const QList<T> &before, const QList<T> &after, KeyOf keyOf, Mark mark)
{
    // Qt lists share their storage until one is written to. The same address and size prove
    // equality without comparing a single element.
    if (before.size() == after.size() && (before.isEmpty() || before.constData() == after.constData())) {
        return; // still shared: untouched since
    }
    qsizetype head = 0;
    const qsizetype common = std::min(before.size(), after.size());
    while (head < common && before.at(head) == after.at(head)) {
        ++head;
    }
    qsizetype endBefore = before.size();
    qsizetype endAfter = after.size();
    // Stopping at head keeps the two runs from overlapping. With A B C D before and A C D after,
    // head is 1 and the ends fall to 2 and 1, which leaves just B to be marked as gone.
    while (endBefore > head && endAfter > head && before.at(endBefore - 1) == after.at(endAfter - 1)) {
        --endBefore;
        --endAfter;
    }
    using Key = decltype(keyOf(before.first()));
    // A typed null, because the generic marks deduce their parameter from a pointer type and could
    // not do so from a bare nullptr.
    const T *const none = nullptr;
    QHash<Key, qsizetype> earlier;
    earlier.reserve(endBefore - head);
    for (qsizetype i = head; i < endBefore; ++i) {
        const Key key = keyOf(before.at(i));
        if (earlier.contains(key)) {
            mark(&before.at(i), none); // a repeated identity: which one wins may have changed
        } else {
            earlier.insert(key, i);
        }
    }
    // Matching by identity means that an entity which merely moved within the list is not marked.
    for (qsizetype i = head; i < endAfter; ++i) {
        const T &entity = after.at(i);
        const auto found = earlier.constFind(keyOf(entity));
        if (found == earlier.cend()) {
            mark(none, &entity);
            continue;
        }
        if (!(before.at(*found) == entity)) {
            mark(&before.at(*found), &entity);
        }
        // Taking out each match has two effects: a second entity with the same identity is marked
        // as new, and what is left at the end is exactly what disappeared.
        earlier.erase(found);
    }
    for (auto it = earlier.cbegin(); it != earlier.cend(); ++it) {
        mark(&before.at(*it), none);
    }
}

} // namespace

RecordSet localRecords(const Database &db)
{
    return buildRecords(db, nullptr);
}

// An empty filter builds nothing; leaving the filter out builds everything.
RecordSet localRecords(const Database &db, const RecordFilter &only)
{
    return buildRecords(db, &only);
}

// The reverse of keys(). Keys it cannot place are skipped without notice, so the result may name
// fewer records than were passed in.
RecordFilter RecordFilter::fromKeys(const QSet<QString> &keys)
{
    RecordFilter filter;
    for (const QString &key : keys) {
        // The first colon splits the key, so further colons stay in the id. Zero is refused as
        // well, since it would mean an empty kind.
        const qsizetype colon = key.indexOf(u':');
        if (colon <= 0) {
            continue;
        }
        const QStringView kind = QStringView(key).left(colon);
        const QString id = key.mid(colon + 1);
        if (kind == u"rule") {
            filter.rules.insert(id);
            continue;
        }
        if (kind == u"setting") {
            // Or-ed with the earlier value because the set has no fixed order: another setting's
            // key coming later must not clear the flag.
            filter.currency = filter.currency || id == u"currency";
            continue;
        }
        // Accepting a lower-case id would make keys() answer with a different text from the one
        // given, so the id has to survive the round trip.
        const auto uuid = DataCodec::uuidFromText(id);
        // Records name entities by the upper-case text only.
        if (!uuid || idText(*uuid) != id) {
            continue;
        }
        // An unknown kind ends up as null and is ignored.
        QSet<QUuid> *set = kind == u"session" ? &filter.sessions
                           : kind == u"project" ? &filter.projects
                           : kind == u"phasing" ? &filter.phasings
                           : kind == u"client"  ? &filter.clients
                           : kind == u"group"   ? &filter.groups
                           : kind == u"phase"   ? &filter.phases
                                                : nullptr;
        if (set) {
            set->insert(*uuid);
        }
    }
    return filter;
}

bool RecordFilter::isEmpty() const
{
    return sessions.isEmpty() && projects.isEmpty() && phasings.isEmpty() && clients.isEmpty() && groups.isEmpty()
        && phases.isEmpty() && rules.isEmpty() && !currency;
}

void RecordFilter::unite(const RecordFilter &other)
{
    sessions.unite(other.sessions);
    projects.unite(other.projects);
    phasings.unite(other.phasings);
    clients.unite(other.clients);
    groups.unite(other.groups);
    phases.unite(other.phases);
    rules.unite(other.rules);
    currency = currency || other.currency;
}

// Has to use the same prefixes as buildRecords, as the two are matched by text.
QSet<QString> RecordFilter::keys() const
{
    QSet<QString> result;
    auto add = [&](const char *kind, const QSet<QUuid> &ids) {
        for (const QUuid &id : ids) {
            result.insert(QLatin1String(kind) + idText(id));
        }
    };
    add("session:", sessions);
    add("project:", projects);
    add("phasing:", phasings);
    add("client:", clients);
    add("group:", groups);
    add("phase:", phases);
    for (const QString &rule : rules) {
        result.insert("rule:" + rule);
    }
    if (currency) {
        result.insert("setting:currency");
    }
    return result;
}

// May name more than really differs, but the extra keys do no more than cause a record to be built
// and compared.
RecordFilter changedRecords(const Database &before, const Database &after)
{
    RecordFilter changed;
    auto byId = [](const auto &entity) { return entity.id; };
    // Both versions' identities: a record keeps its key, but a repeated one may swap.
    auto both = [](QSet<QUuid> &set) {
        return [&set](const auto *earlier, const decltype(earlier) later) {
            for (const auto *entity : {earlier, later}) {
                if (entity) {
                    set.insert(entity->id);
                }
            }
        };
    };
    markChanged(before.sessions, after.sessions, byId, [&](const Session *earlier, const Session *later) {
        both(changed.sessions)(earlier, later);
        // Counting moves a session's end: its project's phase plan stays as it was.
        if (earlier && later && earlier->projectID == later->projectID && earlier->phaseID == later->phaseID
            && earlier->id == later->id) {
            return;
        }
        // Both sides count: when a session with a phase moves from project P to project Q, P's
        // plan loses an entry and Q's gains one, so both phasings are named.
        for (const Session *session : {earlier, later}) {
            if (session && session->phaseID) {
                changed.phasings.insert(session->projectID);
            }
        }
    });
    // Phases and current phase sit inside the project, so any difference in it names its phasing
    // too, even if just another field changed.
    markChanged(before.projects, after.projects, byId, [&](const Project *earlier, const Project *later) {
        both(changed.projects)(earlier, later);
        both(changed.phasings)(earlier, later);
    });
    markChanged(before.clients, after.clients, byId, both(changed.clients));
    markChanged(before.groups, after.groups, byId, both(changed.groups));
    markChanged(before.rules, after.rules, ruleID, [&](const AppRule *earlier, const AppRule *later) {
        for (const AppRule *rule : {earlier, later}) {
            if (rule) {
                changed.rules.insert(ruleID(*rule));
            }
        }
    });
    markChanged(before.phases, after.phases, byId, both(changed.phases));
    changed.currency = before.preferences.currency != after.preferences.currency;
    return changed;
}

// Walks both lists side by side with one cursor in each. Every step moves at least one cursor on,
// so the work stays linear in the two lengths.
RecordFilter countedChanges(const QList<Session> &seen, const QList<Session> &now)
{
    RecordFilter changed;
    auto mark = [&](const Session &session) {
        changed.sessions.insert(session.id);
        if (session.phaseID) {
            changed.phasings.insert(session.projectID);
        }
    };
    // Told apart only where the lists part: a session seen that is still there later was not removed.
    std::optional<QSet<QUuid>> present;
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < seen.size() && j < now.size()) {
        const Session &earlier = seen.at(i);
        const Session &later = now.at(j);
        if (earlier.id == later.id) {
            if (earlier.projectID != later.projectID || earlier.phaseID.has_value() != later.phaseID.has_value()) {
                mark(earlier);
                mark(later);
            } else if (earlier.end != later.end) {
                changed.sessions.insert(later.id);
            }
            ++i;
            ++j;
            continue;
        }
        // Built at the first mismatch and kept from then on, so the usual case of unchanged ids
        // never pays for it.
        if (!present) {
            present.emplace();
            present->reserve(now.size());
            for (const Session &session : now) {
                present->insert(session.id);
            }
        }
        // If the earlier session is still to come, the later one was put in before it; if not, the
        // earlier one was removed. With A B C seen and A C D now, B is marked as removed, C
        // matches, and D is left for the last loop. For A B turned into B A, B is marked from both
        // sides.
        if (present->contains(earlier.id)) {
            mark(later);
            ++j;
        } else {
            mark(earlier);
            ++i;
        }
    }
    for (; i < seen.size(); ++i) {
        mark(seen.at(i));
    }
    for (; j < now.size(); ++j) {
        mark(now.at(j));
    }
    return changed;
}

QString recordHash(const QByteArray &data)
{
    return RecordHash::of(data).text();
}

// SHA-256 gives 32 bytes, of which the array takes as many as it holds, so the copy cannot run
// past the digest.
RecordHash RecordHash::of(const QByteArray &data)
{
    const QByteArray digest = QCryptographicHash::hash(data, QCryptographicHash::Sha256);
    RecordHash hash;
    std::copy_n(digest.cbegin(), hash.bytes.size(), hash.bytes.begin());
    return hash;
}

QString RecordHash::text() const
{
    // fromRawData borrows the array without copying; toHex makes its own bytes before the borrowed
    // view goes away.
    return QString::fromLatin1(QByteArray::fromRawData(bytes.data(), bytes.size()).toHex());
}

RecordHash RecordHash::fromText(QStringView text)
{
    RecordHash hash;
    if (text.size() != 2 * qsizetype(hash.bytes.size())) {
        hash.bytes.fill(char(0xff));
        return hash;
    }
    const QByteArray latin = text.toLatin1();
    const QByteArray bytes = QByteArray::fromHex(latin);
    // The size alone does not prove the text good: fromHex skips characters that are not hex
    // digits, and 23 remaining digits still give 12 bytes. Writing the bytes back and comparing
    // exposes that. Upper-case digits are accepted.
    if (bytes.size() != qsizetype(hash.bytes.size()) || bytes.toHex() != latin.toLower()) {
        hash.bytes.fill(char(0xff));
        return hash;
    }
    std::copy_n(bytes.cbegin(), hash.bytes.size(), hash.bytes.begin());
    return hash;
}

double secondsSince1970(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0;
}

QDateTime dateFromSeconds(double seconds)
{
    // Rounds instead of cutting off, because 1.005 * 1000.0 comes out just under 1005 and would
    // otherwise lose a millisecond on the way back from secondsSince1970.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)), Qt::UTC);
}

// Key and time are required, and their absence or a wrong type rejects the record. The other two
// are lenient: deleted counts as false unless it is a true boolean, and data that is not text
// stays unset, which differs from empty text.
std::optional<Record> parseRecord(const QJsonObject &object)
{
    const QJsonValue key = object.value("key");
    const QJsonValue modified = object.value("modified");
    if (!key.isString() || !modified.isDouble() || !std::isfinite(modified.toDouble())) {
        return std::nullopt;
    }
    Record record;
    record.key = key.toString();
    record.modified = dateFromSeconds(modified.toDouble());
    record.deleted = object.value("deleted").isBool() && object.value("deleted").toBool();
    if (object.value("data").isString()) {
        record.data = object.value("data").toString();
    }
    return record;
}

// The record's JSON travels as a string value, not as a nested object, so its exact text, and with
// it the hash, does not depend on how the outer object is written. A deletion carries no data even
// if some is passed in.
QJsonObject wireRecord(const QString &key, const QDateTime &modified, bool deleted, const std::optional<QByteArray> &data)
{
    QJsonObject object{{"key", key}, {"modified", secondsSince1970(modified)}, {"deleted", deleted}};
    if (!deleted && data) {
        object.insert("data", QString::fromUtf8(*data));
    }
    return object;
}

} // namespace wl::sync
