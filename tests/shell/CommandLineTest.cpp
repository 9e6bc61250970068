// The command line through the real executable: what it prints and the exit codes, with no
// program running and handed to a running one.
#include "ProgramHome.h"
#include "TestSupport.h"

#include "datastore/DataCodec.h"
#include "datastore/Database.h"
#include "launch/CommandLineHelp.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

using wl::test::ProgramHome;
using wl::test::Stopper;

namespace {

// One run of the executable and its whole answer. The tests fill it from brace lists by position,
// so the order of the fields matters; {} for out or error demands that the stream stays empty.
struct CommandLineCase
{
    QStringList arguments;
    int exitCode;
    QString out;
    QString error;
};

// Each case runs in a process of its own that has ended before the next starts, so against a
// running program a later case meets the state an earlier one left. The ASSERT leaves this
// function alone: after a timeout the remaining cases are skipped, but the calling test goes on.
void expectAnswers(const ProgramHome &home, const QList<CommandLineCase> &cases)
{
    for (const CommandLineCase &example : cases) {
        QProcess command;
        // Declared after the process, so it is destroyed first, while the process it refers to
        // still exists.
        Stopper stopper {command};
        home.start(command, example.arguments);
        ASSERT_TRUE(command.waitForFinished(30000));
        const QString what = example.arguments.join(u' ');
        // Looked at before the exit code, which means nothing after a crash.
        EXPECT_EQ(command.exitStatus(), QProcess::NormalExit) << what.toStdString();
        EXPECT_EQ(command.exitCode(), example.exitCode) << what.toStdString();
        EXPECT_EQ(command.readAllStandardOutput().toStdString(), example.out.toStdString()) << what.toStdString();
        EXPECT_EQ(command.readAllStandardError().toStdString(), example.error.toStdString()) << what.toStdString();
    }
}

// A data folder with one project, as a running program would find it.
void writeOneProject(const ProgramHome &home, const QString &name)
{
    wl::Database db;
    wl::Project project;
    project.id = QUuid::fromString(QStringLiteral("{6f1c0a52-8e55-4f0e-9d0c-3b2a81c1d001}"));
    project.name = name;
    project.color = 3;
    db.projects.append(project);
    QDir().mkpath(home.path(QStringLiteral("data")));
    QFile file(home.path(QStringLiteral("data/data.json")));
    // A failure here returns from this helper alone, so the caller has to ask HasFatalFailure()
    // before it goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string text = wl::DataCodec::encodeDatabase(db);
    file.write(text.data(), qint64(text.size()));
}

} // namespace

// Version and help need no running program and exit with 0; the counting commands do, and exit
// with 1 and the reason on standard error. The data file still absent at the end shows that no
// case left data behind.
TEST(CommandLine, AnswersWithNoProgramRunningAndStartsNone)
{
    ProgramHome home;
    const QString notRunning = QStringLiteral("Worklark isn't running.\n");
    expectAnswers(home, {
                            {{QStringLiteral("--version")}, 0, wl::CommandLineHelp::versionText(), {}},
                            {{QStringLiteral("--help")}, 0, wl::CommandLineHelp::text(), {}},
                            {{QStringLiteral("-h")}, 0, wl::CommandLineHelp::text(), {}},
                            {{QStringLiteral("today")}, 1, {}, notRunning},
                            {{QStringLiteral("stop")}, 1, {}, notRunning},
                            {{QStringLiteral("start"), QStringLiteral("Logo")}, 1, {}, notRunning},
                        });
    EXPECT_FALSE(QFile::exists(home.path(QStringLiteral("data/data.json"))));
}

// What the program doesn't know is answered with its use on standard error, never by
// starting the windows (which would not end here, and need a display).
TEST(CommandLine, AnswersWhatItDoesNotKnowWithItsUse)
{
    ProgramHome home;
    const QString use = wl::CommandLineHelp::text();
    // Exit code 2 sets a line that isn't understood apart from the 1 of a refused command. Case
    // counts: -v prints the version, -V is unknown. Without dashes, help is taken for a command,
    // and after a link even --bogus is reported as one.
    expectAnswers(home, {
                            {{QStringLiteral("--bogus")}, 2, {}, QStringLiteral("worklark: Unknown option 'bogus'.\n\n") + use},
                            {{QStringLiteral("-V")}, 2, {}, QStringLiteral("worklark: Unknown option 'V'.\n\n") + use},
                            {{QStringLiteral("help")}, 2, {}, QStringLiteral("worklark: Unknown command: help\n\n") + use},
                            {{QStringLiteral("worklark://open"), QStringLiteral("--bogus")}, 2, {},
                             QStringLiteral("worklark: Unknown command: --bogus\n\n") + use},
                            {{QStringLiteral("-v")}, 0, wl::CommandLineHelp::versionText(), {}},
                        });
    EXPECT_FALSE(QFile::exists(home.path(QStringLiteral("data/data.json"))));
}

TEST(CommandLine, EveryProgramPrintsTheSameVersionWithoutADisplay)
{
    // Without these variables a program that set up its windows before reading --version would
    // find no display and fail. QT_QPA_PLATFORM goes too, because a test run set to a platform
    // such as offscreen would hide that.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Drops the first word, the name that differs between the programs: "worklark 1.2" would leave
    // "1.2".
    const QString version = wl::CommandLineHelp::versionText().section(u' ', 1);
    for (const QString &name : {QStringLiteral("worklark"), QStringLiteral("worklark-widget"), QStringLiteral("worklark-service")}) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(wl::test::programPath(name), {QStringLiteral("--version")});
        ASSERT_TRUE(program.waitForFinished(30000)) << name.toStdString();
        EXPECT_EQ(program.exitCode(), 0) << name.toStdString() << program.readAllStandardError().constData();
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        EXPECT_EQ(out.section(u' ', 1).toStdString(), version.toStdString()) << name.toStdString();
    }
}

TEST(CommandLine, TheRunningProgramAnswersTheCountingCommands)
{
    ProgramHome home;
    writeOneProject(home, QStringLiteral("Logo"));
    ASSERT_FALSE(HasFatalFailure());
    QProcess program;
    Stopper stopper {program};
    home.start(program);
    QByteArray output;
    // A command sent before this line could find nobody to answer it and get the reply that
    // nothing is running.
    wl::test::waitForLine(program, output, "Launch finished");
    ASSERT_FALSE(HasFatalFailure());

    // The lower-case logo finds the project Logo, and the answer uses the stored spelling.
    expectAnswers(home, {
                            {{QStringLiteral("start"), QStringLiteral("logo")}, 0, QStringLiteral("Counting on Logo.\n"), {}},
                            {{QStringLiteral("start"), QStringLiteral("Nowhere")}, 1, {},
                             QStringLiteral("Worklark has no project called \u201cNowhere\u201d.\n")},
                            {{QStringLiteral("start")}, 1, {}, QStringLiteral("Name the project to count: worklark start <project>\n")},
                            {{QStringLiteral("today"), QStringLiteral("now")}, 1, {},
                             QStringLiteral("\u201cworklark today\u201d takes no arguments.\n")},
                        });
    // Today's seconds go on with the program's own clock: only the rest of the answer is fixed.
    for (const QString &command : {QStringLiteral("today"), QStringLiteral("stop")}) {
        QProcess answer;
        Stopper answerStopper {answer};
        home.start(answer, {command});
        ASSERT_TRUE(answer.waitForFinished(30000));
        EXPECT_EQ(answer.exitCode(), 0) << answer.readAllStandardError().constData();
        const QByteArray out = answer.readAllStandardOutput();
        // The worth is zero because the project was written without a rate. Of stop, any answer
        // that isn't empty will do.
        EXPECT_TRUE(command == QStringLiteral("stop") ? !out.isEmpty() : out.endsWith(" today, worth \u20ac0.00.\n"))
            << out.constData();
    }
    EXPECT_EQ(program.state(), QProcess::Running);

    ::kill(pid_t(program.processId()), SIGTERM);
    // SIGTERM must lead to an ordinary exit with 0; its default action would kill the process and
    // count as a crash.
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0);
}

// The command line's answers must not pay for loading the windows.
TEST(CommandLine, TheProgramItselfLoadsNoWidgetsOrGraphics)
{
    // ldd lists indirect dependencies too, so a library drawn in by another one is caught; one
    // loaded at run time with dlopen would not show.
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {wl::test::programPath(QStringLiteral("worklark"))});
    ASSERT_TRUE(ldd.waitForFinished(30000));
    const QByteArray libraries = ldd.readAllStandardOutput();
    // Guards the checks below: had ldd failed and printed nothing, each name would be absent and
    // the test would pass.
    ASSERT_TRUE(libraries.contains("libQt6Core")) << libraries.constData();
    for (const char *name : {"libQt6Widgets", "libQt6Gui", "libQt6DBus", "libQt6Sql", "libxcb", "libpulse"}) {
        EXPECT_FALSE(libraries.contains(name)) << name;
    }
}
