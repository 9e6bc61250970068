/*
 * Paints a push button by hand and derives its size from its text. The control size picks the
 * padding and font, both of which feed sizeHint(), while the filled flag affects just the colours.
 * Pressed and enabled state are read afresh in each paint, so they change opacity, scale and tint
 * without any stored state here.
 */
#include "CapsuleButton.h"

#include "Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace wl {

namespace {

bool isLarge(ControlSize size)
{
    return size == ControlSize::Large || size == ControlSize::ExtraLarge;
}

} // namespace

CapsuleButton::CapsuleButton(const QString &text, bool filled, QWidget *parent)
    : QAbstractButton(parent)
    , m_filled(filled)
{
    setText(text);
    setCursor(Qt::PointingHandCursor);
    // The static font() hides QWidget's function of that name, so the widget's own font needs the
    // qualified call.
    setFont(font(m_controlSize, QWidget::font()));
}

void CapsuleButton::setFilled(bool filled)
{
    // The flag has no part in the size, so a repaint is enough.
    m_filled = filled;
    update();
}

void CapsuleButton::setControlSize(ControlSize size)
{
    m_controlSize = size;
    // The helper replaces pixel size and weight and keeps the rest of the font, so it can be
    // applied again on each change of size. The new font and padding alter the hint, hence
    // updateGeometry() as well as a repaint.
    setFont(font(size, QWidget::font()));
    updateGeometry();
    update();
}

QMarginsF CapsuleButton::padding(ControlSize size)
{
    return isLarge(size) ? QMarginsF(16, 8, 16, 8) : QMarginsF(12, 5, 12, 5);
}

QFont CapsuleButton::font(ControlSize size, const QFont &base)
{
    QFont result = base;
    // Body text for large controls, the slightly smaller callout text otherwise
    // (sizes in device-independent pixels, the unit all our layout lengths use).
    result.setPixelSize(isLarge(size) ? 13 : 12);
    result.setWeight(QFont::Medium);
    return result;
}

QSize CapsuleButton::sizeHint() const
{
    const QMarginsF margins = padding(m_controlSize);
    const QSize text = fontMetrics().size(Qt::TextSingleLine, this->text());
    // A regular button with text measuring 40 by 15 becomes 64 by 25: 12 on each side, 5 above and
    // below.
    return QSize(int(std::ceil(text.width() + margins.left() + margins.right())),
                 int(std::ceil(text.height() + margins.top() + margins.bottom())));
}

QSize CapsuleButton::minimumSizeHint() const
{
    return sizeHint();
}

void CapsuleButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity(isEnabled()));

    const bool pressed = isDown();
    const qreal factor = scale(pressed);
    const QPointF centre = QRectF(rect()).center();
    // Moving the centre to the origin before scaling shrinks the button evenly. At width 100 and
    // factor 0.97, the left edge lands at 1.5 and the right at 98.5. The layout geometry stays as
    // it was.
    painter.translate(centre);
    painter.scale(factor, factor);
    painter.translate(-centre);

    const Appearance appearance = appearanceOf(palette());
    const QRectF bounds = QRectF(rect());
    const qreal radius = bounds.height() / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(bounds, radius, radius);

    if (m_filled) {
        QLinearGradient gradient(bounds.topLeft(), bounds.bottomLeft());
        const QColor ink = inkColour(appearance);
        QColor faded = ink;
        faded.setAlphaF(0.82f);
        gradient.setColorAt(0, ink);
        gradient.setColorAt(1, faded);
        painter.fillPath(capsule, gradient);
    } else {
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(float(plainFillOpacity(pressed)));
        painter.fillPath(capsule, fill);
    }

    // A thin light edge along the top, fading out towards the bottom.
    QLinearGradient edge(bounds.topLeft(), bounds.bottomLeft());
    edge.setColorAt(0, QColor::fromRgbF(1, 1, 1, m_filled ? 0.35f : 0.14f));
    edge.setColorAt(1, QColor::fromRgbF(1, 1, 1, 0));
    // Half a unit inwards, so the one-unit pen does not cross the widget's edge, where it would be
    // cut off.
    const QRectF inner = bounds.adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath border;
    border.addRoundedRect(inner, inner.height() / 2, inner.height() / 2);
    QPen pen(QBrush(edge), 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.strokePath(border, pen);

    painter.setPen(m_filled ? onInkColour(appearance) : palette().color(QPalette::WindowText));
    painter.drawText(bounds, Qt::AlignCenter | Qt::TextSingleLine, text());
}

} // namespace wl

#include "moc_CapsuleButton.cpp"
