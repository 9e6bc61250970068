// Shows one of the program's floating windows at the frame given on the command line
// (x y width height focus|nofocus title), says "shown" and stays until its input closes.
// A line "grow" on its input makes it 40 pixels wider where it stands, as the floating
// timer grows when a project starts.

#include "panels/FloatingWindow.h"
#include "platform/linux/DesktopSession.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s x y width height focus|nofocus title\n", argv[0]);
        return 2;
    }
    wl::drawThroughXWaylandInWaylandSessions();
    QApplication application(argc, argv);
    wl::FloatingWindow window(QByteArray(argv[5]) == "focus");
    window.setWindowTitle(QString::fromLocal8Bit(argv[6]));
    window.setGeometry(QByteArray(argv[1]).toInt(), QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt());
    window.setAutoFillBackground(true);
    window.bringToFront();
    QTimer::singleShot(0, [] {
        std::printf("%s\n", qgetenv("QT_QPA_PLATFORM").constData());
        std::fflush(stdout);
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char line[64] = {};
        const ssize_t length = read(STDIN_FILENO, line, sizeof(line) - 1);
        if (length > 0 && QByteArray(line, int(length)).trimmed() == "grow") {
            window.setGeometry(QRect(window.pos(), window.size() + QSize(40, 0)));
            return;
        }
        QApplication::quit();
    });
    return QApplication::exec();
}
