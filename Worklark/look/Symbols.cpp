#include "Symbols.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace wl {

namespace {

// Bodies of 16 by 16 SVG drawings; "C" stands for the colour.
const QHash<QString, QString> &symbolBodies()
{
    static const QHash<QString, QString> bodies {
        {QStringLiteral("square.grid.2x2"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3'><rect x='2' y='2' width='5' height='5' rx='1.2'/>"
                        "<rect x='9' y='2' width='5' height='5' rx='1.2'/><rect x='2' y='9' width='5' height='5' rx='1.2'/>"
                        "<rect x='9' y='9' width='5' height='5' rx='1.2'/></g>")},
        {QStringLiteral("calendar"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3'><rect x='2' y='3' width='12' height='11' rx='2'/>"
                        "<line x1='2' y1='6.5' x2='14' y2='6.5'/><line x1='5' y1='1.5' x2='5' y2='4'/>"
                        "<line x1='11' y1='1.5' x2='11' y2='4'/></g>")},
        {QStringLiteral("person.2"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3'><circle cx='6' cy='5' r='2.5'/>"
                        "<path d='M1.5 14c0-3 2-4.5 4.5-4.5s4.5 1.5 4.5 4.5'/><circle cx='11.5' cy='5.5' r='2'/>"
                        "<path d='M12 9.5c1.8 0.3 3 1.6 3 4'/></g>")},
        {QStringLiteral("app.badge.clock"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3'><rect x='1.5' y='3' width='10' height='10' rx='2.5'/>"
                        "<circle cx='12' cy='4' r='3'/><path d='M12 2.6v1.6h1.2'/></g>")},
        {QStringLiteral("lock.shield"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3'><path d='M8 1.5l5.5 2v4.5c0 3.3-2.4 5.6-5.5 6.5"
                        "-3.1-0.9-5.5-3.2-5.5-6.5V3.5z'/><rect x='5.5' y='7.5' width='5' height='3.5' rx='0.8'/>"
                        "<path d='M6.5 7.5V6.3a1.5 1.5 0 0 1 3 0v1.2'/></g>")},
        {QStringLiteral("plus"),
         QStringLiteral("<g stroke='C' stroke-width='1.6' stroke-linecap='round'><line x1='8' y1='3' x2='8' y2='13'/>"
                        "<line x1='3' y1='8' x2='13' y2='8'/></g>")},
        {QStringLiteral("folder.badge.plus"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3' stroke-linejoin='round'><path d='M1.5 4.5v8a1 1 0 0 0 1 1h7"
                        "M1.5 4.5a1 1 0 0 1 1-1h3.5l1.5 1.5h6a1 1 0 0 1 1 1v3'/><line x1='12.5' y1='10' x2='12.5' y2='15'/>"
                        "<line x1='10' y1='12.5' x2='15' y2='12.5'/></g>")},
        {QStringLiteral("folder"),
         QStringLiteral("<path fill='none' stroke='C' stroke-width='1.3' stroke-linejoin='round' d='M1.5 4.5v8a1 1 0 0 0 1 1h11"
                        "a1 1 0 0 0 1-1v-6.5a1 1 0 0 0-1-1h-6l-1.5-1.5h-3.5a1 1 0 0 0-1 1z'/>")},
        {QStringLiteral("gearshape"),
         QStringLiteral("<g fill='none' stroke='C' stroke-width='1.3'><circle cx='8' cy='8' r='2.2'/>"
                        "<path d='M8 1.5v2M8 12.5v2M1.5 8h2M12.5 8h2M3.4 3.4l1.4 1.4M11.2 11.2l1.4 1.4M3.4 12.6l1.4-1.4"
                        "M11.2 4.8l1.4-1.4'/><circle cx='8' cy='8' r='4.5'/></g>")},
        {QStringLiteral("waveform"),
         QStringLiteral("<g stroke='C' stroke-width='1.5' stroke-linecap='round'><line x1='2' y1='6.5' x2='2' y2='9.5'/>"
                        "<line x1='5' y1='4' x2='5' y2='12'/><line x1='8' y1='2' x2='8' y2='14'/>"
                        "<line x1='11' y1='5' x2='11' y2='11'/><line x1='14' y1='7' x2='14' y2='9'/></g>")},
        {QStringLiteral("chevron.right"),
         QStringLiteral("<path fill='none' stroke='C' stroke-width='1.8' stroke-linecap='round' stroke-linejoin='round'"
                        " d='M6 3l5 5-5 5'/>")},
        {QStringLiteral("circle.fill"), QStringLiteral("<circle cx='8' cy='8' r='6' fill='C'/>")},
    };
    return bodies;
}

} // namespace

bool hasSymbol(const QString &name)
{
    return symbolBodies().contains(name);
}

QIcon symbolIcon(const QString &name, const QColor &colour)
{
    const auto body = symbolBodies().constFind(name);
    if (body == symbolBodies().cend()) {
        return {};
    }
    QString drawing = *body;
    drawing.replace(QLatin1String("'C'"), QLatin1Char('\'') + colour.name() + QLatin1Char('\''));
    const QString svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'>") + drawing
        + QStringLiteral("</svg>");
    QSvgRenderer renderer(svg.toUtf8());
    QIcon icon;
    for (const int edge : {16, 32, 64}) {
        QPixmap pixmap(edge, edge);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace wl
