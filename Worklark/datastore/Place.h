#pragma once

#include <QString>

#include <cstddef>

namespace wl {

// What is open in the front application: a project (by name), the folder that
// holds the open document, or an unsaved new document.
struct Place
{
    enum class Kind {
        Project,
        Folder,
        NewFile,
    };

    Kind kind = Kind::NewFile;
    // The project's name, or the folder's absolute path without a trailing "/";
    // empty for a new file.
    QString text;

    static Place project(const QString &name);
    static Place folder(const QString &path);
    static Place newFile();

    // Whether a place read just now (`newer`) is still the same work as this
    // place read earlier for the same application. Not symmetric.
    bool matches(const Place &newer) const;

    // The text under which the place is learned in a project's knownAs list.
    QString key() const;

    // The form used in diagnostic lines: newFile, project("Name"), folder("/a/b").
    QString description() const;

    friend bool operator==(const Place &, const Place &) = default;
};

size_t qHash(const Place &place, size_t seed = 0) noexcept;

// The current user's home folder from the user database (not $HOME), read once.
QString homeFolder();

// Whether a folder is too general to stand for one project (the root, the home
// folder and its standard folders, volume and cloud-storage roots, system places).
bool isGenericFolder(const QString &path);
// The same with the home folder given, so the rules can be checked against any home.
bool isGenericFolder(const QString &path, const QString &home);
// The same with the desktop's user folders given as well.
bool isGenericFolder(const QString &path, const QString &home, const QStringList &userFolders);

// The desktop's user folders (desktop, documents, downloads, …) under the names
// the user's language gave them, from the text of a user-dirs.dirs file.
QStringList parseUserFolders(const QByteArray &userDirs, const QString &home);
// This user's folders, from $XDG_CONFIG_HOME/user-dirs.dirs, read once.
QStringList userFolders();

// Folder arithmetic shared by place matching and the store's place look-ups.
namespace FolderPaths {

// The number of non-empty pieces between "/" separators.
int componentCount(const QString &path);

// The path without its last component; "/" for a folder directly under the root.
QString parent(const QString &path);

// The same-work test for two folder paths, `earlier` read (or learned) before `later`.
bool sameWork(const QString &earlier, const QString &later);

} // namespace FolderPaths

} // namespace wl
