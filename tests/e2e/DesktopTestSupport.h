#pragma once

#include "X11TestDisplay.h"

#include "datastore/Place.h"
#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/XcbConnection.h"
#include "tracking/Tracker.h"

#include <QDBusConnection>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QTemporaryDir>
#include <QUuid>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace wl::test {

// The desktop backends on the test display, with the test's own folders and no buses:
// counting needs the desktop alone. With no desktop entries a window is named by its class.
inline LinuxPlatform::Options desktopOptions(const X11TestDisplay &display, const QTemporaryDir &folder)
{
    const QString noBus = QStringLiteral("wl-no-bus");
    LinuxPlatform::Options options;
    options.display = display.name();
    options.entryFolders = {folder.filePath(QStringLiteral("entries"))};
    options.autostartFile = folder.filePath(QStringLiteral("autostart.desktop"));
    options.widgetFolder = folder.filePath(QStringLiteral("widget"));
    options.systemBus = QDBusConnection(noBus);
    options.sessionBus = QDBusConnection(noBus);
    return options;
}

// A project that starts without a question when the test window class WlAlpha is in front.
// A folder for the test's project folders. It lies under the test's home; when that lies in a
// folder too general to stand for a project (a clone under /tmp), under the person's real home.
// The caller skips when even that one is too general.
inline std::unique_ptr<QTemporaryDir> projectsFolder(const QString &name)
{
    auto folder = std::make_unique<QTemporaryDir>(testHome() + QLatin1Char('/') + name + QStringLiteral("-XXXXXX"));
    if (folder->isValid() && isGenericFolder(folder->path())) {
        folder = std::make_unique<QTemporaryDir>(homeFolder() + QStringLiteral("/.worklark-test-") + name + QStringLiteral("-XXXXXX"));
    }
    return folder;
}

inline QUuid addCountingProject(Store &store, const QString &name)
{
    Project project;
    project.id = QUuid::createUuid();
    project.name = name;
    project.color = 1;
    store.update([&](Database &db) {
        db.projects.append(project);
        db.preferences.askBeforeStarting = false;
        // Nobody touches the virtual display: its idle time must not end the counting.
        db.preferences.awayMinutes = 60;
    });
    store.addRule(InstalledApp {QStringLiteral("WlAlpha"), QStringLiteral("WlAlpha"), {}}, project.id, AppRole::Work);
    store.commitPendingEdit();
    return project.id;
}

// Lets the seconds pass in the tracker's five-second ticks.
inline void tickFor(TestClock &clock, Tracker &tracker, double seconds)
{
    for (; seconds > 0; seconds -= 5) {
        clock.advance(5);
        tracker.tick();
    }
}

// What the screen shows in `area` (the whole screen when empty), read from the root window in one
// request: the server's own picture of the screen. (xwd's dump of the root window is put together
// window by window and shows a window that lies wholly inside another as black when no compositing
// manager runs, though the screen shows it.) Null when the display cannot be read.
inline QImage screenImage(const X11TestDisplay &display, QRect area = {})
{
    const std::unique_ptr<XcbConnection> x = XcbConnection::open(display.name());
    if (!x) {
        return {};
    }
    xcb_connection_t *connection = x->connection();
    if (area.isEmpty()) {
        xcb_get_geometry_reply_t *root = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, x->root()), nullptr);
        area = root ? QRect(0, 0, root->width, root->height) : QRect();
        free(root);
    }
    xcb_get_image_reply_t *reply = area.isEmpty() ? nullptr
        : xcb_get_image_reply(connection,
                              xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, x->root(), qint16(area.x()),
                                            qint16(area.y()), quint16(area.width()), quint16(area.height()), ~0u),
                              nullptr);
    // The test display is 24 bits deep, four bytes a pixel: blue, green, red, unused.
    QImage image;
    if (reply && reply->depth == 24 && xcb_get_image_data_length(reply) == area.width() * area.height() * 4) {
        image = QImage(xcb_get_image_data(reply), area.width(), area.height(), area.width() * 4, QImage::Format_RGB32).copy();
    }
    free(reply);
    return image;
}

// The whole screen as a PNG, when DESKTOP_PICTURES names a folder.
inline void desktopPicture(const X11TestDisplay &display, const QString &name)
{
    const QString folder = qEnvironmentVariable("DESKTOP_PICTURES");
    if (folder.isEmpty()) {
        return;
    }
    // Only when pictures are asked for: the program paints a moment after it maps a window.
    QTest::qWait(1500);
    screenImage(display).save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace wl::test
