#include "ServiceProcess.h"
#include "X11TestDisplay.h"

#include "datastore/DataCodec.h"
#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/linux/XcbConnection.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <iostream>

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
    db.preferences.askBeforeStarting = true;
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

TEST(Exerciser, EveryControlOfTheRealProgramLeavesItRunningAndItsDataWhole)
{
    X11TestDisplay display;
    if (!display.running()) {
        GTEST_SKIP() << display.failure().toStdString();
    }
    TraySelection tray(display);
    ASSERT_TRUE(tray.taken());

    // A signed-in owner of a team with one other member, so the account and team pages fill.
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    const auto ada = service.signIn(QStringLiteral("ada@example.org"));
    ASSERT_EQ(service.post("api/account", {{"action", "rename"}, {"name", "Ada"}}, ada.key).status, 200);
    const auto bo = service.signIn(QStringLiteral("bo@example.org"));
    ASSERT_EQ(service.post("api/account", {{"action", "rename"}, {"name", "Bo"}}, bo.key).status, 200);
    const QString team = service.post("api/team", {{"action", "create"}, {"name", "Studio"}}, ada.key).body->value("team").toString();
    ASSERT_FALSE(team.isEmpty());
    ASSERT_EQ(service.post("api/team", {{"action", "invite"}, {"team", team}, {"email", "bo@example.org"}}, ada.key).status, 200);
    ASSERT_EQ(service.post("api/team", {{"action", "join"}, {"invite", *service.latestInvite("bo@example.org")}}, bo.key).status, 200);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString dataFile = folder.filePath(QStringLiteral("data.json"));
    {
        TestClock clock;
        Store store(&clock, dataFile);
        const Database work = generateWork(team);
        store.update([&](Database &db) { db = work; });
        store.saveNow();
        store.waitForWrites();
    }
    {
        QFile key(folder.filePath(QStringLiteral("account-key")));
        ASSERT_TRUE(key.open(QIODevice::WriteOnly));
        key.write(ada.key.toUtf8());
        Settings settings(folder.filePath(QStringLiteral("settings.ini")));
        settings.setValue(QStringLiteral("greetingCompleted"), true);
        settings.sync();
    }
    // Links the walk opens go nowhere: no browser or mail program starts from a test.
    const QString tools = folder.filePath(QStringLiteral("tools"));
    QDir().mkpath(tools);
    for (const QString &name : {QStringLiteral("xdg-open"), QStringLiteral("xdg-email")}) {
        QFile stub(tools + QLatin1Char('/') + name);
        ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
        stub.write("#!/bin/sh\nexit 0\n");
        stub.close();
        stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    }
    const QString run = folder.filePath(QStringLiteral("run"));
    QDir().mkpath(run);
    QFile::setPermissions(run, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString report = folder.filePath(QStringLiteral("report.txt"));

    QProcessEnvironment environment = display.environment();
    environment.insert(QStringLiteral("WORKLARK_DATA"), folder.path());
    environment.insert(QStringLiteral("WORKLARK_API"), service.baseAddress().toString());
    environment.insert(QStringLiteral("WORKLARK_EXERCISE"), report);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), run);
    environment.insert(QStringLiteral("PATH"), tools + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
    // No keyring and no notifications: the key stays in the file beside the data.
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // xkbcommon copies key names out of the server's reply with strndup, bounded but not
    // NUL-ended: the strict string check reports that library, not this program.
    QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    sanitizer.replace(QStringLiteral("strict_string_checks=1"), QStringLiteral("strict_string_checks=0"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"), sanitizer);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    wl::test::endWithTestProgram(program);
    QString errors;
    QObject::connect(&program, &QProcess::readyReadStandardError, [&] {
        const QString more = QString::fromLocal8Bit(program.readAllStandardError());
        errors += more;
        std::cerr << more.toStdString();
    });
    program.start(QStringLiteral(WL_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted(20000));

    const bool finished = waitUntil([&] { return program.state() == QProcess::NotRunning || readAll(report).contains(QStringLiteral("\nfinished")); },
                                    walkMilliseconds);
    const bool survived = program.state() == QProcess::Running;
    if (survived) {
        program.terminate();
        EXPECT_TRUE(program.waitForFinished(60000));
    }
    errors += QString::fromLocal8Bit(program.readAllStandardError());
    const QString walked = readAll(report);
    // Kept for a look at what the walk did: every window and control, in order.
    QFile::remove(wl::test::testHome() + QStringLiteral("/exerciser-report.txt"));
    QFile::copy(report, wl::test::testHome() + QStringLiteral("/exerciser-report.txt"));
    const QStringList lines = walked.split(QLatin1Char('\n'));
    auto lastLines = [&] { return lines.mid(std::max<qsizetype>(0, lines.size() - 8)).join(QLatin1Char('\n')).toStdString(); };

    EXPECT_TRUE(finished && survived) << "the program ended during the walk; its last steps:\n" << lastLines();
    EXPECT_TRUE(walked.contains(QStringLiteral("\nfinished"))) << lastLines();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    for (const QString &finding : {QStringLiteral("AddressSanitizer"), QStringLiteral("LeakSanitizer"), QStringLiteral("runtime error:")}) {
        EXPECT_FALSE(errors.contains(finding)) << finding.toStdString();
    }
    for (const QString &line : lines) {
        EXPECT_FALSE(line.startsWith(QStringLiteral("qtwarning"))) << line.toStdString();
        if (line.startsWith(QStringLiteral("activated ")) || line.startsWith(QStringLiteral("windows "))) {
            std::cout << line.toStdString() << std::endl;
            ::testing::Test::RecordProperty(line.section(QLatin1Char(' '), 0, 0).toStdString(), line.section(QLatin1Char(' '), 1).toStdString());
        }
    }
    QString problem;
    QFile data(dataFile);
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    const auto loaded = DataCodec::decodeDatabase(data.readAll(), &problem);
    ASSERT_TRUE(loaded.has_value()) << problem.toStdString();
    EXPECT_FALSE(loaded->sessions.isEmpty());
}

} // namespace
