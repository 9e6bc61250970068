#include "ServiceLog.h"

#include <QDateTime>
#include <QFile>

#include <cstdio>
#include <memory>
#include <mutex>

namespace wls::ServiceLog {

namespace {

std::unique_ptr<QFile> &logFile()
{
    static std::unique_ptr<QFile> file;
    return file;
}

QString &source()
{
    static QString text;
    return text;
}

// The line's time, ISO 8601 with milliseconds in UTC. The text up to the seconds is kept
// per thread while the second lasts: formatting the whole time anew took a third of what a
// line cost, and the service writes a line for every request.
QString timestamp()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now < 0) {
        return QDateTime::fromMSecsSinceEpoch(now, Qt::UTC).toString(Qt::ISODateWithMs);
    }
    const qint64 second = now / 1000;
    const int milliseconds = int(now % 1000);
    thread_local qint64 keptSecond = -1;
    thread_local QString upToSeconds;
    if (second != keptSecond) {
        keptSecond = second;
        upToSeconds = QDateTime::fromMSecsSinceEpoch(now - milliseconds, Qt::UTC).toString(Qt::ISODate);
        upToSeconds.chop(1); // the Z
    }
    const QChar digits[] {u'.', QChar(u'0' + milliseconds / 100), QChar(u'0' + milliseconds / 10 % 10), QChar(u'0' + milliseconds % 10), u'Z'};
    QString text = upToSeconds;
    return text.append(digits, 5);
}

} // namespace

bool openFile(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::Append | QIODevice::Text)) {
        line(QStringLiteral("Can't write the log file ") + path + QStringLiteral("; logging to standard error"));
        return false;
    }
    logFile() = std::move(file);
    return true;
}

void line(const QString &text)
{
    // One write per line: the workers of a service append to the same file.
    const QByteArray bytes = (timestamp() + u' ' + source() + text + u'\n').toUtf8();
    // Requests are answered on several threads.
    static std::mutex writing;
    const std::lock_guard lock(writing);
    if (QFile *file = logFile().get()) {
        file->write(bytes);
        file->flush();
        return;
    }
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

void setWorker(int number)
{
    source() = QStringLiteral("worker %1: ").arg(number);
}

} // namespace wls::ServiceLog
