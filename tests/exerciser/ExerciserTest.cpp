#include "ServiceProcess.h"
#include "TestSupport.h"
#include "X11TestDisplay.h"

#include "datastore/DataCodec.h"
#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/linux/XcbConnection.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <iostream>

#include <unistd.h>

using namespace wl;
using wl::test::ServiceProcess;
using wl::test::waitUntil;
using wl::test::X11TestDisplay;

namespace {

// The walk takes a few minutes under the sanitizers on a busy machine.
constexpr int walkMilliseconds = 12 * 60 * 1000;

// Two and a half years of a small studio's work, the same on every run: clients with and
// without pay terms, groups, a shared phase tree, a team project, hourly, daily and fixed
// projects, an archived one, and a few sessions on most working days.
Database generateWork(const QString &teamID)
{
    QRandomGenerator random(52);
    Database db;
    auto nextID = [&] {
        quint32 words[4];
        random.fillRange(words);
        QUuid uuid(words[0], quint16(words[1]), quint16(words[1] >> 16), uchar(words[2]), uchar(words[2] >> 8),
                   uchar(words[2] >> 16), uchar(words[2] >> 24), uchar(words[3]), uchar(words[3] >> 8), uchar(words[3] >> 16),
                   uchar(words[3] >> 24));
        return uuid;
    };
    for (const QString &name : {QStringLiteral("Harbour Press"), QStringLiteral("Linden & Co"), QStringLiteral("Vale Studio")}) {
        Client client;
        client.id = nextID();
        client.name = name;
        client.email = QStringLiteral("office@example.org");
        client.hasRate = db.clients.size() != 1;
        client.rate = 90;
        client.color = db.clients.size() + 2;
        db.clients.append(client);
    }
    for (const QString &name : {QStringLiteral("Books"), QStringLiteral("Websites")}) {
        ProjectGroup group;
        group.id = nextID();
        group.name = name;
        db.groups.append(group);
    }
    Phase design;
    design.id = nextID();
    design.name = QStringLiteral("Design");
    Phase sketches;
    sketches.id = nextID();
    sketches.name = QStringLiteral("Sketches");
    sketches.parentID = design.id;
    Phase build;
    build.id = nextID();
    build.name = QStringLiteral("Build");
    build.color = 4;
    build.apps = {PhaseApp {QStringLiteral("org.gnome.gedit"), QStringLiteral("Text Editor"), AppRole::Work, {}}};
    db.phases = {design, sketches, build};

    const QStringList names {QStringLiteral("Annual report"), QStringLiteral("Poetry series"), QStringLiteral("Shop site"),
                             QStringLiteral("Museum app"), QStringLiteral("Logo refresh"), QStringLiteral("Quay"),
                             QStringLiteral("Old brochure")};
    for (int i = 0; i < names.size(); ++i) {
        Project project;
        project.id = nextID();
        project.name = names[i];
        project.color = i + 1;
        project.rate = 75 + 5 * i;
        project.pay = i == 2 ? PayKind::Daily : (i == 4 ? PayKind::Fixed : PayKind::Hourly);
        project.dayRate = 600;
        project.budgetDays = 10;
        project.budgetTotal = 6000;
        if (i < 4) {
            project.groupID = db.groups[i / 2].id;
        }
        if (i % 3 != 2) {
            project.clientID = db.clients[i % 3].id;
        }
        if (i < 3) {
            project.phases = {ProjectPhase {design.id, 4}, ProjectPhase {sketches.id, 1}, ProjectPhase {build.id, 6}};
            project.currentPhaseID = build.id;
        }
        project.archived = names[i] == QStringLiteral("Old brochure");
        if (names[i] == QStringLiteral("Quay")) {
            project.teamID = teamID;
        }
        project.knownAs = {names[i].toLower()};
        db.projects.append(project);
        db.rules.append(AppRule {QStringLiteral("org.gnome.gedit"), QStringLiteral("Text Editor"), project.id, AppRole::Work, {}});
        // The application the walk brings to the front: two projects count it, so its question offers both.
        if (i < 2) {
            db.rules.append(AppRule {QStringLiteral("WlAlpha"), QStringLiteral("WlAlpha"), project.id, AppRole::Work, {}});
            // Open beside it, it keeps the project going once WlAlpha quits, and the program asks.
            db.rules.append(AppRule {QStringLiteral("WlBeta"), QStringLiteral("WlBeta"), project.id, AppRole::Helper, {}});
        }
    }

    const QStringList apps {QStringLiteral("org.gnome.gedit"), QStringLiteral("firefox"), QStringLiteral("org.inkscape.Inkscape")};
    const QDate today = QDate::currentDate();
    for (QDate day = today.addDays(-913); day < today; day = day.addDays(1)) {
        if (day.dayOfWeek() > 5) {
            continue;
        }
        QDateTime at(day, QTime(8, 30));
        const int count = 2 + int(random.bounded(4));
        for (int n = 0; n < count; ++n) {
            const Project &project = db.projects[int(random.bounded(qint64(db.projects.size())))];
            Session session;
            session.id = nextID();
            session.projectID = project.id;
            session.bundleID = apps[n % apps.size()];
            session.appName = session.bundleID;
            session.start = at;
            session.end = at.addSecs(600 + random.bounded(7200));
            if (!project.phases.isEmpty()) {
                session.phaseID = project.phases[n % project.phases.size()].phaseID;
            }
            db.sessions.append(session);
            db.appUsage[day.toString(Qt::ISODate)][session.bundleID] += double(session.start.secsTo(session.end));
            at = session.end.addSecs(300);
        }
    }
    // Activity no session covers, early on the last days and today, so the day timeline offers
    // "Add to project".
    const QDateTime now = QDateTime::currentDateTime();
    for (int daysAgo = 0; daysAgo < 14; ++daysAgo) {
        const QDateTime start = daysAgo == 0 ? now.addSecs(-3 * 3600) : QDateTime(today.addDays(-daysAgo), QTime(6, 30));
        db.activity.append(ActivityBlock {apps[daysAgo % apps.size()], start.toUTC(), start.addSecs(40 * 60).toUTC()});
    }
    db.preferences.askBeforeStarting = true;
    // A document that shows in a project's application is acted on after the shortest wait.
    db.preferences.switchDelay = 0;
    return db;
}

// A tray that takes icons and shows nothing: with it the program puts up its tray icon,
// and the walk starts where a user does.
class TraySelection
{
public:
    explicit TraySelection(const X11TestDisplay &display)
        : m_x(XcbConnection::open(display.name()))
    {
        if (!m_x) {
            return;
        }
        xcb_connection_t *connection = m_x->connection();
        const xcb_window_t window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, m_x->root(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(connection, window, m_x->atom("_NET_SYSTEM_TRAY_S0"), XCB_CURRENT_TIME);
        xcb_flush(connection);
    }

    bool taken() const { return m_x != nullptr; }

private:
    std::unique_ptr<XcbConnection> m_x;
};

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The report's lines without the seconds each begins with.
QStringList reportLines(const QString &text)
{
    QStringList lines;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        lines.append(line.section(QLatin1Char(' '), 1));
    }
    return lines;
}

void writeStubs(const QString &tools)
{
    // Links the walk opens go nowhere: no browser or mail program starts from a test.
    QDir().mkpath(tools);
    for (const QString &name : {QStringLiteral("xdg-open"), QStringLiteral("xdg-email")}) {
        QFile stub(tools + QLatin1Char('/') + name);
        ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
        stub.write("#!/bin/sh\nexit 0\n");
        stub.close();
        stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
}

// Whether this process holds the end of a loopback TCP connection that has `port` on its side.
bool holdsConnection(qint64 pid, quint16 port)
{
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (pid <= 0 || !table.open(QIODevice::ReadOnly)) {
        return false;
    }
    // Each row: number, local address:port, remote address:port, state, queues, timers, uid, timeouts, inode.
    QString inode;
    const QString local = QStringLiteral(":%1").arg(port, 4, 16, QLatin1Char('0')).toUpper();
    for (const QByteArray &row : table.readAll().split('\n')) {
        const QStringList fields = QString::fromLatin1(row).simplified().split(QLatin1Char(' '));
        if (fields.size() > 9 && fields[1].endsWith(local)) {
            inode = fields[9];
        }
    }
    if (inode.isEmpty()) {
        return false;
    }
    const QByteArray socket = "socket:[" + inode.toLatin1() + ']';
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &descriptor : descriptors.entryList(QDir::System | QDir::NoDotAndDotDot)) {
        // Qt would read the link's text as a path; it is a name.
        char target[64] = {};
        const ssize_t length = ::readlink(QFile::encodeName(descriptors.filePath(descriptor)).constData(), target, sizeof(target));
        if (length > 0 && QByteArray(target, length) == socket) {
            return true;
        }
    }
    return false;
}

// The update feed the build names, served on this computer. Each copy of the program checks it
// by itself a moment after it starts: that check hears of nothing newer, so no window comes up
// unasked in the middle of a walk (a check that fails shows nothing either). The checks a click
// asks for later hear of a newer version in the copy named by offerTo(), and of none in the others.
class UpdateFeed
{
public:
    UpdateFeed()
    {
        const QUrl feed(QStringLiteral(WL_UPDATE_FEED));
        if (feed.isEmpty() || !m_server.listen(QHostAddress::LocalHost, quint16(feed.port()))) {
            return;
        }
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                bool offered = false;
                if (m_offeredTo > 0 && holdsConnection(m_offeredTo, socket->peerPort())) {
                    offered = m_offeredAsked;
                    m_offeredAsked = true;
                }
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, offered] {
                    if (!socket->readAll().contains("\r\n\r\n")) {
                        return;
                    }
                    const QByteArray version = offered ? "<version>999999</version><shortVersion>99.0</shortVersion>" : "<version>0</version>";
                    const QByteArray body = "<rss><channel><item>" + version
                        + "<downloadPage>http://127.0.0.1/download</downloadPage></item></channel></rss>";
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\nConnection: close\r\nContent-Length: "
                                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

    bool served() const { return m_server.isListening(); }
    void offerTo(qint64 pid) { m_offeredTo = pid; }

private:
    QTcpServer m_server;
    qint64 m_offeredTo = 0;
    bool m_offeredAsked = false;
};

// The real program with the exerciser walking it, on a display of its own, with its data in `folder`.
class Walk
{
public:
    Walk(const X11TestDisplay &display, const QString &folder, const QString &name)
        : m_folder(folder)
        , m_name(name)
        , m_report(folder + QStringLiteral("/report.txt"))
    {
        const QString tools = folder + QStringLiteral("/tools");
        writeStubs(tools);
        const QString run = folder + QStringLiteral("/run");
        QDir().mkpath(run);
        QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_environment = display.environment();
        m_environment.insert(QStringLiteral("WORKLARK_DATA"), folder);
        m_environment.insert(QStringLiteral("WORKLARK_EXERCISE"), m_report);
        m_environment.insert(QStringLiteral("WORKLARK_EXERCISE_APP"), wl::test::place("WL_TEST_WINDOW"));
        m_environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
        m_environment.insert(QStringLiteral("PATH"), tools + QLatin1Char(':') + m_environment.value(QStringLiteral("PATH")));
        m_environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        // No keyring and no notifications: the key stays in the file beside the data.
        m_environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        m_environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // xkbcommon copies key names out of the server's reply with strndup, bounded but not
        // NUL-ended: the strict string check reports that library, not this program.
        QString sanitizer = m_environment.value(QStringLiteral("ASAN_OPTIONS"));
        sanitizer.replace(QStringLiteral("strict_string_checks=1"), QStringLiteral("strict_string_checks=0"));
        m_environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer);
    }

    void set(const QString &name, const QString &value) { m_environment.insert(name, value); }

    bool start()
    {
        m_program.setProcessEnvironment(m_environment);
        // File dialogs open here: the folders the walk makes in them go with the temporary home.
        m_program.setWorkingDirectory(m_folder);
        m_program.setProcessChannelMode(QProcess::SeparateChannels);
        wl::test::endWithTestProgram(m_program);
        QObject::connect(&m_program, &QProcess::readyReadStandardError, [this] {
            const QString more = QString::fromLocal8Bit(m_program.readAllStandardError());
            m_errors += more;
            std::cerr << more.toStdString();
        });
        m_program.start(wl::test::place("WL_PROGRAM"), {});
        return m_program.waitForStarted(20000);
    }

    qint64 processId() const { return m_program.processId(); }

    bool done() const
    {
        return m_program.state() == QProcess::NotRunning || readAll(m_report).contains(QStringLiteral(" finished\n"));
    }

    // Ends the program once its walk is done and checks what it left: no finding, no complaint,
    // a normal end and data that loads.
    QStringList finish()
    {
        const bool finished = done();
        const bool survived = m_program.state() == QProcess::Running;
        if (survived) {
            m_program.terminate();
            EXPECT_TRUE(m_program.waitForFinished(60000)) << m_name.toStdString();
        }
        m_errors += QString::fromLocal8Bit(m_program.readAllStandardError());
        const QString walked = readAll(m_report);
        // Kept for a look at what the walk did: every window and control, in order.
        const QString kept = wl::test::testHome() + QStringLiteral("/exerciser-report") + m_name + QStringLiteral(".txt");
        QFile::remove(kept);
        QFile::copy(m_report, kept);
        const QStringList raw = walked.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        const std::string last = raw.mid(std::max<qsizetype>(0, raw.size() - 8)).join(QLatin1Char('\n')).toStdString();
        const std::string name = m_name.isEmpty() ? std::string("main") : m_name.toStdString();

        EXPECT_TRUE(finished && survived) << name << ": the program ended during the walk; its last steps:\n" << last;
        EXPECT_TRUE(walked.contains(QStringLiteral(" finished\n"))) << name << ":\n" << last;
        // LeakSanitizer's own tracer, which stops the threads for the leak check at the end,
        // now and then crashes (on quiet machines too): a fault of the tool, not a finding. The
        // walk is judged all the same; that start's leaks were not looked for, and it says so.
        const bool leakCheckFailed = m_errors.contains(QStringLiteral("Tracer caught signal"))
            && m_errors.contains(QStringLiteral("LeakSanitizer has encountered a fatal error"))
            && !m_errors.contains(QStringLiteral("ERROR: LeakSanitizer: detected memory leaks"));
        if (leakCheckFailed) {
            std::cout << name << ": LeakSanitizer's tracer crashed at the end; this start's leaks were not looked for\n";
        } else {
            EXPECT_EQ(m_program.exitStatus(), QProcess::NormalExit) << name;
            EXPECT_EQ(m_program.exitCode(), 0) << name;
        }
        for (const QString &finding : {QStringLiteral("AddressSanitizer"), QStringLiteral("LeakSanitizer"), QStringLiteral("runtime error:")}) {
            if (leakCheckFailed && finding == QLatin1String("LeakSanitizer")) {
                continue;
            }
            EXPECT_FALSE(m_errors.contains(finding)) << name << ": " << finding.toStdString() << "\nlast steps:\n" << last;
        }
        const QStringList lines = reportLines(walked);
        for (const QString &line : lines) {
            EXPECT_FALSE(line.startsWith(QStringLiteral("qtwarning"))) << name << ": " << line.toStdString();
            if (line.startsWith(QStringLiteral("activated ")) || line.startsWith(QStringLiteral("windows "))
                || line.startsWith(QStringLiteral("reached "))) {
                std::cout << name << ": " << line.toStdString() << std::endl;
            }
        }
        QFile data(m_folder + QStringLiteral("/data.json"));
        if (data.exists()) {
            QString problem;
            EXPECT_TRUE(data.open(QIODevice::ReadOnly)) << name;
            EXPECT_TRUE(DataCodec::decodeDatabase(data.readAll(), &problem).has_value()) << name << ": " << problem.toStdString();
        }
        return lines;
    }

private:
    QString m_folder;
    QString m_name;
    QString m_report;
    QProcessEnvironment m_environment;
    QProcess m_program;
    QString m_errors;
};

// The window kinds the report counts that the walk reached at least one control of.
QSet<QString> kindsReached(const QStringList &lines)
{
    static const QRegularExpression reached(QStringLiteral("^reached ([0-9]+) of [0-9]+ :: (.*)$"));
    QSet<QString> kinds;
    for (const QString &line : lines) {
        const QRegularExpressionMatch match = reached.match(line);
        if (match.hasMatch() && match.captured(1).toInt() > 0) {
            kinds.insert(match.captured(2));
        }
    }
    return kinds;
}

// The kinds of window (by class, and the main window by its page, a panel by what it shows)
// that a person reaches in these runs.
QStringList expectedKinds()
{
    return {
        QStringLiteral("wl::MainWindow › overview"),
        QStringLiteral("wl::MainWindow › calendar"),
        QStringLiteral("wl::MainWindow › project"),
        QStringLiteral("wl::MainWindow › projects"),
        QStringLiteral("wl::MainWindow › groups"),
        QStringLiteral("wl::MainWindow › group"),
        QStringLiteral("wl::MainWindow › archived"),
        QStringLiteral("wl::MainWindow › apps"),
        QStringLiteral("wl::MainWindow › team"),
        QStringLiteral("wl::MainWindow › clients"),
        QStringLiteral("wl::MainWindow › client"),
        QStringLiteral("wl::MainWindow › settings"),
        QStringLiteral("wl::MainWindow › admin"),
        QStringLiteral("wl::MainWindow › menu bar"),
        QStringLiteral("wl::MenuView"),
        QStringLiteral("wl::FloatingWindow › wl::PromptView"),
        QStringLiteral("wl::FloatingWindow › wl::AskCard"),
        QStringLiteral("wl::FloatingWindow › wl::RecapCard"),
        QStringLiteral("wl::FloatingWindow › wl::BreakCard"),
        QStringLiteral("wl::FloatingWindow › wl::ReviewCard"),
        QStringLiteral("wl::FloatingWindow › wl::AwayCard"),
        QStringLiteral("wl::FloatingWindow › wl::PromptView › wl::StillWorkingCard"),
        QStringLiteral("wl::FloatingWindow › wl::PromptView › wl::SwitchCard"),
        QStringLiteral("wl::FloatingWindow › wl::TimerPill"),
        QStringLiteral("wl::FloatingWindow › wl::AppSuggestionCard"),
        QStringLiteral("wl::GreetingView › Welcome"),
        QStringLiteral("wl::SignInDialog › Sign in"),
        QStringLiteral("QDialog › New in Worklark"),
    };
}

TEST(Exerciser, EveryControlOfTheRealProgramLeavesItRunningAndItsDataWhole)
{
    // Two desktops side by side, each with a copy of the signed-in studio walking its lane.
    X11TestDisplay display;
    if (!display.running()) {
        GTEST_SKIP() << display.failure().toStdString();
    }
    X11TestDisplay freshDisplay;
    ASSERT_TRUE(freshDisplay.running()) << freshDisplay.failure().toStdString();
    TraySelection tray(display);
    ASSERT_TRUE(tray.taken());
    TraySelection freshTray(freshDisplay);
    ASSERT_TRUE(freshTray.taken());
    UpdateFeed feed;

    // A signed-in owner of a team with one other member, so the account and team pages fill; the
    // owner is staff too, logged in on this computer, so the staff console fills.
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    const QString adaEmail = QStringLiteral("ada@example.org");
    const auto ada = service.signIn(adaEmail);
    ASSERT_EQ(service.post("api/account", {{"action", "rename"}, {"name", "Ada"}}, ada.key).status, 200);
    const auto bo = service.signIn(QStringLiteral("bo@example.org"));
    ASSERT_EQ(service.post("api/account", {{"action", "rename"}, {"name", "Bo"}}, bo.key).status, 200);
    const QString team = service.post("api/team", {{"action", "create"}, {"name", "Studio"}}, ada.key).body->value("team").toString();
    ASSERT_FALSE(team.isEmpty());
    ASSERT_EQ(service.post("api/team", {{"action", "invite"}, {"team", team}, {"email", "bo@example.org"}}, ada.key).status, 200);
    ASSERT_EQ(service.post("api/team", {{"action", "join"}, {"invite", *service.latestInvite("bo@example.org")}}, bo.key).status, 200);
    const QString staffPassword = QStringLiteral("correct horse battery");
    ASSERT_EQ(service.runCommand({QStringLiteral("staff"), QStringLiteral("add"), adaEmail}, (staffPassword + u'\n').toUtf8()).exitCode, 0);
    QJsonObject login {{QStringLiteral("action"), QStringLiteral("login")}, {QStringLiteral("mac"), true},
                       {QStringLiteral("password"), staffPassword}};
    ASSERT_EQ(service.post(QStringLiteral("api/admin"), login, ada.key).status, 200);
    login.insert(QStringLiteral("code"), service.latestStaffCode(adaEmail).value_or(QString()));
    const auto staffLogin = service.post(QStringLiteral("api/admin"), login, ada.key);
    const QString staffPass = staffLogin.body ? staffLogin.body->value(QLatin1String("mac")).toString() : QString();
    ASSERT_FALSE(staffPass.isEmpty());

    // The same studio twice, one copy on each desktop, each walking its lane: the pages of the
    // work on the first, then the first starts there; the pages around the work, the sidebar,
    // the menu bar, the tray and the panels on the second.
    const Database work = generateWork(team);
    auto makeStudio = [&](const QTemporaryDir &folder) {
        const QString dataFolder = QDir::cleanPath(folder.path());
        {
            TestClock clock;
            Store store(&clock, folder.filePath(QStringLiteral("data.json")));
            store.update([&](Database &db) { db = work; });
            store.saveNow();
            store.waitForWrites();
        }
        QFile key(folder.filePath(QStringLiteral("account-key")));
        EXPECT_TRUE(key.open(QIODevice::WriteOnly));
        key.write(ada.key.toUtf8());
        // Where no keyring answers, the staff pass is kept beside the data, named for this data folder.
        QFile secrets(folder.filePath(QStringLiteral("secrets")));
        EXPECT_TRUE(secrets.open(QIODevice::WriteOnly));
        secrets.write(QJsonDocument(QJsonObject {{QStringLiteral("staff-pass ") + dataFolder, staffPass}}).toJson());
        secrets.close();
        secrets.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Settings settings(folder.filePath(QStringLiteral("settings.ini")));
        settings.setValue(QStringLiteral("greetingCompleted"), true);
        settings.setValue(QStringLiteral("floatingTimerMode"), QStringLiteral("always"));
        settings.sync();
    };
    QTemporaryDir firstFolder;
    QTemporaryDir secondFolder;
    ASSERT_TRUE(firstFolder.isValid() && secondFolder.isValid());
    makeStudio(firstFolder);
    makeStudio(secondFolder);
    Walk first(display, QDir::cleanPath(firstFolder.path()), QStringLiteral("-lane1"));
    first.set(QStringLiteral("WORKLARK_API"), service.baseAddress().toString());
    first.set(QStringLiteral("WORKLARK_EXERCISE_LANE"), QStringLiteral("1"));
    // The applications the first lane visits from a project's, installed there, so that the
    // program offers to count each.
    const QString share = QDir::cleanPath(firstFolder.path()) + QStringLiteral("/share");
    QDir().mkpath(share + QStringLiteral("/applications"));
    for (int n = 1; n <= 3; ++n) {
        QFile entry(share + QStringLiteral("/applications/WlGamma%1.desktop").arg(n));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Palette\nExec=true\n");
    }
    first.set(QStringLiteral("XDG_DATA_HOME"), share);
    Walk second(freshDisplay, QDir::cleanPath(secondFolder.path()), QStringLiteral("-lane2"));
    second.set(QStringLiteral("WORKLARK_API"), service.baseAddress().toString());
    second.set(QStringLiteral("WORKLARK_EXERCISE_LANE"), QStringLiteral("2"));
    // The program's own samples of what it asks about and nudges with, shown as they come.
    second.set(QStringLiteral("WORKLARK_SAMPLE_ASKS"), QStringLiteral("1"));
    second.set(QStringLiteral("WORKLARK_SAMPLE_WELLBEING"), QStringLiteral("1"));
    second.set(QStringLiteral("WORKLARK_SAMPLE_REVIEW"), QStringLiteral("1"));
    ASSERT_TRUE(first.start());
    ASSERT_TRUE(second.start());
    // The second lane walks the settings page and the menu bar, where updates are checked for.
    feed.offerTo(second.processId());

    // First starts, one after the other on the first desktop once its lane is done: one that
    // must sign in first (the greeting, then the sign-in step, the tour), one that may go on
    // without (the greeting, the tour and the welcome page), and a start after an update that
    // asks for an account (the sign-in sheet over the window, then what is new).
    QTemporaryDir signInHome;
    QTemporaryDir welcomeHome;
    QTemporaryDir returningHome;
    QTemporaryDir mail;
    ASSERT_TRUE(signInHome.isValid() && welcomeHome.isValid() && returningHome.isValid() && mail.isValid());
    // The code the service mails to each first start's address, for the walk to type.
    const QString codes = mail.filePath(QStringLiteral("code"));
    auto passCode = [&](const QString &email) {
        const QString code = service.latestCode(email).value_or(QString());
        if (!code.isEmpty() && readAll(codes) != code) {
            QFile file(codes);
            if (file.open(QIODevice::WriteOnly)) {
                file.write(code.toUtf8());
            }
        }
    };
    auto signsIn = [&](Walk &walk, const QString &email) {
        walk.set(QStringLiteral("WORKLARK_API"), service.baseAddress().toString());
        walk.set(QStringLiteral("WORKLARK_REQUIRE_ACCOUNT"), QStringLiteral("1"));
        walk.set(QStringLiteral("WORKLARK_EXERCISE_FRESH"), QStringLiteral("1"));
        walk.set(QStringLiteral("WORKLARK_EXERCISE_EMAIL"), email);
        walk.set(QStringLiteral("WORKLARK_EXERCISE_CODES"), codes);
        // The window and the tray behind are the welcome start's to walk.
        walk.set(QStringLiteral("WORKLARK_EXERCISE_SHEETS_ONLY"), QStringLiteral("1"));
        // No session bus at all, rather than one that starts a keyring that never answers: the
        // account key goes to the file beside the data at once, not after the keyring's wait.
        walk.set(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    };
    const QString cyEmail = QStringLiteral("cy@example.org");
    const QString deeEmail = QStringLiteral("dee@example.org");
    Walk signIn(display, QDir::cleanPath(signInHome.path()), QStringLiteral("-sign-in"));
    signsIn(signIn, cyEmail);
    Walk welcome(display, QDir::cleanPath(welcomeHome.path()), QStringLiteral("-welcome"));
    welcome.set(QStringLiteral("WORKLARK_API"), service.baseAddress().toString());
    welcome.set(QStringLiteral("WORKLARK_EXERCISE_FRESH"), QStringLiteral("1"));
    {
        Settings settings(returningHome.filePath(QStringLiteral("settings.ini")));
        settings.setValue(QStringLiteral("greetingCompleted"), true);
        settings.setValue(QStringLiteral("userName"), QStringLiteral("Dee"));
        settings.sync();
    }
    Walk returning(display, QDir::cleanPath(returningHome.path()), QStringLiteral("-returning"));
    signsIn(returning, deeEmail);

    EXPECT_TRUE(waitUntil([&] { return first.done(); }, walkMilliseconds));
    QStringList lines = first.finish();
    ASSERT_TRUE(signIn.start());
    EXPECT_TRUE(waitUntil([&] {
        passCode(cyEmail);
        return signIn.done();
    }, walkMilliseconds));
    lines += signIn.finish();
    ASSERT_TRUE(welcome.start());
    EXPECT_TRUE(waitUntil([&] { return welcome.done(); }, walkMilliseconds));
    lines += welcome.finish();
    QFile::remove(codes);
    ASSERT_TRUE(returning.start());
    EXPECT_TRUE(waitUntil([&] {
        passCode(deeEmail);
        return returning.done();
    }, walkMilliseconds));
    lines += returning.finish();

    EXPECT_TRUE(waitUntil([&] { return second.done(); }, walkMilliseconds));
    lines += second.finish();

    // Every kind of window a person meets was reached: each page, the staff console, the menus,
    // the panels the program raises by itself, the first start's sheets.
    const QSet<QString> reached = kindsReached(lines);
    QStringList expected = expectedKinds();
    if (feed.served()) {
        expected.append(QStringLiteral("wl::UpdatesWindow › Software Update"));
    }
    for (const QString &kind : expected) {
        EXPECT_TRUE(reached.contains(kind)) << "never reached: " << kind.toStdString();
    }
}

} // namespace
