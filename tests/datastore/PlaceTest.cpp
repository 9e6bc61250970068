/*
 * Pins how places (a project name, a folder or a new file) are compared, described and turned into
 * keys. Matching is loose: names ignore case, and folders may be nested or be siblings. Whether
 * siblings match depends on the parent being generic, meaning too general to stand for one piece
 * of work, so large tables fix which folders are. Other tests read the desktop's user folder list
 * and check equality, hashing and path arithmetic.
 */
#include "datastore/Place.h"

#include <QSet>

#include <gtest/gtest.h>

using wl::Place;

namespace {

struct FolderCase
{
    const char *earlier;
    const char *later;
    bool same;
};

// Builds on the real home folder, because matching two places takes no home argument that a test
// could replace.
QString underHome(const char *rest)
{
    return wl::homeFolder() + QString::fromUtf8(rest);
}

} // namespace

TEST(PlaceTest, projectNamesMatchIgnoringCaseAndKindsNeverMix)
{
    EXPECT_TRUE(Place::project(QStringLiteral("Brand Film")).matches(Place::project(QStringLiteral("brand film"))));
    EXPECT_FALSE(Place::project(QStringLiteral("Brand Film")).matches(Place::project(QStringLiteral("Brand Films"))));
    EXPECT_TRUE(Place::newFile().matches(Place::newFile()));

    // The project and the folder share the text /a/b, so only the kind can keep them apart.
    const Place places[] = {Place::project(QStringLiteral("/a/b")), Place::folder(QStringLiteral("/a/b")),
                            Place::newFile()};
    for (const Place &earlier : places) {
        for (const Place &later : places) {
            if (earlier.kind != later.kind) {
                EXPECT_FALSE(earlier.matches(later)) << qPrintable(earlier.description()) << " vs "
                                                     << qPrintable(later.description());
            }
        }
    }
}

TEST(PlaceTest, foldersMatchInsideAFewLevelsUpAndBetweenSiblings)
{
    // Going deeper matches, and going up two levels does too, but three levels up to
    // /Users/ana/Work does not. Siblings need the same parent, so Work/Film and Other/Film differ.
    // /Film and /Filmstrip are siblings as well, but their parent is the root, which is generic.
    const FolderCase cases[] = {
        {"/Users/ana/Work/Film", "/Users/ana/Work/Film", true},
        {"/Users/ana/Work/Film", "/Users/ana/Work/Film/Footage/Day 2", true},
        {"/Users/ana/Work/Film/Footage/Day 2", "/Users/ana/Work/Film", true},
        {"/Users/ana/Work/Film/Footage/Day 2", "/Users/ana/Work", false},
        {"/Users/ana/Work/Film", "/Users/ana/Work/Filmstrip", true},
        {"/Users/ana/Work/Filmstrip", "/Users/ana/Work/Film", true},
        {"/Users/ana/Work/Film", "/Users/ana/Other/Film", false},
        {"/Film", "/Filmstrip", false},
        // Texts compare exactly: case counts.
        {"/Users/ana/Work/Film", "/users/ana/work/film", false},
    };
    for (const FolderCase &c : cases) {
        const Place earlier = Place::folder(QString::fromUtf8(c.earlier));
        EXPECT_EQ(earlier.matches(Place::folder(QString::fromUtf8(c.later))), c.same)
            << c.earlier << " then " << c.later;
    }
}

TEST(PlaceTest, siblingsUnderAGenericFolderAreDifferentWork)
{
    // Documents itself is generic, so Offer and Invoice directly inside it are unrelated. One
    // level down, the shared parent Clients is specific enough to join them.
    EXPECT_FALSE(Place::folder(underHome("/Documents/Offer")).matches(Place::folder(underHome("/Documents/Invoice"))));
    EXPECT_TRUE(Place::folder(underHome("/Documents/Clients/Offer"))
                    .matches(Place::folder(underHome("/Documents/Clients/Invoice"))));
}

TEST(PlaceTest, genericFolders)
{
    // Passing a fixed home and an empty list of user folders keeps the results the same on every
    // machine.
    const QString home = QStringLiteral("/Users/ana");
    // A mounted disk is generic but a folder on it is not: /Volumes/Media against
    // /Volumes/Media/Projects, with the Linux mount points one or more levels deeper. Cloud
    // folders count only directly in the home folder, so Work/Dropbox is ordinary. Their names may
    // carry an account suffix, as in Dropbox (Studio), yet Synced is not taken for Sync. Likewise
    // .config covers what lies inside it but not .configs.
    const std::pair<const char *, bool> cases[] = {
        {"/", true},
        {"/Users", true},
        {"/Users/ana", true},
        {"/Users/ana/Desktop", true},
        {"/Users/ana/Desktop/Film", false},
        {"/Users/ana/Movies", true},
        {"/Users/ana/Work", false},
        {"/Volumes", true},
        {"/Volumes/Media", true},
        {"/Volumes/Media/Projects", false},
        {"/Users/ana/Library/CloudStorage", true},
        {"/Users/ana/Library/CloudStorage/Dropbox", true},
        {"/Users/ana/Library/CloudStorage/Dropbox/Clients", false},
        {"/Users/ana/Library/Application Support/Editor", true},
        {"/Users/ana/Library/Mobile Documents", true},
        {"/Users/ana/Library/Mobile Documents/com~apple~CloudDocs", false},
        {"/private/tmp/render", true},
        {"/variant", true},
        {"/tmp", true},
        // Linux counterparts.
        {"/home", true},
        {"/Users/ana/Videos", true},
        {"/Users/ana/.config/editor", true},
        {"/Users/ana/.configs", false},
        {"/media/ana/Disk", true},
        {"/media/ana/Disk/Film", false},
        {"/mnt/disk", true},
        {"/mnt/disk/Film", false},
        {"/run/media/ana/Disk", true},
        {"/run/media/ana/Disk/Film", false},
        {"/usr/share", true},
        {"/usrdata/Film", false},
        {"/srv/clients", false},
        // Cloud-storage clients' folders in the home folder.
        {"/Users/ana/Dropbox", true},
        {"/Users/ana/Dropbox (Studio)", true},
        {"/Users/ana/Dropbox/Clients", false},
        {"/Users/ana/Nextcloud", true},
        {"/Users/ana/OneDrive - Studio", true},
        {"/Users/ana/pCloudDrive", true},
        {"/Users/ana/Sync", true},
        {"/Users/ana/Sync/Film", false},
        {"/Users/ana/Synced", false},
        {"/Users/ana/Work/Dropbox", false},
    };
    for (const auto &[path, generic] : cases) {
        EXPECT_EQ(wl::isGenericFolder(QString::fromUtf8(path), home, {}), generic) << path;
    }
}

TEST(PlaceTest, userFoldersUnderTheirLocalNames)
{
    const QString home = QStringLiteral("/home/anne");
    // The literal is split after the hex escapes because an escape takes in every hex digit that
    // follows; without the split, the c of chargements would become part of the last byte.
    const QByteArray userDirs = "# written by the desktop\n"
                                "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
                                "XDG_DOWNLOAD_DIR=\"$HOME/T\xc3\xa9" "l\xc3\xa9" "chargements\"\n"
                                "XDG_DOCUMENTS_DIR=\"/data/anne/Documents/\"\n"
                                "XDG_PUBLICSHARE_DIR=\"$HOME/\"\n"
                                "XDG_VIDEOS_DIR=$HOME/Vid\n"
                                "XDG_MUSIC_DIR=\"relative/Musique\"\n";
    // Four of the six entries survive, in file order. A trailing slash is dropped, so $HOME/
    // becomes the home folder itself. The unquoted video entry and the relative music path are
    // skipped.
    const QStringList folders = wl::parseUserFolders(userDirs, home);
    EXPECT_EQ(folders, (QStringList {QStringLiteral("/home/anne/Bureau"), QString::fromUtf8("/home/anne/T\u00e9l\u00e9chargements"),
                                     QStringLiteral("/data/anne/Documents"), home}));
    EXPECT_TRUE(wl::isGenericFolder(QStringLiteral("/home/anne/Bureau"), home, folders));
    EXPECT_TRUE(wl::isGenericFolder(QStringLiteral("/data/anne/Documents"), home, folders));
    EXPECT_FALSE(wl::isGenericFolder(QStringLiteral("/home/anne/Bureau/Film"), home, folders));
    // Without the parsed list Bureau is an ordinary folder; its local name is known only through
    // that list.
    EXPECT_FALSE(wl::isGenericFolder(QStringLiteral("/home/anne/Bureau"), home, {}));
}

TEST(PlaceTest, homeFolderComesFromTheUserDatabase)
{
    // Tests point HOME at a private folder; the user database still names the real home.
    EXPECT_FALSE(wl::homeFolder().isEmpty());
    // With one argument the function finds the home folder and user folders by itself.
    EXPECT_TRUE(wl::isGenericFolder(wl::homeFolder()));
    EXPECT_TRUE(wl::isGenericFolder(underHome("/Documents")));
}

TEST(PlaceTest, keysDescriptionsAndHashing)
{
    // A project's key is its bare name, while the other kinds carry a prefix. These texts are what
    // a project stores in its list of known places, so changing them would orphan entries already
    // saved.
    EXPECT_EQ(Place::project(QStringLiteral("Brand Film")).key(), QStringLiteral("Brand Film"));
    EXPECT_EQ(Place::folder(QStringLiteral("/a/b")).key(), QStringLiteral("folder:/a/b"));
    EXPECT_EQ(Place::newFile().key(), QStringLiteral("newfile:"));

    EXPECT_EQ(Place::newFile().description(), QStringLiteral("newFile"));
    EXPECT_EQ(Place::folder(QStringLiteral("/Users/ana/Work/Film")).description(),
              QStringLiteral("folder(\"/Users/ana/Work/Film\")"));
    // Quotes, backslashes and line breaks are escaped, so a description stays on one line and its
    // end is unambiguous.
    EXPECT_EQ(Place::project(QStringLiteral("a \"b\" \\c\nd")).description(),
              QStringLiteral("project(\"a \\\"b\\\" \\\\c\\nd\")"));

    const QSet<Place> places = {Place::project(QStringLiteral("x")), Place::folder(QStringLiteral("x")),
                                Place::project(QStringLiteral("x")), Place::newFile()};
    // Four entries give three places: the repeated project collapses, while the folder with the
    // same text stays separate.
    EXPECT_EQ(places.size(), 3);
    // Equality respects case although matching does not, so a set may hold two places that match
    // each other.
    EXPECT_NE(Place::project(QStringLiteral("X")), Place::project(QStringLiteral("x")));
}

TEST(PlaceTest, folderArithmetic)
{
    using namespace wl::FolderPaths;
    // A trailing slash adds no component, and the root has none.
    EXPECT_EQ(componentCount(QStringLiteral("/Users/ana/Work")), 3);
    EXPECT_EQ(componentCount(QStringLiteral("/Users/ana/Work/")), 3);
    EXPECT_EQ(componentCount(QStringLiteral("/")), 0);
    EXPECT_EQ(parent(QStringLiteral("/Users/ana/Work")), QStringLiteral("/Users/ana"));
    // The parent of a top-level folder is the root, not an empty text.
    EXPECT_EQ(parent(QStringLiteral("/Film")), QStringLiteral("/"));
}
