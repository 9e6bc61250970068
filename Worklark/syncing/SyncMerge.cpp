#include "Sync.h"

#include "datastore/DataCodec.h"
#include "datastore/Store.h"

#include <QElapsedTimer>

#include <algorithm>

namespace wl {

using namespace sync;

// The sessions while one reply is applied: a reply may hold thousands of session
// records, so they are found by identifier, removed by marking and added at the
// end, and the list is compacted and put in order of start once, when it is done.
// That ends as removing, appending and sorting record by record would.
struct Sync::Sessions
{
    // known: every identifier the list may hold (a superset), or none to index the list.
    Sessions(QList<Session> &list, const QSet<QUuid> *known)
        : list(list)
        , known(known)
        , before(list.size())
    {
    }

    // Sessions that the list did not hold before, appended without indexing it.
    QSet<QUuid> added;
    QSet<QUuid> removedIds;

    // The first live session with the identifier, or -1.
    qsizetype find(const QUuid &id)
    {
        if (!indexed && known && !known->contains(id) && !added.contains(id)) {
            return -1;
        }
        index();
        if (repeated.contains(id)) {
            for (qsizetype i = 0; i < list.size(); ++i) {
                if (!gone.at(i) && list.at(i).id == id) {
                    return i;
                }
            }
            return -1;
        }
        const auto slot = first.constFind(id);
        return slot != first.cend() && !gone.at(*slot) ? *slot : -1;
    }

    void removeAll(const QUuid &id)
    {
        for (qsizetype i = find(id); i >= 0; i = find(id)) {
            gone[i] = true;
            removed = true;
            removedIds.insert(id);
        }
    }

    // Whether a live session has the identifier, without indexing the list when the known ones tell.
    bool contains(const QUuid &id)
    {
        if (!indexed && known) {
            return known->contains(id) || added.contains(id);
        }
        return find(id) >= 0;
    }

    void append(const Session &session)
    {
        if (!indexed && known && !known->contains(session.id) && !added.contains(session.id)) {
            added.insert(session.id);
            list.append(session);
            appended = true;
            return;
        }
        index();
        if (find(session.id) >= 0) {
            repeated.insert(session.id);
        } else {
            first.insert(session.id, list.size());
        }
        list.append(session);
        gone.append(false);
        appended = true;
    }

    bool live(qsizetype i) const { return !indexed || !gone.at(i); }

    void finish()
    {
        qsizetype earlier = before; // sessions that were there before this reply
        if (removed) {
            qsizetype kept = 0;
            for (qsizetype i = 0; i < list.size(); ++i) {
                if (i == before) {
                    earlier = kept;
                }
                if (!gone.at(i)) {
                    if (kept != i) {
                        list[kept] = std::move(list[i]);
                    }
                    ++kept;
                }
            }
            if (before == list.size()) {
                earlier = kept;
            }
            list.resize(kept);
        }
        if (appended && earlier < list.size()) {
            // The sessions that were there are in order of start as a rule: the new ones are
            // sorted on their own and merged in, which ends as sorting the whole list would.
            auto byStart = [](const Session &a, const Session &b) { return a.start < b.start; };
            const auto added = list.begin() + earlier;
            std::stable_sort(added, list.end(), byStart);
            if (std::is_sorted(list.begin(), added, byStart)) {
                // Only the earlier sessions that start after the first new one are merged: moving
                // all of them on every slice would hold the window longer the more has come.
                const auto from = std::upper_bound(list.begin(), added, *added, byStart);
                std::inplace_merge(from, added, list.end(), byStart);
            } else {
                std::stable_sort(list.begin(), list.end(), byStart);
            }
        }
    }

private:
    void index()
    {
        if (indexed) {
            return;
        }
        indexed = true;
        first.reserve(list.size());
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (first.contains(list.at(i).id)) {
                repeated.insert(list.at(i).id);
            } else {
                first.insert(list.at(i).id, i);
            }
        }
        gone.fill(false, list.size());
    }

    QList<Session> &list;
    const QSet<QUuid> *known;
    qsizetype before; // the list's size when the slice came
    bool indexed = false;
    QHash<QUuid, qsizetype> first;
    QSet<QUuid> repeated; // found by looking at every session
    QList<bool> gone;
    bool removed = false;
    bool appended = false;
};

bool Sync::wins(const Incoming &incoming) const
{
    const Record &record = incoming.record;
    const auto entry = m_ledger.constFind(record.key);
    if (entry == m_ledger.cend() || record.modified > entry->modified) {
        return true;
    }
    if (record.modified < entry->modified) {
        return false;
    }
    // Two versions of the same second: the service keeps one of them, the same on every
    // computer, and sends it back to a computer whose version lost. Once this computer's
    // version has gone up, what comes for that second is the one the service kept; before
    // that, this computer's version goes up first and the service judges.
    if (m_unsent.contains(RecordKey::of(record.key))) {
        return false;
    }
    const std::optional<RecordHash> theirs = record.deleted ? std::nullopt : incoming.hash;
    const std::optional<RecordHash> ours = entry->deleted ? std::nullopt : entry->hash;
    return theirs != ours;
}

void Sync::applyRecords(const QList<Record> &records)
{
    QList<Incoming> incoming;
    incoming.reserve(records.size());
    for (const Record &record : records) {
        incoming.append(readIncoming(record));
    }
    applyIncomingRecords(incoming, 0, incoming.size(), 0);
}

qsizetype Sync::applyIncomingRecords(const QList<Incoming> &records, qsizetype from, qsizetype to, qint64 budgetNanoseconds)
{
    auto holdBack = [this](const Incoming &record) {
        if (!m_editedDuringPass.contains(record.record.key)) {
            return false;
        }
        // Saved with the state, which the cursor past it is saved with: a quit or a crash loses none.
        m_held.append(record.record);
        m_stateChanged = true;
        return true;
    };
    QList<const Incoming *> candidates;
    bool touches = false;
    for (qsizetype i = from; i < to; ++i) {
        const Incoming &record = records.at(i);
        if (m_rebuilding) {
            rebuildEntry(record);
        }
        if (!m_editedDuringPass.contains(record.record.key) && wins(record)) {
            candidates.append(&record);
            touches = touches || touchesSessions(record.record);
        }
    }
    if (candidates.isEmpty()) {
        std::for_each(records.cbegin() + from, records.cbegin() + to, holdBack);
        return to;
    }
    m_stateChanged = true;
    m_behindMarker->receiving();
    // No undo step.
    Store::Quiet quiet(*m_setup.store);
    const bool known = knownSessionsCurrent();
    if (applyGrownSessions(candidates)) {
        std::for_each(records.cbegin() + from, records.cbegin() + to, holdBack);
        keepKnownSessions(known, {}, {});
        return to;
    }
    // One assignment of the data set for the whole slice, which ends early once it has taken its time.
    qsizetype next = to;
    QSet<QUuid> added;
    QSet<QUuid> removed;
    auto apply = [&](Database &db) {
        if (m_receiving && db.sessions.capacity() < db.sessions.size() + (m_receiving->total - m_receiving->received)) {
            // Room for what is still to come: the list grows once, while it is still small.
            db.sessions.reserve(db.sessions.size() + (m_receiving->total - m_receiving->received));
        }
        Sessions sessions(db.sessions, known ? &*m_knownSessions : nullptr);
        QElapsedTimer taken;
        taken.start();
        for (qsizetype i = from; i < to; ++i) {
            const Incoming &record = records.at(i);
            // An earlier record of this slice may have brought a newer version of the key.
            // A record that goes through every session starts a slice of its own.
            if (budgetNanoseconds > 0 && i > from && touchesEverySession(record.record)) {
                next = i;
                break;
            }
            if (!holdBack(record) && wins(record)) {
                applyIncoming(db, sessions, record);
                noteExchanged(record.record);
            }
            if (budgetNanoseconds > 0 && taken.nsecsElapsed() > budgetNanoseconds) {
                next = i + 1;
                break;
            }
        }
        sessions.finish();
        added = std::move(sessions.added);
        removed = std::move(sessions.removedIds);
    };
    if (touches) {
        m_setup.store->update(apply);
    } else {
        m_setup.store->updateOtherThanSessions(apply);
    }
    keepKnownSessions(known, added, removed);
    return next;
}

void Sync::rebuildEntry(const Incoming &incoming)
{
    const Record &record = incoming.record;
    const RecordKey key = RecordKey::of(record.key);
    if (m_ledger.contains(key)) {
        return;
    }
    // The sent date survives in the progress. A record changed elsewhere since is dated after it
    // and taken as any newer record; one that is not is what the entry named when it was sent or
    // received, and the next pass finds an edit or a deletion made here since against it.
    const std::optional<QDateTime> sent = m_ledger.sent(key);
    if (!sent || record.modified > *sent) {
        return;
    }
    // A record this program leaves alone (a kind it does not know, another setting, data that does
    // not read) had no entry: one brought back would go up as a deletion of what it is not missing.
    const bool named = RecordFilter::fromKeys({record.key}).keys().contains(record.key);
    if (!named || (!record.deleted && std::holds_alternative<std::monostate>(incoming.value))) {
        return;
    }
    m_ledger.insert(key, {record.deleted ? std::nullopt : incoming.hash, record.modified, record.deleted});
    m_changedEntries.insert(key);
    m_stateChanged = true;
    noteUnsent(key);
}

void Sync::keepKnownSessions(bool wasCurrent, const QSet<QUuid> &added, const QSet<QUuid> &removed)
{
    // After a removal the list was indexed anyway; the next reply's reading counts the identifiers again.
    if (!wasCurrent || !removed.isEmpty()) {
        m_knownSessions.reset();
        return;
    }
    m_knownSessions->unite(added);
    m_knownRevision = m_setup.store->revision();
}

void Sync::noteExchanged(const Record &record)
{
    const RecordKey key = RecordKey::of(record.key);
    if (m_progress) {
        m_ledger.setSent(key, record.modified);
        m_changedSent.insert(key);
    }
    noteUnsent(key);
}

void Sync::noteApplied(const Record &record, const std::optional<RecordHash> &hash)
{
    const Entry entry {hash, record.modified, record.deleted};
    const RecordKey key = RecordKey::of(record.key);
    m_ledger.insert(key, entry);
    m_changedEntries.insert(key);
}

QString Sync::sharedText(const QString &text)
{
    auto found = m_sessionTexts.constFind(text);
    if (found == m_sessionTexts.cend()) {
        found = m_sessionTexts.insert(text);
    }
    return *found;
}

bool Sync::touchesEverySession(const Record &record) const
{
    return record.key.startsWith(u"phasing:") || (record.key.startsWith(u"project:") && touchesSessions(record));
}

bool Sync::touchesSessions(const Record &record) const
{
    if (record.key.startsWith(u"session:") || record.key.startsWith(u"phasing:")) {
        return true;
    }
    // A new project takes the phase plan that waited for it, its sessions' phases included.
    if (record.key.startsWith(u"project:")) {
        const auto id = DataCodec::uuidFromText(record.key.mid(8));
        return id && m_waitingProjects.contains(*id);
    }
    return false;
}

bool Sync::applyGrownSessions(const QList<const Incoming *> &candidates)
{
    // A session that goes on growing on another computer comes again every pass with a
    // later end and nothing else changed: its end moves in place, and the store follows
    // that one end instead of looking at every session again.
    constexpr qsizetype most = 16;
    if (candidates.size() > most) {
        return false;
    }
    struct Grown
    {
        const Record *record;
        std::optional<RecordHash> hash;
        qsizetype index;
        QDateTime end;
    };
    QList<Grown> grown;
    QSet<QString> keys;
    const QList<Session> &list = m_setup.store->db().sessions;
    for (const Incoming *candidate : candidates) {
        const Record *record = &candidate->record;
        const Session *decoded = std::get_if<Session>(&candidate->value);
        if (record->deleted || !decoded || keys.contains(record->key)) {
            return false;
        }
        keys.insert(record->key);
        Session incoming = *decoded;
        if (u"session:" + idText(incoming.id) != record->key) {
            return false;
        }
        // The sessions that grow are the latest: looked for from the end, and only one may have the identifier.
        qsizetype index = -1;
        for (qsizetype i = list.size() - 1; i >= 0; --i) {
            if (list.at(i).id == incoming.id) {
                if (index >= 0) {
                    return false;
                }
                index = i;
            }
        }
        if (index < 0) {
            return false;
        }
        Session expected = list.at(index);
        expected.end = incoming.end;
        incoming.phaseID = expected.phaseID; // records carry no phase; this computer's stays
        if (!(expected == incoming)) {
            return false;
        }
        grown.append({record, candidate->hash, index, incoming.end});
    }
    for (const Grown &session : grown) {
        if (list.at(session.index).end != session.end) {
            m_setup.store->setSessionEnd(session.index, session.end);
        }
        noteApplied(*session.record, session.hash);
        noteExchanged(*session.record);
    }
    return true;
}

namespace {

template<typename List, typename Match>
void removeAll(List &list, Match match)
{
    list.erase(std::remove_if(list.begin(), list.end(), match), list.end());
}

} // namespace

void Sync::applyPlan(Database &db, Sessions &sessions, Project &project, const Phasing &plan, const QDateTime &planDate)
{
    project.phases = plan.phases;
    project.currentPhaseID = plan.current;
    for (qsizetype i = 0; i < db.sessions.size(); ++i) {
        if (!sessions.live(i) || db.sessions.at(i).projectID != project.id) {
            continue;
        }
        Session &session = db.sessions[i];
        const QString id = idText(session.id);
        // A session this computer changed after the plan was made keeps its own phase.
        const auto entry = m_ledger.constFind(QStringLiteral("session:") + id);
        if (entry != m_ledger.cend() && entry->modified > planDate) {
            continue;
        }
        const auto phase = plan.sessions.constFind(id);
        session.phaseID = phase != plan.sessions.cend() ? std::optional(*phase) : std::nullopt;
    }
    for (auto it = plan.sessions.cbegin(); it != plan.sessions.cend(); ++it) {
        const auto uuid = DataCodec::uuidFromText(it.key());
        // Sessions are named by their upper-case text; any other text names none of them.
        if (uuid && (idText(*uuid) != it.key() || !sessions.contains(*uuid))) {
            m_waitingSessions.insert(*uuid, *it);
        }
    }
}

bool Sync::applyIncoming(Database &db, Sessions &sessions, const Incoming &incoming)
{
    const Record &record = incoming.record;
    const qsizetype colon = record.key.indexOf(u':');
    if (colon <= 0 || colon == record.key.size() - 1) {
        return false;
    }
    const QString kind = record.key.left(colon);
    const QString id = record.key.mid(colon + 1);
    const bool deleted = record.deleted;

    auto decoded = [&]<typename T>() -> std::optional<std::optional<T>> {
        // Outer none: ignore the record. Inner none: a tombstone.
        if (const T *value = std::get_if<T>(&incoming.value)) {
            return std::optional<T>(*value);
        }
        if (!deleted) {
            return std::nullopt;
        }
        return std::optional<T>();
    };
    // Entities are named by their upper-case text: compared as identifiers, without making that text for each.
    const std::optional<QUuid> uuid = DataCodec::uuidFromText(id);
    const bool named = uuid && idText(*uuid) == id;
    auto sameId = [&](const auto &entity) { return named && entity.id == *uuid; };

    if (kind == u"project") {
        const auto value = decoded.template operator()<Project>();
        if (!value) {
            return false;
        }
        const auto oldIt = std::find_if(db.projects.cbegin(), db.projects.cend(), sameId);
        const std::optional<Project> old = oldIt != db.projects.cend() ? std::optional(*oldIt) : std::nullopt;
        removeAll(db.projects, sameId);
        if (*value && !deleted) {
            Project project = **value;
            project.teamID = old ? old->teamID : std::nullopt;
            project.people = old ? old->people : std::nullopt;
            if (old) {
                project.phases = old->phases;
                project.currentPhaseID = old->currentPhaseID;
                db.projects.append(project);
            } else {
                const auto waiting = m_waitingProjects.take(project.id);
                db.projects.append(project);
                if (!waiting.first.phases.isEmpty() || waiting.first.current || !waiting.first.sessions.isEmpty()) {
                    applyPlan(db, sessions, db.projects.last(), waiting.first, waiting.second);
                }
            }
        }
    } else if (kind == u"phasing") {
        if (!uuid) {
            return false;
        }
        std::optional<Phasing> plan;
        if (const Phasing *value = std::get_if<Phasing>(&incoming.value)) {
            plan = *value;
        }
        if (!plan && !deleted) {
            return false;
        }
        if (!plan) {
            plan = Phasing {};
        }
        const auto it = std::find_if(db.projects.begin(), db.projects.end(), [&](const Project &p) { return p.id == *uuid; });
        if (it != db.projects.end()) {
            applyPlan(db, sessions, *it, *plan, record.modified);
        } else if (!deleted) {
            m_waitingProjects.insert(*uuid, {*plan, record.modified});
        }
    } else if (kind == u"client") {
        const auto value = decoded.template operator()<Client>();
        if (!value) {
            return false;
        }
        const auto oldIt = std::find_if(db.clients.cbegin(), db.clients.cend(), sameId);
        const std::optional<QString> team = oldIt != db.clients.cend() ? oldIt->teamID : std::nullopt;
        removeAll(db.clients, sameId);
        if (*value && !deleted) {
            Client client = **value;
            client.teamID = team;
            db.clients.append(client);
        }
    } else if (kind == u"group") {
        const auto value = decoded.template operator()<ProjectGroup>();
        if (!value) {
            return false;
        }
        removeAll(db.groups, sameId);
        if (*value && !deleted) {
            db.groups.append(**value);
        }
    } else if (kind == u"rule") {
        const auto value = decoded.template operator()<AppRule>();
        if (!value) {
            return false;
        }
        auto sameRule = [&](const AppRule &rule) { return idText(rule.projectID) + u'/' + rule.bundleID == id; };
        removeAll(db.rules, sameRule);
        if (*value && !deleted) {
            db.rules.append(**value);
        }
    } else if (kind == u"phase") {
        const auto value = decoded.template operator()<Phase>();
        if (!value) {
            return false;
        }
        removeAll(db.phases, sameId);
        if (*value && !deleted) {
            db.phases.append(**value);
        }
    } else if (kind == u"session") {
        const auto value = decoded.template operator()<Session>();
        if (!value) {
            return false;
        }
        const qsizetype oldSlot = named ? sessions.find(*uuid) : -1;
        const std::optional<QUuid> oldPhase = oldSlot >= 0 ? db.sessions.at(oldSlot).phaseID : std::nullopt;
        if (named) {
            sessions.removeAll(*uuid);
        }
        if (*value && !deleted) {
            Session session = **value;
            // Each record brings its own texts: thousands of sessions of one application share one.
            session.bundleID = sharedText(session.bundleID);
            session.appName = sharedText(session.appName);
            if (oldPhase) {
                session.phaseID = oldPhase;
            } else {
                const auto waiting = m_waitingSessions.constFind(session.id);
                session.phaseID = waiting != m_waitingSessions.cend() ? std::optional(*waiting) : std::nullopt;
                m_waitingSessions.remove(session.id);
            }
            sessions.append(session);
        }
    } else if (kind == u"setting") {
        const QString *currency = std::get_if<QString>(&incoming.value);
        if (id != u"currency" || !currency) {
            return false;
        }
        db.preferences.currency = *currency;
    } else {
        return false;
    }
    noteApplied(record, incoming.hash);
    return true;
}

} // namespace wl
