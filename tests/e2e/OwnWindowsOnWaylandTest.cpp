#include "SwayTestSession.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>

#include <gtest/gtest.h>

#include <optional>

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

// The program's floating windows in a Wayland session: drawn through XWayland, they
// stand where they are placed even on a compositor that centres X11 windows.
TEST(OwnWindowsOnWayland, floatingWindowsStandWhereTheyArePlaced)
{
    SwayTestSession session(true);
    if (!session.running()) {
        GTEST_SKIP() << session.failure().toStdString();
    }
    struct Case
    {
        QString title;
        QRect frame;
        bool takesFocus;
    };
    // The prompt panel above the middle, the corner card at the bottom right, the timer at the left.
    const QList<Case> cases {
        {QStringLiteral("prompt panel"), QRect(400, 170, 480, 300), true},
        {QStringLiteral("corner card"), QRect(960, 660, 300, 120), false},
        {QStringLiteral("floating timer"), QRect(24, 40, 180, 44), false},
    };
    std::vector<std::unique_ptr<QProcess>> windows;
    for (const Case &test : cases) {
        auto &process = windows.emplace_back(std::make_unique<QProcess>());
        session.startX11Client(*process, QStringLiteral(WL_FLOATING_PROBE),
                               {QString::number(test.frame.x()), QString::number(test.frame.y()), QString::number(test.frame.width()),
                                QString::number(test.frame.height()), test.takesFocus ? QStringLiteral("focus") : QStringLiteral("nofocus"),
                                test.title});
        ASSERT_TRUE(process->waitForStarted(5000));
        ASSERT_TRUE(waitUntil([&] { return process->canReadLine() || process->waitForReadyRead(100); }, wl::test::patience))
            << process->readAllStandardError().toStdString();
        EXPECT_EQ(process->readLine().trimmed(), QByteArray("xcb")) << test.title.toStdString();
    }
    for (const Case &test : cases) {
        std::optional<QRect> frame;
        const bool placed = waitUntil([&] {
            frame = frameOf(QJsonDocument::fromJson(session.tree()).object(), test.title);
            // Where it stands is ours to say; Sway keeps floating windows at least 75 by 50.
            return frame && frame->topLeft() == test.frame.topLeft();
        });
        EXPECT_TRUE(placed) << test.title.toStdString() << " stands at " << (frame ? frame->x() : -1) << ',' << (frame ? frame->y() : -1);
    }
    for (const auto &process : windows) {
        process->closeWriteChannel();
        process->write("\n");
        process->waitForFinished(3000);
    }
}

} // namespace
