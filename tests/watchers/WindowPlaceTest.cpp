/*
 * Checks how the window in front is turned into a place and a name to show: a project named in the
 * title comes first, then a project file the process has open, then the folder of the document.
 * The fixture feeds a simulated window and a simulated list of open files, tied together by
 * process id, into readWindowPlace. Further tests take the parts alone: focusedWindowInfo,
 * openFilePaths, and the two functions that judge an application from its desktop entry on disk.
 * The simulated services keep what they were given until it is set again, so the steps inside a
 * test build on each other.
 */
#include "watchers/AppCatalogScan.h"
#include "watchers/FrontWindow.h"
#include "watchers/Scriptability.h"
#include "watchers/WindowPlace.h"

#include "platform/sim/SimServices.h"
#include "platform/sim/SimWorkspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;

namespace {

TEST(ProjectNameFromTitle, FindsTheProjectFileInTheTitle)
{
    // The name is what stands between the last separator and the extension, so "Editor 2025 -
    // /Users/ana/Film/Brand Cut.prproj" gives "Brand Cut". Case does not matter, the blank before
    // ".rpp" is trimmed, and the extension has to end there: ".prproj2" gives nothing. A
    // placeholder such as "Untitled 2" or a bare number such as "2025" is no project name either.
    const struct
    {
        QString title;
        std::optional<QString> name;
    } cases[] = {
        {QStringLiteral("Editor 2025 - /Users/ana/Film/Brand Cut.prproj"), QStringLiteral("Brand Cut")},
        {QStringLiteral("Motion 2025 - Brand Cut.aep *"), QStringLiteral("Brand Cut")},
        {QStringLiteral("Mixer \u2014 Song.als [Set]"), QStringLiteral("Song")},
        {QStringLiteral("Studio \u2013 Take\t.rpp"), QStringLiteral("Take")},
        {QStringLiteral("My.Project.PRPROJ"), QStringLiteral("My.Project")},
        {QStringLiteral("Scene.blend - Blender 4.2"), QStringLiteral("Scene")},
        {QStringLiteral("Untitled 2.blend"), std::nullopt},
        {QStringLiteral("2025.aep"), std::nullopt},
        {QStringLiteral("Brand.prproj2"), std::nullopt},
        {QStringLiteral("Cut.kdenlive - Kdenlive"), std::nullopt},
        {QStringLiteral("notes.txt - Editor"), std::nullopt},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(projectNameFromTitle(entry.title), entry.name) << entry.title.toStdString();
    }
}

class WindowPlaceTest : public ::testing::Test
{
protected:
    // The default pid is that of the fixture's application; another pid makes it a window of a
    // foreign process.
    void focus(const QString &title, const QString &document = {}, qint64 pid = 42)
    {
        WindowInfo window;
        window.id = 7;
        window.pid = pid;
        window.bundleID = app.bundleID;
        window.title = title;
        window.document = document;
        windows.setFocusedWindow(window);
    }

    PlaceReading read() const { return readWindowPlace(windows, openFiles, app); }

    // The pid 42 links three things: this application, the windows made by focus, and the files
    // registered with openFiles. Change one and the others have to follow.
    RunningApp app {QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor"), 42, true};
    SimWindows windows;
    SimOpenFiles openFiles;
};

TEST_F(WindowPlaceTest, TitleThenOpenProjectFileThenDocumentFolder)
{
    // The list is out of order on purpose: "/work/a/Song.LOGICX" sorts before
    // "/work/z/Later.logicx", so Song is found first although it is given second. The library
    // shows that files of other kinds are passed over.
    openFiles.setFiles(42, {QStringLiteral("/work/z/Later.logicx"), QStringLiteral("/work/a/Song.LOGICX"),
                            QStringLiteral("/usr/lib/libfoo.so")});
    // All three sources have an answer here, and the title wins over the open project files and
    // the document.
    focus(QStringLiteral("Brand Cut.prproj"), QStringLiteral("/Users/ana/Work/Film/notes.txt"));
    EXPECT_EQ(read(), (PlaceReading {Place::project(QStringLiteral("Brand Cut")), QStringLiteral("Brand Cut")}));

    // "notes.txt" is no project file, so the title yields nothing and the open files decide, still
    // ahead of the document's folder.
    focus(QStringLiteral("notes.txt"), QStringLiteral("/Users/ana/Work/Film/notes.txt"));
    EXPECT_EQ(read(), (PlaceReading {Place::project(QStringLiteral("Song")), QStringLiteral("Song")}))
        << "the first project file in path order";

    // With no open files left, only the document remains: its folder becomes the place, while the
    // name shown is that of the file.
    openFiles.setFiles(42, {});
    EXPECT_EQ(read(), (PlaceReading {Place::folder(QStringLiteral("/Users/ana/Work/Film")), QStringLiteral("notes.txt")}));
}

TEST_F(WindowPlaceTest, DocumentsThatNameNoFolder)
{
    // Place and name are decided apart. A file right on the Desktop or in the root folder keeps
    // its name but gets no place, while a web address or a relative path gives neither. In the
    // file URL, "%20" has to be decoded, so the name is "cut list.txt".
    const struct
    {
        QString document;
        PlaceReading reading;
    } cases[] = {
        {homeFolder() + QStringLiteral("/Desktop/notes.txt"), {std::nullopt, QStringLiteral("notes.txt")}},
        {QStringLiteral("file:///srv/jobs/Film/cut%20list.txt"),
         {Place::folder(QStringLiteral("/srv/jobs/Film")), QStringLiteral("cut list.txt")}},
        {QStringLiteral("https://example.com/Film/notes.txt"), {}},
        {QStringLiteral("notes.txt"), {}},
        {QStringLiteral("/notes.txt"), {std::nullopt, QStringLiteral("notes.txt")}},
    };
    for (const auto &entry : cases) {
        // The title names no project and no open files are set, so the reading rests on the
        // document alone.
        focus(QStringLiteral("Editor"), entry.document);
        EXPECT_EQ(read(), entry.reading) << entry.document.toStdString();
    }
}

TEST_F(WindowPlaceTest, AFolderShownItselfIsThePlace)
{
    WindowInfo window;
    window.id = 7;
    window.pid = 42;
    window.bundleID = app.bundleID;
    window.title = QStringLiteral("bash");
    window.document = QStringLiteral("/srv/jobs/Film/Footage");
    // With this flag the path itself is the place, Footage, and not its parent, Film, as it would
    // be for a file.
    window.documentIsFolder = true;
    windows.setFocusedWindow(window);
    EXPECT_EQ(read(), (PlaceReading {Place::folder(QStringLiteral("/srv/jobs/Film/Footage")), QStringLiteral("Footage")}));

    window.document = homeFolder() + QStringLiteral("/Documents");
    windows.setFocusedWindow(window);
    EXPECT_EQ(read(), (PlaceReading {std::nullopt, QStringLiteral("Documents")})) << "a generic folder is no place";
}

TEST_F(WindowPlaceTest, FocusedWindowInfoOnlyForTheApplicationsOwnWindow)
{
    // The empty title must not make the whole window count as missing.
    focus(QString(), QStringLiteral("/srv/jobs/a.txt"));
    EXPECT_EQ(focusedWindowInfo(windows, app), (FrontWindow {QString(), QStringLiteral("/srv/jobs/a.txt")}))
        << "a window without a title still gives its document";

    focus(QStringLiteral("Other.prproj"), {}, 99);
    EXPECT_EQ(focusedWindowInfo(windows, app), FrontWindow {}) << "another process's window";

    // The program's own panel has the keyboard: the window the application had in front before it.
    WindowInfo before;
    // The focused window is still the one of pid 99 set above. The earlier window is taken instead
    // because its pid is 42; it carries no bundle id, so the match does not depend on one.
    before.id = 8;
    before.pid = 42;
    before.title = QStringLiteral("b.txt - Editor");
    before.document = QStringLiteral("/srv/jobs/b.txt");
    windows.setWindowBeforeOwn(before);
    EXPECT_EQ(focusedWindowInfo(windows, app), (FrontWindow {before.title, QStringLiteral("/srv/jobs/b.txt")}));
    before.pid = 98;
    windows.setWindowBeforeOwn(before);
    EXPECT_EQ(focusedWindowInfo(windows, app), FrontWindow {}) << "another process had the keyboard before";
    // Cleared so that the cases below depend on the focused window alone.
    windows.setWindowBeforeOwn(std::nullopt);

    focus(QStringLiteral("Mine.prproj"));
    // The window in front is a fitting one here, so the empty results come from the missing
    // permission and nothing else.
    windows.setTrusted(false);
    EXPECT_EQ(focusedWindowInfo(windows, app), FrontWindow {});
    EXPECT_EQ(read(), PlaceReading {});

    // The window goes before the permission comes back, so this time it is the missing window that
    // gives the empty result.
    windows.setFocusedWindow(std::nullopt);
    windows.setTrusted(true);
    EXPECT_EQ(focusedWindowInfo(windows, app), FrontWindow {});
}

TEST(OpenFilePaths, UniqueAndSorted)
{
    SimOpenFiles files;
    // The repeated "/b" is listed once, and a process without registered files gives an empty
    // list.
    files.setFiles(5, {QStringLiteral("/b"), QStringLiteral("/a"), QStringLiteral("/b")});
    EXPECT_EQ(openFilePaths(files, 5), QStringList({QStringLiteral("/a"), QStringLiteral("/b")}));
    EXPECT_TRUE(openFilePaths(files, 6).isEmpty());
}

TEST(Scriptability, ReadsTheDesktopEntrysDeclaration)
{
    QTemporaryDir folder;
    // Either spelling of the key counts with "yes" or "true", and a named scripting definition
    // counts even beside a "false". Only the [Desktop Entry] group is looked at: the same key
    // under [Desktop Action New] declares nothing.
    const struct
    {
        QByteArray entry;
        bool scriptable;
    } cases[] = {
        {"[Desktop Entry]\nName=A\nNSAppleScriptEnabled=yes\n", true},
        {"[Desktop Entry]\nX-NSAppleScriptEnabled=true\n", true},
        {"[Desktop Entry]\nNSAppleScriptEnabled=false\n", false},
        {"[Desktop Entry]\nNSAppleScriptEnabled=false\nX-OSAScriptingDefinition=App.sdef\n", true},
        {"[Desktop Entry]\nNSAppleScriptEnabled=no\n", false},
        {"[Desktop Entry]\nName=A\n[Desktop Action New]\nNSAppleScriptEnabled=yes\n", false},
        {"Name=A\n", false},
    };
    int index = 0;
    for (const auto &entry : cases) {
        // The counter gives each case a file of its own: 0.desktop, 1.desktop and so on.
        const QString path = folder.filePath(QString::number(index++) + QStringLiteral(".desktop"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(entry.entry);
        // Closing writes out the buffered bytes; before that, isScriptable could read an empty
        // file.
        file.close();
        EXPECT_EQ(isScriptable(path), entry.scriptable) << entry.entry.constData();
    }
    EXPECT_FALSE(isScriptable(folder.filePath(QStringLiteral("missing.desktop"))));
}

TEST(Scriptability, PlaceReliabilityLabels)
{
    // The entry goes into the first folder the catalogue scan looks in, and its file name without
    // ".desktop" is the id asked for below, "test.scriptable". That is how the label can be found
    // from an id alone.
    const QString applications = AppCatalogScan::applicationFolders().constFirst();
    ASSERT_TRUE(QDir().mkpath(applications));
    QFile entry(applications + QStringLiteral("/test.scriptable.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Scriptable\nExec=true\nX-OSAScriptingDefinition=x\n");
    entry.close();

    EXPECT_EQ(placeReliability(QStringLiteral("com.blackmagic-design.DaVinciResolve")),
              (PlaceReliability {true, QStringLiteral("Reliable · read from Resolve's own log")}));
    EXPECT_EQ(placeReliability(QStringLiteral("com.adobe.PremierePro.25")),
              (PlaceReliability {true, QStringLiteral("Reliable · follows the project in front, also with several open")}));
    EXPECT_EQ(placeReliability(QStringLiteral("test.scriptable")),
              (PlaceReliability {true, QStringLiteral("Reliable · the app says which file is open")}));
    // With no special knowledge and no declaration of scripting, the label falls back to the one
    // that is not marked reliable.
    EXPECT_EQ(placeReliability(QStringLiteral("org.gnome.TextEditor")),
              (PlaceReliability {false, QStringLiteral("Depends on the app · uses its window and the file in it")}));
}

} // namespace
