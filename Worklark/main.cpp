#include "shell/AppDelegate.h"
#include "shell/UnixSignals.h"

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

    wl::AppDelegate delegate;
    QTimer::singleShot(0, &delegate, &wl::AppDelegate::applicationDidFinishLaunching);
    return QApplication::exec();
}
