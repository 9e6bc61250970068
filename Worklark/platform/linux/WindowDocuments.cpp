#include "WindowDocuments.h"

#include "AppIdentities.h"
#include "AppResolver.h"
#include "TitlePaths.h"
#include "platform/Paths.h"
#include "platform/Services.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace wl {

namespace {

constexpr qsizetype cacheLimit = 64;

qint64 monotonicMilliseconds()
{
    static QElapsedTimer timer;
    if (!timer.isValid()) {
        timer.start();
    }
    return timer.elapsed();
}

bool isInside(const QString &path, const QString &folder)
{
    return path.startsWith(folder + u'/');
}

} // namespace

WindowDocuments::WindowDocuments(const Sources &sources)
    : m_sources(sources)
    , m_recent(sources.recentFile)
    , m_terminals(sources.procRoot)
{
    if (m_sources.home.isEmpty()) {
        m_sources.home = Paths::homeFolder();
    }
    if (!m_sources.elapsedMilliseconds) {
        m_sources.elapsedMilliseconds = monotonicMilliseconds;
    }
}

void WindowDocuments::addDocument(WindowInfo &window, const QString &appName)
{
    if (const auto found = document({window.id, window.pid, window.bundleID, appName, window.title})) {
        window.document = found->path;
        window.documentIsFolder = found->folder;
    }
}

std::optional<WindowDocuments::Document> WindowDocuments::document(const Window &window)
{
    const qint64 now = m_sources.elapsedMilliseconds();
    const auto cached = m_cache.constFind(window.id);
    // A terminal's folder changes without a new title, and a program may record its document in the
    // recently-used list only after its window shows: those readings are taken again after a while.
    const bool mayChange = cached != m_cache.constEnd() && (cached->terminal || !cached->document);
    if (cached != m_cache.constEnd() && cached->title == window.title
        && (!mayChange || now - cached->readAt < rereadMilliseconds)) {
        return cached->document;
    }
    bool terminal = false;
    const std::optional<Document> document = read(window, terminal);
    if (m_cache.size() >= cacheLimit && !m_cache.contains(window.id)) {
        m_cache.clear();
    }
    m_cache.insert(window.id, Cached {window.title, document, terminal, now});
    return document;
}

std::optional<WindowDocuments::Document> WindowDocuments::read(const Window &window, bool &terminal)
{
    if (auto fromName = fromTitle(window.title, m_sources.home)) {
        return fromName;
    }
    if (window.pid <= 0) {
        return std::nullopt;
    }
    const QStringList programs = AppResolver::programsOf(window.pid);
    terminal = isTerminal(window.bundleID, programs);
    if (terminal) {
        if (const auto folder = m_terminals.folderOf(window.pid)) {
            return Document {*folder, true};
        }
        return std::nullopt;
    }
    if (m_sources.openFiles) {
        QStringList files;
        for (const QString &path : m_sources.openFiles->openFiles(window.pid)) {
            if (looksLikeDocument(path, m_sources.home) && QFileInfo(path).isFile()) {
                files.append(path);
            }
        }
        if (const auto path = documentAmongOpenFiles(files, window.title, m_sources.home)) {
            return Document {*path, false};
        }
    }
    QStringList names = programs;
    names << window.bundleID << window.bundleID.section(u'.', -1) << window.appName;
    if (const auto path = m_recent.newestFor(names, window.title)) {
        return Document {*path, false};
    }
    return std::nullopt;
}

std::optional<WindowDocuments::Document> WindowDocuments::fromTitle(const QString &title, const QString &home)
{
    for (const QString &path : TitlePaths::candidates(title, home)) {
        const QFileInfo info(path);
        if (info.isFile()) {
            return Document {path, false};
        }
        if (info.isDir()) {
            return Document {path, true};
        }
    }
    return std::nullopt;
}

bool WindowDocuments::looksLikeDocument(const QString &path, const QString &home)
{
    static const QStringList systemFolders {
        QStringLiteral("/usr"), QStringLiteral("/lib"),  QStringLiteral("/lib64"), QStringLiteral("/bin"),
        QStringLiteral("/sbin"), QStringLiteral("/etc"), QStringLiteral("/proc"), QStringLiteral("/sys"),
        QStringLiteral("/dev"), QStringLiteral("/run"),  QStringLiteral("/var"),  QStringLiteral("/tmp"),
        QStringLiteral("/opt"), QStringLiteral("/snap"), QStringLiteral("/nix"),  QStringLiteral("/app"),
    };
    static const QStringList notDocuments {
        QStringLiteral("so"),     QStringLiteral("ttf"),    QStringLiteral("otf"),  QStringLiteral("ttc"),
        QStringLiteral("pcf"),    QStringLiteral("woff"),   QStringLiteral("woff2"), QStringLiteral("cache"),
        QStringLiteral("db"),     QStringLiteral("sqlite"), QStringLiteral("sqlite3"), QStringLiteral("db-wal"),
        QStringLiteral("db-shm"), QStringLiteral("lock"),   QStringLiteral("log"),  QStringLiteral("tmp"),
        QStringLiteral("swp"),    QStringLiteral("pak"),    QStringLiteral("dat"),  QStringLiteral("bin"),
        QStringLiteral("jar"),    QStringLiteral("pyc"),    QStringLiteral("mo"),   QStringLiteral("icon-theme"),
        QStringLiteral("xbel"),   QStringLiteral("ldb"),    QStringLiteral("journal"),
    };
    if (!path.startsWith(u'/')) {
        return false;
    }
    // A home can itself lie below a system folder (/var/home, a test's home under /tmp):
    // what is in it is the person's.
    const bool inHome = !home.isEmpty() && isInside(path, home);
    for (const QString &folder : systemFolders) {
        if (!inHome && isInside(path, folder)) {
            return false;
        }
    }
    const QString relative = inHome ? path.mid(home.size() + 1) : path.mid(1);
    // Hidden files and anything in a hidden folder (settings, caches, lock files) belong to programs.
    for (const QStringView part : QStringView(relative).split(u'/')) {
        if (part.startsWith(u'.')) {
            return false;
        }
    }
    const QString name = path.section(u'/', -1);
    if (name.contains(QStringLiteral(".so."))) {
        return false;
    }
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString extension = dot > 0 ? name.mid(dot + 1).toLower() : QString();
    return !notDocuments.contains(extension);
}

std::optional<QString> WindowDocuments::documentAmongOpenFiles(const QStringList &paths, const QString &title, const QString &home)
{
    QStringList documents;
    for (const QString &path : paths) {
        if (looksLikeDocument(path, home) && !documents.contains(path)) {
            documents.append(path);
        }
    }
    for (const QString &path : std::as_const(documents)) {
        if (TitlePaths::titleNames(title, path.section(u'/', -1))) {
            return path;
        }
    }
    if (documents.size() == 1) {
        return documents.first();
    }
    return std::nullopt;
}

bool WindowDocuments::isTerminal(const QString &bundleID, const QStringList &programs)
{
    const QSet<QString> &terminals = linuxApps::linuxTerminals();
    if (terminals.contains(bundleID)) {
        return true;
    }
    for (const QString &program : programs) {
        if (terminals.contains(program)) {
            return true;
        }
    }
    return false;
}

} // namespace wl
