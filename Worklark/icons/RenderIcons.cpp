// Renders the program's icon into the sizes of the hicolor icon theme, at build time,
// so the desktop entry, the taskbar and the tray find it installed.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ICON.svg HICOLOR_FOLDER\n", argv[0]);
        return 2;
    }
    // Qt picks its platform plugin while the application object is built, so this must come first;
    // offscreen lets a build machine without a display render the icons.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    const QString theme = QString::fromLocal8Bit(argv[2]);
    // Only the last suffix is dropped: a source named a.b.svg gives a.b.png in each size folder.
    const QString name = QFileInfo(QString::fromLocal8Bit(argv[1])).completeBaseName() + QStringLiteral(".png");
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = theme + QStringLiteral("/%1x%1/apps").arg(side);
        QDir().mkpath(folder);
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised memory, so without this fill the parts the drawing
        // leaves open would show garbage instead of transparency.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        if (!image.save(folder + QLatin1Char('/') + name)) {
            return 1;
        }
    }
    const QString scalable = theme + QStringLiteral("/scalable/apps");
    QDir().mkpath(scalable);
    // QFile::copy refuses to overwrite an existing file, so a second build into the same folder
    // would fail without this removal.
    QFile::remove(scalable + QLatin1Char('/') + QFileInfo(QString::fromLocal8Bit(argv[1])).fileName());
    return QFile::copy(QString::fromLocal8Bit(argv[1]), scalable + QLatin1Char('/') + QFileInfo(QString::fromLocal8Bit(argv[1])).fileName()) ? 0 : 1;
}
