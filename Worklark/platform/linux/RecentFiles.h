#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace wl {

// The desktop's list of recently used files (recently-used.xbel), which GTK and
// many other programs keep up to date as they open and save documents. Read
// again only when the file changes.
class RecentFiles
{
public:
    struct Entry
    {
        QString path;
        QString fileName; // the path's last component
        QStringList applications; // application names and programs, lower case
        QDateTime used;           // the newest use by any of them

        bool operator==(const Entry &) const = default;
    };

    // The standard list: $XDG_DATA_HOME/recently-used.xbel.
    static QString standardFile();

    explicit RecentFiles(const QString &file = standardFile());

    // The local files of the list, newest use first.
    const QList<Entry> &entries();

    // The newest file that one of the names (application name, desktop-entry id or
    // program, any case) used and that the window title names.
    std::optional<QString> newestFor(const QStringList &names, const QString &title);

    static QList<Entry> parse(const QByteArray &xbel);

private:
    void reloadIfChanged();

    QString m_file;
    QDateTime m_modified;
    qint64 m_size = -1;
    QList<Entry> m_entries;
};

} // namespace wl
