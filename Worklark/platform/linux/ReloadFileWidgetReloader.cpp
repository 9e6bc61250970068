/*
 * Signals a reload by writing one short line, a UTC timestamp and a running count, into a file in
 * the given folder.
 */
#include "ReloadFileWidgetReloader.h"

#include "platform/Log.h"
#include "platform/PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace wl {

ReloadFileWidgetReloader::ReloadFileWidgetReloader(const QString &folder)
    : m_folder(folder)
{
}

QString ReloadFileWidgetReloader::filePath() const
{
    return m_folder + u'/' + fileName();
}

void ReloadFileWidgetReloader::reloadTimelines()
{
    if (!PrivateFiles::makeFolder(m_folder)) {
        logLine(QStringLiteral("Could not make the widget folder ") + m_folder);
        return;
    }
    // Written in place, not replaced, so that a watcher of the file keeps seeing its changes.
    QFile file(filePath());
    if (!PrivateFiles::openForWriting(file, QIODevice::WriteOnly | QIODevice::Truncate)) {
        logLine(QStringLiteral("Could not write the widget's reload file ") + filePath());
        return;
    }
    // Counted only once the file is open, and from 1 for each object, so two reloads within the
    // same millisecond still leave different contents.
    ++m_count;
    file.write(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toUtf8() + ' ' + QByteArray::number(m_count) + '\n');
}

} // namespace wl
