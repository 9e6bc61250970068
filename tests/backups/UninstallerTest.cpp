#include "ScopedEnvironment.h"
#include "TestSupport.h"
#include "backups/Uninstaller.h"
#include "datastore/WritesFrozen.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "watchers/PlacesLog.h"
#include "platform/sim/SimServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

using namespace wl;
using test::ScopedEnvironment;

namespace {

// The handler appears under two headings, and both entries have to go. "worklarkish" begins with
// the same letters, so a removal that compared just the start of the scheme would wrongly take it
// too.
const QByteArray kMimeApps = "[Default Applications]\n"
                             "text/html=firefox-esr.desktop\n"
                             "x-scheme-handler/worklark=nl.tobrindunhaveld.worklark.desktop\n"
                             "[Added Associations]\n"
                             "x-scheme-handler/worklark=nl.tobrindunhaveld.worklark.desktop;\n"
                             "x-scheme-handler/worklarkish=other.desktop;\n";

// A file that is missing or can't be opened reads as empty, just like an empty file; where that
// difference matters, the tests check for existence.
QByteArray contents(const QString &file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// A fake home with every place the program writes, a backups folder inside the
// data folder, and a folder of the user's own that a link in the data folder points to.
class Uninstall : public ::testing::Test
{
protected:
    // Sets the paths first and then creates files from them, so a path changed here moves its file
    // along.
    Uninstall()
    {
        places.dataFolder = path(QStringLiteral("data/Worklark"));
        places.settingsFile = path(QStringLiteral("config/Worklark/Worklark.conf"));
        places.widgetFolder = path(QStringLiteral("data/4TZQ8RM2KD.nl.tobrindunhaveld.worklark"));
        places.cacheFolder = path(QStringLiteral("cache/Worklark"));
        places.logFolder = path(QStringLiteral("state/Worklark"));
        places.autostartEntry = path(QStringLiteral("config/autostart/nl.tobrindunhaveld.worklark.desktop"));
        places.menuEntries = {path(QStringLiteral("data/applications/nl.tobrindunhaveld.worklark.desktop")),
                              path(QStringLiteral("data/icons/hicolor/64x64/apps/nl.tobrindunhaveld.worklark.png"))};
        places.browserLinks = {path(QStringLiteral("config/chromium/NativeMessagingHosts/nl.tobrindunhaveld.worklark.json")),
                               path(QStringLiteral("config/google-chrome/NativeMessagingHosts/nl.tobrindunhaveld.worklark.json")),
                               path(QStringLiteral(".mozilla/native-messaging-hosts/nl.tobrindunhaveld.worklark.json")),
                               path(QStringLiteral("data/gnome-shell/extensions/worklark@tobrindunhaveld.nl"))};
        places.mimeAppsFile = path(QStringLiteral("config/mimeapps.list"));
        places.backupsFolder = path(QStringLiteral("data/Worklark/Worklark Backups"));
        places.programFiles = {path(QStringLiteral("bin/worklark"))};
        // The cache folder gets no file, which leaves one place that is named but doesn't exist.
        for (const QString &file : QStringList {places.dataFolder + QStringLiteral("/data.json"), places.settingsFile,
                                    places.widgetFolder + QStringLiteral("/widget.json"),
                                    places.logFolder + QStringLiteral("/places.log"), places.autostartEntry,
                                    places.menuEntries[0], places.menuEntries[1], places.browserLinks[0],
                                    places.browserLinks[1], places.browserLinks[2],
                                    places.browserLinks[3] + QStringLiteral("/extension.js"),
                                    places.backupsFolder + QStringLiteral("/Worklark-data-2025-03-07-0905/data.json"),
                                    path(QStringLiteral("own/keep.txt")), path(QStringLiteral("bin/worklark")),
                                    path(QStringLiteral("data/applications/org.other.desktop"))}) {
            write(file);
        }
        // The link sits inside the data folder and leads out of it to "own". A removal that
        // followed it would delete keep.txt. The data folder exists by now, because the loop above
        // wrote data.json into it.
        QFile::link(path(QStringLiteral("own")), places.dataFolder + QStringLiteral("/link"));
        QFile mimeApps(places.mimeAppsFile);
        mimeApps.open(QIODevice::WriteOnly);
        mimeApps.write(kMimeApps);
        settings.setValue(QStringLiteral("userName"), QStringLiteral("Ana"));
        secrets.write(QStringLiteral("account-key"), QStringLiteral("k"));
        secrets.write(QStringLiteral("staff-pass"), QStringLiteral("p"));
        // This name isn't among the secretNames in tools(), so it has to outlive the removal.
        secrets.write(QStringLiteral("other"), QStringLiteral("o"));
        loginItem.setEnabled(true);
    }
    // The freeze outlasts a single test object, so without this the next test in the same process
    // would start with writes still frozen.
    ~Uninstall() override { wl::testing::unfreezeWrites(); }

    QString path(const QString &below) const { return m_home.path() + u'/' + below; }
    static void write(const QString &file)
    {
        // QFile doesn't create missing folders, so the parents come first.
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        out.write("x");
    }

    // The tools borrow pointers to the fixture's members, and the callbacks capture the fixture
    // itself, so the result must not be used after the fixture has gone.
    Uninstaller::Tools tools()
    {
        Uninstaller::Tools t;
        t.loginItem = &loginItem;
        t.secrets = &secrets;
        t.trash = &trash;
        t.settings = &settings;
        t.secretNames = {QStringLiteral("account-key"), QStringLiteral("staff-pass")};
        t.stopLogging = [this] { steps.append(QStringLiteral("stop logging")); };
        // Nothing is started here: the program joins the steps and its arguments are kept, so the
        // late clean-up doesn't run in tests that use this tool.
        t.startDetached = [this](const QString &program, const QStringList &arguments) {
            steps.append(program);
            lateArguments = arguments;
        };
        t.exitLater = [this] { steps.append(QStringLiteral("exit later")); };
        // The state is read at the moment of quitting, since a check after removeEverything()
        // couldn't show that the freeze came before the quit.
        t.quit = [this] {
            steps.append(QStringLiteral("quit"));
            frozenAtQuit = writesFrozen();
        };
        return t;
    }

    QStringList names() const
    {
        QStringList list;
        // The items are worked out anew on each call, so the list follows what is on the disk at
        // that time.
        for (const Uninstaller::Item &item : Uninstaller::items(places)) {
            list.append(item.name);
        }
        return list;
    }

    // Must stay above settings: members are initialised in the order of their declaration, and the
    // initialiser of settings calls path(), which reads m_home. Destruction runs the other way
    // round, so the folder is deleted after settings is gone.
    QTemporaryDir m_home;
    Uninstaller::Places places;
    Settings settings {path(QStringLiteral("config/Worklark/Worklark.conf"))};
    SimLoginItem loginItem;
    SimSecretStore secrets;
    SimFileManager trash;
    QStringList steps;
    QStringList lateArguments;
    bool frozenAtQuit = false;
};

} // namespace

TEST_F(Uninstall, ListsWhatExistsInOrder)
{
    EXPECT_EQ(names(), (QStringList {QStringLiteral("Your projects, clients and hours"), QStringLiteral("Settings"),
                                     QStringLiteral("The widget's data"), QStringLiteral("Logs"),
                                     QStringLiteral("Its menu entries and icon"),
                                     QStringLiteral("Its links to the browsers and GNOME Shell")}));
    // The item for the hours comes first and is marked, so code that uses the list needn't
    // recognise it by its text.
    EXPECT_TRUE(Uninstaller::items(places).first().isHours);
    // Once its folder is gone, the widget's item must disappear as well, though its path is still
    // set.
    QDir(places.widgetFolder).removeRecursively();
    EXPECT_FALSE(names().contains(QStringLiteral("The widget's data")));
}

TEST_F(Uninstall, KeepingTheHoursRemovesEverythingElseAndQuits)
{
    // The first argument says whether to keep the hours. With true, data.json stays while the
    // other places are cleared.
    Uninstaller::removeEverything(true, places, tools());
    EXPECT_TRUE(QFile::exists(places.dataFolder + QStringLiteral("/data.json")));
    for (const QString &gone : QStringList {places.settingsFile, places.widgetFolder, places.logFolder, places.autostartEntry,
                                places.menuEntries[0], places.menuEntries[1]}
             + places.browserLinks) {
        EXPECT_FALSE(QFileInfo::exists(gone)) << gone.toStdString();
    }
    // Only the handler of Worklark's own links leaves the desktop's list.
    EXPECT_EQ(contents(places.mimeAppsFile).toStdString(), "[Default Applications]\n"
                                                           "text/html=firefox-esr.desktop\n"
                                                           "[Added Associations]\n"
                                                           "x-scheme-handler/worklarkish=other.desktop;\n");
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("data/applications/org.other.desktop"))));
    EXPECT_FALSE(loginItem.isEnabled());
    EXPECT_FALSE(secrets.read(QStringLiteral("account-key")));
    EXPECT_FALSE(secrets.read(QStringLiteral("staff-pass")));
    EXPECT_TRUE(secrets.read(QStringLiteral("other")));
    EXPECT_TRUE(settings.allKeys().isEmpty());
    // The program's own files go to the trash through the file manager tool, unlike the data
    // places, which are deleted directly.
    EXPECT_EQ(trash.trashed, places.programFiles);
    // Comparing the whole list checks the order too: logging stops first, so no log line can bring
    // a deleted folder back, and the shell for the late clean-up is started before the program
    // quits.
    EXPECT_EQ(steps, (QStringList {QStringLiteral("stop logging"), QStringLiteral("/bin/sh"),
                                   QStringLiteral("exit later"), QStringLiteral("quit")}));
    EXPECT_TRUE(frozenAtQuit);
}

TEST_F(Uninstall, RemovingTheHoursNeverTouchesBackupsOrWhatALinkPointsTo)
{
    Uninstaller::removeEverything(false, places, tools());
    EXPECT_FALSE(QFile::exists(places.dataFolder + QStringLiteral("/data.json")));
    // isSymLink() looks at the link itself. exists() would follow it to its target instead, and so
    // couldn't tell whether the link was removed.
    EXPECT_FALSE(QFileInfo(places.dataFolder + QStringLiteral("/link")).isSymLink());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("own/keep.txt"))));
    EXPECT_TRUE(QFile::exists(places.backupsFolder + QStringLiteral("/Worklark-data-2025-03-07-0905/data.json")));
    // A data folder that holds nothing but the backups is the only thing left of it.
    EXPECT_EQ(QDir(places.dataFolder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
              QStringList {QStringLiteral("Worklark Backups")});
}

TEST_F(Uninstall, TestModeKeepsToItsOwnDataFolder)
{
    // Just the flag changes; the paths outside the data folder stay filled in and their files
    // exist. What survives below is therefore spared because of test mode and not because its path
    // was empty.
    places.testMode = true;
    places.settingsFile = places.dataFolder + QStringLiteral("/settings.ini");
    write(places.settingsFile);
    // Menu entries, logs and widget data are still on the disk, yet test mode must not offer them
    // for removal.
    EXPECT_EQ(names(), (QStringList {QStringLiteral("Your projects, clients and hours"), QStringLiteral("Settings")}));
    Uninstaller::removeEverything(true, places, tools());
    EXPECT_TRUE(loginItem.isEnabled());
    EXPECT_TRUE(QFile::exists(places.autostartEntry));
    EXPECT_TRUE(QFile::exists(places.logFolder + QStringLiteral("/places.log")));
    EXPECT_TRUE(QFile::exists(places.menuEntries[0]));
    EXPECT_TRUE(QFile::exists(places.browserLinks[0]));
    EXPECT_EQ(contents(places.mimeAppsFile), kMimeApps);
    EXPECT_FALSE(QFile::exists(places.settingsFile));
    // The log isn't removed in this mode, so there is no reason to stop it.
    EXPECT_FALSE(steps.contains(QStringLiteral("stop logging")));
}

TEST_F(Uninstall, StandardPlacesUnderAFakeHome)
{
    ScopedEnvironment data("XDG_DATA_HOME", path(QStringLiteral("data")));
    ScopedEnvironment config("XDG_CONFIG_HOME", path(QStringLiteral("config")));
    ScopedEnvironment state("XDG_STATE_HOME", path(QStringLiteral("state")));
    ScopedEnvironment cache("XDG_CACHE_HOME", path(QStringLiteral("cache")));
    ScopedEnvironment runtime("XDG_RUNTIME_DIR", path(QStringLiteral("run")));
    {
        // Without WORKLARK_DATA the places are those of an ordinary run. The block ends before the
        // second half sets the same variable for test mode.
        ScopedEnvironment separate("WORKLARK_DATA", std::nullopt);
        const auto standard = Uninstaller::Places::standard(places.dataFolder + QStringLiteral("/data.json"), places.backupsFolder);
        EXPECT_FALSE(standard.testMode);
        EXPECT_EQ(standard.dataFolder, places.dataFolder);
        // The snapshot lives in the session's runtime folder; earlier versions left it under the data home.
        EXPECT_EQ(standard.widgetFolder, path(QStringLiteral("run/4TZQ8RM2KD.nl.tobrindunhaveld.worklark")));
        EXPECT_EQ(standard.oldWidgetFolder, places.widgetFolder);
        // Swaps the roles of the two widget folders: the older path is created and the current one
        // deleted. The widget's item must then list the one path that still exists.
        Uninstaller::Places both = places;
        both.oldWidgetFolder = standard.widgetFolder;
        QDir().mkpath(both.oldWidgetFolder);
        QDir(places.widgetFolder).removeRecursively();
        const auto found = Uninstaller::items(both);
        EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const Uninstaller::Item &item) {
            return item.paths == QStringList {both.oldWidgetFolder};
        }));
        EXPECT_EQ(standard.logFolder, places.logFolder);
        EXPECT_EQ(standard.autostartEntry, places.autostartEntry);
        EXPECT_TRUE(standard.menuEntries.contains(places.menuEntries[0]));
        EXPECT_TRUE(standard.menuEntries.contains(places.menuEntries[1]));
        // Another program's entry lies in the same folder as Worklark's, so the standard places
        // must name single files there and not the folder.
        EXPECT_FALSE(standard.menuEntries.contains(path(QStringLiteral("data/applications/org.other.desktop"))));
        EXPECT_TRUE(standard.browserLinks.contains(places.browserLinks[0]));
        EXPECT_TRUE(standard.browserLinks.contains(places.browserLinks[1]));
        EXPECT_TRUE(standard.browserLinks.contains(places.browserLinks[3]));
        EXPECT_EQ(standard.mimeAppsFile, places.mimeAppsFile);
    }
    // From here on the variable points to a data folder of its own, and the places shared with the
    // desktop have to come out empty, so that a removal has nothing to find there.
    ScopedEnvironment separate("WORKLARK_DATA", places.dataFolder);
    const auto test = Uninstaller::Places::standard(places.dataFolder + QStringLiteral("/data.json"), places.backupsFolder);
    EXPECT_TRUE(test.testMode);
    EXPECT_TRUE(test.widgetFolder.isEmpty() && test.logFolder.isEmpty() && test.autostartEntry.isEmpty()
                && test.menuEntries.isEmpty() && test.browserLinks.isEmpty() && test.mimeAppsFile.isEmpty());
    // value(0) gives an empty string for an empty list, so a missing entry fails this check
    // instead of crashing the test.
    EXPECT_EQ(test.programFiles.value(0), QCoreApplication::applicationFilePath());
}

// A session whose home is $HOME alone (no XDG folders named, another home in the user
// database): the removal takes what the program wrote there, the places log with the
// lines still queued for it and the private copies in the runtime folder included.
TEST_F(Uninstall, RemovalClearsTheHomeTheProgramWroteTo)
{
    const QString home = path(QStringLiteral("session home"));
    QDir().mkpath(home);
    ScopedEnvironment homeVariable("HOME", home);
    ScopedEnvironment separate("WORKLARK_DATA", std::nullopt);
    // Each override has to last until the end of the test. A plain local in the loop would be
    // undone after each pass, so they are kept in a vector through pointers.
    std::vector<std::unique_ptr<ScopedEnvironment>> unset;
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"}) {
        unset.push_back(std::make_unique<ScopedEnvironment>(name, std::nullopt));
    }
    ScopedEnvironment runtimeVariable("XDG_RUNTIME_DIR", path(QStringLiteral("run")));
    const QString copies = path(QStringLiteral("run/Worklark"));
    QDir().mkpath(copies);
    // Asked for after the environment has been changed, so the program's own lookup decides where
    // the file goes, just as in a real session.
    const QString dataFile = Paths::dataFolder() + QStringLiteral("/data.json");
    write(dataFile);

    {
        PlacesLog log(PlacesLog::defaultFilePath());
        PlacesLog::install(&log);
        // So many lines make it likely that some are still queued when the removal starts, and
        // those must not create the folder again afterwards.
        for (int line = 0; line < 2000; ++line) {
            placesLog(QStringLiteral("folder(\"/home/ana/Clients/Brand %1\")").arg(line));
        }
        const Uninstaller::Places standard = Uninstaller::Places::standard(dataFile, QString());
        Uninstaller::Tools removal = tools();
        // Puts the real closing of the log in place of the fixture's recorder, since this test is
        // about what the log writes and not about the order of the steps.
        removal.stopLogging = &PlacesLog::closeInstalled;
        Uninstaller::removeEverything(false, standard, removal);
        // A line that arrives after the removal, as during a normal quit, must not bring the log
        // folder back. The log itself ends with this block, so the checks below see the disk after
        // its last write.
        placesLog(QStringLiteral("quit requested (confirmed: true, reason: none)"));
    }
    EXPECT_FALSE(QFileInfo::exists(home + QStringLiteral("/.local/state/Worklark"))) << "the places log stayed";
    EXPECT_FALSE(QFileInfo::exists(copies));
    EXPECT_FALSE(QFileInfo::exists(dataFile));
    // The runtime folder belongs to the session and is shared with other programs, so just the
    // Worklark folder inside it may go.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("run"))));
}

TEST_F(Uninstall, LateCleanUpTakesPathsAsArguments)
{
    // A name a shell would otherwise read as commands.
    const QString folder = path(QStringLiteral("odd '$(touch pwned)' \"name\""));
    const QString file = folder + QStringLiteral("/Worklark.conf");
    // The folder holds just the settings file and its lock file, and the clean-up has to deal with
    // both for the folder to disappear.
    write(file);
    write(file + QStringLiteral(".lock"));
    QProcess shell;
    // This runs the script for real, where the other tests only note that it would be started.
    shell.start(QStringLiteral("/bin/sh"), Uninstaller::lateCleanUpArguments(file, folder));
    ASSERT_TRUE(shell.waitForFinished(20000));
    EXPECT_EQ(shell.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(folder));
    // The command hidden in the name would create a file in the shell's working folder, which it
    // inherits from this test. The check below covers the fake home as well.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("pwned")));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("pwned"))));
}
