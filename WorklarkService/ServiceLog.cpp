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
    const QByteArray bytes = (QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + u' ' + source() + text + u'\n').toUtf8();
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
