/*
 * Checks how installed and running programs are found from desktop entries, and how the catalog
 * caches and publishes them. AppFolders gives the scan tests a temporary tree with two application
 * folders, so the outcome doesn't depend on the machine; the expected values are built from the
 * paths that its helpers return. The refresh tests hand the catalog a scan function of their own
 * to control when a scan ends and what it finds. Two tests use the environment of the process
 * instead: one changes the XDG variables and puts them back, the other installs entries in the
 * real data folder.
 */
#include "watchers/AppCatalog.h"
#include "watchers/AppCatalogScan.h"

#include "datastore/Database.h"
#include "phases/PhaseEdits.h"
#include "phases/PhaseTemplate.h"

#include "platform/sim/SimWorkspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace wl {

// GoogleTest finds this through the namespace of InstalledApp, so it has to stay in wl. Without it
// a failed list comparison would print the entries as raw bytes.
void PrintTo(const InstalledApp &app, std::ostream *out)
{
    *out << app.bundleID.toStdString() << " \"" << app.name.toStdString() << "\" " << app.url.toString().toStdString();
}

} // namespace wl

namespace {

using wl::InstalledApp;
namespace Scan = wl::AppCatalogScan;

// Two application folders, the user's first, like $XDG_DATA_HOME and $XDG_DATA_DIRS.
class AppFolders : public ::testing::Test
{
protected:
    QString user() const { return m_root.path() + QStringLiteral("/user/applications"); }
    QString system() const { return m_root.path() + QStringLiteral("/system/applications"); }
    // The order is the priority: when both folders hold the same id, the entry in the user's
    // folder wins.
    QStringList folders() const { return { user(), system() }; }

    QString write(const QString &folder, const QString &relativePath, const QString &body)
    {
        const QString path = folder + u'/' + relativePath;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        // This can't be an ASSERT, which returns without a value and so doesn't compile in a
        // function that returns a path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(body.toUtf8());
        return path;
    }

    // The comment before the group and the second Name in the action group test that the reader
    // takes only the main group. Text in extra lands inside the main group, before Exec, so each
    // line in it must end with a newline.
    QString entry(const QString &folder, const QString &relativePath, const QString &name, const QString &extra = {})
    {
        return write(folder, relativePath,
            QStringLiteral("# comment\n[Desktop Entry]\nType=Application\nName=") + name + u'\n' + extra
                + QStringLiteral("Exec=true\n\n[Desktop Action new]\nName=Not the name\n"));
    }

    static InstalledApp app(const QString &id, const QString &name, const QString &path)
    {
        return InstalledApp { id, name, QUrl::fromLocalFile(path) };
    }

    QTemporaryDir m_root;
};

TEST_F(AppFolders, ScanListsVisibleEntriesOncePerIdInNameOrder)
{
    const QString editor = entry(user(), QStringLiteral("org.example.Editor.desktop"), QStringLiteral("Editor"));
    entry(system(), QStringLiteral("org.example.Editor.desktop"), QStringLiteral("Editor from the system"));
    const QString viewer = entry(system(), QStringLiteral("org.example.Viewer.desktop"), QStringLiteral("viewer"));
    // The .app inside a name is taken out, so this one is listed as Foo Tools.
    const QString tools = entry(system(), QStringLiteral("tools.desktop"), QStringLiteral("Foo.app Tools"));
    // Three folder levels down is found (its id joins the folders with "-"); four is not.
    const QString deep = entry(user(), QStringLiteral("a/b/c/deep.desktop"), QStringLiteral("Deep"));
    entry(user(), QStringLiteral("a/b/c/d/deeper.desktop"), QStringLiteral("Deeper"));
    // Hidden and NoDisplay entries are left out and hide the same id further down the path.
    entry(user(), QStringLiteral("gone.desktop"), QStringLiteral("Gone"), QStringLiteral("Hidden=true\n"));
    entry(system(), QStringLiteral("gone.desktop"), QStringLiteral("Gone"));
    entry(user(), QStringLiteral("menuless.desktop"), QStringLiteral("Menuless"), QStringLiteral("NoDisplay=true\n"));
    entry(user(), QStringLiteral(".private/secret.desktop"), QStringLiteral("Secret"));
    entry(user(), QStringLiteral(".dotted.desktop"), QStringLiteral("Dotted"));
    // A folder named like an entry is never entered.
    entry(user(), QStringLiteral("bundle.desktop/inner.desktop"), QStringLiteral("Inner"));
    // Not applications, or unreadable as one.
    write(user(), QStringLiteral("link.desktop"), QStringLiteral("[Desktop Entry]\nType=Link\nName=Link\nURL=x\n"));
    // An entry needs a Name, and its keys count only below the [Desktop Entry] line, so neither
    // this one nor the next is listed.
    write(user(), QStringLiteral("noname.desktop"), QStringLiteral("[Desktop Entry]\nType=Application\n"));
    write(user(), QStringLiteral("nogroup.desktop"), QStringLiteral("Type=Application\nName=Nogroup\n"));
    write(user(), QStringLiteral("readme.txt"), QStringLiteral("[Desktop Entry]\nType=Application\nName=Text\n"));
    // This program and the file managers are never listed.
    entry(user(), QStringLiteral("nl.tobrindunhaveld.worklark.desktop"), QStringLiteral("Worklark"));
    entry(user(), QStringLiteral("com.apple.finder.desktop"), QStringLiteral("Finder"));
    entry(user(), QStringLiteral("org.gnome.Nautilus.desktop"), QStringLiteral("Files"));

    QStringList withMissing = folders();
    withMissing.append(m_root.path() + QStringLiteral("/missing"));
    const QList<InstalledApp> expected = {
        app(QStringLiteral("a-b-c-deep"), QStringLiteral("Deep"), deep),
        app(QStringLiteral("org.example.Editor"), QStringLiteral("Editor"), editor),
        app(QStringLiteral("tools"), QStringLiteral("Foo Tools"), tools),
        app(QStringLiteral("org.example.Viewer"), QStringLiteral("viewer"), viewer),
    };
    EXPECT_EQ(Scan::scanInstalledApps(withMissing), expected);
}

TEST_F(AppFolders, EntryValuesAreUnescapedAndTheFirstKeyCounts)
{
    // In the file the value reads My\sTool\\1. The \s stands for a space and the double backslash
    // for one backslash, which gives My Tool\1. Spaces around the equals sign are dropped, and the
    // second Name doesn't replace the first.
    const QString path = write(user(), QStringLiteral("x.desktop"),
        QStringLiteral("[Desktop Entry]\nName = My\\sTool\\\\1\nName=Second\nType=Application\n"
                       "Icon=/icons/x.png\n"));
    const auto read = Scan::readDesktopEntry(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->name, QStringLiteral("My Tool\\1"));
    EXPECT_EQ(read->icon, QStringLiteral("/icons/x.png"));
    EXPECT_TRUE(read->application);
    EXPECT_FALSE(read->hidden);
    EXPECT_FALSE(Scan::readDesktopEntry(user() + QStringLiteral("/none.desktop")).has_value());
}

TEST_F(AppFolders, EntryPathFollowsFolderPriorityAndSubFolderIds)
{
    const QString userEntry = entry(user(), QStringLiteral("one.desktop"), QStringLiteral("One"));
    entry(system(), QStringLiteral("one.desktop"), QStringLiteral("One"));
    // The id kde-org-tool has two dashes but only the first stands for a folder, so the lookup has
    // to tell where the folder name ends.
    const QString nested = entry(system(), QStringLiteral("kde/org-tool.desktop"), QStringLiteral("Tool"));
    EXPECT_EQ(Scan::desktopEntryPath(QStringLiteral("one"), folders()), userEntry);
    EXPECT_EQ(Scan::desktopEntryPath(QStringLiteral("kde-org-tool"), folders()), nested);
    EXPECT_EQ(Scan::desktopEntryPath(QStringLiteral("nothing"), folders()), QString());
    EXPECT_EQ(Scan::desktopEntryPath(QStringLiteral("../user/applications/one"), folders()), QString());
}

TEST_F(AppFolders, RunningAppsAreRegularOnesWithALocationInNameOrder)
{
    const QString editorEntry = entry(user(), QStringLiteral("editor.desktop"), QStringLiteral("Editor"));
    wl::SimWorkspace workspace;
    // The test's own process is used for most of these apps, because its executable can be looked
    // up. An app that is left out despite this process id is therefore left out for its own reason
    // and not for lack of a location.
    const qint64 ownPid = QCoreApplication::applicationPid();
    workspace.launch({ QStringLiteral("editor"), QStringLiteral("Editor"), 11, true });
    workspace.launch({ QStringLiteral("editor"), QStringLiteral("Editor"), 12, true }); // a second instance
    workspace.launch({ QStringLiteral("daemon"), QStringLiteral("Daemon"), ownPid, false });
    workspace.launch({ QStringLiteral("nl.tobrindunhaveld.worklark"), QStringLiteral("Worklark"), ownPid, true });
    workspace.launch({ QStringLiteral("com.apple.finder"), QStringLiteral("Finder"), ownPid, true });
    workspace.launch({ QString(), QStringLiteral("Nameless"), ownPid, true });
    workspace.launch({ QStringLiteral("nowhere"), QStringLiteral("Nowhere"), 0, true }); // no entry, no process
    workspace.launch({ QStringLiteral("adhoc"), QString(), ownPid, true }); // no entry: its executable

    const wl::AppCatalog catalog(folders());
    const QList<InstalledApp> running = catalog.runningApps(workspace);
    const QUrl ownExecutable = QUrl::fromLocalFile(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget());
    // Both editor instances stay in the list: runningApps doesn't merge equal ids, so a caller
    // that wants each program once has to do that itself.
    const QList<InstalledApp> expected = {
        InstalledApp { QStringLiteral("adhoc"), QStringLiteral("adhoc"), ownExecutable },
        app(QStringLiteral("editor"), QStringLiteral("Editor"), editorEntry),
        app(QStringLiteral("editor"), QStringLiteral("Editor"), editorEntry),
    };
    EXPECT_EQ(running, expected);
}

TEST(AppCatalog, IncludesEveryAppButThisProgramAndFileManagers)
{
    // Ids are compared whole and with their case: com.apple.Finder differs from the excluded id by
    // one letter and stays in, as does an id that only begins with this program's own.
    const std::pair<const char *, bool> cases[] = {
        { "nl.tobrindunhaveld.worklark", false },
        { "com.apple.finder", false },
        { "org.gnome.Nautilus", false },
        { "org.kde.dolphin", false },
        { "com.apple.Finder", true },
        { "nl.tobrindunhaveld.worklark.away", true },
        { "firefox", true },
    };
    for (const auto &[id, included] : cases) {
        EXPECT_EQ(wl::AppCatalog::includes(QString::fromLatin1(id)), included) << id;
    }
}

TEST(AppCatalog, SortsByNameIgnoringCaseAndKeepsEqualNamesInOrder)
{
    // Alpha and alpha are equal when case is ignored, so ids 2 and 3 must keep the order they have
    // here. The sort thus has to be stable.
    QList<InstalledApp> apps = {
        { QStringLiteral("1"), QStringLiteral("beta"), {} },
        { QStringLiteral("2"), QStringLiteral("Alpha"), {} },
        { QStringLiteral("3"), QStringLiteral("alpha"), {} },
        { QStringLiteral("4"), QStringLiteral("Gamma"), {} },
    };
    wl::AppCatalog::sortAppsByName(apps);
    QStringList ids;
    for (const InstalledApp &app : std::as_const(apps)) {
        ids.append(app.bundleID);
    }
    EXPECT_EQ(
        ids, (QStringList { QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1"), QStringLiteral("4") }));
}

TEST(AppCatalog, RefreshRunsOneScanAtATimeAndPublishesOnTheMainThread)
{
    QList<InstalledApp> result = { { QStringLiteral("x"), QStringLiteral("X"), {} } };
    // The scan function runs off this thread, so the counter is atomic. The result above must not
    // change while a scan runs.
    std::atomic<int> scans = 0;
    wl::AppCatalog catalog({}, [&scans, &result] {
        ++scans;
        return result;
    });
    QSignalSpy changed(&catalog, &wl::AppCatalog::appsChanged);
    EXPECT_TRUE(catalog.apps().isEmpty());
    catalog.refresh();
    // This second call comes while the first scan still counts as running, so it is dropped and
    // not queued; the count of 1 below shows it.
    catalog.refresh();
    // The scan may have returned by now, but its result is taken over only when the event loop
    // runs, so loading still holds.
    EXPECT_TRUE(catalog.loading());
    QTRY_VERIFY(!catalog.loading());
    EXPECT_EQ(scans, 1);
    EXPECT_EQ(catalog.apps(), result);
    EXPECT_EQ(changed.count(), 1);

    // An equal list tells no one.
    catalog.refresh();
    QTRY_VERIFY(!catalog.loading());
    EXPECT_EQ(scans, 2);
    EXPECT_EQ(changed.count(), 1);
}

TEST(AppCatalog, ADestroyedCatalogIgnoresItsScanStillRunning)
{
    std::atomic<bool> release = false;
    {
        wl::AppCatalog catalog({}, [&release] {
            // The scan can't end before the test lets it, which shows that refresh returns without
            // waiting for it.
            while (!release) {
                QThread::yieldCurrentThread();
            }
            return QList<InstalledApp> {};
        });
        catalog.refresh();
        // Set before the catalog goes out of scope, so a destructor that waits for its scan can
        // finish.
        release = true;
    }
    // Handles whatever the scan may have queued for the catalog that is now gone. Reaching the
    // next line without a crash is the whole result.
    QCoreApplication::processEvents();
    SUCCEED();
}

TEST_F(AppFolders, IconsComeFromTheEntryOrAreTheGenericOneAndAreCached)
{
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const QString iconPath = m_root.path() + QStringLiteral("/red.png");
    ASSERT_TRUE(red.save(iconPath));
    entry(user(), QStringLiteral("painter.desktop"), QStringLiteral("Painter"),
        QStringLiteral("Icon=") + iconPath + u'\n');
    entry(user(), QStringLiteral("broken.desktop"), QStringLiteral("Broken"), QStringLiteral("Icon=/no/such.png\n"));

    wl::AppCatalog catalog(folders());
    const QIcon painter = catalog.icon(QStringLiteral("painter"));
    EXPECT_EQ(painter.pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));

    const QIcon unknown = catalog.icon(QStringLiteral("not.installed"));
    // An Icon path without a file falls back to the same picture as an unknown id; the two are
    // compared by pixels.
    const QIcon broken = catalog.icon(QStringLiteral("broken"));
    EXPECT_FALSE(unknown.isNull());
    EXPECT_FALSE(unknown.pixmap(32, 32).isNull());
    EXPECT_EQ(broken.pixmap(32, 32).toImage(), unknown.pixmap(32, 32).toImage());

    // Installed later, it keeps the generic icon for the rest of the run.
    entry(user(), QStringLiteral("not.installed.desktop"), QStringLiteral("Later"),
        QStringLiteral("Icon=") + iconPath + u'\n');
    EXPECT_EQ(catalog.icon(QStringLiteral("not.installed")).cacheKey(), unknown.cacheKey());
}

TEST(AppCatalog, FoldersComeFromTheXdgVariables)
{
    const QByteArray home = qgetenv("XDG_DATA_HOME");
    const QByteArray dirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", "/home/u/data");
    // Of these four parts two are left: the relative path is dropped, the slash at the end is
    // removed, and the second /opt/share is a duplicate.
    qputenv("XDG_DATA_DIRS", "/opt/share:relative:/usr/share/:/opt/share");
    EXPECT_EQ(Scan::applicationFolders(),
        (QStringList { QStringLiteral("/home/u/data/applications"), QStringLiteral("/opt/share/applications"),
            QStringLiteral("/usr/share/applications") }));
    // An empty list means the two standard folders. The first result is skipped because it comes
    // from XDG_DATA_HOME.
    qputenv("XDG_DATA_DIRS", "");
    EXPECT_EQ(Scan::applicationFolders().mid(1),
        (QStringList { QStringLiteral("/usr/local/share/applications"), QStringLiteral("/usr/share/applications") }));
    qputenv("XDG_DATA_HOME", home);
    qputenv("XDG_DATA_DIRS", dirs);
}

} // namespace

namespace {

// A Linux machine with a video editor and an image editor installed (their desktop
// entries, as their Debian packages write them) gets phases with those programs.
TEST(AppCatalog, TemplatesFindTheLinuxProgramsOfEachKind)
{
    // Qt takes this folder from XDG_DATA_HOME, the same variable that leads applicationFolders, so
    // the entries written here are among those scanned below.
    const QString applications = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/applications");
    ASSERT_TRUE(QDir().mkpath(applications));
    const auto install = [&](const QString &file, const QString &name) {
        QFile entry(applications + u'/' + file);
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=true %U\n").arg(name).toUtf8());
    };
    install(QStringLiteral("org.kde.kdenlive.desktop"), QStringLiteral("Kdenlive"));
    install(QStringLiteral("gimp.desktop"), QStringLiteral("GNU Image Manipulation Program"));
    const QList<InstalledApp> installed = Scan::scanInstalledApps(Scan::applicationFolders());

    const auto appsOf = [](const wl::Database &db, const QString &phaseName) {
        QStringList ids;
        for (const wl::Phase &phase : db.phases) {
            if (phase.name == phaseName) {
                for (const wl::PhaseApp &app : phase.apps) {
                    ids.append(app.bundleID);
                }
            }
        }
        return ids;
    };
    for (const auto &[templateID, phaseName, bundleID] :
         {std::tuple {"film", "Post-production", "org.kde.kdenlive"}, std::tuple {"brand", "Design", "gimp"}}) {
        // Each template starts from an empty database with one project, so a phase from the first
        // round can't satisfy the check of the second.
        wl::Database db;
        wl::Project project;
        project.id = QUuid::createUuid();
        project.name = QStringLiteral("Brand film");
        db.projects.append(project);
        const QLatin1String wanted(templateID);
        // The list from all() has to be the same one on each call, since the begin and end of the
        // range come from separate calls.
        const auto phaseTemplate = std::find_if(wl::PhaseTemplate::all().begin(), wl::PhaseTemplate::all().end(),
                                                [&](const wl::PhaseTemplate &candidate) { return candidate.id == wanted; });
        ASSERT_NE(phaseTemplate, wl::PhaseTemplate::all().end()) << templateID;
        wl::PhaseEdits::applyTemplate(db, *phaseTemplate, project.id, installed);
        EXPECT_TRUE(appsOf(db, QString::fromLatin1(phaseName)).contains(QString::fromLatin1(bundleID)))
            << templateID << ": " << appsOf(db, QString::fromLatin1(phaseName)).join(u' ').toStdString();
    }
}

} // namespace
