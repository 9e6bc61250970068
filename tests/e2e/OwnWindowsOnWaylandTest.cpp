#include "SwayTestSession.h"
#include "TestSupport.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include <unistd.h>

using wl::test::SwayTestSession;
using wl::test::waitUntil;

namespace {

std::optional<QRect> frameOf(const QJsonObject &node, const QString &title)
{
    if (node.value(QStringLiteral("name")).toString() == title) {
        const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
        return QRect(rect.value(QStringLiteral("x")).toInt(), rect.value(QStringLiteral("y")).toInt(),
                     rect.value(QStringLiteral("width")).toInt(), rect.value(QStringLiteral("height")).toInt());
    }
    for (const QString &children : {QStringLiteral("nodes"), QStringLiteral("floating_nodes")}) {
        for (const QJsonValue &child : node.value(children).toArray()) {
            if (auto found = frameOf(child.toObject(), title)) {
                return found;
            }
        }
    }
    return std::nullopt;
}

// Where the X server has the window, for windows Sway does not manage and so leaves out of its tree.
std::optional<QRect> xFrameOf(const SwayTestSession &session, const QString &title)
{
    QProcess info;
    session.startX11Client(info, QStringLiteral("xwininfo"), {QStringLiteral("-name"), title});
    if (!info.waitForFinished(5000) || info.exitCode() != 0) {
        return std::nullopt;
    }
    const QString text = QString::fromLocal8Bit(info.readAllStandardOutput());
    const auto number = [&](const QString &label) {
        const QRegularExpressionMatch match = QRegularExpression(label + QStringLiteral(":\\s+(-?\\d+)")).match(text);
        return match.hasMatch() ? std::optional<int>(match.captured(1).toInt()) : std::nullopt;
    };
    const auto x = number(QStringLiteral("Absolute upper-left X"));
    const auto y = number(QStringLiteral("Absolute upper-left Y"));
    const auto width = number(QStringLiteral("Width"));
    const auto height = number(QStringLiteral("Height"));
    if (!x || !y || !width || !height) {
        return std::nullopt;
    }
    return QRect(*x, *y, *width, *height);
}

// The program's floating windows in a Wayland session: drawn through XWayland, they
// stand where they are placed even on a compositor that centres X11 windows, and none
// takes the keyboard from the window that has it as it shows, the prompt panel included.
TEST(OwnWindowsOnWayland, floatingWindowsStandWhereTheyArePlacedAndLeaveTheKeyboardWhereItIs)
{
    SwayTestSession session(true);
    if (!session.running()) {
        GTEST_SKIP() << session.failure().toStdString();
    }
    // The person works in a terminal when the program's windows come up.
    wl::test::FootWindow work(session, QStringLiteral("WlWork"), QStringLiteral("work"));
    ASSERT_TRUE(work.opened());
    ASSERT_TRUE(waitUntil([&] { return session.focusedTitle() == QStringLiteral("work"); }));

    struct Case
    {
        QString title;
        QRect frame;
        bool takesFocus;
    };
    // The corner card at the bottom right, the timer at the left, the prompt panel above the middle.
    const QList<Case> cases {
        {QStringLiteral("corner card"), QRect(960, 660, 300, 120), false},
        {QStringLiteral("floating timer"), QRect(24, 40, 180, 44), false},
        {QStringLiteral("prompt panel"), QRect(400, 170, 480, 300), true},
    };
    const auto frameOnScreen = [&](const Case &test) {
        // Sway manages only the windows that take the keyboard.
        return test.takesFocus ? frameOf(QJsonDocument::fromJson(session.tree()).object(), test.title) : xFrameOf(session, test.title);
    };
    const auto standsAt = [&](const Case &test, QPoint place, int width) {
        std::optional<QRect> frame;
        const bool placed = waitUntil([&] {
            frame = frameOnScreen(test);
            // Where it stands is ours to say; Sway keeps floating windows at least 75 by 50.
            return frame && frame->topLeft() == place && (width == 0 || frame->width() == width);
        });
        EXPECT_TRUE(placed) << test.title.toStdString() << " stands at " << (frame ? frame->x() : -1) << ','
                            << (frame ? frame->y() : -1) << ", " << (frame ? frame->width() : -1) << " wide";
    };
    std::vector<std::unique_ptr<QProcess>> windows;
    for (const Case &test : cases) {
        auto &process = windows.emplace_back(std::make_unique<QProcess>());
        session.startX11Client(*process, wl::test::place("WL_FLOATING_PROBE"),
                               {QString::number(test.frame.x()), QString::number(test.frame.y()), QString::number(test.frame.width()),
                                QString::number(test.frame.height()), test.takesFocus ? QStringLiteral("focus") : QStringLiteral("nofocus"),
                                test.title});
        ASSERT_TRUE(process->waitForStarted(5000));
        ASSERT_TRUE(waitUntil([&] { return process->canReadLine() || process->waitForReadyRead(100); }, wl::test::patience))
            << process->readAllStandardError().toStdString();
        EXPECT_EQ(process->readLine().trimmed(), QByteArray("xcb")) << test.title.toStdString();
        standsAt(test, test.frame.topLeft(), 0);
        // Sway hands the keyboard over as it maps a window, unless told not to.
        const QString expectedFocus = QStringLiteral("work");
        QString focused;
        EXPECT_TRUE(waitUntil([&] {
            focused = session.focusedTitle();
            return focused == expectedFocus;
        })) << test.title.toStdString() << ": the keyboard is with " << focused.toStdString();
    }

    // The timer grows when a project starts: it stays where it stands.
    const Case &timer = cases.at(1);
    windows.at(1)->write("grow\n");
    standsAt(timer, timer.frame.topLeft(), timer.frame.width() + 40);

    for (const auto &process : windows) {
        process->closeWriteChannel();
        process->waitForFinished(3000);
    }
}

// Sway is too busy to answer when the prompt panel comes up: the panel waits for Sway to take
// its rule before it maps, and the terminal keeps the keyboard. A program that stopped waiting
// had its rule dropped by Sway, and the panel mapped with the keyboard.
TEST(OwnWindowsOnWayland, thePromptPanelLeavesTheKeyboardWhereItIsWhenSwayAnswersLate)
{
    SwayTestSession session(true);
    if (!session.running()) {
        GTEST_SKIP() << session.failure().toStdString();
    }
    wl::test::FootWindow work(session, QStringLiteral("WlWork"), QStringLiteral("work"));
    ASSERT_TRUE(work.opened());
    ASSERT_TRUE(waitUntil([&] { return session.focusedTitle() == QStringLiteral("work"); }));

    QProcess panel;
    session.startX11Client(panel, wl::test::place("WL_FLOATING_PROBE"),
                           {QStringLiteral("400"), QStringLiteral("170"), QStringLiteral("480"), QStringLiteral("300"),
                            QStringLiteral("focus"), QStringLiteral("prompt panel"), QStringLiteral("later")});
    ASSERT_TRUE(panel.waitForStarted(5000));
    const auto said = [&](const QByteArray &line) {
        return waitUntil([&] { return panel.canReadLine() && panel.readLine().trimmed() == line; });
    };
    ASSERT_TRUE(said("xcb")) << panel.readAllStandardError().toStdString();

    session.pause();
    panel.write("show\n");
    const bool asked = said("shown");
    session.resume();
    ASSERT_TRUE(asked);
    ASSERT_TRUE(waitUntil([&] { return frameOf(QJsonDocument::fromJson(session.tree()).object(), QStringLiteral("prompt panel")).has_value(); }));
    EXPECT_EQ(session.focusedTitle().toStdString(), "work");

    panel.closeWriteChannel();
    panel.waitForFinished(3000);
}

// Under root the session runs as another user, who can't enter a folder only root may (a
// clone under /root): the program it is given still runs there, and finds the libraries
// that lie beside it.
TEST(OwnWindowsOnWayland, aProgramInAFolderOnlyRootMayEnterRunsInTheSession)
{
    if (geteuid() != 0) {
        GTEST_SKIP() << "the session runs as the test's own user";
    }
    SwayTestSession session(true);
    if (!session.running()) {
        GTEST_SKIP() << session.failure().toStdString();
    }
    QTemporaryDir closed;
    ASSERT_TRUE(closed.isValid());
    ASSERT_TRUE(QFile::setPermissions(closed.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    QFile library(closed.filePath(QStringLiteral("library.so")));
    ASSERT_TRUE(library.open(QIODevice::WriteOnly));
    library.close();
    QFile probe(closed.filePath(QStringLiteral("probe")));
    ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
    probe.write("#!/bin/sh\ntest -r \"$(dirname \"$0\")/library.so\"\n");
    probe.close();
    ASSERT_TRUE(probe.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                     | QFileDevice::ExeOther));

    QProcess process;
    session.startX11Client(process, probe.fileName(), {});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

} // namespace
