#include "DesktopTestSupport.h"
#include "SwayTestSession.h"

#include "platform/Settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace wl;
using wl::test::FootWindow;
using wl::test::SwayTestSession;
using wl::test::waitUntil;

namespace {

constexpr int programStartMilliseconds = 30000;

// Whether Sway's tree holds a floating window of the title: the prompt panel floats, the main
// window is tiled.
bool floatingWindowTitled(const QJsonObject &node, const QString &title, bool floating = false)
{
    if (floating && node.value(QStringLiteral("name")).toString() == title) {
        return true;
    }
    for (const QString &children : {QStringLiteral("nodes"), QStringLiteral("floating_nodes")}) {
        for (const QJsonValue &child : node.value(children).toArray()) {
            if (floatingWindowTitled(child.toObject(), title, floating || children == QLatin1String("floating_nodes"))) {
                return true;
            }
        }
    }
    return false;
}

// The whole program on Sway, through XWayland as it draws there: the start question comes up
// while the person types in a terminal, and the terminal keeps the keyboard.
TEST(ProgramOnSway, TheStartQuestionLeavesTheKeyboardWithTheApplicationInFront)
{
    SwayTestSession session(true);
    if (!session.running()) {
        GTEST_SKIP() << session.failure().toStdString();
    }
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    {
        TestClock clock;
        Store store(&clock, data.filePath(QStringLiteral("data.json")));
        test::addCountingProject(store, QStringLiteral("Annual report"));
        store.update([](Database &db) { db.preferences.askBeforeStarting = true; });
        store.saveNow();
        store.waitForWrites();
        Settings settings(data.filePath(QStringLiteral("settings.ini")));
        settings.setValue(QStringLiteral("greetingCompleted"), true);
        settings.setValue(QStringLiteral("floatingTimerMode"), QStringLiteral("never"));
        settings.sync();
    }
    const QString noEntries = data.filePath(QStringLiteral("no-entries"));
    QDir().mkpath(noEntries);
    // The program runs as the session's own user, who must own its data.
    if (geteuid() == 0) {
        QProcess chown;
        chown.start(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("65534:65534"), data.path()});
        ASSERT_TRUE(chown.waitForFinished(10000) && chown.exitCode() == 0);
    }
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("WORKLARK_DATA"), data.path());
    // No desktop entries: the terminal is known by its app id.
    extra.insert(QStringLiteral("XDG_DATA_DIRS"), noEntries);
    extra.insert(QStringLiteral("XDG_DATA_HOME"), noEntries);
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    session.startX11Client(program, wl::test::place("WL_PROGRAM"), {}, extra);
    ASSERT_TRUE(program.waitForStarted(programStartMilliseconds));
    const auto stopProgram = qScopeGuard([&] {
        program.terminate();
        if (!program.waitForFinished(10000)) {
            program.kill();
            program.waitForFinished(3000);
        }
    });
    // The main window comes up first and has the keyboard, as any new window does on Sway.
    ASSERT_TRUE(waitUntil([&] { return session.focusedTitle() == QStringLiteral("Worklark"); }, programStartMilliseconds))
        << "focused: " << session.focusedTitle().toStdString();

    // The person opens a terminal of the project's application and types in it.
    FootWindow work(session, QStringLiteral("WlAlpha"), QStringLiteral("Report.odt"));
    ASSERT_TRUE(work.opened());
    ASSERT_TRUE(waitUntil([&] { return session.focusedTitle() == QStringLiteral("Report.odt"); }))
        << "focused: " << session.focusedTitle().toStdString();
    ASSERT_TRUE(waitUntil([&] {
        session.type(QStringLiteral("a"));
        return floatingWindowTitled(QJsonDocument::fromJson(session.tree()).object(), QStringLiteral("Worklark"));
    }, programStartMilliseconds)) << "the question never came up";
    // The question is up and the keyboard stays with the terminal, also for what is typed next.
    EXPECT_EQ(session.focusedTitle(), QStringLiteral("Report.odt"));
    ASSERT_TRUE(session.type(QStringLiteral("bcd")));
    EXPECT_EQ(session.focusedTitle(), QStringLiteral("Report.odt"));
}

} // namespace
