#pragma once

#include <QRegularExpression>
#include <QSet>
#include <QString>

#include <optional>

namespace wl {

// Follows the video editor's own log, which gets a line each time it loads a
// project. Only text added since the previous poll is read.
class ResolveLog
{
public:
    // The editor's log folder: the first candidate folder that holds a log, else the first candidate.
    ResolveLog();
    // A fixed log folder (tests, or an editor installed elsewhere).
    explicit ResolveLog(const QString &logsFolder);

    static const QSet<QString> &bundleIDs();
    static bool isEditor(const QString &bundleID);
    // Where the editor keeps its log: the Linux folder first, then the one it uses on the Mac.
    static QStringList logsFolderCandidates(const QString &home);

    // Starts following the log at its present end, so loads before now are never reported.
    void startAtEnd();
    // The last project loaded in the text added since the previous poll, if any.
    std::optional<QString> latestProject();

    QString filePath() const { return m_filePath; }
    quint64 offset() const { return m_offset; }

private:
    QString m_logsFolder;
    QString m_filePath; // empty until startAtEnd
    quint64 m_offset = 0;
    QRegularExpression m_pattern;
};

} // namespace wl
