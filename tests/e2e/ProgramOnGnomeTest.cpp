#include "GnomeShellTestSession.h"
#include "ScopedEnvironment.h"
#include "TestSupport.h"

#include "platform/Settings.h"
#include "platform/linux/GnomeShellWindows.h"
#include "platform/linux/XcbConnection.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

using wl::test::GnomeShellTestSession;
using wl::test::ShellWindow;
using wl::test::waitUntil;

namespace {

// What the program draws in its X window (through XWayland); null when it cannot be read.
QImage programPicture(const GnomeShellTestSession &session, quint32 window)
{
    const wl::test::ScopedEnvironment authority("XAUTHORITY", session.xAuthority());
    const std::unique_ptr<wl::XcbConnection> x = wl::XcbConnection::open(session.xDisplay().toUtf8());
    if (!x || window == 0) {
        return {};
    }
    xcb_connection_t *connection = x->connection();
    xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    xcb_get_image_reply_t *reply = geometry ? xcb_get_image_reply(connection,
                                                                  xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                                                geometry->width, geometry->height, ~0u),
                                                                  nullptr)
                                            : nullptr;
    QImage image;
    // Four bytes a pixel, 24 or 32 bits deep: blue, green, red and unused or alpha.
    if (reply && xcb_get_image_data_length(reply) == geometry->width * geometry->height * 4) {
        image = QImage(xcb_get_image_data(reply), geometry->width, geometry->height, geometry->width * 4, QImage::Format_RGB32).copy();
    }
    free(reply);
    free(geometry);
    return image;
}

// The middle of the "Allow…" button in the welcome page's permission row: the dark capsule
// to the right of the row's orange warning sign. Above and below its white text the capsule
// is dark across its width, which no line of text is.
std::optional<QPoint> allowButton(const QImage &picture)
{
    // The sign is a thin glyph: most of its pixels are orange faded into the background.
    const auto orange = [](QRgb pixel) { return qRed(pixel) > 200 && qRed(pixel) - qBlue(pixel) > 90 && qGreen(pixel) < qRed(pixel) - 30; };
    const auto dark = [](QRgb pixel) { return qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90; };
    QRect sign;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (orange(picture.pixel(x, y))) {
                sign |= QRect(x, y, 1, 1);
            }
        }
    }
    if (sign.isEmpty()) {
        return std::nullopt;
    }
    QRect capsule;
    const int middle = sign.center().y();
    for (int y = std::max(0, middle - 16); y < std::min(picture.height(), middle + 16); ++y) {
        int run = 0;
        for (int x = sign.right() + 1; x < picture.width(); ++x) {
            run = dark(picture.pixel(x, y)) ? run + 1 : 0;
            if (run >= 40) {
                capsule |= QRect(x - run + 1, y, run, 1);
            }
        }
    }
    return capsule.isEmpty() ? std::nullopt : std::optional<QPoint>(capsule.center());
}

// The built program in a GNOME Shell session, with the shell's extension installed by the
// setup and nothing enabled: the person allows it on the welcome page.
TEST(ProgramOnGnome, theAllowButtonEnablesTheExtensionInGnomeShellAndTheProgramsPanelsShow)
{
    GnomeShellTestSession session(wl::test::place("WORKLARK_SOURCE_DIR") + QStringLiteral("/scripts/install-gnome-extension.sh"));
    if (!session.running()) {
        GTEST_SKIP() << session.failure().toStdString();
    }
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    {
        wl::Settings settings(data.filePath(QStringLiteral("settings.ini")));
        settings.setValue(QStringLiteral("greetingCompleted"), true);
        settings.sync();
    }
    QProcess program;
    QProcessEnvironment environment = session.environment();
    environment.insert(QStringLiteral("WORKLARK_DATA"), data.path());
    // The sample questions bring the corner card up at once.
    environment.insert(QStringLiteral("WORKLARK_SAMPLE_ASKS"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setStandardOutputFile(QProcess::nullDevice());
    wl::test::endWithTestProgram(program);
    program.start(wl::test::place("WL_PROGRAM"), {});
    ASSERT_TRUE(program.waitForStarted(5000));
    const qint64 pid = program.processId();
    const auto ours = [&](bool panel) {
        std::optional<ShellWindow> found;
        for (const ShellWindow &window : session.windows()) {
            if (window.pid == pid && window.skipTaskbar == panel && window.client.width() > 1) {
                found = window;
            }
        }
        return found;
    };

    // GNOME Shell shows the main window with its welcome page, and the corner card.
    ASSERT_TRUE(waitUntil([&] { return ours(false) && ours(true); }));
    const ShellWindow card = *ours(true);
    // At the top right of the screen, below GNOME's top bar.
    EXPECT_EQ(card.frame.right() + 1, 1280 - 12) << card.frame.left() << ',' << card.frame.top();
    EXPECT_GT(card.frame.top(), 32) << card.frame.left() << ',' << card.frame.top();
    EXPECT_LT(card.frame.top(), 100);
    const ShellWindow main = *ours(false);
    EXPECT_FALSE(card.focused);

    // Not enabled yet; the person clicks "Allow…", and the program asks GNOME Shell to enable it.
    const QString uuid = QString::fromLatin1(wl::GnomeShellWindows::extensionUuid);
    EXPECT_EQ(session.extensionState(uuid), GnomeShellTestSession::extensionLoaded);
    std::optional<QPoint> allow;
    ASSERT_TRUE(waitUntil([&] { return (allow = allowButton(programPicture(session, main.xWindow))).has_value(); }))
        << "no Allow button in the welcome page";
    // Where the window stands now: GNOME Shell may still have been placing it.
    const QPoint place = ours(false).value_or(main).client.topLeft();
    ASSERT_TRUE(session.click(place + *allow));
    EXPECT_TRUE(waitUntil([&] { return session.extensionState(uuid) == GnomeShellTestSession::extensionEnabled; }))
        << "clicked at " << allow->x() << ',' << allow->y() << " in " << place.x() << ',' << place.y();
    // The row says so once the program sees the windows: its warning sign is gone.
    EXPECT_TRUE(waitUntil([&] { return !allowButton(programPicture(session, main.xWindow)); }));

    program.terminate();
    EXPECT_TRUE(program.waitForFinished(10000));
}

} // namespace
