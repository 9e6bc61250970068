/*
 * Drives a real drag between two separately started processes on an X test display and checks the
 * logo that comes out. Each process reports over its standard output: both print "ready" with a
 * point, the page prints "entered" and "logo", and the source prints "dropped". The test reads
 * those words to know when to go on, while xdotool moves the pointer, holds the button and presses
 * keys. The order is fixed: both windows ready, press, travel, entered, release, then the editor
 * confirmed.
 */
#include "TestSupport.h"
#include "X11TestDisplay.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl::test {

namespace {

// One of the two windows of the drop program, with what it has said so far.
class DropWindow
{
public:
    DropWindow(const X11TestDisplay &display, const QStringList &arguments, const QString &home)
    {
        QProcessEnvironment environment = display.environment();
        // The xcb platform makes the program an X client of this display, and HOME points its
        // per-user files at the caller's folder.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("HOME"), home);
        m_process.setProcessEnvironment(environment);
        endWithTestProgram(m_process);
        m_process.start(wl::test::place("WL_LOGO_DROP"), arguments);
    }
    ~DropWindow()
    {
        // kill() only asks for the end, so the wait is needed before the QProcess member is
        // destroyed.
        m_process.kill();
        m_process.waitForFinished();
    }

    bool said(const QString &start)
    {
        // Output arrives in arbitrary pieces, so it is gathered and searched as a whole. Nothing
        // is removed, so a word once said is found again by later calls, even if another call read
        // it.
        m_said += QString::fromUtf8(m_process.readAllStandardOutput());
        return m_said.contains(start);
    }
    // The point after "ready".
    std::optional<QPoint> ready()
    {
        if (!waitUntil([&] { return said(QStringLiteral("ready ")); }, wl::test::patience)) {
            return std::nullopt;
        }
        // A line such as "ready 120 80" splits at the spaces into fields 1 and 2, giving
        // QPoint(120, 80).
        const QString line = m_said.mid(m_said.indexOf(QStringLiteral("ready "))).section(QLatin1Char('\n'), 0, 0);
        return QPoint(line.section(QLatin1Char(' '), 1, 1).toInt(), line.section(QLatin1Char(' '), 2, 2).toInt());
    }
    const QString &output() const { return m_said; }

private:
    QProcess m_process;
    QString m_said;
};

using LogoDropOnDesktopTest = X11DisplayTest;

} // namespace

// A picture file dragged from another program's window onto the client page's
// logo, through the X server's drag and drop, ends as the client's stored logo.
TEST_F(LogoDropOnDesktopTest, AFileDroppedOnTheLogoBecomesTheClientsLogo)
{
    // Declared before both windows, so it is destroyed after them: the processes that use it as
    // HOME have ended when the folder is deleted.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("acme logo.png"));
    QImage logo(1600, 1200, QImage::Format_RGB32);
    logo.fill(QColor(0xD9, 0x4F, 0x2B));
    ASSERT_TRUE(logo.save(path));

    DropWindow page(*s_display, {QStringLiteral("page"), folder.path()}, folder.path());
    const std::optional<QPoint> target = page.ready();
    ASSERT_TRUE(target) << page.output().toStdString();
    DropWindow source(*s_display, {QStringLiteral("source"), path}, folder.path());
    const std::optional<QPoint> start = source.ready();
    ASSERT_TRUE(start) << source.output().toStdString();

    const auto moveTo = [](QPoint point) {
        return s_display->xdotool({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
    };
    ASSERT_TRUE(moveTo(*start));
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("mousedown"), QStringLiteral("1")}));
    // The pointer travels over to the logo; each move is one drag position message.
    for (int step = 1; step <= 8; ++step) {
        // Multiplying before dividing keeps the steps even: from (100, 100) to (300, 180), step 1
        // is (125, 110) and step 8 is exactly the target.
        moveTo(*start + (*target - *start) * step / 8);
    }
    // The pointer alternates between one pixel beside the target and the target itself, so each
    // try is a real move and not a request to stay put.
    int nudge = 0;
    EXPECT_TRUE(waitUntil([&] {
        moveTo(*target + QPoint(++nudge % 2, 0));
        return page.said(QStringLiteral("entered"));
    }, 10000)) << page.output().toStdString();
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("mouseup"), QStringLiteral("1")}));
    // Waiting for "dropped " with any action lets a drop that ended in something other than a copy
    // fail on the next line with its output, without a timeout there.
    EXPECT_TRUE(waitUntil([&] { return source.said(QStringLiteral("dropped ")); }, wl::test::patience));
    EXPECT_TRUE(source.said(QStringLiteral("dropped copy"))) << source.output().toStdString();

    // The logo editor opens on the dropped picture; Return is its "Done".
    ASSERT_TRUE(waitUntil([] {
        return s_display->xdotool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("Logo for Acme")});
    }, 10000));
    // The key is sent again on each try until the page reports a logo, since a Return sent before
    // the editor is ready for it may be lost.
    EXPECT_TRUE(waitUntil([&] {
        s_display->xdotool({QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("Logo for Acme"),
                            QStringLiteral("windowactivate"), QStringLiteral("--sync"), QStringLiteral("key"),
                            QStringLiteral("Return")});
        return page.said(QStringLiteral("logo "));
    }, 10000)) << page.output().toStdString();
    // The longer side is brought down to 512 with the proportions kept: 1600 × 0.32 = 512 and 1200
    // × 0.32 = 384.
    EXPECT_TRUE(page.said(QStringLiteral("logo 512x384"))) << page.output().toStdString();
}

} // namespace wl::test
