// Shows the staff console's growth page on the display, against the service at the
// address given (argument 1) with the account key and staff pass given (arguments 2
// and 3). Once the payouts are in, says where the first "Copy IBAN" button is
// ("copy X Y" in screen coordinates) and stays until its input closes.

#include "platform/Clock.h"
#include "platform/sim/SimServices.h"
#include "staff/AdminClient.h"
#include "staff/AdminGrowth.h"
#include "staff/AdminPass.h"

#include <QApplication>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s service-address key pass\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    const QUrl address(QString::fromLocal8Bit(argv[1]));
    const QString key = QString::fromLocal8Bit(argv[2]);
    wl::SimSecretStore secrets;
    wl::AdminClient::Setup setup;
    setup.secrets = &secrets;
    setup.accountKey = [key] { return std::optional<QString>(key); };
    setup.serviceAddress = [address] { return address; };
    wl::storeAdminPass(&secrets, setup.passName, QString::fromLocal8Bit(argv[3]));
    wl::AdminClient admin(setup);
    const wl::SystemClock clock;
    wl::AdminGrowth page(&admin, clock);
    page.setWindowTitle(QStringLiteral("Staff probe"));
    page.resize(760, 600);
    page.move(0, 0);
    page.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &page, [&] {
        if (!page.payouts() || page.payouts()->isEmpty()) {
            return;
        }
        for (QPushButton *button : page.findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Copy IBAN") && button->isVisible()) {
                const QPoint centre = button->mapToGlobal(button->rect().center());
                std::printf("copy %d %d\n", centre.x(), centre.y());
                std::fflush(stdout);
                poll.stop();
                return;
            }
        }
    });
    poll.start(100);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, &QApplication::quit);
    return QApplication::exec();
}
