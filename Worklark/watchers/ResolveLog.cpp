#include "ResolveLog.h"

#include "datastore/Place.h"
#include "platform/linux/AppIdentities.h"

#include <QFile>
#include <QFileInfo>

namespace wl {

namespace {

const QString logFileName = QStringLiteral("davinci_resolve.log");

QString defaultLogsFolder()
{
    const QStringList candidates = ResolveLog::logsFolderCandidates(homeFolder());
    for (const QString &folder : candidates) {
        if (QFileInfo::exists(folder + QLatin1Char('/') + logFileName)) {
            return folder;
        }
    }
    return candidates.constFirst();
}

} // namespace

ResolveLog::ResolveLog()
    : ResolveLog(defaultLogsFolder())
{
}

ResolveLog::ResolveLog(const QString &logsFolder)
    : m_logsFolder(logsFolder)
    , m_pattern(QStringLiteral("Loading project \\((.+?)\\) from project library"))
{
}

const QSet<QString> &ResolveLog::bundleIDs()
{
    static const QSet<QString> ids = QSet<QString> {
                                         QStringLiteral("com.blackmagic-design.DaVinciResolve"),
                                         QStringLiteral("com.blackmagic-design.DaVinciResolveLite"),
                                     }
                                     + linuxApps::linuxVideoEditors();
    return ids;
}

bool ResolveLog::isEditor(const QString &bundleID)
{
    return bundleIDs().contains(bundleID);
}

QStringList ResolveLog::logsFolderCandidates(const QString &home)
{
    return {
        home + QStringLiteral("/.local/share/DaVinciResolve/logs"),
        home + QStringLiteral("/Library/Application Support/Blackmagic Design/DaVinci Resolve/logs"),
    };
}

void ResolveLog::startAtEnd()
{
    m_filePath = m_logsFolder + QLatin1Char('/') + logFileName;
    const QFileInfo info(m_filePath);
    m_offset = info.exists() ? quint64(info.size()) : 0;
}

std::optional<QString> ResolveLog::latestProject()
{
    if (m_filePath.isEmpty()) {
        return std::nullopt;
    }
    const QFileInfo info(m_filePath);
    if (!info.exists() || !info.isFile()) {
        return std::nullopt;
    }
    const auto size = quint64(info.size());
    if (size < m_offset) {
        // The editor began a new, shorter log.
        m_offset = 0;
        if (size == 0) {
            return std::nullopt;
        }
    } else if (size == m_offset) {
        return std::nullopt;
    }

    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    QByteArray added;
    if (file.seek(qint64(m_offset))) {
        added = file.readAll();
    }
    // Bytes appended after the size was taken are read again next time.
    m_offset = size;

    const QString text = QString::fromUtf8(added);
    std::optional<QString> latest;
    auto matches = m_pattern.globalMatch(text);
    while (matches.hasNext()) {
        latest = matches.next().captured(1);
    }
    return latest;
}

} // namespace wl
