// Shows one of the program's floating windows at the frame given on the command line
// (x y width height focus|nofocus title [later]), says the platform it draws on once
// shown, and stays until its input closes. A line "grow" on its input makes it 40 pixels
// wider where it stands, as the floating timer grows when a project starts. With "later"
// it says the platform at once and shows the window on a line "show", then says "shown"
// once the window was asked to show.

#include "panels/FloatingWindow.h"
#include "platform/linux/DesktopSession.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

namespace {

void say(const QByteArray &line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 7 && !(argc == 8 && QByteArray(argv[7]) == "later")) {
        std::fprintf(stderr, "usage: %s x y width height focus|nofocus title [later]\n", argv[0]);
        return 2;
    }
    const bool later = argc == 8;
    wl::drawThroughXWaylandInWaylandSessions();
    QApplication application(argc, argv);
    wl::FloatingWindow window(QByteArray(argv[5]) == "focus");
    window.setWindowTitle(QString::fromLocal8Bit(argv[6]));
    window.setGeometry(QByteArray(argv[1]).toInt(), QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt());
    window.setAutoFillBackground(true);
    if (!later) {
        window.bringToFront();
    }
    QTimer::singleShot(0, [] { say(qgetenv("QT_QPA_PLATFORM")); });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char line[64] = {};
        const ssize_t length = read(STDIN_FILENO, line, sizeof(line) - 1);
        const QByteArray said = length > 0 ? QByteArray(line, int(length)).trimmed() : QByteArray();
        if (said == "grow") {
            window.setGeometry(QRect(window.pos(), window.size() + QSize(40, 0)));
            return;
        }
        if (said == "show") {
            window.bringToFront();
            say("shown");
            return;
        }
        QApplication::quit();
    });
    return QApplication::exec();
}
