#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace wl {

// An installed application as its desktop entry describes it.
struct DesktopEntry
{
    QString id;             // file name without ".desktop", sub-folders joined by "-"
    QString name;
    QString startupWMClass;
    QString program;        // file name of the program the entry starts
    bool noDisplay = false;

    bool operator==(const DesktopEntry &) const = default;
};

// The desktop entries of the user's and the system's application folders, and
// the rule that finds the entry behind a window:
//   1. an entry whose StartupWMClass is the window's class, else its instance name;
//   2. an entry whose id (or the id's last dotted part) is the class or the instance
//      name, ignoring case;
//   3. an entry that starts the window's program.
// Shown entries win over hidden ones, then the first folder wins.
class DesktopEntries
{
public:
    // $XDG_DATA_HOME/applications, then each $XDG_DATA_DIRS/applications.
    static QStringList standardFolders();

    explicit DesktopEntries(const QStringList &folders = standardFolders());

    void reload();
    const QStringList &folders() const { return m_folders; }
    const QList<DesktopEntry> &entries() const { return m_entries; }

    std::optional<DesktopEntry> match(const QString &instanceName, const QString &className,
                                      const QStringList &programs) const;

    // Null when the text is not an application's desktop entry (or one marked deleted).
    static std::optional<DesktopEntry> parse(const QString &id, const QByteArray &contents);
    // The file name of the program an Exec line starts, past "env" and its assignments.
    static QString programOf(const QString &exec);

private:
    void scanFolder(const QString &folder, QStringList &seen);

    QStringList m_folders;
    QList<DesktopEntry> m_entries;
};

} // namespace wl
