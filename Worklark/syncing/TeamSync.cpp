#include "TeamSync.h"

#include "accounts/Account.h"
#include "datastore/Store.h"
#include "datastore/WritesFrozen.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPointer>
#include <QSet>

#include <utility>

namespace wl {

using namespace teamsync;

TeamSync::TeamSync(Setup setup, QObject *parent)
    : QObject(parent)
    , m_setup(std::move(setup))
{
    if (!m_setup.serviceAddress) {
        m_setup.serviceAddress = [account = m_setup.account] { return account->serviceAddress(); };
    }
    forgetStatesOfASetAsideDataFile();
    connect(m_setup.store, &Store::writeFinished, this, &TeamSync::dataWriteFinished);
    // Leaving a team stops its sync at once, not at the next pass.
    connect(m_setup.account, &Account::infoChanged, this, [this] {
        if (const auto &info = m_setup.account->info()) {
            QStringList teams;
            for (const AccountTeam &team : info->teams) {
                teams.append(team.id);
            }
            dropGoneTeams(teams);
            // At start the account's answer comes after the first pass: that pass runs now.
            if (std::exchange(m_waitingForInfo, false)) {
                QMetaObject::invokeMethod(this, &TeamSync::syncNow, Qt::QueuedConnection);
            }
        }
    });
    m_timer.setInterval(intervalSeconds * 1000);
    connect(&m_timer, &QTimer::timeout, this, &TeamSync::syncNow);
    if (m_setup.startTimer) {
        m_timer.start();
        QMetaObject::invokeMethod(this, &TeamSync::syncNow, Qt::QueuedConnection);
    }
}

void TeamSync::forgetStatesOfASetAsideDataFile()
{
    // Once per data file set aside: a later TeamSync of the same run finds what the first received.
    static QSet<QString> forgotten;
    const QString kept = m_setup.store->keptFile();
    if (kept.isEmpty() || forgotten.contains(kept)) {
        return;
    }
    forgotten.insert(kept);
    // The data file could not be read and starts empty: read against a team's ledger, that empty
    // data set would delete the shared projects and every session on them for the whole team.
    // Without its state this computer is as a new member's, and the next pass receives what the
    // team has. The files go now, so a kill before that pass cannot bring a ledger back.
    const QDir folder(m_setup.folder);
    const QStringList files = folder.entryList({QStringLiteral("team-*.json")}, QDir::Files | QDir::Hidden);
    for (const QString &file : files) {
        QFile::remove(folder.filePath(file));
    }
    if (!files.isEmpty()) {
        logLine(QStringLiteral("Team sync: the data file was set aside, so this computer receives its teams' records again"));
    }
}

void TeamSync::share(const QUuid &projectID, const std::optional<QString> &team)
{
    Store *store = m_setup.store;
    store->setProjectTeam(projectID, team);
    if (team) {
        if (const auto project = store->project(projectID); project && project->clientID) {
            store->setClientTeam(*project->clientID, team);
        }
    }
    QMetaObject::invokeMethod(this, &TeamSync::syncNow, Qt::QueuedConnection);
}

bool TeamSync::isAccountTeam(const QString &team) const
{
    const auto &info = m_setup.account->info();
    return info && std::any_of(info->teams.cbegin(), info->teams.cend(), [&](const AccountTeam &t) { return t.id == team; });
}

QString TeamSync::pathOf(const QString &team) const
{
    return statePath(m_setup.folder, team);
}

void TeamSync::syncNow()
{
    if (m_running || writesFrozen()) {
        return;
    }
    const auto &info = m_setup.account->info();
    if (!info) {
        // A key the keyring has not told of yet may bring the account too.
        m_waitingForInfo = m_setup.account->hasSession() || !m_setup.account->sessionKnown();
        return;
    }
    m_running = true;
    QStringList teams;
    for (const AccountTeam &team : info->teams) {
        teams.append(team.id);
    }
    dropGoneTeams(teams);
    exchange(teams);
}

void TeamSync::dropGoneTeams(const QStringList &teams)
{
    const QSet<QString> current(teams.cbegin(), teams.cend());
    QSet<QString> gone;
    const Database &db = m_setup.store->db();
    for (const Project &project : db.projects) {
        if (project.teamID && !current.contains(*project.teamID)) {
            gone.insert(*project.teamID);
        }
    }
    for (const Client &client : db.clients) {
        if (client.teamID && !current.contains(*client.teamID)) {
            gone.insert(*client.teamID);
        }
    }
    if (!gone.isEmpty()) {
        Store::Quiet quiet(*m_setup.store);
        m_setup.store->update([&](Database &data) {
            for (Project &project : data.projects) {
                if (project.teamID && gone.contains(*project.teamID)) {
                    project.teamID.reset();
                }
            }
            for (Client &client : data.clients) {
                if (client.teamID && gone.contains(*client.teamID)) {
                    client.teamID.reset();
                }
            }
        });
        for (const QString &team : gone) {
            m_waitingStates.removeIf([&](const WaitingState &waiting) { return waiting.team == team; });
            QFile::remove(pathOf(team));
        }
    }
    // What a left team sent stops showing even when nothing here refers to it.
    const QStringList known = m_states.keys() + m_others.keys();
    bool othersGone = false;
    for (const QString &team : known) {
        if (!current.contains(team)) {
            m_states.remove(team);
            m_looked.remove(team);
            m_saved.remove(team);
            m_rebuilding.remove(team);
            othersGone |= m_others.remove(team) > 0;
        }
    }
    if (othersGone) {
        Q_EMIT othersChanged();
    }
}

State &TeamSync::stateOf(const QString &team)
{
    auto it = m_states.find(team);
    if (it == m_states.end()) {
        bool damaged = false;
        it = m_states.insert(team, loadState(pathOf(team), &damaged));
        if (damaged) {
            // Without its ledger every record of the team here would count as new, dated now, and
            // replace what other members changed since this computer last exchanged it. The
            // team's records are read again from the start and taken first, as a new member's are;
            // only then is what differs here sent.
            m_rebuilding.insert(team);
            logLine(QStringLiteral("Team sync: the state file %1 is unreadable; the team's records are read again before "
                                   "anything here is sent")
                        .arg(pathOf(team)));
        }
        publishOthers(team);
    }
    return *it;
}

void TeamSync::publishOthers(const QString &team)
{
    const State &state = m_states[team];
    const QList<TheirSession> others = state.others.values();
    if (m_others.value(team) != others) {
        m_others.insert(team, others);
        Q_EMIT othersChanged();
    }
}

void TeamSync::exchange(QStringList teams)
{
    // A team left while the pass went on is skipped.
    while (!teams.isEmpty() && !isAccountTeam(teams.first())) {
        teams.removeFirst();
    }
    if (teams.isEmpty()) {
        endPass();
        return;
    }
    const QString team = teams.takeFirst();
    State &state = stateOf(team);
    sync::RecordSet local = followStore(team, state);
    const Database &db = m_setup.store->db();
    QStringList batch;
    QSet<QString> unbuilt;
    for (auto it = state.ledger.cbegin(); it != state.ledger.cend() && batch.size() < maxBatch; ++it) {
        if (it->pending && !it->refused) {
            batch.append(it.key());
            if (!it->deleted && !local.contains(it.key())) {
                unbuilt.insert(it.key());
            }
        }
    }
    if (!unbuilt.isEmpty()) {
        local.insert(localRecords(db, team, sync::RecordFilter::fromKeys(unbuilt)));
    }
    QJsonArray records;
    for (const QString &key : std::as_const(batch)) {
        records.append(recordJSON(key, state.ledger.value(key), local));
    }
    QPointer<TeamSync> self(this);
    m_setup.account->postTeamSync(team, state.cursor, records, [self, team, batch, teams](const std::optional<QJsonObject> &reply) {
        if (!self) {
            return;
        }
        QStringList next = teams;
        if (!reply) {
            self->setProblem(tr("Couldn't reach %1. Your team's hours go up as soon as it can.")
                                 .arg(self->m_setup.serviceAddress().host()));
        } else if (self->isAccountTeam(team) && self->handleReply(team, batch, *reply)) {
            next.prepend(team);
        }
        self->exchange(next);
    });
}

sync::RecordSet TeamSync::followStore(const QString &team, State &state)
{
    // The ledger follows what changed since the team's last look; the first look in a run
    // builds every record of the team.
    if (m_rebuilding.contains(team)) {
        return {};
    }
    const Database &db = m_setup.store->db();
    const quint64 revision = m_setup.store->revision();
    const auto looked = m_looked.constFind(team);
    sync::RecordSet local;
    if (looked == m_looked.cend()) {
        local = localRecords(db, team);
        updateLedger(state, local, m_setup.clock->now());
    } else if (looked->revision != revision) {
        const QSet<QString> keys = changedKeys(looked->db, db);
        local = localRecords(db, team, sync::RecordFilter::fromKeys(keys));
        updateLedger(state, local, keys, m_setup.clock->now());
    }
    noteLooked(team);
    return local;
}

void TeamSync::noteLooked(const QString &team)
{
    // Holding the data set keeps its lists shared until the store next changes one.
    m_looked.insert(team, {m_setup.store->revision(), m_setup.store->db()});
}

bool TeamSync::handleReply(const QString &team, const QStringList &batch, const QJsonObject &reply)
{
    State &state = stateOf(team);
    // Edits made while the request was under way get their date now, so that no older
    // incoming version replaces them.
    followStore(team, state);
    const bool readOnly = reply.value(QLatin1String("read_only")).toBool(false);
    if (readOnly) {
        setProblem(tr("This team is read-only for now. New hours stay on this computer and go up once the team takes them again."));
    } else {
        setProblem(std::nullopt);
    }
    QSet<QString> refused;
    for (const QJsonValue &key : reply.value(QLatin1String("refused")).toArray()) {
        if (key.isString()) {
            refused.insert(key.toString());
        }
    }
    if (!readOnly) {
        for (const QString &key : batch) {
            const auto entry = state.ledger.find(key);
            if (entry != state.ledger.end()) {
                entry->pending = false;
                entry->refused = entry->refused || refused.contains(key);
            }
        }
    }
    bool receivedData = false;
    const QJsonValue recordsValue = reply.value(QLatin1String("records"));
    QJsonArray incoming = recordsValue.toArray();
    // A list with anything but objects in it is not taken at all.
    if (std::any_of(incoming.begin(), incoming.end(), [](const QJsonValue &v) { return !v.isObject(); })) {
        incoming = {};
    }
    if (!incoming.isEmpty()) {
        const auto &info = m_setup.account->info();
        const std::optional<QString> account = info ? std::optional(info->id) : std::nullopt;
        Store::Quiet quiet(*m_setup.store);
        Database db = m_setup.store->db();
        bool changed = false;
        for (const QJsonValue &value : incoming) {
            changed |= applyIncoming(db, value.toObject(), state, team, account);
        }
        if (changed) {
            m_setup.store->setDb(db);
            receivedData = true;
        }
        // What the records put into the data set is in the ledger already; what they brought
        // into the team with them (the sessions of a project that joined it) goes up next.
        followStore(team, state);
    }
    const QJsonValue cursor = reply.value(QLatin1String("cursor"));
    const qint64 before = state.cursor;
    if (cursor.isDouble()) {
        state.cursor = qint64(cursor.toDouble());
    }
    publishOthers(team);
    if (m_rebuilding.contains(team)) {
        if (state.cursor > before) {
            return true;
        }
        // Every record of the team has come again: what differs here now is this computer's, and
        // goes up at once.
        m_rebuilding.remove(team);
        followStore(team, state);
        saveStateAfterData(team, true);
        return true;
    }
    saveStateAfterData(team, receivedData);
    return false;
}

TeamSync::~TeamSync()
{
    // States still waiting for a data file write are written once it lands, so that a quit or
    // a restart reads them as fresh as the data.
    if (!m_waitingStates.isEmpty()) {
        m_setup.store->waitForWrites();
    }
}

void TeamSync::saveStateAfterData(const QString &team, bool receivedData)
{
    // The state's cursor has moved past what the reply put into the data set. Written before the
    // data file holds those records, a crash in between would lose them for good: the service
    // sends them only once. So the state waits for the data file's write, as does any later state
    // of the same team.
    Store *store = m_setup.store;
    const bool teamWaits = std::any_of(m_waitingStates.cbegin(), m_waitingStates.cend(),
                                       [&](const WaitingState &waiting) { return waiting.team == team; });
    if (receivedData || teamWaits) {
        if (store->writesRefused()) {
            return;
        }
        if (const auto write = store->writeHoldingCurrentData()) {
            m_waitingStates.append({*write, team, stateOf(team)});
            return;
        }
    }
    writeState(team, stateOf(team));
}

void TeamSync::writeState(const QString &team, const State &state)
{
    // A pass that changed nothing leaves the file as it is.
    const auto saved = m_saved.constFind(team);
    if (saved != m_saved.cend() && *saved == state && QFile::exists(pathOf(team))) {
        return;
    }
    saveState(pathOf(team), state);
    m_saved.insert(team, state);
}

void TeamSync::dataWriteFinished(bool succeeded)
{
    // A failed write leaves the older state on disk: the records come again after a restart.
    while (!m_waitingStates.isEmpty() && m_waitingStates.first().write <= m_setup.store->writesFinished()) {
        const WaitingState waiting = m_waitingStates.takeFirst();
        if (succeeded && m_states.contains(waiting.team)) {
            writeState(waiting.team, waiting.state);
        }
    }
}

void TeamSync::endPass()
{
    const QDateTime now = m_setup.clock->now();
    if (m_lastSync != now) {
        m_lastSync = now;
        Q_EMIT lastSyncChanged();
    }
    m_running = false;
    Q_EMIT passFinished();
}

void TeamSync::setProblem(const std::optional<QString> &problem)
{
    if (m_problem != problem) {
        m_problem = problem;
        Q_EMIT problemChanged();
    }
}

} // namespace wl

#include "moc_TeamSync.cpp"
