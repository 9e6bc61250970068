#include "Store.h"

#include "DataCodec.h"
#include "ProjectColour.h"
#include "RunningJournal.h"
#include "SpanTotals.h"
#include "WritesFrozen.h"

#include "platform/Clock.h"
#include "platform/HapticFeedback.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PrivateFiles.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace wl {

namespace {

struct WriteOutcome
{
    bool succeeded = false;
    QString error;
    int nonFiniteNumbers = 0;
};

// What the system says against writing the file (a read-only file system, no
// permission), in its own words; the save file's message does not say.
std::optional<QString> systemReasonNotWritable(const QString &path)
{
    const QFileInfo info(path);
    const QByteArray target = QFile::encodeName(info.exists() ? path : info.absolutePath());
    if (::access(target.constData(), W_OK) == 0) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(::strerror(errno));
}

WriteOutcome writeDataFile(const QString &path, const Database &snapshot)
{
    WriteOutcome outcome;
    // Written aside, flushed to disk and renamed over the old file: a crash leaves the old or the new file whole.
    QSaveFile file(path);
    // Unbuffered, so a failed write reports the system's reason (a full disk) at once instead of losing it at commit.
    if (!PrivateFiles::openForWriting(file, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        outcome.error = systemReasonNotWritable(path).value_or(file.errorString());
        return outcome;
    }
    DataCodec::EncodeReport report;
    const bool written = DataCodec::encodeDatabase(
        snapshot,
        [&file, &outcome](std::string_view text) {
            return PrivateFiles::writeAll(file, text.data(), qint64(text.size()), &outcome.error);
        },
        &report);
    outcome.nonFiniteNumbers = report.nonFiniteNumbers;
    if (!written) {
        file.cancelWriting();
        return outcome;
    }
    if (!PrivateFiles::commit(file, &outcome.error)) {
        return outcome;
    }
    outcome.succeeded = true;
    return outcome;
}

std::optional<QByteArray> readWhole(QFile &file)
{
    const qint64 size = file.size();
    QByteArray bytes;
    bytes.resize(size);
    qint64 done = 0;
    while (done < size) {
        const qint64 read = file.read(bytes.data() + done, size - done);
        if (read <= 0) {
            return std::nullopt;
        }
        done += read;
    }
    return bytes;
}

} // namespace

QString Store::asideName(const QString &file) const
{
    const QString base = file + QStringLiteral(".unreadable-") + m_clock->now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n) {
        name = base + QLatin1Char('-') + QString::number(n);
    }
    return name;
}

Store::Store(Clock *clock, const QString &dataFile, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_dataFile(dataFile.isEmpty() ? dataFileURL() : dataFile)
    , m_history(clock)
    , m_lastSave(QDate(1, 1, 1), QTime(0, 0), Qt::UTC)
{
    m_saveTimer.setSingleShot(true);
    connect(&m_saveTimer, &QTimer::timeout, this, &Store::saveIfDue);
    m_journalTimer.setSingleShot(true);
    connect(&m_journalTimer, &QTimer::timeout, this, &Store::writeJournalIfDue);
    m_writer.setMaxThreadCount(1);
    // The journal is written every half minute, just past a pool thread's default expiry:
    // keep the writer instead of starting a thread for each write.
    m_writer.setExpiryTimeout(-1);
    PrivateFiles::makeFolder(QFileInfo(m_dataFile).absolutePath());
    PrivateFiles::tightenFile(m_dataFile);
    load();
}

Store::~Store()
{
    m_writer.waitForDone();
}

QString Store::dataFileURL()
{
    static const QString path = []() -> QString {
        const QString folder = Paths::dataFolder();
        PrivateFiles::makeFolder(folder);
        return folder + QStringLiteral("/data.json");
    }();
    return path;
}

// ---- loading ----

void Store::load()
{
    QFile file(m_dataFile);
    if (!file.exists()) {
        return;
    }
    // A FIFO or device in the file's place would block the start for good.
    QString openError;
    if (!PrivateFiles::openRegularFile(file, 0, &openError)) {
        setAside(openError);
        return;
    }
    // Mapping the file spares copying it; the file is only ever replaced by a rename, never changed in place.
    std::optional<QByteArray> bytes;
    uchar *mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr;
    if (mapped) {
        bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(mapped), qsizetype(file.size()));
    } else {
        bytes = readWhole(file);
    }
    if (!bytes) {
        const QString reason = file.errorString();
        file.close();
        setAside(reason);
        return;
    }
    QString error;
    // The index and the whole history's totals are made in the decoder's pass over the sessions,
    // while their times are at hand, so the first figures after the start do not walk the whole
    // history again.
    const qint64 historyStart = wholeHistory().start.toMSecsSinceEpoch();
    const qint64 historyEnd = wholeHistory().end.toMSecsSinceEpoch();
    SpanTotals historyTotals(historyStart, historyEnd);
    std::optional<Database> decoded = mapped
        ? DataCodec::decodeMappedDatabase(*bytes, &error, &m_sessionIndex, &historyTotals)
        : DataCodec::decodeDatabase(*bytes, &error);
    bytes.reset();
    file.close();
    if (!decoded) {
        m_sessionIndex.clear();
        setAside(error);
        return;
    }
    m_db = std::move(*decoded);
    if (m_sessionIndex.size() == m_db.sessions.size() && !m_db.sessions.isEmpty()) {
        m_sessionIndexBuilt = true;
        m_sessionIndexRevision = m_sessionsRevision;
    } else {
        m_sessionIndex.clear();
    }
    if (mapped) {
        m_periodTotals = {PeriodTotals {historyStart, historyEnd, historyTotals.milliseconds(), historyTotals.seconds()}};
        m_periodTotalsRevision = m_sessionsRevision;
    }
    foldJournal();
    fixMissingColours();
}

void Store::setAside(const QString &reason)
{
    if (writesFrozen()) {
        // Nothing is written in a frozen run (self-test, restore, removal), so the file stays untouched.
        logLine(QStringLiteral("Data file unreadable (") + reason + QStringLiteral("); left in place while writes are frozen"));
        return;
    }
    const QString aside = asideName(m_dataFile);
    const QString asideFileName = QFileInfo(aside).fileName();
    if (QFile::rename(m_dataFile, aside)) {
        logLine(QStringLiteral("Data file unreadable (") + reason + QStringLiteral("); kept as ") + aside);
        m_keptFile = aside;
        setMessage(tr("The data file couldn't be read, so Worklark started with empty data and kept the old file as %1.")
                       .arg(asideFileName));
        return;
    }
    m_writesRefused = true;
    logLine(QStringLiteral("Data file unreadable (") + reason + QStringLiteral(") and could not be moved aside; not saving"));
    setMessage(tr("The data file couldn't be read or moved aside, so Worklark won't save changes until it can."));
}

void Store::fixMissingColours()
{
    for (qsizetype i = 0; i < m_db.projects.size(); ++i) {
        if (m_db.projects.at(i).color == 0) {
            const int colour = nextProjectColor();
            updateOtherThanSessions([i, colour](Database &db) {
                db.projects[i].color = colour;
            });
        }
    }
}

int Store::nextProjectColor() const
{
    QSet<qint64> used;
    for (const Project &project : m_db.projects) {
        if (!project.archived) {
            used.insert(project.color);
        }
    }
    for (int candidate = 1; candidate < projectColourCount; ++candidate) {
        if (!used.contains(candidate)) {
            return candidate;
        }
    }
    return 1 + int(m_db.projects.size() % (projectColourCount - 1));
}

// ---- writing db ----

void Store::setDb(const Database &value)
{
    update([&value](Database &db) {
        db = value;
    });
}

bool Store::wantsOldValue() const
{
    return m_quietDepth <= 0 && !m_replaying && !m_pendingBefore;
}

void Store::finishWrite(const Database *old, bool sessionsChanged)
{
    ++m_revision;
    if (sessionsChanged) {
        ++m_sessionsRevision;
    }
    scheduleSave();
    if (old) {
        noteChange(*old);
    }
    Q_EMIT dbChanged();
}

// ---- undo ----

void Store::noteChange(const Database &old)
{
    if (m_quietDepth > 0 || m_replaying || m_pendingBefore) {
        return;
    }
    m_pendingBefore = old;
    // All writes of this turn of the event loop become one step.
    QMetaObject::invokeMethod(this, &Store::commitPendingEdit, Qt::QueuedConnection);
}

void Store::commitPendingEdit()
{
    if (!m_pendingBefore) {
        return;
    }
    const Database before = std::move(*m_pendingBefore);
    m_pendingBefore.reset();
    m_history.record(before, m_db);
}

void Store::undo()
{
    replay(ChangeDirection::Backward);
}

void Store::redo()
{
    replay(ChangeDirection::Forward);
}

void Store::replay(ChangeDirection direction)
{
    commitPendingEdit();
    const auto step = direction == ChangeDirection::Backward ? m_history.popUndo() : m_history.popRedo();
    if (!step) {
        Q_EMIT beepRequested();
        return;
    }
    m_replaying = true;
    setDb(step->change.applied(m_db, direction));
    m_replaying = false;
    alignmentHaptic(m_haptics);
}

// ---- saving ----

void Store::scheduleSave()
{
    if (m_savePending) {
        return;
    }
    const double sinceLast = double(m_lastSave.msecsTo(m_clock->now())) / 1000.0;
    const double wait = std::max(saveIntervalSeconds - sinceLast, 1.0);
    const auto waitMilliseconds = qint64(std::ceil(wait * 1000));
    m_saveDueBootMilliseconds = m_clock->bootMilliseconds() + waitMilliseconds;
    m_savePending = true;
    m_saveTimer.start(int(std::min<qint64>(waitMilliseconds, std::numeric_limits<int>::max())));
}

void Store::saveIfDue()
{
    if (!m_savePending) {
        return;
    }
    // Measured on the boot clock, so a wait includes time asleep.
    const qint64 remaining = m_saveDueBootMilliseconds - m_clock->bootMilliseconds();
    if (remaining > 0) {
        m_saveTimer.start(int(std::min<qint64>(remaining, std::numeric_limits<int>::max())));
        return;
    }
    saveNow();
}

void Store::saveNow()
{
    m_saveTimer.stop();
    m_savePending = false;
    m_lastSave = m_clock->now();
    countingWritesSaved();
    if (writesFrozen() || m_writesRefused) {
        return;
    }
    ++m_writesStarted;
    m_writer.start([this, path = m_dataFile, snapshot = m_db]() {
        const WriteOutcome outcome = writeDataFile(path, snapshot);
        if (outcome.succeeded) {
            // The file holds everything the journal did.
            QFile::remove(RunningJournal::pathFor(path));
        }
        QMetaObject::invokeMethod(
            this,
            [this, outcome] {
                writeFinishedOnMain(outcome.succeeded, outcome.error, outcome.nonFiniteNumbers);
            },
            Qt::QueuedConnection);
    });
}

std::optional<quint64> Store::writeHoldingCurrentData()
{
    if (m_savePending) {
        saveNow();
    }
    if (m_writesFinished < m_writesStarted) {
        return m_writesStarted;
    }
    return std::nullopt;
}

void Store::writeFinishedOnMain(bool succeeded, const QString &error, int nonFiniteNumbers)
{
    if (nonFiniteNumbers > 0 && !m_nonFiniteLogged) {
        m_nonFiniteLogged = true;
        logLine(QStringLiteral("Data file: %1 number(s) that JSON cannot hold were written as 0").arg(nonFiniteNumbers));
    }
    ++m_writesFinished;
    if (!succeeded) {
        logLine(QStringLiteral("Data file not written: ") + error);
        // Tried again in a while, edit or not: the folder may take it again (space freed, rights back).
        if (m_writesFinished == m_writesStarted) {
            scheduleSave();
        }
    }
    const QString problem = succeeded ? QString() : (error.isEmpty() ? tr("the system gave no reason") : error);
    if (problem != m_saveProblem) {
        m_saveProblem = problem;
        Q_EMIT saveProblemChanged();
    }
    Q_EMIT writeFinished(succeeded);
}

void Store::waitForWrites()
{
    m_writer.waitForDone();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void Store::setMessage(const QString &text)
{
    if (m_message == text) {
        return;
    }
    m_message = text;
    Q_EMIT messageChanged();
}

void Store::clearMessage()
{
    setMessage(QString());
}

} // namespace wl

#include "moc_Store.cpp"
