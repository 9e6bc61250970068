/*
 * Links a project's learned entries to open places, the entry's prefix deciding whether it is
 * tested as a folder or as a name.
 */
#include "ProjectPlaces.h"

#include "Project.h"

namespace wl {

namespace {

const QString folderEntryPrefix = QStringLiteral("folder:");

} // namespace

void addKnownAs(Project &project, const Place &place)
{
    project.knownAs.append(place.key());
}

bool knownEntryMatches(const QString &entry, const Place &place)
{
    const bool isFolderEntry = entry.startsWith(folderEntryPrefix);
    switch (place.kind) {
    case Place::Kind::Project:
        return !isFolderEntry && entry.compare(place.text, Qt::CaseInsensitive) == 0;
    case Place::Kind::Folder:
        // The learned folder is the earlier reading, the open folder the later one.
        return isFolderEntry && FolderPaths::sameWork(entry.mid(folderEntryPrefix.size()), place.text);
    case Place::Kind::NewFile:
        return false;
    }
    return false;
}

int knownEntryHolds(const QString &entry, const Place &place)
{
    // An entry with the prefix is never compared as a name.
    const bool isFolderEntry = entry.startsWith(folderEntryPrefix);
    switch (place.kind) {
    case Place::Kind::Project:
        return !isFolderEntry && entry.compare(place.text, Qt::CaseInsensitive) == 0 ? 1 : 0;
    case Place::Kind::Folder: {
        if (!isFolderEntry) {
            return 0;
        }
        const QString folder = entry.mid(folderEntryPrefix.size());
        // The added "/" keeps "/a/bc" from counting as inside "/a/b".
        const bool holds = place.text == folder || place.text.startsWith(folder + QLatin1Char('/'));
        // Deeper folders score higher: for "/a/b/c" the entry "/a" gives 2 and "/a/b" gives 3, so
        // the closest entry can win.
        return holds ? FolderPaths::componentCount(folder) + 1 : 0;
    }
    case Place::Kind::NewFile:
        return 0;
    }
    return 0;
}

} // namespace wl
