/*
 * Tests the tracker with a real editor and terminal on an X display: it has to learn which folder
 * belongs to which project and then switch by the folder of the window in front. SetUp makes two
 * project folders and a store with the projects and their rules. Each test launches programs,
 * finds their windows, builds the backends with desktop() and creates the tracker on them; focus()
 * needs the backends and work() the tracker as well. Waiting for the desktop takes real time,
 * whereas counted time moves on the test clock through tickFor, so the counted seconds are exact.
 */
#include "DesktopTestSupport.h"
#include "PrivateBus.h"
#include "X11TestDisplay.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/linux/LinuxPlatform.h"
#include "tracking/Tracker.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::PrivateBus;
using wl::test::waitUntil;
using wl::test::X11DisplayTest;
using wl::test::X11TestDisplay;

namespace {


// The class names of the windows, which serve as bundleID; the programs themselves are started as
// mousepad and xterm.
const QString editorClass = QStringLiteral("Mousepad");
const QString terminalClass = QStringLiteral("XTerm");

// A text editor and a terminal from Debian, run on a private X server, with files in
// two project folders: the tracker learns each folder once and then switches by it.
class DesktopProgramsTest : public X11DisplayTest
{
protected:
    void SetUp() override
    {
        X11DisplayTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be checked here
        // before anything uses the display.
        if (IsSkipped()) {
            return;
        }
        for (const char *program : {"mousepad", "xterm"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
                GTEST_SKIP() << program << " is not installed (scripts/setup.sh installs it)";
            }
        }
        if (!m_bus.running()) {
            GTEST_SKIP() << "no private D-Bus daemon";
        }
        m_work = wl::test::projectsFolder(QStringLiteral("Studio"));
        ASSERT_TRUE(m_work->isValid());
        if (isGenericFolder(m_work->path())) {
            GTEST_SKIP() << "no folder here is specific enough to hold projects: " << m_work->path().toStdString();
        }
        // Two clients' folders: siblings under one folder would count as one piece of work.
        m_film = m_work->filePath(QStringLiteral("Acme/Film"));
        m_offer = m_work->filePath(QStringLiteral("Bakery/Offer"));
        ASSERT_TRUE(QDir().mkpath(m_film + QStringLiteral("/Footage")) && QDir().mkpath(m_offer));
        for (const QString &file : QStringList {m_film + QStringLiteral("/notes.txt"), m_offer + QStringLiteral("/plan.txt")}) {
            QFile text(file);
            ASSERT_TRUE(text.open(QIODevice::WriteOnly));
            text.write("cut list\n");
        }
        ASSERT_TRUE(QDir().mkpath(m_work->filePath(QStringLiteral("entries"))));

        m_settings = std::make_unique<Settings>(m_work->filePath(QStringLiteral("settings.ini")));
        m_store = std::make_unique<Store>(&m_clock, m_work->filePath(QStringLiteral("data.json")));
        m_filmID = addProject(QStringLiteral("Brand film"));
        m_offerID = addProject(QStringLiteral("Offer"));
        m_store->update([&](Database &db) {
            db.preferences.askBeforeStarting = false;
            db.preferences.awayMinutes = 60;
        });
        const InstalledApp editor {editorClass, editorClass, {}};
        // The editor has a rule for both projects, so the program alone cannot tell which one is
        // meant.
        m_store->addRule(editor, m_filmID, AppRole::Work);
        m_store->addRule(editor, m_offerID, AppRole::Work);
        // The terminal has a rule for the film only. Where a test gives its window the offer's
        // folder, the learned folder has to win over the rule.
        m_store->addRule(InstalledApp {terminalClass, terminalClass, {}}, m_filmID, AppRole::Work);
        m_store->commitPendingEdit();
    }

    void TearDown() override
    {
        m_tracker.reset();
        m_backends.reset();
        for (auto &process : m_programs) {
            process->terminate();
            // A program that does not end within three seconds of being asked is killed, and
            // waited for again so that its process is gone before its QProcess is destroyed.
            if (!process->waitForFinished(3000)) {
                process->kill();
                process->waitForFinished(3000);
            }
        }
        if (m_store) {
            m_store->waitForWrites();
        }
    }

    QUuid addProject(const QString &name)
    {
        Project project;
        project.id = QUuid::createUuid();
        project.name = name;
        project.color = 2;
        m_store->update([&](Database &db) { db.projects.append(project); });
        return project.id;
    }

    // Starts a program on the test display and keeps its process for TearDown. A failed assertion
    // here returns from launch() alone, so the tests go on to windowNamed() and stop at their own
    // check for an empty window id.
    void launch(const QString &program, const QStringList &arguments, const QString &folder = {})
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = s_display->environment();
        // The programs share this bus, so a second mousepad can hand its file to the one running,
        // without reaching an editor in the session of whoever runs the tests.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_bus.address());
        // Settings stay in memory: the programs start from defaults and leave nothing behind in
        // the user's own.
        environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
        environment.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->setStandardOutputFile(QProcess::nullDevice());
        if (!folder.isEmpty()) {
            process->setWorkingDirectory(folder);
        }
        wl::test::endWithTestProgram(*process);
        process->start(program, arguments);
        ASSERT_TRUE(process->waitForStarted(5000)) << program.toStdString();
        m_programs.push_back(std::move(process));
    }

    // The window whose title holds the text, once it is on screen.
    static QString windowNamed(const QString &text)
    {
        // Stays empty when time runs out, which is how callers learn of it; the result of
        // waitUntil is not needed.
        QString found;
        waitUntil(
            [&] {
                QProcess search;
                search.setProcessEnvironment(s_display->environment());
                // xdotool takes the text as a pattern that may match anywhere in the title, so it
                // has to fit one window: Shell would find both ShellA and ShellB.
                search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                         QStringLiteral("--name"), text});
                if (!search.waitForFinished(5000)) {
                    return false;
                }
                // One window id per line; value(0) gives the first, or an empty string when there
                // is none.
                found = QString::fromLatin1(search.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts).value(0);
                return !found.isEmpty();
            },
            wl::test::patience);
        return found;
    }

    // The desktop's backends; the process given stands in for this program.
    LinuxPlatform *desktop(qint64 ownPid = 0)
    {
        LinuxPlatform::Options options = wl::test::desktopOptions(*s_display, *m_work);
        options.ownPid = ownPid;
        m_backends = LinuxPlatform::create(&m_clock, options);
        return m_backends.get();
    }

    // Focuses the window and waits until the desktop reports it in front.
    bool focus(const QString &window)
    {
        if (!s_display->xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window})) {
            return false;
        }
        Windows *windows = m_backends->platform().windows;
        return waitUntil([&] {
            const auto focused = windows->focusedWindow();
            // xdotool writes ids in decimal, so the backends' number is brought into the same form
            // to compare.
            return focused && QString::number(focused->id) == window;
        });
    }

    // Focuses the window, waits until the tracker has the application in front, then lets
    // the switch delay pass on the test clock.
    bool work(const QString &window, const QString &bundleID)
    {
        // The backends and the tracker are awaited in turn, because the window can be in front
        // before the tracker has taken notice. On failure the clock stays put.
        if (!focus(window) || !waitUntil([&] { return m_tracker->frontBundleID() == bundleID; })) {
            return false;
        }
        wl::test::tickFor(m_clock, *m_tracker, 20);
        return true;
    }

    PrivateBus m_bus;
    TestClock m_clock;
    std::unique_ptr<QTemporaryDir> m_work;
    QString m_film;
    QString m_offer;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<LinuxPlatform> m_backends;
    std::unique_ptr<Tracker> m_tracker;
    std::vector<std::unique_ptr<QProcess>> m_programs;
    QUuid m_filmID;
    QUuid m_offerID;
};


// Both folders start unknown, so each costs one question; later visits must switch without one.
// Starting on the film and answering with the film shows that an answer teaches a folder even when
// the project stays the same.
TEST_F(DesktopProgramsTest, learnsTwoProjectFoldersOnceThenSwitchesByThem)
{
    launch(QStringLiteral("mousepad"), {m_film + QStringLiteral("/notes.txt")});
    const QString filmWindow = windowNamed(QStringLiteral("Film/notes.txt"));
    ASSERT_FALSE(filmWindow.isEmpty()) << "the editor shows its file";
    // The running editor opens the second file in a window of its own.
    launch(QStringLiteral("mousepad"), {QStringLiteral("--opening-mode=window"), m_offer + QStringLiteral("/plan.txt")});
    const QString offerWindow = windowNamed(QStringLiteral("Offer/plan.txt"));
    ASSERT_FALSE(offerWindow.isEmpty());
    launch(QStringLiteral("xterm"), {QStringLiteral("-title"), QStringLiteral("Shell"), QStringLiteral("-e"), QStringLiteral("sh")},
           m_film + QStringLiteral("/Footage"));
    const QString shellWindow = windowNamed(QStringLiteral("Shell"));
    ASSERT_FALSE(shellWindow.isEmpty());

    ASSERT_TRUE(desktop());
    m_tracker = std::make_unique<Tracker>(m_store.get(), m_backends->platform(), m_settings.get());
    m_tracker->start(m_filmID, editorClass);

    // The film's folder is new: the tracker asks, and the answer teaches it the folder.
    ASSERT_TRUE(work(filmWindow, editorClass));
    ASSERT_TRUE(m_tracker->switchPrompt());
    EXPECT_EQ(m_tracker->switchPrompt()->place, Place::folder(m_film));
    EXPECT_EQ(m_tracker->switchPrompt()->label, std::optional<QString>(QStringLiteral("notes.txt")));
    m_tracker->answerSwitch(m_filmID);
    // With no project for the folder, value_or gives one with a null id, which differs from the
    // film's, so the check reports it instead of reading an empty optional.
    EXPECT_EQ(m_store->projectForPlace(Place::folder(m_film)).value_or(Project()).id, m_filmID);

    // The offer's folder: asked once, answered with the other project, which then counts.
    ASSERT_TRUE(work(offerWindow, editorClass));
    ASSERT_TRUE(m_tracker->switchPrompt());
    EXPECT_EQ(m_tracker->switchPrompt()->place, Place::folder(m_offer));
    m_tracker->answerSwitch(m_offerID);
    // The answer switches at once: no tick passes on the clock between it and this check.
    EXPECT_EQ(m_tracker->activeProjectID(), std::optional<QUuid>(m_offerID));

    // From now on the folder alone decides, without a question.
    ASSERT_TRUE(work(filmWindow, editorClass));
    EXPECT_FALSE(m_tracker->switchPrompt());
    EXPECT_EQ(m_tracker->activeProjectID(), std::optional<QUuid>(m_filmID));
    ASSERT_TRUE(m_tracker->notice());
    EXPECT_EQ(m_tracker->notice()->projectID, m_filmID);

    ASSERT_TRUE(work(offerWindow, editorClass));
    EXPECT_FALSE(m_tracker->switchPrompt());
    EXPECT_EQ(m_tracker->activeProjectID(), std::optional<QUuid>(m_offerID));

    // The terminal's shell works in the film's footage folder: that is the film's work.
    ASSERT_TRUE(work(shellWindow, terminalClass));
    const auto shell = m_backends->platform().windows->focusedWindow();
    ASSERT_TRUE(shell);
    // The test teaches Film, not Footage. A terminal window reports the folder its shell works in,
    // and a learned place has to cover the folders below it.
    EXPECT_EQ(shell->document, m_film + QStringLiteral("/Footage"));
    EXPECT_TRUE(shell->documentIsFolder);
    EXPECT_FALSE(m_tracker->switchPrompt());
    EXPECT_EQ(m_tracker->activeProjectID(), std::optional<QUuid>(m_filmID));
}

// Both windows share one bundleID and so one entry in openPlaces(), which must follow the window
// in front. Tracking starts on the film while the first step goes to the offer's window, so that
// step already has to switch.
TEST_F(DesktopProgramsTest, eachTerminalWindowCountsToTheClientOfItsOwnFolder)
{
    // Clients side by side under one work folder, each folder learned for its own project.
    const QString clientA = m_work->filePath(QStringLiteral("Work/Client A"));
    const QString clientB = m_work->filePath(QStringLiteral("Work/Client B"));
    ASSERT_TRUE(QDir().mkpath(clientA) && QDir().mkpath(clientB));
    m_store->learnPlace(Place::folder(clientA), m_filmID);
    m_store->learnPlace(Place::folder(clientB), m_offerID);
    // Two windows of one terminal program: two processes, each with its own shell.
    launch(QStringLiteral("xterm"), {QStringLiteral("-title"), QStringLiteral("ShellA"), QStringLiteral("-e"), QStringLiteral("sh")},
           clientA);
    const QString shellA = windowNamed(QStringLiteral("ShellA"));
    launch(QStringLiteral("xterm"), {QStringLiteral("-title"), QStringLiteral("ShellB"), QStringLiteral("-e"), QStringLiteral("sh")},
           clientB);
    const QString shellB = windowNamed(QStringLiteral("ShellB"));
    ASSERT_FALSE(shellA.isEmpty() || shellB.isEmpty());

    ASSERT_TRUE(desktop());
    m_tracker = std::make_unique<Tracker>(m_store.get(), m_backends->platform(), m_settings.get());
    m_tracker->start(m_filmID, terminalClass);

    // The second process's window first, then back and forth.
    for (const auto &[window, project] : {std::pair {shellB, m_offerID}, std::pair {shellA, m_filmID}, std::pair {shellB, m_offerID}}) {
        ASSERT_TRUE(work(window, terminalClass));
        EXPECT_EQ(m_tracker->openPlaces().value(terminalClass),
                  Place::folder(project == m_filmID ? clientA : clientB));
        EXPECT_EQ(m_tracker->activeProjectID(), std::optional<QUuid>(project));
        EXPECT_FALSE(m_tracker->switchPrompt());
    }
}

// Repeats the change between two programs often enough to show that no second drifts to the wrong
// client: one stretch in the editor, then three rounds of shell and editor, seven stretches of
// twenty seconds, 140 in all, before the start by hand.
TEST_F(DesktopProgramsTest, alternatingBetweenAnEditorAndATerminalCountsEachStretchToItsOwnClient)
{
    // The common layout: each client's folder beside the other's, each learned for its own project.
    const QString clientA = m_work->filePath(QStringLiteral("Work/Client A"));
    const QString clientB = m_work->filePath(QStringLiteral("Work/Client B"));
    ASSERT_TRUE(QDir().mkpath(clientA) && QDir().mkpath(clientB));
    QFile notes(clientA + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("agenda\n");
    // Closing writes the buffered text out before the editor opens the file.
    notes.close();
    m_store->learnPlace(Place::folder(clientA), m_filmID);
    m_store->learnPlace(Place::folder(clientB), m_offerID);
    launch(QStringLiteral("mousepad"), {clientA + QStringLiteral("/notes.txt")});
    const QString editorWindow = windowNamed(QStringLiteral("Client A/notes.txt"));
    launch(QStringLiteral("xterm"), {QStringLiteral("-title"), QStringLiteral("ShellB"), QStringLiteral("-e"), QStringLiteral("sh")},
           clientB);
    const QString shellWindow = windowNamed(QStringLiteral("ShellB"));
    ASSERT_FALSE(editorWindow.isEmpty() || shellWindow.isEmpty());

    ASSERT_TRUE(desktop());
    m_tracker = std::make_unique<Tracker>(m_store.get(), m_backends->platform(), m_settings.get());
    m_tracker->start(m_filmID, editorClass);

    // Seconds of the project's sessions that lie within [from, to).
    const auto countedWithin = [this](const QUuid &project, const QDateTime &from, const QDateTime &to) {
        qint64 seconds = 0;
        for (const Session &session : m_store->db().sessions) {
            if (session.projectID == project) {
                // Each session is cut to the span before it is measured: one from second 10 to 40,
                // asked for 20 to 40, adds 20. One that ended at 15 would give 15 minus 20, or -5,
                // which max turns into 0.
                seconds += std::max<qint64>(0, std::max(from, session.start).secsTo(std::min(to, session.end)));
            }
        }
        return seconds;
    };
    struct Stretch
    {
        QString window;
        QString bundleID;
        QUuid project;
    };
    const Stretch inEditor {editorWindow, editorClass, m_filmID};
    const Stretch inShell {shellWindow, terminalClass, m_offerID};
    // The clock stands still while the window is brought forward, so exactly twenty seconds pass
    // between from and the checks. The tracker switches only after a delay, yet the full twenty
    // must count to the expected project and none to the other, so the seconds of that delay have
    // to go to the project switched to.
    const auto workThrough = [&](const Stretch &stretch, const QUuid &expected) {
        const QDateTime from = m_clock.now();
        ASSERT_TRUE(work(stretch.window, stretch.bundleID));
        EXPECT_EQ(m_tracker->activeProjectID(), std::optional<QUuid>(expected));
        EXPECT_FALSE(m_tracker->switchPrompt());
        const QUuid other = expected == m_filmID ? m_offerID : m_filmID;
        EXPECT_EQ(countedWithin(expected, from, m_clock.now()), 20);
        EXPECT_EQ(countedWithin(other, from, m_clock.now()), 0);
    };
    workThrough(inEditor, m_filmID);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        workThrough(inShell, m_offerID);
        workThrough(inEditor, m_filmID);
    }

    // Client A started by hand while the terminal shows Client B's folder: the person's word
    // counts for that stretch, and going on to the other application switches as before.
    ASSERT_TRUE(work(shellWindow, terminalClass));
    m_tracker->start(m_filmID, terminalClass);
    const QDateTime byHand = m_clock.now();
    // Twenty seconds are enough for work() to switch, so if the shown folder still decided, the
    // offer would be active by now.
    wl::test::tickFor(m_clock, *m_tracker, 20);
    EXPECT_EQ(m_tracker->activeProjectID(), std::optional<QUuid>(m_filmID));
    EXPECT_EQ(countedWithin(m_filmID, byHand, m_clock.now()), 20);
    workThrough(inEditor, m_filmID);
}

// The question is answered while another window has the keyboard, so the tracker has to learn the
// folder of the document that raised it, not of the window in front at the time of the answer.
TEST_F(DesktopProgramsTest, answeringTheStartQuestionLearnsTheFolderOfTheDocumentInFront)
{
    m_store->update([](Database &db) { db.preferences.askBeforeStarting = true; });
    launch(QStringLiteral("mousepad"), {m_film + QStringLiteral("/notes.txt")});
    const QString editorWindow = windowNamed(QStringLiteral("Film/notes.txt"));
    ASSERT_FALSE(editorWindow.isEmpty());
    // Stands in for the program's own panel, which takes the keyboard to ask.
    wl::test::TestWindow panel(*s_display, {QStringLiteral("--class"), QStringLiteral("worklark,Worklark"), QStringLiteral("--title"),
                                            QStringLiteral("What are you working on?")});
    ASSERT_TRUE(panel.opened());
    // With the panel's process id as this program's own, the panel in front is taken for the
    // tracker's own window and not for another application.
    ASSERT_TRUE(desktop(panel.pid()));
    m_tracker = std::make_unique<Tracker>(m_store.get(), m_backends->platform(), m_settings.get());

    ASSERT_TRUE(focus(editorWindow));
    ASSERT_TRUE(waitUntil([&] { return m_tracker->frontBundleID() == editorClass; }));
    ASSERT_TRUE(m_tracker->prompt());
    wl::test::tickFor(m_clock, *m_tracker, 2);
    // The panel has the keyboard while the person answers, within the switch delay.
    ASSERT_TRUE(focus(panel.idText()));
    wl::test::tickFor(m_clock, *m_tracker, 4);
    m_tracker->answerPrompt(m_filmID);
    EXPECT_EQ(m_store->projectForPlace(Place::folder(m_film)).value_or(Project()).id, m_filmID);

    // Back in the editor the same file is the running project's: no second question.
    ASSERT_TRUE(work(editorWindow, editorClass));
    // Twenty seconds have passed in the editor, long enough for a switch question to come up if
    // the folder had not been learned.
    EXPECT_FALSE(m_tracker->switchPrompt());
    EXPECT_EQ(m_tracker->activeProjectID(), std::optional<QUuid>(m_filmID));
}

} // namespace
