#include "phases/PhaseSelfTest.h"
#include "shell/SingleInstance.h"
#include "shell/UnixSignals.h"
#include "shell/WorklarkApp.h"
#include "watchers/AppCatalog.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char *argv[])
{
    // Catch termination requests from the very start; they are handled once the loop runs.
    wl::UnixSignals::install();

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Worklark"));
    QApplication::setOrganizationName(QStringLiteral("Worklark"));
    QApplication::setDesktopFileName(QStringLiteral("nl.tobrindunhaveld.worklark"));
    QApplication::setQuitOnLastWindowClosed(false);

    // The phase self-test, when asked for, is the whole run.
    if (const int selfTest = wl::runPhaseSelfTestIfRequested(wl::AppCatalog::runningThenInstalledApps); selfTest >= 0) {
        return selfTest;
    }

    const QStringList arguments = QApplication::arguments().mid(1);
    wl::SingleInstance instance;
    if (instance.handOver(arguments)) {
        return 0;
    }
    instance.listen();

    wl::WorklarkApp app(wl::AppDelegate::Foundation::forProgram(), arguments);
    app.listenTo(&instance);
    wl::UnixSignals signalWatcher;
    app.listenTo(&signalWatcher);
    QTimer::singleShot(0, &app, &wl::WorklarkApp::finishLaunching);
    return QApplication::exec();
}
