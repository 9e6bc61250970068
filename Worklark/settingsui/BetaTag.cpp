/*
 * Paints a short word in a tinted capsule, sized from the same reduced font that the constructor
 * sets and paintEvent() draws with.
 */
#include "BetaTag.h"

#include "look/Capsule.h"
#include "look/Palette.h"

#include <QPainter>

namespace wl {

namespace {

constexpr int horizontalPadding = 7;
constexpr int verticalPadding = 2;

} // namespace

BetaTag::BetaTag(QWidget *parent)
    : QLabel(tr("Beta").toUpper(), parent)
{
    setObjectName(QStringLiteral("betaTag"));
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.78);
    small.setWeight(QFont::DemiBold);
    setFont(small);
    setAlignment(Qt::AlignCenter);
    // Fixed in both directions, so a layout with room to spare does not stretch the capsule.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize BetaTag::sizeHint() const
{
    const QFontMetrics metrics(font());
    // A text 24 wide and 11 high asks for 24 + 14 = 38 by 11 + 4 = 15.
    return {metrics.horizontalAdvance(text()) + 2 * horizontalPadding, metrics.height() + 2 * verticalPadding};
}

void BetaTag::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = systemOrange();
    fill.setAlphaF(0.15);
    fillCapsule(painter, QRectF(rect()), fill);
    painter.setPen(systemOrange());
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace wl

#include "moc_BetaTag.cpp"
