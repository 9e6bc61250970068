/*
 * Checks how the texts a project has learned are compared with a place that is open now, and how
 * new ones are added. An entry starting with folder: is read as a path and any other as a project
 * name, after which the usual place matching applies.
 */
#include "datastore/Project.h"
#include "datastore/ProjectPlaces.h"

#include <gtest/gtest.h>

using wl::Place;

TEST(ProjectPlacesTest, learnedEntriesAgainstOpenPlaces)
{
    struct Case
    {
        const char *entry;
        Place place;
        bool matches;
    };
    const QString home = wl::homeFolder();
    const QString documents = QStringLiteral("folder:") + home + QStringLiteral("/Documents/Offer");
    // The prefix decides the kind: a project actually named folder:Brand Film cannot match its own
    // entry, and a bare /Work/Film is a name, not a folder. The new-file entry matches nothing,
    // not even a new file, since an unsaved file says nothing about which project it belongs to.
    const Case cases[] = {
        {"Brand Film", Place::project(QStringLiteral("brand film")), true},
        {"folder:Brand Film", Place::project(QStringLiteral("folder:Brand Film")), false},
        {"folder:/Work/Film", Place::folder(QStringLiteral("/Work/Film")), true},
        {"/Work/Film", Place::folder(QStringLiteral("/Work/Film")), false},
        // Two levels inside the learned folder, any depth inside.
        {"folder:/Work/Film", Place::folder(QStringLiteral("/Work/Film/Footage/Day 2/Raw")), true},
        // One level above the learned folder, but not three.
        {"folder:/Work/Film/Cut", Place::folder(QStringLiteral("/Work/Film")), true},
        {"folder:/Srv/Work/Film/A/B", Place::folder(QStringLiteral("/Srv/Work")), false},
        // Siblings under a parent that is not generic; not under a generic one.
        {"folder:/Work/Film", Place::folder(QStringLiteral("/Work/Film Stills")), true},
        {"folder:/Work/Film", Place::folder(QStringLiteral("/work/film")), false},
        {"newfile:", Place::newFile(), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(wl::knownEntryMatches(QString::fromUtf8(c.entry), c.place), c.matches)
            << c.entry << " / " << qPrintable(c.place.description());
    }
    // Checked apart from the table because the path depends on the home folder found at run time.
    // Offer and Invoice are siblings under the generic Documents folder.
    EXPECT_FALSE(wl::knownEntryMatches(documents, Place::folder(home + QStringLiteral("/Documents/Invoice"))));
}

// Adding does not look for an existing entry, so the list keeps duplicates in the order they came.
TEST(ProjectPlacesTest, addKnownAsAppendsTheKeyEvenTwice)
{
    wl::Project project;
    wl::addKnownAs(project, Place::folder(QStringLiteral("/a")));
    wl::addKnownAs(project, Place::folder(QStringLiteral("/a")));
    wl::addKnownAs(project, Place::newFile());
    EXPECT_EQ(project.knownAs, (QStringList{QStringLiteral("folder:/a"), QStringLiteral("folder:/a"),
                                            QStringLiteral("newfile:")}));
}
