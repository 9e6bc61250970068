#include "X11TestDisplay.h"

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using wl::test::programPath;
using wl::test::waitUntil;
using wl::test::X11DisplayTest;

namespace {


// The program itself on a real X server with a window manager, showing its review request
// in the corner card, answered with the mouse as a user would.
class NudgeCardOnDesktopTest : public X11DisplayTest
{
protected:
    void SetUp() override
    {
        X11DisplayTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        QProcessEnvironment environment = s_display->environment();
        for (const auto &[name, folder] : {std::pair {"HOME", "home"}, {"XDG_DATA_HOME", "home/data"},
                                           {"XDG_CONFIG_HOME", "home/config"}, {"XDG_STATE_HOME", "home/state"},
                                           {"XDG_CACHE_HOME", "home/cache"}, {"WORKLARK_DATA", "data"}}) {
            environment.insert(QString::fromLatin1(name), m_folder.filePath(QString::fromLatin1(folder)));
        }
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("WORKLARK_SAMPLE_REVIEW"), QString());
        // The buses stay out: the desktop alone shows the card.
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent"));
        m_program.setProcessEnvironment(environment);
        wl::test::endWithTestProgram(m_program);
        m_program.start(programPath(QStringLiteral("worklark")), {});
        ASSERT_TRUE(m_program.waitForStarted());
    }

    void TearDown() override
    {
        if (m_program.state() != QProcess::NotRunning) {
            m_program.terminate();
            if (!m_program.waitForFinished(5000)) {
                m_program.kill();
                m_program.waitForFinished();
            }
        }
    }

    // The visible windows of the program that are as wide as a corner card.
    QList<QRect> cornerWindows() const
    {
        QProcess search;
        search.setProcessEnvironment(s_display->environment());
        search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--pid"), QString::number(m_program.processId()),
                                                 QStringLiteral("--name"), QString()});
        search.waitForFinished(5000);
        QList<QRect> found;
        for (const QByteArray &id : search.readAllStandardOutput().split('\n')) {
            if (id.trimmed().isEmpty()) {
                continue;
            }
            QProcess geometry;
            geometry.setProcessEnvironment(s_display->environment());
            geometry.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"), QString::fromLatin1(id.trimmed())});
            geometry.waitForFinished(5000);
            const QString text = QString::fromUtf8(geometry.readAllStandardOutput());
            const QRegularExpressionMatch at = QRegularExpression(QStringLiteral("Position: (-?\\d+),(-?\\d+)")).match(text);
            const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(text);
            if (at.hasMatch() && size.hasMatch() && size.captured(1).toInt() == 340) {
                found.append(QRect(at.captured(1).toInt(), at.captured(2).toInt(), 340, size.captured(2).toInt()));
            }
        }
        return found;
    }

    QTemporaryDir m_folder;
    QProcess m_program;
};

TEST_F(NudgeCardOnDesktopTest, TheReviewRequestShowsInTheCornerAndNotNowTakesItAway)
{
    QList<QRect> windows;
    ASSERT_TRUE(waitUntil([&] { return !(windows = cornerWindows()).isEmpty(); }, wl::test::patience))
        << "no corner card came up";
    const QRect card = windows.first();
    // 12 pt in from the right edge of the 1280 pt wide screen, 8 pt below its top.
    EXPECT_EQ(card.right() + 1, 1280 - 12);
    EXPECT_EQ(card.top(), 8);

    // "Not now" is the quiet button at the lower left of the card, above the last row.
    const QPoint notNow(card.left() + 10 + 16 + 20, card.bottom() - 10 - 16 - 34);
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("mousemove"), QString::number(notNow.x()), QString::number(notNow.y()),
                                   QStringLiteral("click"), QStringLiteral("1")}));
    EXPECT_TRUE(waitUntil([&] { return cornerWindows().isEmpty(); }, wl::test::patience)) << "the card stayed";
}

} // namespace
