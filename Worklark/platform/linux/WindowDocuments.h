#pragma once

#include "RecentFiles.h"
#include "TerminalFolder.h"

#include "platform/Windows.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

#include <optional>

namespace wl {

class OpenFiles;

// The document (or folder) a window shows, as far as a Linux desktop lets
// another program tell: a path in its title, a document among the files its
// process holds open, the desktop's recently-used list, and for a terminal the
// working folder of its foreground job. Every display backend asks here with
// what it knows of the focused window. Answers are kept per window until its
// title changes, so a tick costs a look-up; a terminal's folder, which changes
// without a new title, and a window with no document found yet are read again
// after a short while.
class WindowDocuments
{
public:
    struct Window
    {
        quint64 id = 0;
        qint64 pid = 0;
        QString bundleID;
        QString appName;
        QString title;
    };

    struct Document
    {
        QString path;
        bool folder = false;

        bool operator==(const Document &) const = default;
    };

    struct Sources
    {
        const OpenFiles *openFiles = nullptr;
        QString recentFile = RecentFiles::standardFile();
        QString procRoot = QStringLiteral("/proc");
        QString home;
        std::function<qint64()> elapsedMilliseconds; // a monotonic clock; empty: the process's own
    };

    static constexpr qint64 rereadMilliseconds = 2000;

    explicit WindowDocuments(const Sources &sources);

    std::optional<Document> document(const Window &window);
    // Fills in the document of a window a display backend has described.
    void addDocument(WindowInfo &window, const QString &appName);

    // The first path of the title that exists, as a file or a folder.
    static std::optional<Document> fromTitle(const QString &title, const QString &home);
    // The open file that is the window's document: the one the title names, or the only
    // document among them. Libraries, fonts, caches, databases and hidden files are not documents.
    static std::optional<QString> documentAmongOpenFiles(const QStringList &paths, const QString &title, const QString &home);
    static bool looksLikeDocument(const QString &path, const QString &home);
    static bool isTerminal(const QString &bundleID, const QStringList &programs);

private:
    struct Cached
    {
        QString title;
        std::optional<Document> document;
        bool terminal = false;
        qint64 readAt = 0; // monotonic milliseconds
    };

    std::optional<Document> read(const Window &window, bool &terminal);

    Sources m_sources;
    RecentFiles m_recent;
    TerminalFolder m_terminals;
    QHash<quint64, Cached> m_cache;
};

} // namespace wl
