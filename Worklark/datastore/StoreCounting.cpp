#include "Store.h"

#include "JournalFile.h"
#include "RunningJournal.h"
#include "WritesFrozen.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PrivateFiles.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace wl {

namespace {

bool writeJournal(const QString &dataFile, RunningJournal journal, quint64 sequence, bool fresh)
{
    // Stamped on the writer, after every data file write queued before it.
    journal.dataFile = DataFileStamp::of(dataFile);
    return JournalFile::write(RunningJournal::pathFor(dataFile), journal.encoded(), sequence, fresh);
}

} // namespace

QString Store::journalPath() const
{
    return RunningJournal::pathFor(m_dataFile);
}

void Store::extendSession(qsizetype index, const QDateTime &end)
{
    if (index < 0 || index >= m_db.sessions.size()) {
        return;
    }
    m_countedSessions.insert(m_db.sessions.at(index).id);
    const qint64 oldEnd = m_db.sessions.at(index).end.toMSecsSinceEpoch();
    countingWrite(
        [&](Database &db) {
            db.sessions[index].end = end;
            followSessionEnd(index, oldEnd);
        },
        &m_db.sessions.at(index), true);
}

void Store::setSessionEnd(qsizetype index, const QDateTime &end)
{
    if (index < 0 || index >= m_db.sessions.size()) {
        return;
    }
    write(
        [&](Database &db) {
            const qint64 oldEnd = db.sessions.at(index).end.toMSecsSinceEpoch();
            db.sessions[index].end = end;
            followSessionEnd(index, oldEnd);
        },
        false);
}

void Store::addCountedSession(const Session &session)
{
    if (m_quietDepth <= 0) {
        update([&](Database &db) { db.sessions.append(session); });
        return;
    }
    m_countedSessions.insert(session.id);
    m_addedSessions.insert(session.id);
    countingWrite(
        [&](Database &db) {
            db.sessions.append(session);
            followAddedSession();
        },
        &session);
}

void Store::removeCountedSession(qsizetype index)
{
    if (index < 0 || index >= m_db.sessions.size()) {
        return;
    }
    const Session removed = m_db.sessions.at(index);
    // The journal can only leave out what the data file does not hold yet.
    if (m_quietDepth <= 0 || !m_addedSessions.contains(removed.id)) {
        update([&](Database &db) { db.sessions.removeAt(index); });
        return;
    }
    m_countedSessions.remove(removed.id);
    m_addedSessions.remove(removed.id);
    countingWrite(
        [&](Database &db) {
            db.sessions.removeAt(index);
            if (index == db.sessions.size()) {
                followRemovedSession(removed);
            } else {
                ++m_sessionsRevision;
            }
        },
        &removed);
    // A journal on disk that holds the session would bring it back after a crash: the
    // next one, without it, is written at once.
    if (m_journaledSessions.contains(removed.id)) {
        writeJournalNow();
    }
}

void Store::dropActivityBefore(const QDateTime &cutoff)
{
    const auto old = [&cutoff](const ActivityBlock &block) { return block.end < cutoff; };
    const auto kept = std::find_if_not(m_db.activity.cbegin(), m_db.activity.cend(), old);
    const qsizetype leading = kept - m_db.activity.cbegin();
    // Only blocks at the front can be left out by the journal; the rest go by a save.
    if (m_quietDepth <= 0 || std::any_of(kept, m_db.activity.cend(), old)) {
        update([&old](Database &db) { db.activity.removeIf(old); });
        return;
    }
    if (leading == 0) {
        return;
    }
    m_droppedActivity += leading;
    if (m_countedActivityFrom >= 0) {
        m_countedActivityFrom = std::max<qsizetype>(m_countedActivityFrom - leading, 0);
    }
    countingWrite([&](Database &db) { db.activity.remove(0, leading); });
}

void Store::followSessionEnd(qsizetype index, qint64 oldEndMs)
{
    const Session &session = m_db.sessions.at(index);
    const qint64 newEnd = session.end.toMSecsSinceEpoch();
    if (sessionIndexCurrent()) {
        m_sessionIndex.setEnd(index, newEnd);
    }
    addToPeriodTotals(session.projectID, session.start.toMSecsSinceEpoch(), oldEndMs, newEnd);
    followLatestEnd(session.projectID, oldEndMs, newEnd);
}

void Store::followAddedSession()
{
    const Session &session = m_db.sessions.last();
    const qint64 start = session.start.toMSecsSinceEpoch();
    const qint64 end = session.end.toMSecsSinceEpoch();
    if (sessionIndexCurrent() && !m_sessionIndex.append(start, end)) {
        ++m_sessionsRevision;
        return;
    }
    addToPeriodTotals(session.projectID, start, start, end);
    followLatestEnd(session.projectID, end, end);
}

void Store::followRemovedSession(const Session &removed)
{
    if (sessionIndexCurrent() && !m_sessionIndex.removeLast()) {
        ++m_sessionsRevision;
        return;
    }
    const qint64 start = removed.start.toMSecsSinceEpoch();
    addToPeriodTotals(removed.projectID, start, removed.end.toMSecsSinceEpoch(), start);
    if (m_latestEnds && m_latestEnds->projects.contains(removed.projectID)) {
        m_latestEnds.reset();
    }
}

void Store::addAppUsage(const QString &day, const QString &bundleID, double seconds)
{
    m_countedUsage.insert({day, bundleID});
    countingWrite([&](Database &db) { db.appUsage[day][bundleID] += seconds; });
}

void Store::extendActivity(qsizetype index, const ActivityBlock &block)
{
    index = std::clamp<qsizetype>(index, 0, m_db.activity.size());
    m_countedActivityFrom = m_countedActivityFrom < 0 ? index : std::min(m_countedActivityFrom, index);
    countingWrite([&](Database &db) {
        if (index == db.activity.size()) {
            db.activity.append(block);
        } else {
            db.activity[index] = block;
        }
    });
}

void Store::scheduleJournal()
{
    // A pending data file write holds the counting writes as well.
    if (m_savePending || m_journalPending) {
        return;
    }
    const QDateTime lastWritten = std::max(m_lastSave, m_lastJournal);
    const double sinceLast = double(lastWritten.msecsTo(m_clock->now())) / 1000.0;
    const auto waitMilliseconds = qint64(std::ceil(std::max(saveIntervalSeconds - sinceLast, 1.0) * 1000));
    m_journalDueBootMilliseconds = m_clock->bootMilliseconds() + waitMilliseconds;
    m_journalPending = true;
    m_journalTimer.start(int(std::min<qint64>(waitMilliseconds, std::numeric_limits<int>::max())));
}

void Store::writeJournalIfDue()
{
    if (!m_journalPending) {
        return;
    }
    const qint64 remaining = m_journalDueBootMilliseconds - m_clock->bootMilliseconds();
    if (remaining > 0) {
        m_journalTimer.start(int(std::min<qint64>(remaining, std::numeric_limits<int>::max())));
        return;
    }
    writeJournalNow();
}

void Store::writeJournalNow()
{
    m_journalPending = false;
    m_journalTimer.stop();
    if (m_savePending || writesFrozen() || m_writesRefused) {
        return;
    }
    m_lastJournal = m_clock->now();
    RunningJournal journal;
    // Counting touches the latest sessions: walk back from the end only until each counted
    // one is found, instead of hashing years of sessions every half minute.
    qsizetype toFind = m_countedSessions.size();
    for (qsizetype i = m_db.sessions.size(); i > 0 && toFind > 0; --i) {
        const Session &session = m_db.sessions.at(i - 1);
        if (m_countedSessions.contains(session.id)) {
            journal.sessions.append(session);
            --toFind;
        }
    }
    std::reverse(journal.sessions.begin(), journal.sessions.end());
    for (const auto &[day, bundleID] : std::as_const(m_countedUsage)) {
        journal.usage.append({day, bundleID, m_db.appUsage.value(day).value(bundleID)});
    }
    if (m_countedActivityFrom >= 0 && m_countedActivityFrom <= m_db.activity.size()) {
        journal.activityFrom = m_countedActivityFrom;
        journal.activity = m_db.activity.mid(m_countedActivityFrom);
    }
    journal.activityDropped = m_droppedActivity;
    m_journaledSessions.clear();
    for (const Session &session : std::as_const(journal.sessions)) {
        m_journaledSessions.insert(session.id);
    }
    const bool fresh = std::exchange(m_journalFresh, false);
    m_writer.start([this, path = m_dataFile, journal = std::move(journal), sequence = ++m_journalSequence, fresh] {
        if (!writeJournal(path, journal, sequence, fresh)) {
            QMetaObject::invokeMethod(
                this, [] { logLine(QStringLiteral("Journal of the running session not written")); },
                Qt::QueuedConnection);
        }
    });
}

void Store::countingWritesSaved()
{
    m_countedSessions.clear();
    m_addedSessions.clear();
    m_countedUsage.clear();
    m_countedActivityFrom = -1;
    m_droppedActivity = 0;
    m_journaledSessions.clear();
    // The save removes the journal; the next one starts a new file.
    m_journalFresh = true;
    m_journalPending = false;
    m_journalTimer.stop();
}

void Store::foldJournal()
{
    QFile file(journalPath());
    if (!file.exists()) {
        return;
    }
    // A FIFO or a device in the journal's place would block the start for good.
    QString reason;
    std::optional<RunningJournal> journal;
    if (PrivateFiles::openRegularFile(file, 0, &reason)) {
        const QByteArray bytes = file.readAll();
        file.close();
        // A journal whose first write never got its bytes onto the disk (a full disk) holds nothing.
        if (bytes.isEmpty()) {
            return;
        }
        const std::optional<QByteArray> payload = JournalFile::read(bytes);
        journal = payload ? RunningJournal::decoded(*payload) : std::nullopt;
        if (!journal) {
            reason = QStringLiteral("not a journal, or holding dates the data file can't");
        }
    }
    if (!journal) {
        // Kept for a look, out of the way of the next journal.
        const QString aside = asideName(journalPath());
        const bool kept = !writesFrozen() && QFile::rename(journalPath(), aside);
        logLine(QStringLiteral("Journal of the running session unreadable (") + reason + QStringLiteral("); left out")
                + (kept ? QStringLiteral(" and kept as ") + aside : QString()));
        return;
    }
    // A journal of an older data file (the write finished, the journal's removal did not)
    // is already in the file.
    if (!(journal->dataFile == DataFileStamp::of(m_dataFile))) {
        return;
    }
    journal->foldInto(m_db);
    // The figures made while reading the file do not hold what was folded in.
    ++m_sessionsRevision;
    // Kept until the data file holds it.
    scheduleSave();
}

} // namespace wl
