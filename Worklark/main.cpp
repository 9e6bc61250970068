#include "phases/PhaseSelfTest.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "program/CrashNotes.h"
#include "program/VersionTexts.h"
#include "platform/linux/DesktopSession.h"
#include "shell/ActionsCommandLine.h"
#include "shell/BrowserHost.h"
#include "shell/CommandLineHelp.h"
#include "shell/Language.h"
#include "shell/SingleInstance.h"
#include "shell/UnixSignals.h"
#include "shell/WorklarkApp.h"
#include "watchers/AppCatalog.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

#include <unistd.h>

namespace {

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("Worklark"));
    QCoreApplication::setOrganizationName(QStringLiteral("Worklark"));
    QCoreApplication::setApplicationVersion(wl::VersionTexts::appVersion());
}

// A counting command from a script is answered by the running program; it never starts one.
int runCountingCommand(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    nameTheProgram();
    wl::installTranslators(application, wl::Settings());
    wl::SingleInstance instance;
    QTextStream out(stdout);
    QTextStream error(stderr);
    return wl::ActionsCommandLine::report(instance.ask(QCoreApplication::arguments().mid(1)), out, error);
}

// Started by a browser for its extension: hand the extension's reports to the running program.
int runBrowserHost(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    nameTheProgram();
    return wl::browserHost::run(STDIN_FILENO, wl::SingleInstance::defaultServerName());
}

QStringList launchArguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index) {
        arguments.append(QString::fromLocal8Bit(argv[index]));
    }
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    if (wl::browserHost::isHostLaunch(launchArguments(argc, argv))) {
        return runBrowserHost(argc, argv);
    }
    if (argc > 1 && wl::CommandLineHelp::isAsked({QString::fromLocal8Bit(argv[1])})) {
        // In the language the program would show, still without a display.
        QCoreApplication application(argc, argv);
        nameTheProgram();
        wl::installTranslators(application, wl::Settings());
        QTextStream(stdout) << wl::CommandLineHelp::text();
        return 0;
    }
    if (argc > 1 && wl::CommandLineHelp::isVersionAsked({QString::fromLocal8Bit(argv[1])})) {
        QTextStream(stdout) << wl::CommandLineHelp::versionText();
        return 0;
    }
    if (argc > 1 && wl::ActionsCommandLine::isCommand({QString::fromLocal8Bit(argv[1])})) {
        return runCountingCommand(argc, argv);
    }

    // The phase self-test, when asked for, is the whole run; it draws nothing, so it needs no display.
    if (wl::PhaseSelfTest::requested()) {
        QCoreApplication application(argc, argv);
        nameTheProgram();
        return wl::runPhaseSelfTestIfRequested(wl::AppCatalog::runningThenInstalledApps);
    }

    // Catch termination requests from the very start; they are handled once the loop runs.
    wl::UnixSignals::install();

    wl::drawThroughXWaylandInWaylandSessions();
    QApplication application(argc, argv);
    nameTheProgram();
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
