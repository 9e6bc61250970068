/*
 * Shows one content widget in a frameless popup whose rounded body and arrow are painted here.
 * showAt records the edge, sizes the window, places it against the anchor and shows it; paintEvent
 * then draws the arrow on the side that edge selects. Margins, placement and painting all have to
 * agree on m_edge, and the margins keep the content out of the arrow's strip. Hiding ends the
 * cycle with the closed signal.
 */
#include "Popover.h"

#include "platform/linux/WindowShape.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>

namespace wl {

namespace {

// Centres the window on the anchor, then pushes it back inside the screen. On a screen spanning x
// 0 to 1919, a window 200 wide may start at 1919 - 200 + 1 = 1720 at most. The qMax keeps the
// upper bound from falling below the lower one when the window is larger than the screen; its left
// or top edge then stays visible.
QRect placement(const QRect &anchor, const QSize &size, Popover::Edge edge, const QRect &screen)
{
    QRect rect(QPoint(0, 0), size);
    if (edge == Popover::Edge::Bottom) {
        rect.moveTopLeft(QPoint(anchor.center().x() - size.width() / 2, anchor.bottom() + 1));
    } else {
        rect.moveTopLeft(QPoint(anchor.right() + 1, anchor.center().y() - size.height() / 2));
    }
    if (screen.isValid()) {
        rect.moveLeft(qBound(screen.left(), rect.left(), qMax(screen.left(), screen.right() - size.width() + 1)));
        rect.moveTop(qBound(screen.top(), rect.top(), qMax(screen.top(), screen.bottom() - size.height() + 1)));
    }
    return rect;
}

} // namespace

Popover::Popover(QWidget *content)
    : QWidget(nullptr, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint)
{
    // Clear corners and arrow with a compositor; without one, a shape cut to what is painted,
    // where clear would show black.
    m_shape = new WindowShape(this);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    applyMargins();
    setContent(content);
}

void Popover::setContent(QWidget *content)
{
    // Deletion waits for the event loop, since the old content may be the sender of the signal
    // being handled.
    if (m_content) {
        m_content->deleteLater();
    }
    m_content = content;
    if (content) {
        layout()->addWidget(content);
    }
}

void Popover::applyMargins()
{
    const int bottomArrow = m_edge == Edge::Bottom ? arrowSize : 0;
    const int trailingArrow = m_edge == Edge::Trailing ? arrowSize : 0;
    layout()->setContentsMargins(trailingArrow, bottomArrow, 0, 0);
}

void Popover::showAt(QWidget *anchor, Edge edge)
{
    m_edge = edge;
    m_closedSent = false;
    // The margins feed the layout's size, and placement reads that size, so this order matters.
    applyMargins();
    adjustSize();
    QRect screen;
    if (QScreen *where = anchor->screen()) {
        screen = where->availableGeometry();
    }
    const QRect anchorRect(anchor->mapToGlobal(QPoint(0, 0)), anchor->size());
    setGeometry(placement(anchorRect, size(), edge, screen));
    m_shape->matchCompositor();
    show();
    raise();
    activateWindow();
}

void Popover::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QRectF body = whole;
    QPainterPath arrow;
    if (m_edge == Edge::Bottom) {
        body.setTop(whole.top() + arrowSize);
        const qreal middle = whole.center().x();
        // The base reaches one pixel into the body so that united() yields one outline without a
        // seam.
        arrow.moveTo(middle - arrowSize, body.top() + 1);
        arrow.lineTo(middle, whole.top());
        arrow.lineTo(middle + arrowSize, body.top() + 1);
    } else {
        body.setLeft(whole.left() + arrowSize);
        const qreal middle = whole.center().y();
        arrow.moveTo(body.left() + 1, middle - arrowSize);
        arrow.lineTo(whole.left(), middle);
        arrow.lineTo(body.left() + 1, middle + arrowSize);
    }
    arrow.closeSubpath();
    QPainterPath shape;
    shape.addRoundedRect(body, cornerRadius, cornerRadius);
    shape = shape.united(arrow);
    painter.fillPath(shape, palette().color(QPalette::Window));
    QColor outline = palette().color(QPalette::WindowText);
    outline.setAlphaF(0.15f);
    painter.setPen(QPen(outline, 1));
    painter.drawPath(shape);
}

void Popover::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!m_closedSent) {
        // Set before the signal, so a slot that hides the popover again cannot send it twice.
        m_closedSent = true;
        Q_EMIT closed();
    }
}

} // namespace wl

#include "moc_Popover.cpp"
