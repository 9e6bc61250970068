/*
 * Reads the desktop entries of a list of folders into memory and finds the one that belongs to a
 * window. reload scans the folders in order, and scanFolder turns each file into an id and hands
 * its text to parse, which takes the program name from programOf. The order of the resulting list
 * carries the priority: match returns the first hit of each rule, so sorting and scanning order
 * decide between equal candidates. Changes on disk are seen only after another reload.
 */
#include "DesktopEntries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace wl {

namespace {

// Splits an Exec line into its arguments, keeping double-quoted ones whole.
QStringList execArguments(const QString &exec)
{
    QStringList arguments;
    QString current;
    bool quoted = false;
    // Tells an empty quoted argument from no argument at all: "" yields one empty string, while
    // extra spaces yield nothing.
    bool started = false;
    for (qsizetype index = 0; index < exec.size(); ++index) {
        const QChar character = exec.at(index);
        // Inside quotes a backslash makes the next character literal, so \" does not end the
        // quoted part.
        if (quoted && character == u'\\' && index + 1 < exec.size()) {
            current.append(exec.at(++index));
        } else if (character == u'"') {
            quoted = !quoted;
            started = true;
        } else if (!quoted && character.isSpace()) {
            if (started) {
                arguments.append(current);
                current.clear();
                started = false;
            }
        } else {
            current.append(character);
            started = true;
        }
    }
    // The last argument has no space behind it to finish it.
    if (started) {
        arguments.append(current);
    }
    return arguments;
}

QString lastDottedPart(const QString &id)
{
    // "org.example.Editor" gives "Editor"; an id without a dot comes back whole.
    return id.section(u'.', -1);
}

} // namespace

QStringList DesktopEntries::standardFolders()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty()) {
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    }
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty()) {
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    }
    // The user's own folder comes first, so its entries override those of the system.
    QStringList folders {dataHome + QStringLiteral("/applications")};
    for (const QString &folder : dataDirs.split(u':', Qt::SkipEmptyParts)) {
        folders.append(folder + QStringLiteral("/applications"));
    }
    return folders;
}

DesktopEntries::DesktopEntries(const QStringList &folders)
    : m_folders(folders)
{
    reload();
}

void DesktopEntries::reload()
{
    m_entries.clear();
    // Shared by all the folders, so that an id found in one hides the same id in the later ones.
    QStringList seen;
    for (const QString &folder : m_folders) {
        scanFolder(folder, seen);
    }
    // The sort has to be stable: within the shown and the hidden entries, the folder order must
    // survive.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const DesktopEntry &left, const DesktopEntry &right) {
        return !left.noDisplay && right.noDisplay;
    });
}

void DesktopEntries::scanFolder(const QString &folder, QStringList &seen)
{
    const QDir base(folder);
    QStringList files;
    QDirIterator iterator(folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
    while (iterator.hasNext()) {
        files.append(iterator.next());
    }
    // The directory iterator promises no order. Sorting makes the choice between two equal matches
    // the same on each run.
    files.sort();
    for (const QString &file : files) {
        // The id comes from the path below the folder: "tools/edit.desktop" becomes "tools-edit".
        QString id = base.relativeFilePath(file);
        id.chop(int(sizeof(".desktop") - 1));
        id.replace(u'/', u'-');
        // The first folder that has an id decides, even when its entry is marked deleted.
        if (seen.contains(id)) {
            continue;
        }
        // Noted before the file is read, so one that cannot be opened also hides its namesakes in
        // later folders.
        seen.append(id);
        QFile input(file);
        if (!input.open(QIODevice::ReadOnly)) {
            continue;
        }
        // At most 1 MiB is read, which bounds the work on an oversized file.
        if (auto entry = parse(id, input.read(1024 * 1024))) {
            m_entries.append(*entry);
        }
    }
}

std::optional<DesktopEntry> DesktopEntries::parse(const QString &id, const QByteArray &contents)
{
    DesktopEntry entry;
    entry.id = id;
    bool inMainGroup = false;
    bool application = false;
    bool hidden = false;
    for (const QByteArray &rawLine : contents.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(u'[')) {
            // Other groups, such as those for an entry's extra actions, have their own Name and
            // Exec, which must not overwrite the main ones.
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Skips lines without "=" (-1) as well as those with nothing before it (0).
        if (!inMainGroup || line.startsWith(u'#') || equals <= 0) {
            continue;
        }
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QStringLiteral("Type")) {
            application = value == QStringLiteral("Application");
        } else if (key == QStringLiteral("Name")) {
            // Translated names have keys such as "Name[de]", which do not equal "Name", so the
            // untranslated one is kept.
            entry.name = value;
        } else if (key == QStringLiteral("StartupWMClass")) {
            entry.startupWMClass = value;
        } else if (key == QStringLiteral("Exec")) {
            entry.program = programOf(value);
        } else if (key == QStringLiteral("NoDisplay")) {
            entry.noDisplay = value == QStringLiteral("true");
        } else if (key == QStringLiteral("Hidden")) {
            hidden = value == QStringLiteral("true");
        }
    }
    // Checked after the whole text, since the keys may come in any order. A missing Type also
    // rejects the entry.
    if (!application || hidden) {
        return std::nullopt;
    }
    return entry;
}

QString DesktopEntries::programOf(const QString &exec)
{
    QStringList arguments = execArguments(exec);
    if (!arguments.isEmpty() && QFileInfo(arguments.first()).fileName() == QStringLiteral("env")) {
        arguments.removeFirst();
        // "env LANG=C /usr/bin/edit %U" loses "env" and "LANG=C", which leaves "edit" as the
        // program. Leading options are dropped in the same way.
        while (!arguments.isEmpty() && (arguments.first().contains(u'=') || arguments.first().startsWith(u'-'))) {
            arguments.removeFirst();
        }
    }
    return arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
}

std::optional<DesktopEntry> DesktopEntries::match(const QString &instanceName, const QString &className,
                                                  const QStringList &programs) const
{
    // The class is tried before the instance name in both of the name rules.
    const QStringList names = {className, instanceName};
    for (const QString &name : names) {
        // An empty name would equal the empty StartupWMClass of entries that do not set one.
        if (name.isEmpty()) {
            continue;
        }
        for (const DesktopEntry &entry : m_entries) {
            if (entry.startupWMClass == name) {
                return entry;
            }
        }
    }
    // Whole ids are tried with both names before last parts are, so "Editor" prefers an entry
    // "editor" to "org.example.Editor". The plus signs turn the two lambdas into function pointers
    // of one type, which the list needs.
    for (const auto &idOf : {+[](const QString &id) { return id; }, +[](const QString &id) { return lastDottedPart(id); }}) {
        for (const QString &name : names) {
            if (name.isEmpty()) {
                continue;
            }
            for (const DesktopEntry &entry : m_entries) {
                if (idOf(entry.id).compare(name, Qt::CaseInsensitive) == 0) {
                    return entry;
                }
            }
        }
    }
    // The program is the weakest clue and comes last; the caller's order of programs sets which is
    // tried first.
    for (const QString &program : programs) {
        if (program.isEmpty()) {
            continue;
        }
        for (const DesktopEntry &entry : m_entries) {
            if (entry.program == program) {
                return entry;
            }
        }
    }
    return std::nullopt;
}

} // namespace wl
