// The windowed program: the front door (main.cpp) loads this library and calls its entry
// for every start that is not a command-line answer.
#include "launch/Language.h"
#include "launch/ProgramName.h"
#include "launch/SingleInstance.h"
#include "phases/PhaseSelfTest.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "platform/linux/DesktopSession.h"
#include "program/CrashNotes.h"
#include "shell/UnixSignals.h"
#include "shell/WorklarkApp.h"
#include "watchers/AppCatalog.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>
#include <QTimer>

extern "C" Q_DECL_EXPORT int worklarkWindowedMain(int argc, char *argv[])
{
    // The phase self-test, when asked for, is the whole run; it draws nothing, so it needs no display.
    if (wl::PhaseSelfTest::requested()) {
        QCoreApplication application(argc, argv);
        wl::nameTheProgram();
        return wl::runPhaseSelfTestIfRequested(wl::AppCatalog::runningThenInstalledApps);
    }

    // Catch termination requests from the very start; they are handled once the loop runs.
    wl::UnixSignals::install();

    wl::drawThroughXWaylandInWaylandSessions();
    QApplication application(argc, argv);
    wl::nameTheProgram();
    QApplication::setDesktopFileName(QStringLiteral("nl.tobrindunhaveld.worklark"));
    // The installed icon when the theme has it, else the one built in.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("nl.tobrindunhaveld.worklark"),
                                                 QIcon(QStringLiteral(":/worklark/icon.svg"))));
    QApplication::setQuitOnLastWindowClosed(false);

    const QStringList arguments = QApplication::arguments().mid(1);
    // The data folder is locked before anything of it is read, so two starts can never both load and save it.
    wl::SingleInstance instance;
    switch (instance.start(arguments)) {
    case wl::SingleInstance::Start::handedOver:
        return 0;
    case wl::SingleInstance::Start::blocked:
        QTextStream(stderr) << QCoreApplication::translate("main", "Another Worklark is using this data folder but does not answer.") << '\n';
        return 1;
    case wl::SingleInstance::Start::run:
        break;
    }
    // Before the first window, so every text comes out in the chosen or the system language.
    wl::installTranslators(application, wl::Settings());
    // Only the running instance leaves crash notes, for the bug report to attach.
    wl::installCrashNotes(wl::Paths::logFolder());

    wl::WorklarkApp app(wl::AppDelegate::Foundation::forProgram(), arguments);
    app.listenTo(&instance);
    app.publishActions();
    wl::UnixSignals signalWatcher;
    app.listenTo(&signalWatcher);
    QTimer::singleShot(0, &app, &wl::WorklarkApp::finishLaunching);
    return QApplication::exec();
}
