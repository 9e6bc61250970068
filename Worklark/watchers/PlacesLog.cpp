#include "PlacesLog.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PrivateFiles.h"
#include "texts/SafeText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>

namespace wl {

namespace {

std::atomic<PlacesLog *> installedLog {nullptr};

const SystemClock &systemClock()
{
    static const SystemClock clock;
    return clock;
}

} // namespace

PlacesLog::PlacesLog(const QString &filePath, const Clock *clock)
    : m_filePath(filePath)
    , m_clock(clock ? clock : &systemClock())
    , m_queue(QStringLiteral("worklark.placelog"))
{
}

PlacesLog::~PlacesLog()
{
    if (installedLog.load() == this) {
        install(nullptr);
    }
}

QString PlacesLog::defaultFilePath()
{
    return Paths::logFolder() + QStringLiteral("/places.log");
}

void PlacesLog::write(const QString &text)
{
    // Stamped when logged, so the clock is only read on the caller's thread.
    const QDateTime time = m_clock->now();
    const QString clean = withoutControls(text);
    // A repeated line (the same place every tick) is skipped here, so it wakes no writer.
    // Lines are queued in the order they are compared.
    const std::lock_guard lock(m_lastLineMutex);
    if (repeatsLastLine(clean)) {
        return;
    }
    m_queue.async([this, clean, time] {
        writeLine(clean, time);
    });
}

void PlacesLog::writeNow(const QString &text)
{
    if (m_queue.isCurrentThread()) {
        const QDateTime time = m_clock->now();
        const QString clean = withoutControls(text);
        {
            const std::lock_guard lock(m_lastLineMutex);
            if (repeatsLastLine(clean)) {
                return;
            }
        }
        writeLine(clean, time);
        return;
    }
    write(text);
    m_queue.sync([] {});
}

void PlacesLog::install(PlacesLog *log)
{
    installedLog.store(log);
    if (log) {
        setLogSink([log](const QString &text) {
            log->write(text);
        });
    } else {
        setLogSink({});
    }
}

PlacesLog *PlacesLog::installed()
{
    return installedLog.load();
}

void PlacesLog::closeInstalled()
{
    PlacesLog *log = installedLog.load();
    install(nullptr);
    if (log) {
        // Lines queued before this would make the folder and the file again.
        log->m_queue.sync([log] { log->m_closed = true; });
    }
}

QString PlacesLog::withoutControls(const QString &text)
{
    return wl::withoutControls(text);
}

QString PlacesLog::timeStamp(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODate);
}

bool PlacesLog::ensureFolder() const
{
    // The places name documents and sites; the crash notes may have made the folder first.
    return PrivateFiles::makeFolder(QFileInfo(m_filePath).absolutePath());
}

bool PlacesLog::repeatsLastLine(const QString &clean)
{
    if (clean == m_lastLine) {
        return true;
    }
    // Remembered before the write, so a line that failed to write still counts as the previous one.
    m_lastLine = clean;
    return false;
}

void PlacesLog::writeLine(const QString &clean, const QDateTime &time)
{
    if (m_closed) {
        return;
    }
    const QByteArray line = (timeStamp(time) + QLatin1Char(' ') + clean + QLatin1Char('\n')).toUtf8();

    ensureFolder();
    const QFileInfo info(m_filePath);
    if (info.exists() && info.size() > sizeLimit) {
        QFile::remove(m_filePath);
    }
    QFile file(m_filePath);
    if (PrivateFiles::openForWriting(file, QIODevice::WriteOnly | QIODevice::Append)) {
        file.write(line);
    }
}

void placesLog(const QString &text)
{
    logLine(text);
}

void placesLogNow(const QString &text)
{
    if (PlacesLog *log = installedLog.load()) {
        log->writeNow(text);
    } else {
        logLine(text);
    }
}

} // namespace wl
