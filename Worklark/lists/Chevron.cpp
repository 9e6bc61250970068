#include "Chevron.h"

#include "look/Symbols.h"

#include <QHash>
#include <QPainter>
#include <QPalette>

namespace wl {

QPixmap rowChevron(const QPalette &palette)
{
    static QHash<QRgb, QPixmap> drawn;
    const QColor text = palette.color(QPalette::WindowText);
    auto found = drawn.constFind(text.rgba());
    if (found == drawn.cend()) {
        // The drawing takes no alpha, so the tertiary strength comes from painting it faint.
        const QPixmap full = symbolIcon(QStringLiteral("chevron.right"), text).pixmap(10, 10);
        QPixmap faint(full.size());
        faint.setDevicePixelRatio(full.devicePixelRatio());
        faint.fill(Qt::transparent);
        QPainter painter(&faint);
        painter.setOpacity(0.3);
        painter.drawPixmap(0, 0, full);
        painter.end();
        found = drawn.insert(text.rgba(), faint);
    }
    return *found;
}

} // namespace wl
