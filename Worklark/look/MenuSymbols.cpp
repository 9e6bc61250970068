/*
 * Turns a symbol name and a colour into a pixmap or an icon. Names in the local table are drawn
 * here: the colour is put into an SVG fragment, which is wrapped into a document and rendered at
 * the size asked for. Other names are passed on to symbolIcon(), so both public functions check
 * the table first. The icon function builds on the pixmap function, rendering the same drawing at
 * several sizes.
 */
#include "MenuSymbols.h"

#include "Symbols.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace wl {

namespace {

// Drawings on a 16 by 16 grid; C stands for the colour.
const QHash<QString, QString> &drawings()
{
    // Built on the first call and shared afterwards; callers copy a drawing before they change it.
    static const QHash<QString, QString> table {
        {QStringLiteral("play.fill"), QStringLiteral("<path fill='C' d='M4.5 2.6v10.8c0 .6.7 1 1.2.7l8.3-5.4c.5-.3.5-1 0-1.3L5.7 1.9c-.5-.3-1.2 0-1.2.7z'/>")},
        {QStringLiteral("pause.fill"), QStringLiteral("<g fill='C'><rect x='3.5' y='2.5' width='3' height='11' rx='1'/><rect x='9.5' y='2.5' width='3' height='11' rx='1'/></g>")},
        {QStringLiteral("stop.fill"), QStringLiteral("<rect fill='C' x='3' y='3' width='10' height='10' rx='2'/>")},
        {QStringLiteral("arrow.right"), QStringLiteral("<g fill='none' stroke='C' stroke-width='1.6' stroke-linecap='round' stroke-linejoin='round'><line x1='2.5' y1='8' x2='13' y2='8'/><path d='M9 4l4 4-4 4'/></g>")},
        {QStringLiteral("timer"), QStringLiteral("<g fill='none' stroke='C' stroke-width='1.4' stroke-linecap='round'><circle cx='8' cy='9' r='5.5'/><line x1='8' y1='9' x2='10.5' y2='6.5'/><line x1='6.5' y1='1.5' x2='9.5' y2='1.5'/></g>")},
        {QStringLiteral("cup.and.saucer.fill"), QStringLiteral("<g fill='C'><path d='M2.5 4h8.5v4.5a3.5 3.5 0 0 1-3.5 3.5h-1.5a3.5 3.5 0 0 1-3.5-3.5z'/><path d='M11 5h1a2 2 0 0 1 0 4h-1v-1.3h1a.7.7 0 0 0 0-1.4h-1z'/><rect x='1.5' y='12.8' width='11' height='1.4' rx='.7'/></g>")},
        {QStringLiteral("arrow.down.circle.fill"), QStringLiteral("<circle fill='C' cx='8' cy='8' r='6.5'/><g fill='none' stroke='white' stroke-width='1.5' stroke-linecap='round' stroke-linejoin='round'><line x1='8' y1='4.5' x2='8' y2='11'/><path d='M5.3 8.5L8 11.2l2.7-2.7'/></g>")},
        {QStringLiteral("exclamationmark.triangle.fill"), QStringLiteral("<path fill='C' fill-rule='evenodd' d='M7.1 1.9c.4-.7 1.4-.7 1.8 0l6 10.6c.4.7-.1 1.5-.9 1.5H2c-.8 0-1.3-.8-.9-1.5zM7.2 5h1.6v4.8H7.2zM8 10.7a.9.9 0 1 0 0 1.8a.9.9 0 1 0 0-1.8z'/>")},
        {QStringLiteral("questionmark"), QStringLiteral("<g fill='none' stroke='C' stroke-width='1.6' stroke-linecap='round'><path d='M5.3 5.5a2.7 2.7 0 1 1 4 2.4c-.8.4-1.3 1-1.3 1.9v.7'/></g><circle fill='C' cx='8' cy='13' r='1'/>")},
        {QStringLiteral("power"), QStringLiteral("<g fill='none' stroke='C' stroke-width='1.6' stroke-linecap='round'><line x1='8' y1='1.8' x2='8' y2='7.5'/><path d='M4.6 4.2a5.3 5.3 0 1 0 6.8 0'/></g>")},
    };
    return table;
}

} // namespace

// The size is in logical pixels and the ratio is the number of device pixels to each of them.
QPixmap menuSymbolPixmap(const QString &name, const QColor &colour, int size, qreal ratio)
{
    const auto found = drawings().constFind(name);
    if (found == drawings().constEnd()) {
        return symbolIcon(name, colour).pixmap(QSize(size, size), ratio);
    }
    QString drawing = *found;
    // The quotes are part of the match, so a curve command C inside path data would stay as it is.
    // The colour goes in as #rrggbb, which drops its alpha; the painter's opacity below brings
    // that back.
    drawing.replace(QStringLiteral("'C'"), QLatin1Char('\'') + colour.name(QColor::HexRgb) + QLatin1Char('\''));
    const QString svg = QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 16'>") + drawing
        + QStringLiteral("</svg>");
    QSvgRenderer renderer(svg.toUtf8());
    // Size 12 at ratio 2 makes 24 by 24 device pixels. Once the ratio is set on the pixmap, the
    // painter works in logical units, so the drawing is rendered into 12 by 12 and still fills it.
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Applies to the whole drawing, including parts with a fixed colour such as the white arrow in
    // its circle.
    painter.setOpacity(colour.alphaF());
    renderer.render(&painter, QRectF(0, 0, size, size));
    return pixmap;
}

QIcon menuSymbol(const QString &name, const QColor &colour)
{
    if (!drawings().contains(name)) {
        return symbolIcon(name, colour);
    }
    QIcon icon;
    // QIcon scales a pixmap down but not up, so the largest size here limits how big the symbol
    // can be shown.
    for (const int size : {16, 32, 64}) {
        icon.addPixmap(menuSymbolPixmap(name, colour, size));
    }
    return icon;
}

} // namespace wl
