#pragma once

#include "X11TestDisplay.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/linux/LinuxPlatform.h"
#include "tracking/Tracker.h"

#include <QDBusConnection>
#include <QProcess>
#include <QTest>
#include <QTemporaryDir>
#include <QUuid>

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

// The whole screen as an X window dump, when DESKTOP_PICTURES names a folder (needs xwd).
inline void desktopPicture(const X11TestDisplay &display, const QString &name)
{
    const QString folder = qEnvironmentVariable("DESKTOP_PICTURES");
    if (folder.isEmpty()) {
        return;
    }
    // Only when pictures are asked for: the program paints a moment after it maps a window.
    QTest::qWait(1500);
    QProcess xwd;
    xwd.setProcessEnvironment(display.environment());
    xwd.setStandardOutputFile(folder + QLatin1Char('/') + name + QStringLiteral(".xwd"));
    xwd.start(QStringLiteral("xwd"), {QStringLiteral("-root"), QStringLiteral("-silent")});
    xwd.waitForFinished(10000);
}

} // namespace wl::test
