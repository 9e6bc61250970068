// Asks for an image as the group picker does and says on standard output what
// would be stored, so a test can answer the dialog on a real display.
#include "pictures/ImageReading.h"

#include <QApplication>
#include <QImageReader>
#include <QBuffer>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString message = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("Choose an image");
    const wl::ImageChoice choice = wl::chooseImage(nullptr, message);
    QTextStream out(stdout);
    if (choice.data) {
        QByteArray data = *choice.data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        const QSize size = QImageReader(&buffer).size();
        out << "stored " << size.width() << 'x' << size.height() << '\n';
    } else if (!choice.message.isEmpty()) {
        out << "refused " << choice.message << '\n';
    } else {
        out << "cancelled\n";
    }
    return 0;
}
