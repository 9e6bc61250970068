#include "DesktopTestSupport.h"
#include "PrivateBus.h"
#include "ServiceProcess.h"
#include "X11TestDisplay.h"

#include "backups/BackupService.h"
#include "datastore/DataCodec.h"
#include "datastore/Store.h"
#include "platform/InstalledApp.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/linux/XcbConnection.h"
#include "program/VersionTexts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QRect>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QUrl>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::TestWindow;
using wl::test::waitUntil;
using wl::test::X11TestDisplay;

namespace {

// Generous: the program starts on a machine that may be busy with builds.
constexpr int startMilliseconds = 20000;
// The tracker looks at the desktop every five seconds.
constexpr int promptMilliseconds = 20000;

// A top-level window of the display, as the window manager lists it.
struct ClientWindow
{
    xcb_window_t id = XCB_NONE;
    QString title;
    qint64 pid = 0;
    QRect frame;
    // Floating panels and cards are utility windows; the main window and its sheets are not.
    bool utility = false;
};

// The program's "What are you working on?" panel.
bool isPanel(const ClientWindow &window);

// The built program, started on the test display with a data folder of its own and
// driven as a user would: through the window manager and xdotool.
class ProgramOnDesktopTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_display = new X11TestDisplay; }
    static void TearDownTestSuite()
    {
        delete s_display;
        s_display = nullptr;
    }

    void SetUp() override
    {
        if (!s_display->running()) {
            GTEST_SKIP() << s_display->failure().toStdString();
        }
        ASSERT_TRUE(m_data.isValid());
        m_x = XcbConnection::open(s_display->name());
        ASSERT_TRUE(m_x);
    }

    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.terminate();
            if (!m_program.waitForFinished(10000)) {
                m_program.kill();
                m_program.waitForFinished(3000);
            }
        }
    }

    QString dataPath(const QString &name) const { return m_data.filePath(name); }

    // A data folder whose one project is asked about when its application comes to the front.
    void writeProjectAskedAbout()
    {
        TestClock clock;
        Store store(&clock, dataPath(QStringLiteral("data.json")));
        test::addCountingProject(store, QStringLiteral("Annual report"));
        store.update([](Database &db) { db.preferences.askBeforeStarting = true; });
        store.saveNow();
        store.waitForWrites();
        Settings settings(dataPath(QStringLiteral("settings.ini")));
        settings.setValue(QStringLiteral("greetingCompleted"), true);
        settings.setValue(QStringLiteral("floatingTimerMode"), QStringLiteral("never"));
        settings.sync();
    }

    void start(const QList<QPair<QString, QString>> &extra = {})
    {
        QProcessEnvironment environment = s_display->environment();
        environment.insert(QStringLiteral("WORKLARK_DATA"), m_data.path());
        for (const auto &[name, value] : extra) {
            environment.insert(name, value);
        }
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dataPath(QStringLiteral("run")));
        QDir().mkpath(dataPath(QStringLiteral("run")));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        if (m_logToStandardError) {
            environment.insert(QStringLiteral("WORKLARK_LOG_STDERR"), QStringLiteral("1"));
        }
        m_program.setProcessEnvironment(environment);
        m_program.setProcessChannelMode(m_logToStandardError ? QProcess::SeparateChannels : QProcess::ForwardedErrorChannel);
        wl::test::endWithTestProgram(m_program);
        m_program.start(wl::test::place("WL_PROGRAM"), {});
        ASSERT_TRUE(m_program.waitForStarted(startMilliseconds));
    }

    QList<ClientWindow> clients(const char *list = "_NET_CLIENT_LIST")
    {
        QList<ClientWindow> found;
        const auto ids = XcbConnection::cardinals(m_x->property(m_x->root(), m_x->atom(list), 1024));
        for (const quint32 id : ids) {
            ClientWindow window;
            window.id = id;
            const auto name = XcbConnection::strings(m_x->property(id, m_x->ewmh()->_NET_WM_NAME, 256));
            window.title = name.isEmpty() ? QString() : QString::fromUtf8(name.first());
            window.pid = XcbConnection::cardinal(m_x->property(id, m_x->ewmh()->_NET_WM_PID, 1)).value_or(0);
            window.frame = geometry(id);
            window.utility = XcbConnection::cardinals(m_x->property(id, m_x->ewmh()->_NET_WM_WINDOW_TYPE, 8))
                                 .contains(m_x->ewmh()->_NET_WM_WINDOW_TYPE_UTILITY);
            found.append(window);
        }
        return found;
    }

    QRect geometry(xcb_window_t window)
    {
        xcb_connection_t *connection = m_x->connection();
        xcb_get_geometry_reply_t *reply = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
        xcb_translate_coordinates_reply_t *where = xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, window, m_x->root(), 0, 0), nullptr);
        QRect frame;
        if (reply && where) {
            frame = QRect(where->dst_x, where->dst_y, reply->width, reply->height);
        }
        free(reply);
        free(where);
        return frame;
    }

    std::optional<ClientWindow> ours(const std::function<bool(const ClientWindow &)> &which)
    {
        for (const ClientWindow &window : clients()) {
            if (window.pid == m_program.processId() && which(window)) {
                return window;
            }
        }
        return std::nullopt;
    }

    // The program's main window: the one of its windows that is no utility window.
    std::optional<ClientWindow> mainWindow()
    {
        return ours([](const ClientWindow &window) { return !window.utility; });
    }

    xcb_window_t activeWindow()
    {
        return XcbConnection::cardinal(m_x->property(m_x->root(), m_x->ewmh()->_NET_ACTIVE_WINDOW, 1)).value_or(0);
    }

    QString activeTitle()
    {
        const xcb_window_t active = activeWindow();
        for (const ClientWindow &window : clients()) {
            if (window.id == active) {
                return window.title;
            }
        }
        return {};
    }

    QList<xcb_atom_t> states(xcb_window_t window)
    {
        QList<xcb_atom_t> found;
        for (const quint32 atom : XcbConnection::cardinals(m_x->property(window, m_x->ewmh()->_NET_WM_STATE, 32))) {
            found.append(atom);
        }
        return found;
    }

    int stackingIndex(xcb_window_t window)
    {
        const QList<ClientWindow> stack = clients("_NET_CLIENT_LIST_STACKING");
        for (int i = 0; i < stack.size(); ++i) {
            if (stack[i].id == window) {
                return i;
            }
        }
        return -1;
    }

    // A terminal of the project's application (class WlAlpha), whose input goes to the file;
    // its window once the window manager has it.
    std::optional<ClientWindow> openTerminal(QProcess &terminal, const QString &typed, const QStringList &look = {})
    {
        terminal.setProcessEnvironment(s_display->environment());
        wl::test::endWithTestProgram(terminal);
        terminal.start(QStringLiteral("xterm"), look + QStringList {QStringLiteral("-name"), QStringLiteral("wlalpha"), QStringLiteral("-class"),
                                                               QStringLiteral("WlAlpha"), QStringLiteral("-title"), QStringLiteral("Report.odt"),
                                                               QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"),
                                                               QStringLiteral("cat > '%1'").arg(typed)});
        if (!terminal.waitForStarted(startMilliseconds)) {
            return std::nullopt;
        }
        std::optional<ClientWindow> work;
        waitUntil([&] {
            for (const ClientWindow &window : clients()) {
                if (window.pid == terminal.processId()) {
                    work = window;
                }
            }
            return work.has_value();
        }, startMilliseconds);
        return work;
    }

    bool key(const QString &name) { return s_display->xdotool({QStringLiteral("key"), name}); }

    // Brings the window forward until "What are you working on?" is up, and again whenever the
    // program's start takes the keyboard back: its window asks for the keyboard once it is
    // mapped, which on a busy machine comes after the test's own window has opened.
    bool inFrontUntilAsked(xcb_window_t window)
    {
        return waitUntil([&] {
            if (ours(isPanel)) {
                return true;
            }
            if (activeWindow() != window) {
                s_display->xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
            }
            return false;
        });
    }

    bool compositing()
    {
        xcb_connection_t *connection = m_x->connection();
        xcb_get_selection_owner_reply_t *reply = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, m_x->atom("_NET_WM_CM_S0")), nullptr);
        const bool owned = reply && reply->owner != XCB_NONE;
        free(reply);
        return owned;
    }

    // 32 for a translucent (ARGB) window, 24 for an opaque one.
    int depth(xcb_window_t window)
    {
        xcb_get_geometry_reply_t *reply = xcb_get_geometry_reply(m_x->connection(), xcb_get_geometry(m_x->connection(), window), nullptr);
        const int result = reply ? reply->depth : 0;
        free(reply);
        return result;
    }

    // The centre of the lowest line of link-coloured text in a window: where a link sits
    // below the rest of a page.
    std::optional<QPoint> lowestLink(xcb_window_t window)
    {
        const QRect frame = geometry(window);
        xcb_connection_t *connection = m_x->connection();
        xcb_get_image_reply_t *image = xcb_get_image_reply(
            connection,
            xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0, quint16(frame.width()),
                          quint16(frame.height()), ~0u),
            nullptr);
        if (!image) {
            return std::nullopt;
        }
        const quint8 *pixels = xcb_get_image_data(image);
        const int stride = xcb_get_image_data_length(image) / frame.height();
        std::optional<QPoint> found;
        for (int y = frame.height() - 1; y >= 0 && !found; --y) {
            int count = 0;
            int sum = 0;
            for (int x = 0; x < frame.width(); ++x) {
                const quint8 *pixel = pixels + y * stride + x * 4; // blue, green, red, unused
                if (pixel[0] > pixel[2] + 80 && pixel[0] > pixel[1] + 40) {
                    ++count;
                    sum += x;
                }
            }
            if (count > 3) {
                found = QPoint(frame.left() + sum / count, frame.top() + y - 3);
            }
        }
        free(image);
        return found;
    }

    std::optional<ClientWindow> titled(const QString &start)
    {
        return ours([&](const ClientWindow &window) { return window.title.startsWith(start); });
    }

    static void picture(const QString &name) { desktopPicture(*s_display, name); }

    // The share of black in what the screen shows in `area`.
    static double blackShare(const QRect &area)
    {
        const QImage shown = test::screenImage(*s_display, area);
        if (shown.isNull()) {
            return 1.0;
        }
        int black = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                black += qGray(shown.pixel(x, y)) < 16;
            }
        }
        return double(black) / (shown.width() * shown.height());
    }

    static X11TestDisplay *s_display;
    QTemporaryDir m_data;
    std::unique_ptr<XcbConnection> m_x;
    QProcess m_program;
    // The program's log lines are read from its standard error instead of passed on.
    bool m_logToStandardError = false;
    QByteArray m_errors;
};

X11TestDisplay *ProgramOnDesktopTest::s_display = nullptr;

bool isBackdrop(const ClientWindow &window)
{
    return window.utility && window.frame.size() == QSize(1280, 800);
}

bool isPanel(const ClientWindow &window)
{
    return window.utility && window.title == QStringLiteral("Worklark") && !isBackdrop(window);
}

// Stands in for a compositing manager: it only owns the selection that announces one.
class CompositorStandIn
{
public:
    explicit CompositorStandIn(const QByteArray &display)
        : m_x(XcbConnection::open(display))
    {
        xcb_connection_t *connection = m_x->connection();
        m_owner = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, m_owner, m_x->root(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(connection, m_owner, m_x->atom("_NET_WM_CM_S0"), XCB_CURRENT_TIME);
        xcb_flush(connection);
    }
    ~CompositorStandIn() { xcb_destroy_window(m_x->connection(), m_owner), xcb_flush(m_x->connection()); }

private:
    std::unique_ptr<XcbConnection> m_x;
    xcb_window_t m_owner;
};

// A status-notifier tray as a panel such as waybar or a desktop's tray brings it: the watcher
// with its host, speaking the watcher's interface; it notes the items that register.
class StatusNotifierWatcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)
    Q_PROPERTY(bool IsStatusNotifierHostRegistered READ hostRegistered)
    Q_PROPERTY(int ProtocolVersion READ protocolVersion)
public:
    QStringList items() const { return m_items; }
    bool hostRegistered() const { return true; }
    int protocolVersion() const { return 0; }

public Q_SLOTS:
    void RegisterStatusNotifierItem(const QString &service)
    {
        m_items.append(service);
        Q_EMIT StatusNotifierItemRegistered(service);
    }
    void RegisterStatusNotifierHost(const QString &) {}

Q_SIGNALS:
    void StatusNotifierItemRegistered(const QString &service);
    void StatusNotifierItemUnregistered(const QString &service);
    void StatusNotifierHostRegistered();

private:
    QStringList m_items;
};

} // namespace

TEST_F(ProgramOnDesktopTest, FirstRunGreetingComesUpInFrontAndLeavesTheWindowUsable)
{
    start();
    // A new installation: no tray on this desktop, so the main window opens with its greeting.
    ASSERT_TRUE(waitUntil([&] { return activeTitle() == QStringLiteral("Welcome"); }, startMilliseconds))
        << "active: " << activeTitle().toStdString();
    picture(QStringLiteral("first-run"));
    const auto sheet = ours([](const ClientWindow &window) { return window.title == QStringLiteral("Welcome"); });
    const auto main = ours([](const ClientWindow &window) { return !window.utility && window.title != QStringLiteral("Welcome"); });
    ASSERT_TRUE(sheet && main);
    EXPECT_GT(stackingIndex(sheet->id), stackingIndex(main->id));

    // A click on the window behind the sheet brings the sheet back in front with the keyboard.
    const QRect frame = main->frame;
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("mousemove"), QString::number(frame.left() + 20),
                                    QString::number(frame.bottom() - 20), QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(waitUntil([&] { return activeTitle() == QStringLiteral("Welcome") && stackingIndex(sheet->id) > stackingIndex(main->id); }));

    // Return does nothing without a name; with one it goes through the tour and the
    // celebration, each step's button taking Return; then the window has the keyboard.
    ASSERT_TRUE(key(QStringLiteral("Return")));
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("type"), QStringLiteral("  Anna de Vries")}));
    for (int step = 0; step < 3; ++step) {
        QTest::qWait(300);
        ASSERT_TRUE(ours([](const ClientWindow &window) { return window.title == QStringLiteral("Welcome"); }))
            << "the greeting closed before its step " << step;
        ASSERT_TRUE(key(QStringLiteral("Return")));
    }
    ASSERT_TRUE(waitUntil([&] { return !ours([](const ClientWindow &window) { return window.title == QStringLiteral("Welcome"); }); }));
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == main->id; }));
    EXPECT_FALSE(main->title.isEmpty());
    ASSERT_TRUE(waitUntil([&] {
        Settings settings(dataPath(QStringLiteral("settings.ini")));
        return settings.boolValue(QStringLiteral("greetingCompleted"));
    }));
    Settings settings(dataPath(QStringLiteral("settings.ini")));
    EXPECT_EQ(settings.stringValue(QStringLiteral("userName")), QStringLiteral("Anna de Vries"));
    EXPECT_TRUE(settings.boolValue(QStringLiteral("seenFeatureTour")));
    EXPECT_FALSE(settings.contains(QStringLiteral("focusTimer"))) << "the tour's switches were left alone";
}

TEST_F(ProgramOnDesktopTest, SheetIsPaintedOnTheScreenWithoutACompositor)
{
    start();
    ASSERT_TRUE(waitUntil([&] { return activeTitle() == QStringLiteral("Welcome"); }, startMilliseconds))
        << "active: " << activeTitle().toStdString();
    ASSERT_FALSE(compositing()) << "this display runs no compositing manager";
    const auto sheet = ours([](const ClientWindow &window) { return window.title == QStringLiteral("Welcome"); });
    ASSERT_TRUE(sheet);
    EXPECT_EQ(depth(sheet->id), 24);

    // What the screen shows inside the sheet: its light page, not the black of a window the
    // screen never got the painting of.
    EXPECT_TRUE(waitUntil([&] { return blackShare(sheet->frame) < 0.1; }, startMilliseconds))
        << "black: " << blackShare(sheet->frame);
    picture(QStringLiteral("first-run-screen"));
}

TEST_F(ProgramOnDesktopTest, SettingsCommandOpensTheSettingsPage)
{
    // With no project the window shows its welcome page whatever is chosen.
    writeProjectAskedAbout();
    {
        Settings settings(dataPath(QStringLiteral("settings.ini")));
        settings.setValue(QStringLiteral("seenFeatureTour"), true);
        settings.sync();
    }
    m_logToStandardError = true;
    start();
    // No tray on this desktop: the main window opens by itself.
    ASSERT_TRUE(waitUntil([&] { return mainWindow().has_value(); }, startMilliseconds));
    const auto main = ours([](const ClientWindow &window) { return !window.utility; });
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == main->id; }, startMilliseconds));
    EXPECT_FALSE(m_errors.contains("Settings page shown"));
    ASSERT_TRUE(key(QStringLiteral("ctrl+comma")));
    EXPECT_TRUE(waitUntil([&] {
        m_errors += m_program.readAllStandardError();
        return m_errors.contains("Settings page shown");
    }, startMilliseconds)) << m_errors.constData();
    picture(QStringLiteral("settings-page"));
}

TEST_F(ProgramOnDesktopTest, SignInSheetSignsInByCodeFromTheKeyboard)
{
    test::ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    {
        Settings settings(dataPath(QStringLiteral("settings.ini")));
        settings.setValue(QStringLiteral("greetingCompleted"), true);
        settings.setValue(QStringLiteral("floatingTimerMode"), QStringLiteral("never"));
        settings.sync();
    }
    // An account is required and there is none: the sheet comes up in front.
    start({{QStringLiteral("WORKLARK_API"), service.baseAddress().toString()},
           {QStringLiteral("WORKLARK_REQUIRE_ACCOUNT"), QStringLiteral("1")}});
    ASSERT_TRUE(waitUntil([&] { return activeTitle() == QStringLiteral("Sign in"); }, startMilliseconds))
        << "active: " << activeTitle().toStdString();
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("type"), QStringLiteral("ann@example.org")}));
    picture(QStringLiteral("sign-in-sheet"));
    ASSERT_TRUE(key(QStringLiteral("Return")));
    std::optional<QString> code;
    ASSERT_TRUE(waitUntil([&] { return (code = service.latestCode(QStringLiteral("ann@example.org"))).has_value(); }, startMilliseconds));

    // Six digits sign in by themselves: the service takes the code, the sheet goes, and the new
    // account, which has no name yet, is asked for one.
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("type"), *code}));
    EXPECT_TRUE(waitUntil([&] { return service.logCount(QStringLiteral("POST /api/account verify 200")) == 1; }, startMilliseconds));
    EXPECT_TRUE(waitUntil([&] { return !ours([](const ClientWindow &window) { return window.title == QStringLiteral("Sign in"); }); },
                          startMilliseconds));
    EXPECT_TRUE(waitUntil([&] { return activeTitle() == QStringLiteral("Your profile"); }, startMilliseconds))
        << "active: " << activeTitle().toStdString();
    picture(QStringLiteral("signed-in"));
}

TEST_F(ProgramOnDesktopTest, PromptLeavesTheKeyboardWithTheAppInFrontUntilClickedAndStaysAboveItsBackdrop)
{
    writeProjectAskedAbout();
    // No desktop entries: the terminal is known by the class it is given.
    QDir().mkpath(dataPath(QStringLiteral("no-entries")));
    start({{QStringLiteral("XDG_DATA_DIRS"), dataPath(QStringLiteral("no-entries"))},
           {QStringLiteral("XDG_DATA_HOME"), dataPath(QStringLiteral("no-entries"))}});
    ASSERT_TRUE(waitUntil([&] { return mainWindow().has_value(); }, startMilliseconds));
    // The program has brought its window forward before the person turns to the terminal, so
    // that it takes the keyboard from no key typed there.
    ASSERT_TRUE(waitUntil([&] {
        const std::optional<ClientWindow> main = mainWindow();
        return main && activeWindow() == main->id;
    }, startMilliseconds)) << "active: " << activeTitle().toStdString();

    // A real application to type into: a terminal whose input goes to a file.
    const QString typed = dataPath(QStringLiteral("typed.txt"));
    QProcess terminal;
    const std::optional<ClientWindow> work = openTerminal(terminal, typed);
    ASSERT_TRUE(work);
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(work->id)}));

    // The person types on while the question comes up: every key reaches the terminal.
    QString sent;
    ASSERT_TRUE(waitUntil([&] {
        if (ours(isPanel)) {
            return true;
        }
        // In lines, as a terminal takes only so much of one line.
        if (sent.size() % 40 == 39) {
            key(QStringLiteral("Return"));
            sent += QLatin1Char('\n');
        } else {
            s_display->xdotool({QStringLiteral("type"), QStringLiteral("a")});
            sent += QLatin1Char('a');
        }
        return false;
    }, promptMilliseconds));
    const ClientWindow panel = *ours(isPanel);
    for (const QString &word : {QStringLiteral("bcd"), QStringLiteral("efg")}) {
        ASSERT_TRUE(s_display->xdotool({QStringLiteral("type"), word}));
        sent += word;
    }
    ASSERT_TRUE(key(QStringLiteral("Return")));
    const auto written = [&] {
        QFile file(typed);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    EXPECT_TRUE(waitUntil([&] { return written() == sent + QLatin1Char('\n'); })) << written().toStdString();
    EXPECT_EQ(activeWindow(), work->id) << "active: " << activeTitle().toStdString();
    // Nothing of the program asks for attention for a question.
    const xcb_atom_t attention = m_x->atom("_NET_WM_STATE_DEMANDS_ATTENTION");
    for (const ClientWindow &window : clients()) {
        if (window.pid == m_program.processId()) {
            EXPECT_FALSE(states(window.id).contains(attention)) << window.title.toStdString();
        }
    }
    EXPECT_TRUE(states(panel.id).contains(m_x->atom("_NET_WM_STATE_SKIP_TASKBAR")));
    EXPECT_TRUE(states(panel.id).contains(m_x->atom("_NET_WM_STATE_SKIP_PAGER")));

    // A click on the question (on its title, not a button) gives it the keyboard.
    const QPoint title = panel.frame.topLeft() + QPoint(60, 44);
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("mousemove"), QString::number(title.x()), QString::number(title.y()),
                                    QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == panel.id; })) << "active: " << activeTitle().toStdString();
    // Some window managers composite themselves (metacity); openbox does not.
    if (compositing()) {
        EXPECT_TRUE(waitUntil([&] { return ours(isBackdrop).has_value(); }));
        picture(QStringLiteral("prompt-with-compositor"));
        return;
    }
    // No compositing manager: no backdrop that would paint the screen black, and an opaque
    // panel (the window manager's frame around a translucent one would show black).
    EXPECT_FALSE(ours(isBackdrop));
    EXPECT_EQ(depth(panel.id), 24);
    // The card shows on the screen (the panel's margin around it is cut away by its shape).
    const QRect card = panel.frame.adjusted(24, 24, -24, -24);
    EXPECT_TRUE(waitUntil([&] { return blackShare(card) < 0.1; })) << "black: " << blackShare(card);
    picture(QStringLiteral("prompt-without-compositor"));

    const auto panelOfDepth = [&](int bits) {
        const std::optional<ClientWindow> found = ours(isPanel);
        return found && depth(found->id) == bits ? found : std::nullopt;
    };
    {
        // A compositing manager starts: the panel is made again translucent, and the backdrop
        // comes, below the panel, and stays there when clicked.
        CompositorStandIn compositor(s_display->name());
        ASSERT_TRUE(waitUntil([&] { return ours(isBackdrop).has_value() && panelOfDepth(32).has_value(); }));
        const ClientWindow backdrop = *ours(isBackdrop);
        const ClientWindow translucent = *panelOfDepth(32);
        EXPECT_TRUE(states(backdrop.id).contains(m_x->atom("_NET_WM_STATE_SKIP_TASKBAR")));
        EXPECT_TRUE(states(translucent.id).contains(m_x->atom("_NET_WM_STATE_SKIP_TASKBAR")));
        EXPECT_TRUE(waitUntil([&] { return stackingIndex(translucent.id) > stackingIndex(backdrop.id); }));
        ASSERT_TRUE(s_display->xdotool({QStringLiteral("mousemove"), QStringLiteral("15"), QStringLiteral("700"),
                                        QStringLiteral("click"), QStringLiteral("1")}));
        ASSERT_TRUE(waitUntil([&] {
            return activeWindow() == translucent.id && stackingIndex(translucent.id) > stackingIndex(backdrop.id);
        })) << "active: " << activeTitle().toStdString();
    }
    // It stops: the backdrop goes, and the panel is opaque again and keeps the keyboard.
    ASSERT_TRUE(waitUntil([&] { return !ours(isBackdrop) && panelOfDepth(24).has_value(); }));
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == panelOfDepth(24)->id; }))
        << "active: " << activeTitle().toStdString();
    picture(QStringLiteral("prompt-after-compositor"));

    // Escape reaches the panel, not the application behind it: the question is declined.
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    EXPECT_TRUE(waitUntil([&] { return !ours(isPanel); }));
}

// Compositors set up to dim every window without the keyboard (picom's inactive opacity) leave
// the question opaque: it never has the keyboard until it is clicked, and a see-through card
// over a busy window cannot be read.
TEST_F(ProgramOnDesktopTest, TheQuestionStaysOpaqueUnderACompositorThatDimsWindowsWithoutTheKeyboard)
{
    const QString picomProgram = QStandardPaths::findExecutable(QStringLiteral("picom"));
    if (picomProgram.isEmpty()) {
        GTEST_SKIP() << "picom is not installed (scripts/setup.sh installs it)";
    }
    QProcess picom;
    picom.setProcessEnvironment(s_display->environment());
    picom.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    wl::test::endWithTestProgram(picom);
    picom.start(picomProgram, {QStringLiteral("--config"), QStringLiteral("/dev/null"), QStringLiteral("--backend"), QStringLiteral("xrender"),
                               QStringLiteral("--inactive-opacity"), QStringLiteral("0.8"), QStringLiteral("--no-fading-openclose")});
    ASSERT_TRUE(picom.waitForStarted(startMilliseconds));
    const auto stopPicom = qScopeGuard([&] {
        picom.terminate();
        if (!picom.waitForFinished(5000)) {
            picom.kill();
            picom.waitForFinished(3000);
        }
    });
    ASSERT_TRUE(waitUntil([&] { return compositing(); }, startMilliseconds));

    writeProjectAskedAbout();
    QDir().mkpath(dataPath(QStringLiteral("no-entries")));
    start({{QStringLiteral("XDG_DATA_DIRS"), dataPath(QStringLiteral("no-entries"))},
           {QStringLiteral("XDG_DATA_HOME"), dataPath(QStringLiteral("no-entries"))}});
    ASSERT_TRUE(waitUntil([&] { return mainWindow().has_value(); }, startMilliseconds));
    // A red terminal over the whole screen, in front: whatever shows through the card is red.
    QProcess terminal;
    const std::optional<ClientWindow> work =
        openTerminal(terminal, dataPath(QStringLiteral("typed.txt")), {QStringLiteral("-bg"), QStringLiteral("red"),
                                                                        QStringLiteral("-geometry"), QStringLiteral("220x70+0+0")});
    ASSERT_TRUE(work);
    ASSERT_TRUE(inFrontUntilAsked(work->id)) << "active: " << activeTitle().toStdString();
    const QRect card = ours(isPanel)->frame.adjusted(24, 24, -24, -24);
    const auto redShare = [&] {
        const QImage shown = test::screenImage(*s_display, card);
        if (shown.isNull()) {
            return 1.0;
        }
        int red = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb pixel = shown.pixel(x, y);
                red += qRed(pixel) > qGreen(pixel) + 40;
            }
        }
        return double(red) / (shown.width() * shown.height());
    };
    EXPECT_TRUE(waitUntil([&] { return redShare() < 0.02; })) << "red through the card: " << redShare();
    picture(QStringLiteral("prompt-under-picom"));
}

// With "What are you working on?" up, the quit question opens above it, takes the keyboard,
// and the panel comes back when the question is answered "Keep running".
TEST_F(ProgramOnDesktopTest, TheQuitQuestionOpensAboveThePromptPanel)
{
    writeProjectAskedAbout();
    start();
    ASSERT_TRUE(waitUntil([&] { return mainWindow().has_value(); }, startMilliseconds));
    const xcb_window_t mainWindow = this->mainWindow()->id;

    TestWindow alpha(*s_display, {QStringLiteral("--class"), QStringLiteral("wlalpha,WlAlpha"), QStringLiteral("--title"),
                                  QStringLiteral("Report.odt")});
    ASSERT_TRUE(alpha.opened());
    ASSERT_TRUE(inFrontUntilAsked(alpha.id())) << "active: " << activeTitle().toStdString();
    const xcb_window_t panel = ours(isPanel)->id;

    // The main window's Quit, as from its menu.
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                    QString::number(mainWindow)}));
    ASSERT_TRUE(key(QStringLiteral("ctrl+q")));
    const auto question = [&] {
        return ours([&](const ClientWindow &window) { return !window.utility && window.id != mainWindow; });
    };
    ASSERT_TRUE(waitUntil([&] { return question().has_value(); }, startMilliseconds)) << "no quit question";
    const xcb_window_t alert = question()->id;
    // Above every window of the program that stays mapped, and with the keyboard.
    EXPECT_TRUE(waitUntil([&] {
        const int panelIndex = stackingIndex(panel);
        return stackingIndex(alert) >= 0 && (panelIndex < 0 || panelIndex < stackingIndex(alert))
            && activeWindow() == alert;
    })) << "panel at " << stackingIndex(panel) << ", question at " << stackingIndex(alert)
        << ", active: " << activeTitle().toStdString();
    const QList<ClientWindow> stack = clients("_NET_CLIENT_LIST_STACKING");
    EXPECT_EQ(stack.last().id, alert) << "on top: " << stack.last().title.toStdString();
    picture(QStringLiteral("quit-question-over-prompt"));

    // "Keep running" (Escape): the question goes, the panel is back and the program runs on.
    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(waitUntil([&] { return !question().has_value(); }));
    EXPECT_TRUE(waitUntil([&] { return ours(isPanel).has_value(); }));
    EXPECT_EQ(m_program.state(), QProcess::Running);
}

// The spreadsheet export's save dialog, opened while "What are you working on?" is up,
// opens above it; the panel is back once the dialog is cancelled.
TEST_F(ProgramOnDesktopTest, TheExportSaveDialogOpensAboveThePromptPanel)
{
    writeProjectAskedAbout();
    start();
    ASSERT_TRUE(waitUntil([&] { return mainWindow().has_value(); }, startMilliseconds));
    const xcb_window_t mainWindow = this->mainWindow()->id;

    TestWindow alpha(*s_display, {QStringLiteral("--class"), QStringLiteral("wlalpha,WlAlpha"), QStringLiteral("--title"),
                                  QStringLiteral("Report.odt")});
    ASSERT_TRUE(alpha.opened());
    ASSERT_TRUE(inFrontUntilAsked(alpha.id())) << "active: " << activeTitle().toStdString();
    const xcb_window_t panel = ours(isPanel)->id;

    // The overview's Export button sits at the top right of the main window; its second item
    // is the spreadsheet.
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                    QString::number(mainWindow)}));
    const QRect frame = geometry(mainWindow);
    const QPoint exportButton(frame.right() - 80, frame.top() + 39);
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("mousemove"), QString::number(exportButton.x()),
                                    QString::number(exportButton.y()), QStringLiteral("click"), QStringLiteral("1")}));
    // The menu is a popup the window manager does not list.
    const auto popupUp = [&] {
        QProcess search;
        search.setProcessEnvironment(s_display->environment());
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                                 QString::number(m_program.processId()), QStringLiteral("--name"), QString()});
        search.waitForFinished(5000);
        QList<xcb_window_t> listed;
        for (const ClientWindow &window : clients()) {
            listed.append(window.id);
        }
        for (const QByteArray &id : search.readAllStandardOutput().split('\n')) {
            bool number = false;
            const xcb_window_t window = id.trimmed().toUInt(&number);
            if (number && !listed.contains(window) && geometry(window).height() > 40) {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(waitUntil(popupUp, startMilliseconds)) << "no export menu";
    for (const QString &name : {QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Return")}) {
        ASSERT_TRUE(key(name));
    }
    const auto dialog = [&] { return titled(QStringLiteral("Export")); };
    ASSERT_TRUE(waitUntil([&] { return dialog().has_value(); }, startMilliseconds))
        << "no save dialog; active: " << activeTitle().toStdString();
    const xcb_window_t saving = dialog()->id;
    EXPECT_TRUE(waitUntil([&] {
        const int panelIndex = stackingIndex(panel);
        return stackingIndex(saving) >= 0 && (panelIndex < 0 || panelIndex < stackingIndex(saving));
    })) << "panel at " << stackingIndex(panel) << ", dialog at " << stackingIndex(saving);
    EXPECT_EQ(clients("_NET_CLIENT_LIST_STACKING").last().id, saving);
    picture(QStringLiteral("export-dialog-over-prompt"));

    ASSERT_TRUE(key(QStringLiteral("Escape")));
    ASSERT_TRUE(waitUntil([&] { return !dialog().has_value(); }));
    EXPECT_TRUE(waitUntil([&] { return ours(isPanel).has_value(); }));
}

TEST_F(ProgramOnDesktopTest, TheWidgetLeavesTheKeyboardWhereItIsAndStaysOutOfTheTaskbar)
{
    TestWindow front(*s_display, {QStringLiteral("--class"), QStringLiteral("wlalpha,WlAlpha"), QStringLiteral("--title"),
                                  QStringLiteral("Report.odt")});
    ASSERT_TRUE(front.opened());
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), front.idText()}));

    QProcess widget;
    QProcessEnvironment environment = s_display->environment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dataPath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dataPath(QStringLiteral("run")));
    QDir().mkpath(dataPath(QStringLiteral("run")));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    widget.setProcessEnvironment(environment);
    widget.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    wl::test::endWithTestProgram(widget);
    widget.start(wl::test::place("WL_WIDGET_PROGRAM"), {});
    ASSERT_TRUE(widget.waitForStarted(startMilliseconds));
    const auto shown = [&]() -> std::optional<ClientWindow> {
        for (const ClientWindow &window : clients()) {
            if (window.pid == widget.processId()) {
                return window;
            }
        }
        return std::nullopt;
    };
    ASSERT_TRUE(waitUntil([&] { return shown().has_value(); }, startMilliseconds));
    const ClientWindow small = *shown();

    // The application in front keeps the keyboard, so it goes on being the one counted.
    EXPECT_EQ(activeWindow(), front.id()) << "active: " << activeTitle().toStdString();
    EXPECT_TRUE(states(small.id).contains(m_x->atom("_NET_WM_STATE_SKIP_TASKBAR")));
    EXPECT_TRUE(states(small.id).contains(m_x->atom("_NET_WM_STATE_SKIP_PAGER")));
}

TEST_F(ProgramOnDesktopTest, ATrayThatComesAfterTheProgramGetsTheIcon)
{
    test::PrivateBus bus(test::PrivateBus::busWithoutServicesConfig(m_data.path()));
    ASSERT_TRUE(bus.running());
    writeProjectAskedAbout();
    start({{QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address()}});
    // No tray yet: the main window opens by itself.
    ASSERT_TRUE(waitUntil([&] { return mainWindow().has_value(); }, startMilliseconds));

    // The panel with its tray starts only now.
    QDBusConnection panel = bus.connect(QStringLiteral("tray-panel"));
    StatusNotifierWatcher watcher;
    ASSERT_TRUE(panel.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                     QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties
                                         | QDBusConnection::ExportAllSignals));
    ASSERT_TRUE(panel.registerService(QStringLiteral("org.kde.StatusNotifierWatcher")));
    panel.send(QDBusMessage::createSignal(QStringLiteral("/StatusNotifierWatcher"), QStringLiteral("org.kde.StatusNotifierWatcher"),
                                          QStringLiteral("StatusNotifierHostRegistered")));
    EXPECT_TRUE(waitUntil([&] { return !watcher.items().isEmpty(); }, startMilliseconds)) << "the icon never came";
}

TEST(ProgramCommandLine, HelpAndVersionPrintWithoutStartingAnything)
{
    QProcess program;
    // No display: neither must need one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    program.setProcessEnvironment(environment);
    program.start(wl::test::place("WL_PROGRAM"), {QStringLiteral("--version")});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(program.readAllStandardOutput()),
              QStringLiteral("Worklark ") + VersionTexts::appVersionText() + QLatin1Char('\n'));

    program.start(wl::test::place("WL_PROGRAM"), {QStringLiteral("--help")});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 0);
    const QString out = QString::fromUtf8(program.readAllStandardOutput());
    for (const char *expected : {"worklark start PROJECT", "worklark://open", "WORKLARK_DATA", "WORKLARK_SELFTEST"}) {
        EXPECT_TRUE(out.contains(QLatin1String(expected))) << expected;
    }

    // In the desktop's language, as the program's windows would be.
    QTemporaryDir data;
    environment.insert(QStringLiteral("WORKLARK_DATA"), data.path());
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    environment.remove(QStringLiteral("LC_ALL"));
    environment.remove(QStringLiteral("LC_MESSAGES"));
    program.setProcessEnvironment(environment);
    program.start(wl::test::place("WL_PROGRAM"), {QStringLiteral("--help")});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 0);
    const QString german = QString::fromUtf8(program.readAllStandardOutput());
    EXPECT_TRUE(german.startsWith(QLatin1String("Aufruf: worklark"))) << german.left(80).toStdString();
}

TEST_F(ProgramOnDesktopTest, RestoreFromTheWelcomePageReplacesTheDataAndEndsTheProgram)
{
    // A backup made by the program's backups, and a data folder with no project yet.
    std::optional<QString> made;
    {
        TestClock clock;
        Store store(&clock, dataPath(QStringLiteral("source/data.json")));
        test::addCountingProject(store, QStringLiteral("Moved over"));
        Settings settings(dataPath(QStringLiteral("source/settings.ini")));
        qputenv("WORKLARK_BACKUP_DIR", QFile::encodeName(dataPath(QStringLiteral("backups"))));
        Backups::Service service(&store, &settings, &settings, &clock);
        bool done = false;
        service.backUp(false, {}, {}, [&](std::optional<QString> result) {
            made = result;
            done = true;
        });
        ASSERT_TRUE(waitUntil([&] { return done; }));
        qunsetenv("WORKLARK_BACKUP_DIR");
        ASSERT_TRUE(made);
    }
    Settings settings(dataPath(QStringLiteral("settings.ini")));
    settings.setValue(QStringLiteral("greetingCompleted"), true);
    settings.sync();
    start();
    ASSERT_TRUE(waitUntil([&] { return titled(QStringLiteral("Worklark")).has_value(); }, startMilliseconds));
    const ClientWindow main = *titled(QStringLiteral("Worklark"));

    // The link under "Create your first project" opens the backup picker.
    std::optional<QPoint> link;
    ASSERT_TRUE(waitUntil([&] { return (link = lowestLink(main.id)).has_value(); }, startMilliseconds));
    picture(QStringLiteral("restore-welcome"));
    // The picker is titled with its button's word; the question after it starts with the same word.
    const QString chooser = QStringLiteral("Restore");
    const auto pickerUp = [&] { return ours([&](const ClientWindow &window) { return window.title == chooser; }); };
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("mousemove"), QString::number(link->x()), QString::number(link->y()),
                                    QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(waitUntil([&] { return pickerUp() && activeTitle() == chooser; }, startMilliseconds))
        << "clicked at " << link->x() << "," << link->y() << "; active: " << activeTitle().toStdString();
    picture(QStringLiteral("restore-picker"));
    // The pointer leaves the picker first: the completion list that opens under the field while
    // the path is typed would otherwise lie under it and take the Return for the entry it points at.
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")}));
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), *made},
                                   wl::test::patience));
    // One Return only: the window manager may list the picker for a while after it closed, and a
    // second Return sent then lands on the question and answers it.
    ASSERT_TRUE(key(QStringLiteral("Return")));
    const QString question = QStringLiteral("Restore the backup from ");
    ASSERT_TRUE(waitUntil([&] { return titled(question).has_value(); }, startMilliseconds))
        << "picker " << (pickerUp() ? "still up" : "gone") << "; active: " << activeTitle().toStdString();
    picture(QStringLiteral("restore-question"));
    ASSERT_TRUE(waitUntil([&] { return activeTitle().startsWith(question); }));
    ASSERT_TRUE(key(QStringLiteral("Return")));

    // Restored; the program ends by itself (with separate data it does not start again).
    ASSERT_TRUE(m_program.waitForFinished(startMilliseconds));
    EXPECT_EQ(m_program.exitCode(), 0);
    QFile restored(dataPath(QStringLiteral("data.json")));
    ASSERT_TRUE(restored.open(QIODevice::ReadOnly));
    const std::optional<Database> db = DataCodec::decodeDatabase(restored.readAll());
    ASSERT_TRUE(db && db->projects.size() == 1);
    EXPECT_EQ(db->projects[0].name, QStringLiteral("Moved over"));
}

#include "ProgramOnDesktopTest.moc"
