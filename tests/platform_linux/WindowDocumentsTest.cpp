/*
 * Checks how a window is matched to the document or folder it shows, first one source at a time
 * and then through WindowDocuments as a whole. Paths in the title are tried against the disk, a
 * process's open files are sifted for documents, the recently-used list is searched by application
 * and title, and a terminal answers with the folder of its foreground job. The last tests drive a
 * WindowDocuments object, which remembers its answer per window and title. Title parsing and the
 * sifting of open files work on made-up paths; where existence matters, the tests build real files
 * and folders in temporary directories.
 */
#include "platform/linux/RecentFiles.h"
#include "platform/linux/TerminalFolder.h"
#include "platform/linux/TitlePaths.h"
#include "platform/linux/WindowDocuments.h"
#include "platform/sim/SimServices.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace wl;
using wl::test::writeTestFile;

namespace {

// A made-up home that is passed in as an argument. The tests using it compare strings, so nothing
// has to exist there.
const QString home = QStringLiteral("/home/ana");

// candidates() lists the paths a title may mean, in the order they should be tried, without asking
// the disk. A folder in brackets gives the file inside it first and the folder second, and a
// leading "*" is dropped from the name. A title that starts with a path is offered whole before it
// is cut at " - ", since a file name may contain that too. A slash inside a word (2/3), a bare
// file name and another user's home (~user) give nothing.
TEST(TitlePaths, CommonTitleForms)
{
    const struct
    {
        QString title;
        QStringList paths;
    } cases[] = {
        {QStringLiteral("notes.txt (~/Work/Film) - Text Editor"),
         {home + QStringLiteral("/Work/Film/notes.txt"), home + QStringLiteral("/Work/Film")}},
        {QStringLiteral("*notes.txt (~/Work/Film) - Text Editor"),
         {home + QStringLiteral("/Work/Film/notes.txt"), home + QStringLiteral("/Work/Film")}},
        {QStringLiteral("~/Work/Film/cut.kdenlive - Video Editor"),
         {home + QStringLiteral("/Work/Film/cut.kdenlive - Video Editor"), home + QStringLiteral("/Work/Film/cut.kdenlive")}},
        {QStringLiteral("/srv/Day 2/log.txt - Mousepad"),
         {QStringLiteral("/srv/Day 2/log.txt - Mousepad"), QStringLiteral("/srv/Day 2/log.txt")}},
        {QStringLiteral("ana@desk: ~/Work/Film"), {home + QStringLiteral("/Work/Film")}},
        {QStringLiteral("ana@desk: ~"), {home}},
        {QStringLiteral("report.odt - Office Writer"), {}},
        {QStringLiteral("Build 2/3 done"), {}},
        {QStringLiteral("~user/notes"), {}},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(TitlePaths::candidates(entry.title, home), entry.paths) << entry.title.toStdString();
    }
}

// The characters on both sides of the match count: in "myreport.odt" the name runs on to the left,
// in "old-report.odtx" to the right. A leading "*" is no part of a name. An empty file name is
// named by no title, although every string contains the empty one.
TEST(TitlePaths, NamesAFileOnlyAsAWholeName)
{
    EXPECT_TRUE(TitlePaths::titleNames(QStringLiteral("report.odt - Writer"), QStringLiteral("report.odt")));
    EXPECT_TRUE(TitlePaths::titleNames(QStringLiteral("*report.odt"), QStringLiteral("report.odt")));
    EXPECT_FALSE(TitlePaths::titleNames(QStringLiteral("old-report.odtx"), QStringLiteral("report.odt")));
    EXPECT_FALSE(TitlePaths::titleNames(QStringLiteral("myreport.odt"), QStringLiteral("report.odt")));
    EXPECT_FALSE(TitlePaths::titleNames(QStringLiteral("anything"), QString()));
}

// fromTitle() answers with the first candidate that exists and tells whether it is a folder. The
// temporary folder plays the home, so "~/Work/Film" is looked up below it.
TEST(WindowDocuments, TitlePathsCountOnlyWhenTheyExist)
{
    QTemporaryDir folder;
    const QString root = folder.path();
    ASSERT_TRUE(writeTestFile(root + QStringLiteral("/Work/Film/notes.txt")));

    using Document = WindowDocuments::Document;
    EXPECT_EQ(WindowDocuments::fromTitle(QStringLiteral("notes.txt (~/Work/Film) - Editor"), root),
              (Document {root + QStringLiteral("/Work/Film/notes.txt"), false}));
    // The candidates are Work/Film/gone.txt and Work/Film; the first is missing, so the second
    // answers, with the folder flag set.
    EXPECT_EQ(WindowDocuments::fromTitle(QStringLiteral("gone.txt (~/Work/Film) - Editor"), root),
              (Document {root + QStringLiteral("/Work/Film"), true}))
        << "a file not (or no longer) on disk still names its folder";
    // The whole title is tried first and no such file exists; the part before " - " does.
    EXPECT_EQ(WindowDocuments::fromTitle(root + QStringLiteral("/Work/Film/notes.txt - Mousepad"), root),
              (Document {root + QStringLiteral("/Work/Film/notes.txt"), false}));
    EXPECT_EQ(WindowDocuments::fromTitle(QStringLiteral("ana@desk: ~/Work"), root), (Document {root + QStringLiteral("/Work"), true}));
    EXPECT_FALSE(WindowDocuments::fromTitle(QStringLiteral("ana@desk: ~/Nowhere"), root));
}

TEST(WindowDocuments, DocumentAmongOpenFiles)
{
    // Despite the name, these are the many kinds of open file that are no document: system
    // libraries and fonts, files in hidden folders of the home, an office lock file, a plugin and
    // a database right beside the documents, and a temporary file.
    const QStringList libraries {
        QStringLiteral("/usr/lib/x86_64-linux-gnu/libreoffice/program/libsofficeapp.so"),
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
        home + QStringLiteral("/.cache/fontconfig/abc.cache-8"),
        home + QStringLiteral("/.config/office/registrymodifications.xcu"),
        home + QStringLiteral("/Work/Film/.~lock.report.odt#"),
        home + QStringLiteral("/Work/Film/libplugin.so.2"),
        home + QStringLiteral("/Work/Film/index.sqlite"),
        QStringLiteral("/tmp/lu12345.tmp"),
    };
    const QString report = home + QStringLiteral("/Work/Film/report.odt");
    const QString budget = home + QStringLiteral("/Work/Film/budget.ods");
    // A single document among the open files answers whatever the title says. With two, the title
    // has to name one: "budget.ods - Calc" picks budget, while "Office" gives no answer instead of
    // a guess. In the last row the title names report.odt, but it isn't open, so the title alone
    // is not enough.
    const struct
    {
        QStringList open;
        QString title;
        std::optional<QString> document;
    } cases[] = {
        {libraries + QStringList {report}, QStringLiteral("report.odt - Writer"), report},
        {libraries + QStringList {report}, QStringLiteral("Office"), report},
        {libraries + QStringList {report, budget}, QStringLiteral("budget.ods - Calc"), budget},
        {libraries + QStringList {report, budget}, QStringLiteral("Office"), std::nullopt},
        {libraries, QStringLiteral("report.odt - Writer"), std::nullopt},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(WindowDocuments::documentAmongOpenFiles(entry.open, entry.title, home), entry.document)
            << entry.title.toStdString();
    }
}

// Homes below a system folder (Silverblue's /var/home, a home under /tmp) hold documents too;
// the system folders outside the home still don't.
TEST(WindowDocuments, AHomeBelowASystemFolderHoldsDocuments)
{
    // The home is weighed before the system folders: /var/home/ana/Work counts although it lies
    // under /var, and /var/lib with the same home doesn't. Being in the home is not enough either,
    // as the .cache row shows. With an empty home nothing lifts the rule against /tmp.
    const struct
    {
        QString path;
        QString home;
        bool document;
    } cases[] = {
        {QStringLiteral("/var/home/ana/Work/report.odt"), QStringLiteral("/var/home/ana"), true},
        {QStringLiteral("/tmp/clone/home/Work/report.odt"), QStringLiteral("/tmp/clone/home"), true},
        {QStringLiteral("/var/home/ana/.cache/report.odt"), QStringLiteral("/var/home/ana"), false},
        {QStringLiteral("/var/lib/report.odt"), QStringLiteral("/var/home/ana"), false},
        {QStringLiteral("/tmp/report.odt"), QString(), false},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(WindowDocuments::looksLikeDocument(entry.path, entry.home), entry.document) << entry.path.toStdString();
    }
}

// ROOT is replaced with a real folder by the tests that use this list. The bookmarks stand oldest
// first, so a reader that kept the file's order would fail the "newest first" check. The web
// address is the newest and also ends in notes.txt for Mousepad, so it would win if it were not
// left out. The Mousepad entries give the program once bare and once with its path.
const QByteArray recentList = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0" xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info">
  <bookmark href="file://ROOT/Work/Film/notes.txt" added="2026-03-02T09:00:00Z" modified="2026-03-02T09:00:00Z" visited="2026-03-02T09:00:00Z">
    <info><metadata owner="http://freedesktop.org"><bookmark:applications>
      <bookmark:application name="Mousepad" exec="&apos;mousepad %u&apos;" modified="2026-03-02T09:00:00Z" count="1"/>
    </bookmark:applications></metadata></info>
  </bookmark>
  <bookmark href="file://ROOT/Work/Offer/notes.txt" added="2026-03-02T10:00:00Z" modified="2026-03-02T10:00:00Z" visited="2026-03-02T10:00:00Z">
    <info><metadata owner="http://freedesktop.org"><bookmark:applications>
      <bookmark:application name="Mousepad" exec="&apos;/usr/bin/mousepad %u&apos;" modified="2026-03-02T10:00:00Z" count="1"/>
    </bookmark:applications></metadata></info>
  </bookmark>
  <bookmark href="file://ROOT/Work/Offer/offer.odt" added="2026-03-02T11:00:00Z" modified="2026-03-02T11:00:00Z" visited="2026-03-02T11:00:00Z">
    <info><metadata owner="http://freedesktop.org"><bookmark:applications>
      <bookmark:application name="LibreOffice" exec="&apos;soffice %u&apos;" modified="2026-03-02T11:00:00Z" count="1"/>
    </bookmark:applications></metadata></info>
  </bookmark>
  <bookmark href="https://example.com/notes.txt" modified="2026-03-02T12:00:00Z">
    <info><metadata owner="http://freedesktop.org"><bookmark:applications>
      <bookmark:application name="Mousepad" exec="mousepad" modified="2026-03-02T12:00:00Z" count="1"/>
    </bookmark:applications></metadata></info>
  </bookmark>
</xbel>)";

TEST(RecentFiles, NewestFileOfTheApplicationThatTheTitleNames)
{
    QTemporaryDir folder;
    const QString root = folder.path();
    const QString list = root + QStringLiteral("/recently-used.xbel");
    ASSERT_TRUE(writeTestFile(list, QByteArray(recentList).replace("ROOT", QFile::encodeName(root))));
    ASSERT_TRUE(writeTestFile(root + QStringLiteral("/Work/Film/notes.txt")));
    ASSERT_TRUE(writeTestFile(root + QStringLiteral("/Work/Offer/notes.txt")));
    ASSERT_TRUE(writeTestFile(root + QStringLiteral("/Work/Offer/offer.odt")));

    RecentFiles recent(list);
    ASSERT_EQ(recent.entries().size(), 3) << "only local files";
    EXPECT_EQ(recent.entries().first().path, root + QStringLiteral("/Work/Offer/offer.odt")) << "newest first";
    // The second newest is Offer/notes.txt, recorded as "Mousepad" with the program
    // /usr/bin/mousepad. One name comes out: lower case, without the path and without a duplicate.
    EXPECT_EQ(recent.entries().at(1).applications, (QStringList {QStringLiteral("mousepad")}));

    // Both notes.txt fit the application and the title; the one from 10:00 beats the one from
    // 09:00.
    EXPECT_EQ(recent.newestFor({QStringLiteral("mousepad")}, QStringLiteral("notes.txt - Mousepad")),
              std::optional<QString>(root + QStringLiteral("/Work/Offer/notes.txt")));
    // Several names may be given for one application, and a single match is enough:
    // org.xfce.mousepad is not in the list, Mousepad is.
    EXPECT_EQ(recent.newestFor({QStringLiteral("org.xfce.mousepad"), QStringLiteral("Mousepad")}, QStringLiteral("*notes.txt")),
              std::optional<QString>(root + QStringLiteral("/Work/Offer/notes.txt")))
        << "matched by the application's name in any case";
    EXPECT_FALSE(recent.newestFor({QStringLiteral("mousepad")}, QStringLiteral("offer.odt - Mousepad")))
        << "another application's file";
    EXPECT_FALSE(recent.newestFor({QStringLiteral("gedit")}, QStringLiteral("notes.txt - gedit")));

    // The newer notes.txt is deleted: the older one that still exists answers.
    ASSERT_TRUE(QFile::remove(root + QStringLiteral("/Work/Offer/notes.txt")));
    // The same object answers differently although the list was not rewritten, so whether a file
    // exists is checked when asked and not just when the list is read.
    EXPECT_EQ(recent.newestFor({QStringLiteral("mousepad")}, QStringLiteral("notes.txt - Mousepad")),
              std::optional<QString>(root + QStringLiteral("/Work/Film/notes.txt")));
}

TEST(RecentFiles, DamagedOrMissingListsGiveWhatTheyCan)
{
    // Cutting before the third bookmark leaves two complete ones, without the closing xbel tag.
    const QByteArray cut = recentList.left(recentList.indexOf("<bookmark href=\"file://ROOT/Work/Offer/offer.odt\""));
    // The broken tag at the end stops the reader, and the two bookmarks before it must survive.
    // Nothing exists under /r: parse() lists what the text says and leaves the check on disk to
    // later.
    EXPECT_EQ(RecentFiles::parse(QByteArray(cut).replace("ROOT", "/r") + "<bookm").size(), 2);
    EXPECT_TRUE(RecentFiles::parse("not xml at all").isEmpty());
    RecentFiles missing(QStringLiteral("/nonexistent/recently-used.xbel"));
    EXPECT_TRUE(missing.entries().isEmpty());
}

// A process table laid out as the kernel lays it out, with links to real folders.
class FakeProcessTable
{
public:
    FakeProcessTable() { QDir().mkpath(m_root.path()); }

    QString root() const { return m_root.path(); }

    // Writes the parts of /proc/<pid> the tests need: stat, the list of children, the cwd link and
    // an empty fd folder. The process leads its own group, so a foregroundGroup equal to pid means
    // it is in front itself. A ttyNumber of 0 with group -1 stands for a process without a
    // terminal. An empty folder leaves out the cwd link.
    void addProcess(qint64 pid, qint64 ttyNumber, qint64 foregroundGroup, const QString &folder, const QList<qint64> &children = {})
    {
        const QString base = root() + u'/' + QString::number(pid);
        QDir().mkpath(base + QStringLiteral("/task/") + QString::number(pid));
        QDir().mkpath(base + QStringLiteral("/fd"));
        // The name holds a ")" and spaces, as the kernel allows, so a reader has to count the
        // fields from the last ")". The parent is written as 1 for every process, so the family is
        // told by the children file alone.
        writeTestFile(base + QStringLiteral("/stat"),
                  QByteArray::number(pid) + " (odd ) name) S 1 " + QByteArray::number(pid) + " 1 " + QByteArray::number(ttyNumber)
                      + ' ' + QByteArray::number(foregroundGroup) + " 4194304 0 0");
        // Ids separated by blanks with one at the end, for example "200 300 ".
        QByteArray childText;
        for (const qint64 child : children) {
            childText += QByteArray::number(child) + ' ';
        }
        writeTestFile(base + QStringLiteral("/task/") + QString::number(pid) + QStringLiteral("/children"), childText);
        if (!folder.isEmpty()) {
            QFile::link(folder, base + QStringLiteral("/cwd"));
        }
    }

    // The shell's terminal device, whose time tells when the user last typed.
    void setInputDevice(qint64 pid, const QString &device)
    {
        // Standard input is descriptor 0. addProcess() has to come first for this pid, since it
        // makes the fd folder that the link goes into.
        QFile::link(device, root() + u'/' + QString::number(pid) + QStringLiteral("/fd/0"));
    }

private:
    QTemporaryDir m_root;
};

TEST(TerminalFolder, FolderOfTheForegroundJobElseOfTheShell)
{
    QTemporaryDir work;
    const QString project = work.path() + QStringLiteral("/Film");
    const QString footage = work.path() + QStringLiteral("/Film/Footage");
    ASSERT_TRUE(QDir().mkpath(footage));

    FakeProcessTable table;
    // Process 100 is the terminal's own, which has no controlling terminal and runs in "/". Its
    // child 200 does have one, and the foreground group there is 250, so the answer is the folder
    // of process 250. That job is no listed child of 200: it is found by its group number, which
    // is also its leader's process id.
    table.addProcess(100, 0, -1, QStringLiteral("/"), {200, 300});
    table.addProcess(200, 34816, 250, project); // the shell, with a job in front
    table.addProcess(250, 34816, 250, footage);
    table.addProcess(300, 0, -1, QStringLiteral("/")); // a helper without a terminal
    TerminalFolder terminals(table.root());
    EXPECT_EQ(terminals.folderOf(100), std::optional<QString>(footage));

    // At the prompt the shell itself is in front.
    FakeProcessTable prompt;
    prompt.addProcess(100, 0, -1, QStringLiteral("/"), {200});
    prompt.addProcess(200, 34816, 200, project);
    EXPECT_EQ(TerminalFolder(prompt.root()).folderOf(100), std::optional<QString>(project));

    // A job that went away: its folder can't be read, the shell's can.
    FakeProcessTable ended;
    ended.addProcess(100, 0, -1, QStringLiteral("/"), {200});
    // Group 999 has no process in the table, so the shell's own folder is the fallback.
    ended.addProcess(200, 34816, 999, project);
    EXPECT_EQ(TerminalFolder(ended.root()).folderOf(100), std::optional<QString>(project));

    // Process 300 has a readable folder, "/", but neither a terminal nor children, so that folder
    // must not be given as an answer.
    EXPECT_FALSE(terminals.folderOf(300)) << "no shell";
    EXPECT_FALSE(terminals.folderOf(12345)) << "no such process";
}

TEST(TerminalFolder, SeveralShellsAnswerForTheOneTypedInLast)
{
    QTemporaryDir work;
    const QString older = work.path() + QStringLiteral("/Offer");
    const QString newer = work.path() + QStringLiteral("/Film");
    ASSERT_TRUE(QDir().mkpath(older) && QDir().mkpath(newer));
    const QString olderDevice = work.path() + QStringLiteral("/pts1");
    const QString newerDevice = work.path() + QStringLiteral("/pts2");
    ASSERT_TRUE(writeTestFile(olderDevice) && writeTestFile(newerDevice));
    // setFileTime() works on an open file, and ReadWrite opens it without emptying it.
    QFile device(olderDevice);
    ASSERT_TRUE(device.open(QIODevice::ReadWrite));
    // Ten minutes apart, so the order of the two devices doesn't hang on how finely the file
    // system keeps time.
    ASSERT_TRUE(device.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-600), QFileDevice::FileModificationTime));

    FakeProcessTable table;
    table.addProcess(100, 0, -1, QStringLiteral("/"), {200, 300});
    // Both shells are at their prompt, each in front on its own terminal, so the time of the
    // device on descriptor 0 is what tells them apart.
    table.addProcess(200, 34817, 200, newer);
    table.addProcess(300, 34816, 300, older);
    table.setInputDevice(200, newerDevice);
    table.setInputDevice(300, olderDevice);
    EXPECT_EQ(TerminalFolder(table.root()).folderOf(100), std::optional<QString>(newer));
}

TEST(WindowDocuments, KeptPerWindowUntilTheTitleChanges)
{
    // Outside the temporary folder, whose files are never documents.
    QTemporaryDir folder(wl::test::testHome() + QStringLiteral("/documents-XXXXXX"));
    const QString root = folder.path();
    ASSERT_TRUE(writeTestFile(root + QStringLiteral("/Work/Film/report.odt")));
    ASSERT_TRUE(writeTestFile(root + QStringLiteral("/Work/Offer/offer.odt")));
    SimOpenFiles openFiles;
    const qint64 pid = ::getpid(); // a live process that is no terminal
    openFiles.setFiles(pid, {root + QStringLiteral("/Work/Film/report.odt")});
    // The recently-used list named here is never written in this test, so the answers below come
    // from the open files.
    WindowDocuments documents({&openFiles, root + QStringLiteral("/recently-used.xbel"), QStringLiteral("/proc"), root});

    WindowDocuments::Window window {7, pid, QStringLiteral("libreoffice-writer"), QStringLiteral("Writer"),
                                    QStringLiteral("report.odt - Writer")};
    const WindowDocuments::Document report {root + QStringLiteral("/Work/Film/report.odt"), false};
    EXPECT_EQ(documents.document(window), report);

    // The process now has another file open, but the window still shows the same title.
    openFiles.setFiles(pid, {root + QStringLiteral("/Work/Offer/offer.odt")});
    // Without the remembered answer this would be offer.odt, the one document now open. The title
    // is the sign that the window shows something else.
    EXPECT_EQ(documents.document(window), report);

    window.title = QStringLiteral("offer.odt - Writer");
    // A new title drops the remembered answer, and the open files are read afresh.
    EXPECT_EQ(documents.document(window), (WindowDocuments::Document {root + QStringLiteral("/Work/Offer/offer.odt"), false}));

    // Another window of the same process has its own reading.
    WindowDocuments::Window other = window;
    other.id = 8;
    other.title = QStringLiteral("Start Center");
    // The title names no file, so this rests on the rule that a single open document answers by
    // itself.
    EXPECT_EQ(documents.document(other), (WindowDocuments::Document {root + QStringLiteral("/Work/Offer/offer.odt"), false}))
        << "the only document open";
}

} // namespace

namespace {

// An empty answer is kept as well, but not for good: after rereadMilliseconds the same window with
// the same title is looked up once more. A document that was found stays until the title changes.
TEST(WindowDocuments, AWindowWithoutADocumentYetIsReadAgainAfterAWhile)
{
    QTemporaryDir folder(wl::test::testHome() + QStringLiteral("/documents-XXXXXX"));
    const QString root = folder.path();
    const QString notes = root + QStringLiteral("/Work/Film/notes.txt");
    ASSERT_TRUE(writeTestFile(notes));
    const QString list = root + QStringLiteral("/recently-used.xbel");
    // Stands in for the clock. The lambda below holds it by reference, so it is declared before
    // documents and outlives it.
    qint64 elapsed = 0;
    // With no open files to ask and no path in the title, the recently-used list is the one source
    // that can name notes.txt.
    WindowDocuments documents({nullptr, list, QStringLiteral("/proc"), root, [&] { return elapsed; }});
    const WindowDocuments::Window window {7, ::getpid(), QStringLiteral("org.xfce.mousepad"), QStringLiteral("Mousepad"),
                                          QStringLiteral("notes.txt - Mousepad")};
    // The list doesn't exist yet. This first reading, at time 0, starts the wait.
    EXPECT_FALSE(documents.document(window));

    // The editor records the file a moment after its window shows it.
    ASSERT_TRUE(writeTestFile(list, QByteArray(recentList).replace("ROOT", QFile::encodeName(root))));
    // One millisecond short of the wait the empty answer still holds, though the list is there by
    // now; exactly at the limit it is read again.
    elapsed = WindowDocuments::rereadMilliseconds - 1;
    EXPECT_FALSE(documents.document(window)) << "not read again at once";
    elapsed = WindowDocuments::rereadMilliseconds;
    // The list has a newer notes.txt under Work/Offer, but this test never creates that file, so
    // the older one that exists answers.
    EXPECT_EQ(documents.document(window), (WindowDocuments::Document {notes, false}));
}

} // namespace
