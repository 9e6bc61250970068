/*
 * Runs the phase self-test in two ways: inside the test process on a Store filled by hand, and as
 * the worklark program started with environment variables. Both compare the printed lines with one
 * fixed list of sentences, so their wording and order are part of what is tested. Both also look
 * at the data folder afterwards, because the self-test must leave it alone. The run inside the
 * process freezes writing, and the fixture has to lift that again before the next test.
 */
#include "PhaseFixture.h"
#include "TestSupport.h"

#include "phases/PhaseSelfTest.h"

#include "datastore/DataCodec.h"
#include "datastore/Store.h"
#include "datastore/WritesFrozen.h"
#include "platform/Clock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace wl;
using namespace wl::test;

// This is the order in which the lines are printed, and one test below picks sentences by index.
// Whoever adds or moves a sentence has to adjust those indices as well.
const QStringList checkSentences = {
    QStringLiteral("earlier time sits in the narrowest phase that uses its app"),
    QStringLiteral("hours per project unchanged with phases"),
    QStringLiteral("project apps unchanged with phases"),
    QStringLiteral("project icons unchanged with phases"),
    QStringLiteral("pay, budget and names unchanged with phases"),
    QStringLiteral("every session's project, app and times unchanged with phases"),
    QStringLiteral("synced project records identical to before phases"),
    QStringLiteral("synced session records identical to before phases"),
    QStringLiteral("undo puts a removed phase back exactly"),
    QStringLiteral("projects byte-identical after removing phases"),
    QStringLiteral("sessions byte-identical after removing phases"),
    QStringLiteral("apps byte-identical after removing phases"),
    QStringLiteral("hours per project identical after removing phases"),
    QStringLiteral("an older version still reads every session"),
};

QStringList passLines()
{
    QStringList lines;
    for (const QString &sentence : checkSentences) {
        lines.append(QStringLiteral("PASS  ") + sentence);
    }
    return lines;
}

// A small studio: a film project counted in the editor and a planning app, and one other project.
Database studio()
{
    Database db;
    db.projects = { project(1), project(2) };
    db.projects[0].name = QStringLiteral("Alpha");
    db.projects[0].color = 2;
    db.projects[1].name = QStringLiteral("Beta");
    db.projects[1].color = 3;
    db.rules = { rule(1, "resolve", "DaVinci Resolve") };
    // The notion session is project time in an app that has no rule. The app named other is
    // missing from studioApps, so no template lists it and its session stays without a phase.
    db.sessions = { session(1, 1, "resolve", 0, 30), session(2, 1, "notion", 40, 10), session(3, 2, "other", 60, 20) };
    return db;
}

// Handed to the self-test as a function, so that the runs inside the process do not depend on what
// is installed on this computer.
QList<InstalledApp> studioApps()
{
    return { { QStringLiteral("resolve"), QStringLiteral("DaVinci Resolve"), {} },
        { QStringLiteral("notion"), QStringLiteral("Notion"), {} } };
}

// Gives each test its own folder, clock and store. The order of the members matters: the store
// takes the clock's address and a path in the folder, so it has to be made after both and
// destroyed before them.
class PhaseSelfTestRun : public ::testing::Test
{
protected:
    PhaseSelfTestRun()
        : m_store(&m_clock, m_dir.filePath(QStringLiteral("data.json")))
    {
    }
    // The freeze does not belong to the store and would outlast it, leaving later tests in the
    // same process unable to write.
    ~PhaseSelfTestRun() override { wl::testing::unfreezeWrites(); }

    // Returns the exit code of the self-test and gathers its lines in m_lines. The list is not
    // cleared first, so a test should call this once.
    int run(const Database &db)
    {
        m_store.setDb(db);
        m_store.commitPendingEdit();
        return PhaseSelfTest::run(m_store, studioApps, [this](const QString &line) { m_lines.append(line); });
    }

    QTemporaryDir m_dir;
    TestClock m_clock;
    Store m_store;
    QStringList m_lines;
};

TEST_F(PhaseSelfTestRun, TemplatesOnAndOffLeaveTheDataAsItWas)
{
    EXPECT_EQ(run(studio()), 0);
    // The 52 phases are 10 for film plus 4, 5, 6, 5, 6, 4, 4, 4 and 4 for the other templates,
    // sub-phases included. A second project does not double them, since a template's phases are
    // made once and shared.
    const QStringList expected = QStringList{
                                     QStringLiteral("Data: 2 projects, 3 sessions, 1 app rules"),
                                     QStringLiteral("With all templates: 52 phases, 2 sessions sorted into a phase"),
                                     QStringLiteral("  Alpha: Planning and crew 1, Post-production 1"),
                                     QStringLiteral("  Beta: none"),
                                 }
        + passLines() + QStringList{QStringLiteral("ALL PASSED")};
    EXPECT_EQ(m_lines, expected);
    // Writing stays frozen after the run, and no data file has appeared although the store was
    // given a path for it.
    EXPECT_TRUE(writesFrozen());
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("data.json"))));
}

TEST_F(PhaseSelfTestRun, PhasesListedBeforehandFailTheByteChecks)
{
    Database db = studio();
    // This phase comes from no template and is counted beside the 52 made ones, which gives the 53
    // below.
    db.phases = { phase(50, "Own phase") };
    db.projects[0].phases = { ProjectPhase { id(50), 0 } };
    db.sessions[1].phaseID = id(99); // a phase that no longer exists
    // The exit code only tells failure from success; how many checks failed stands in the last
    // line.
    EXPECT_EQ(run(db), 1);
    QStringList failed;
    for (const QString &line : std::as_const(m_lines)) {
        if (line.startsWith(QLatin1String("FAIL  "))) {
            // The word FAIL and two spaces are six characters; what remains is the bare sentence.
            failed.append(line.mid(6));
        }
    }
    // The session in a vanished phase fails the first check and keeps that phase (the eighth);
    // the project's own list fails the project byte checks.
    EXPECT_EQ(failed,
        (QStringList { checkSentences.at(0), checkSentences.at(6), checkSentences.at(7), checkSentences.at(9) }));
    EXPECT_EQ(m_lines.last(), QStringLiteral("4 FAILED"));
    // Session 1 is filed and session 2 still carries id 99, so two sessions have a phase although
    // one of those phases does not exist.
    EXPECT_EQ(m_lines.at(1), QStringLiteral("With all templates: 53 phases, 2 sessions sorted into a phase"));
}

TEST(PhaseSelfTest, RunsOnlyForTheExactSwitchWithADataFolder)
{
    const QByteArray savedSwitch = qgetenv("WORKLARK_SELFTEST");
    const QByteArray savedData = qgetenv("WORKLARK_DATA");
    // qgetenv gives an empty value for an unset variable and for an empty one, so whether the
    // folder was set is kept separately for the restore at the end.
    const bool hadData = qEnvironmentVariableIsSet("WORKLARK_DATA");
    // The second row has the right switch but no folder, the third differs from the first only in
    // its capital P.
    const struct
    {
        const char *selfTest;
        bool dataSet;
        bool requested;
    } cases[] = {
        { "phases", true, true },
        { "phases", false, false },
        { "Phases", true, false },
        { "other", true, false },
        { "", true, false },
    };
    for (const auto &item : cases) {
        qputenv("WORKLARK_SELFTEST", item.selfTest);
        if (item.dataSet) {
            // The folder does not have to exist for this answer; it is enough that the variable is
            // set.
            qputenv("WORKLARK_DATA", "/nowhere");
        } else {
            qunsetenv("WORKLARK_DATA");
        }
        EXPECT_EQ(PhaseSelfTest::requested(), item.requested) << item.selfTest << " " << item.dataSet;
        // For a refused request -1 means that nothing ran. The accepted row is left out, as it
        // would start a real self-test in the middle of this one.
        if (!item.requested) {
            EXPECT_EQ(runPhaseSelfTestIfRequested({}), -1);
        }
    }
    qputenv("WORKLARK_SELFTEST", savedSwitch);
    if (hadData) {
        qputenv("WORKLARK_DATA", savedData);
    } else {
        qunsetenv("WORKLARK_DATA");
    }
    // The refused calls must not have frozen writing, or the normal program could no longer save.
    EXPECT_FALSE(writesFrozen());
}

struct ProgramRun
{
    // Stays -1 when the program did not end normally, so that a comparison with 0 fails.
    int exitCode = -1;
    QStringList lines;
};

ProgramRun runProgramSelfTest(const QString &dataFolder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No display of any kind, and no platform chosen by hand: the self-test draws nothing.
    for (const QString &name : {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY")}) {
        environment.remove(name);
    }
    environment.insert(QStringLiteral("WORKLARK_SELFTEST"), QStringLiteral("phases"));
    environment.insert(QStringLiteral("WORKLARK_DATA"), dataFolder);
    process.setProcessEnvironment(environment);
    process.start(programPath(QStringLiteral("worklark")), {});
    ProgramRun result;
    // Waits two minutes at most. waitForFinished also returns false when the program could not be
    // started, so a missing program, a hang and a crash all give exit code -1 and no lines.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        return result;
    }
    result.exitCode = process.exitCode();
    // Skipping empty parts drops the piece after the last line break, which would otherwise count
    // as one more line.
    result.lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    return result;
}

TEST(PhaseSelfTestProgram, AnEmptyDataFolderPassesEveryCheckAndStaysEmpty)
{
    QTemporaryDir data;
    const ProgramRun run = runProgramSelfTest(data.path());
    EXPECT_EQ(run.exitCode, 0);
    // Without a project no template is applied and no phase is made, yet each check still runs and
    // prints its line.
    const QStringList expected = QStringList { QStringLiteral("Data: 0 projects, 0 sessions, 0 app rules"),
        QStringLiteral("With all templates: 0 phases, 0 sessions sorted into a phase") }
        + passLines() + QStringList { QStringLiteral("ALL PASSED") };
    EXPECT_EQ(run.lines, expected);
    // Hidden entries count too, so a lock or settings file left behind would show up here.
    EXPECT_TRUE(QDir(data.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST(PhaseSelfTestProgram, TheDataFileIsNeverWritten)
{
    QTemporaryDir data;
    const std::string encoded = DataCodec::encodeDatabase(studio());
    const QByteArray bytes(encoded.data(), qsizetype(encoded.size()));
    QFile file(data.filePath(QStringLiteral("data.json")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    const ProgramRun run = runProgramSelfTest(data.path());
    EXPECT_EQ(run.exitCode, 0);
    // first() and last() need a list with entries, so a failed start ends the test here.
    ASSERT_FALSE(run.lines.isEmpty());
    EXPECT_EQ(run.lines.first(), QStringLiteral("Data: 2 projects, 3 sessions, 1 app rules"));
    EXPECT_EQ(run.lines.last(), QStringLiteral("ALL PASSED"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Comparing bytes is stricter than comparing data: saving the same content in another layout
    // would fail as well.
    EXPECT_EQ(file.readAll(), bytes);
    EXPECT_EQ(QDir(data.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { QStringLiteral("data.json") });
}

} // namespace
