/*
 * Checks on a GNOME Shell session that two windows of one terminal program count to different
 * projects, told apart by the folder each works in. SetUp makes the session, settings and store;
 * the test then adds the projects, opens the windows, builds the backends, allows the extension
 * and starts the tracker, in that order, since work() needs both backends and tracker. Two kinds
 * of time run side by side: waitUntil waits for the desktop, while counted time passes on the test
 * clock through tickFor.
 */
#include "DesktopTestSupport.h"
#include "GnomeShellTestSession.h"

#include "platform/Settings.h"
#include "platform/linux/GnomeShellWindows.h"
#include "platform/linux/WaylandConnection.h"
#include "platform/linux/WaylandPlatform.h"
#include "SwayTestSession.h"

#include <QDir>

#include <algorithm>

using namespace wl;
using wl::test::GnomeShellTestSession;
using wl::test::waitUntil;

namespace {

// One string for the program to start, the application in the rules and the bundleID expected from
// the tracker; the checks hold only while all three agree.
const QString gnomeTerminal = QStringLiteral("foot");

// A foot window (a native Wayland terminal) with its title, working in the folder.
std::unique_ptr<QProcess> openFootWindow(const GnomeShellTestSession &session, const QString &title, const QString &folder)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(session.environment());
    process->setWorkingDirectory(folder);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    test::endWithTestProgram(*process);
    // cat waits for input, so the window stays open, and with no shell prompt nothing rewrites the
    // title by which the window is found later.
    process->start(gnomeTerminal, {QStringLiteral("--title"), title, QStringLiteral("cat")});
    return process->waitForStarted(5000) ? std::move(process) : nullptr;
}

class CountingOnGnomeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(gnomeTerminal).isEmpty()) {
            GTEST_SKIP() << "foot is not installed (scripts/setup.sh installs it)";
        }
        m_session = std::make_unique<GnomeShellTestSession>(wl::test::place("WORKLARK_SOURCE_DIR") + QStringLiteral("/scripts/install-gnome-extension.sh"));
        if (!m_session->running()) {
            GTEST_SKIP() << m_session->failure().toStdString();
        }
        ASSERT_TRUE(m_folder.isValid());
        m_settings = std::make_unique<Settings>(m_folder.filePath(QStringLiteral("settings.ini")));
        m_store = std::make_unique<Store>(&m_clock, m_folder.filePath(QStringLiteral("data.json")));
    }

    void TearDown() override
    {
        // The tracker goes before the backends it listens to, and the windows before their desktop.
        m_tracker.reset();
        m_backends.reset();
        for (auto &window : m_windows) {
            test::stopProcess(*window);
        }
        // TearDown also runs after a skip in SetUp, when there may be no store yet. Otherwise
        // pending writes have to end before the temporary folder is deleted with the fixture.
        if (m_store) {
            m_store->waitForWrites();
        }
        m_session.reset();
    }

    QUuid addProject(const QString &name, const QString &folder)
    {
        Project project;
        project.id = QUuid::createUuid();
        project.name = name;
        project.color = 3;
        m_store->update([&](Database &db) {
            db.projects.append(project);
            // No start question, and an away limit far above the sixty seconds the test counts, so
            // neither gets in the way of the switches.
            db.preferences.askBeforeStarting = false;
            db.preferences.awayMinutes = 60;
        });
        // Both projects get a rule for the same terminal, so the program alone cannot decide
        // between them; the folder learned next does.
        m_store->addRule(InstalledApp {gnomeTerminal, gnomeTerminal, {}}, project.id, AppRole::Work);
        m_store->learnPlace(Place::folder(folder), project.id);
        m_store->commitPendingEdit();
        return project.id;
    }

    // Brings the window forward through the shell, waits until the tracker sees it,
    // then lets twenty seconds of work pass on the test clock.
    bool work(const QString &title)
    {
        const Windows *windows = m_backends->platform().windows;
        if (!m_session->activate(title)) {
            return false;
        }
        // The shell may still drop an activation on a busy machine (it weighs it against the
        // last input it saw): ask again now and then while it has not focused the window.
        int looks = 0;
        const bool inFront = waitUntil([&] {
            // The bundleID is the same for both windows, so the title has to match as well.
            const auto focused = windows->focusedWindow();
            if (focused && focused->title == title && m_tracker->frontBundleID() == gnomeTerminal) {
                return true;
            }
            // Asks again at looks 50, 100 and so on. Counting up before the test matters: the
            // first look gives 1, whereas 0 would repeat the activation at once.
            if (++looks % 50 == 0) {
                // The shell's own list tells a dropped activation from backends that are merely
                // behind; in the second case waiting is enough.
                const QList<test::ShellWindow> shown = m_session->windows();
                const bool shellFocused = std::any_of(shown.begin(), shown.end(), [&](const test::ShellWindow &window) {
                    return window.title == title && window.focused;
                });
                if (!shellFocused) {
                    m_session->activate(title);
                }
            }
            return false;
        });
        // The clock moves on even when the window did not come forward, so callers have to check
        // the result before they judge what was counted.
        test::tickFor(m_clock, *m_tracker, 20);
        return inFront;
    }

    std::unique_ptr<GnomeShellTestSession> m_session;
    QTemporaryDir m_folder;
    TestClock m_clock;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<Store> m_store;
    std::unique_ptr<WaylandPlatform> m_backends;
    std::unique_ptr<Tracker> m_tracker;
    std::vector<std::unique_ptr<QProcess>> m_windows;
};

TEST_F(CountingOnGnomeTest, theAllowedExtensionFollowsTwoTerminalWindowsToTheirOwnClients)
{
    const auto clients = test::projectsFolder(QStringLiteral("Work"));
    ASSERT_TRUE(clients->isValid());
    if (isGenericFolder(clients->path())) {
        GTEST_SKIP() << "no folder here is specific enough to hold projects: " << clients->path().toStdString();
    }
    const QString clientA = clients->filePath(QStringLiteral("Client A"));
    const QString clientB = clients->filePath(QStringLiteral("Client B"));
    ASSERT_TRUE(QDir().mkpath(clientA) && QDir().mkpath(clientB));
    const QUuid projectA = addProject(QStringLiteral("Client A"), clientA);
    const QUuid projectB = addProject(QStringLiteral("Client B"), clientB);
    for (const auto &[title, folder] : {std::pair {QStringLiteral("Shell A"), clientA}, std::pair {QStringLiteral("Shell B"), clientB}}) {
        auto window = openFootWindow(*m_session, title, folder);
        ASSERT_TRUE(window) << title.toStdString();
        m_windows.push_back(std::move(window));
    }
    ASSERT_TRUE(waitUntil([&] {
        int shown = 0;
        for (const test::ShellWindow &window : m_session->windows()) {
            shown += window.title.startsWith(QStringLiteral("Shell ")) ? 1 : 0;
        }
        return shown == 2;
    }));

    WaylandPlatform::Options options = test::waylandTestOptions(m_folder);
    options.sessionBus = m_session->connect(QStringLiteral("worklark"));
    // No Wayland connection is handed over; the session bus set in the options is the link to the
    // shell.
    m_backends = std::make_unique<WaylandPlatform>(&m_clock, DesktopFamily::gnome, nullptr, options);
    Windows *windows = m_backends->platform().windows;
    const QString uuid = QString::fromLatin1(GnomeShellWindows::extensionUuid);
    // Installed, not enabled: GNOME Shell knows the extension, and the program sees no window.
    EXPECT_EQ(m_session->extensionState(uuid), GnomeShellTestSession::extensionLoaded);
    EXPECT_FALSE(windows->trusted());

    // The person allows it: the program asks GNOME Shell to enable its extension.
    windows->requestTrust();
    ASSERT_TRUE(waitUntil([&] { return windows->trusted(); }));
    EXPECT_EQ(m_session->extensionState(uuid), GnomeShellTestSession::extensionEnabled);

    m_tracker = std::make_unique<Tracker>(m_store.get(), m_backends->platform(), m_settings.get());
    // Starts on project A although the first step goes to Shell B, so that step already has to
    // switch.
    m_tracker->start(projectA, gnomeTerminal);
    // Back and forth between the two windows of one terminal program: each counts to its own folder's client.
    for (const auto &[title, project, folder] : {std::tuple {QStringLiteral("Shell B"), projectB, clientB},
                                                 std::tuple {QStringLiteral("Shell A"), projectA, clientA},
                                                 std::tuple {QStringLiteral("Shell B"), projectB, clientB}}) {
        ASSERT_TRUE(work(title)) << title.toStdString() << " front: " << m_tracker->frontBundleID().value_or(QStringLiteral("none")).toStdString()
                                 << " focused: " << (windows->focusedWindow() ? windows->focusedWindow()->title.toStdString() : "none");
        // Places are kept by bundleID, so both windows share one entry, and it has to change with
        // each step.
        EXPECT_EQ(m_tracker->openPlaces().value(gnomeTerminal), Place::folder(folder)) << title.toStdString();
        EXPECT_EQ(m_tracker->activeProjectID(), std::optional<QUuid>(project)) << title.toStdString();
        EXPECT_FALSE(m_tracker->switchPrompt());
    }
    // The steps B, A, B give B two sessions and A one, so the start on A before the first step
    // must not leave a session of its own.
    QHash<QUuid, int> sessions;
    for (const Session &session : m_store->db().sessions) {
        EXPECT_EQ(session.bundleID, gnomeTerminal);
        sessions[session.projectID] += 1;
    }
    EXPECT_EQ(sessions.value(projectA), 1);
    EXPECT_EQ(sessions.value(projectB), 2);

    // Idle time is Mutter's own: between what the idle monitor says just before and just after.
    const std::optional<quint64> before = m_session->idleMilliseconds();
    const double seconds = m_backends->platform().idle->secondsSinceLastInput();
    const std::optional<quint64> after = m_session->idleMilliseconds();
    ASSERT_TRUE(before && after);
    // The idle time grows between the two readings, and a millisecond is allowed for rounding:
    // 1500 before and 1504 after accept 1.499 to 1.505 seconds.
    EXPECT_GE(seconds, double(*before) / 1000 - 0.001);
    EXPECT_LE(seconds, double(*after) / 1000 + 0.001);
}

} // namespace
