/*
 * Draws a capsule-shaped button with a title and an optional leading symbol, and measures itself
 * to fit them. titleFont() and symbolSize() feed both sizeHint() and paintEvent(), so the measured
 * and the painted widths agree. A click does not change the selection; the owner does that through
 * setSelected().
 */
#include "SessionEditorChip.h"

#include "look/Palette.h"
#include "look/Symbols.h"
#include "look/CardText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace wl {

SessionEditorChip::SessionEditorChip(const QString &title, const QString &symbol, QWidget *parent)
    : QAbstractButton(parent)
    , m_symbol(symbol)
{
    setText(title);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches the chip, but a click does not take the focus away from the field being edited.
    setFocusPolicy(Qt::TabFocus);
}

void SessionEditorChip::setSelected(bool selected)
{
    // Owners may set the state on each refresh; an unchanged value causes no new layout or
    // repaint.
    if (m_selected == selected) {
        return;
    }
    m_selected = selected;
    // The title turns semibold, which widens the chip.
    updateGeometry();
    update();
}

QFont SessionEditorChip::titleFont() const
{
    return cardFont(TextRole::Callout, m_selected ? QFont::DemiBold : QFont::Normal, font());
}

int SessionEditorChip::symbolSize() const
{
    return m_symbol.isEmpty() ? 0 : cardFont(TextRole::Caption).pixelSize() + 2;
}

QSize SessionEditorChip::sizeHint() const
{
    // A title 40 pixels wide with a 13 pixel symbol gives 40 + 24 + 13 + 5 = 82.
    const QFontMetrics metrics(titleFont());
    int width = metrics.horizontalAdvance(text()) + 2 * horizontalPadding;
    if (!m_symbol.isEmpty()) {
        width += symbolSize() + symbolSpacing;
    }
    return QSize(width, metrics.height() + 2 * verticalPadding);
}

// The same as the hint, so a layout does not squeeze the title.
QSize SessionEditorChip::minimumSizeHint() const
{
    return sizeHint();
}

void SessionEditorChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = bounds.height() / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(bounds, radius, radius);

    const Appearance appearance = appearanceOf(palette());
    QColor fill;
    QColor content;
    if (m_selected) {
        fill = inkColour(appearance);
        content = onInkColour(appearance);
    } else {
        fill = palette().color(QPalette::WindowText);
        // Pressing doubles the opacity from 0.07 to 0.14. A selected chip looks the same when
        // pressed.
        fill.setAlphaF(static_cast<float>(isDown() ? plainFillOpacity * 2 : plainFillOpacity));
        content = palette().color(QPalette::WindowText);
    }
    painter.fillPath(capsule, fill);

    const QFont font = titleFont();
    const QFontMetrics metrics(font);
    int x = horizontalPadding;
    if (!m_symbol.isEmpty()) {
        const int size = symbolSize();
        const QRect symbolRect(x, (height() - size) / 2, size, size);
        symbolIcon(m_symbol, content).paint(&painter, symbolRect);
        x += size + symbolSpacing;
    }
    painter.setFont(font);
    painter.setPen(content);
    painter.drawText(QRect(x, 0, width() - x - horizontalPadding + 1, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     text());
}

} // namespace wl

#include "moc_SessionEditorChip.cpp"
