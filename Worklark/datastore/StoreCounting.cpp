#include "Store.h"

#include "RunningJournal.h"
#include "WritesFrozen.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>

namespace wl {

namespace {

bool writeJournal(const QString &dataFile, RunningJournal journal)
{
    // Stamped on the writer, after every data file write queued before it.
    journal.dataFile = DataFileStamp::of(dataFile);
    QSaveFile file(RunningJournal::pathFor(dataFile));
    const QByteArray bytes = journal.encoded();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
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
    countingWrite([&](Database &db) {
        db.sessions[index].end = end;
        followSessionEnd(index, oldEnd);
    });
}

void Store::addCountedSession(const Session &session)
{
    if (m_quietDepth <= 0) {
        update([&](Database &db) { db.sessions.append(session); });
        return;
    }
    m_countedSessions.insert(session.id);
    m_addedSessions.insert(session.id);
    countingWrite([&](Database &db) {
        db.sessions.append(session);
        followAddedSession();
    });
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
    countingWrite([&](Database &db) {
        db.sessions.removeAt(index);
        if (index == db.sessions.size()) {
            followRemovedSession(removed);
        } else {
            ++m_sessionsRevision;
        }
    });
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
    m_journalPending = false;
    if (m_savePending || writesFrozen() || m_writesRefused) {
        return;
    }
    m_lastJournal = m_clock->now();
    RunningJournal journal;
    for (const Session &session : std::as_const(m_db.sessions)) {
        if (m_countedSessions.contains(session.id)) {
            journal.sessions.append(session);
        }
    }
    for (const auto &[day, bundleID] : std::as_const(m_countedUsage)) {
        journal.usage.append({day, bundleID, m_db.appUsage.value(day).value(bundleID)});
    }
    if (m_countedActivityFrom >= 0 && m_countedActivityFrom <= m_db.activity.size()) {
        journal.activityFrom = m_countedActivityFrom;
        journal.activity = m_db.activity.mid(m_countedActivityFrom);
    }
    m_writer.start([this, path = m_dataFile, journal = std::move(journal)] {
        if (!writeJournal(path, journal)) {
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
    m_journalPending = false;
    m_journalTimer.stop();
}

void Store::foldJournal()
{
    QFile file(journalPath());
    if (!file.exists()) {
        return;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        logLine(QStringLiteral("Journal of the running session unreadable: ") + file.errorString());
        return;
    }
    const std::optional<RunningJournal> journal = RunningJournal::decoded(file.readAll());
    if (!journal) {
        logLine(QStringLiteral("Journal of the running session unreadable; left out"));
        return;
    }
    // A journal of an older data file (the write finished, the journal's removal did not)
    // is already in the file.
    if (!(journal->dataFile == DataFileStamp::of(m_dataFile))) {
        return;
    }
    journal->foldInto(m_db);
    // Kept until the data file holds it.
    scheduleSave();
}

} // namespace wl
