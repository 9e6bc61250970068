/*
 * Picks a phase's colour and draws it as a rounded square for icons.
 */
#include "PhaseDot.h"

#include "datastore/Store.h"
#include "look/Palette.h"
#include "phases/PhaseRules.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace wl {

QColor phaseDotColour(const Store &store, const std::optional<QUuid> &phaseID, const QColor &secondary)
{
    if (const Phase *phase = phaseID ? findPhase(store.db(), *phaseID) : nullptr) {
        return projectColour(phase->color);
    }
    QColor grey = secondary;
    // Scales the given opacity, so a half transparent secondary colour ends at 0.2.
    grey.setAlphaF(secondary.alphaF() * 0.4);
    return grey;
}

QIcon phaseDotIcon(const QColor &colour, int side, qreal radius)
{
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // A side of 10 at ratio 2 makes 20 by 20 pixels, still painted in coordinates of 10.
    QPixmap pixmap(QSize(side, side) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, side, side), radius, radius);
    painter.fillPath(path, colour);
    painter.end();
    QIcon icon;
    icon.addPixmap(pixmap, QIcon::Normal);
    // Given explicitly, so that Qt does not grey the colour when disabled.
    icon.addPixmap(pixmap, QIcon::Disabled);
    return icon;
}

} // namespace wl
