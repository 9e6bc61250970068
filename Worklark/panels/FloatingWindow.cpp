#include "FloatingWindow.h"

#include "platform/linux/StickyWindow.h"

#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace wl {

std::optional<ScreenInfo> mainScreen(const QList<ScreenInfo> &screens)
{
    for (const ScreenInfo &screen : screens) {
        if (screen.primary) {
            return screen;
        }
    }
    if (screens.isEmpty()) {
        return std::nullopt;
    }
    return screens.first();
}

QRect desktopFrame(const QList<ScreenInfo> &screens)
{
    QRect result;
    for (const ScreenInfo &screen : screens) {
        result = result.united(screen.frame);
    }
    return result;
}

QPointF toTopLeft(const QPointF &bottomLeftOrigin, qreal height, const QRect &desktop)
{
    // QRect's bottom() is one pixel short of the edge; measure from the true edge.
    const qreal bottomEdge = desktop.y() + desktop.height();
    return {bottomLeftOrigin.x(), bottomEdge - bottomLeftOrigin.y() - height};
}

QPointF toBottomLeft(const QPointF &topLeft, qreal height, const QRect &desktop)
{
    const qreal bottomEdge = desktop.y() + desktop.height();
    return {topLeft.x(), bottomEdge - topLeft.y() - height};
}

QRect promptPanelFrame(const QRect &visibleFrame, const QSize &size)
{
    const qreal midX = visibleFrame.x() + visibleFrame.width() / 2.0;
    const qreal midY = visibleFrame.y() + visibleFrame.height() / 2.0;
    const qreal x = midX - size.width() / 2.0;
    // Raised above the centre: y grows downwards here.
    const qreal y = midY - size.height() / 2.0 - 0.06 * visibleFrame.height();
    return QRect(int(std::lround(x)), int(std::lround(y)), size.width(), size.height());
}

FloatingWindow::FloatingWindow(bool takesFocus, QWidget *parent)
    : QWidget(parent)
    , m_takesFocus(takesFocus)
{
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint;
    if (!takesFocus) {
        flags |= Qt::WindowDoesNotAcceptFocus;
    }
    setWindowFlags(flags);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating, !takesFocus);
    joinAllDesktops();
}

void FloatingWindow::joinAllDesktops()
{
    // The window type tells the window manager it is a utility window; the desktop
    // and sticky state are set each time it is shown.
    setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
}

void FloatingWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The native window exists but is not mapped yet, and the window manager may
    // have dropped the state when the window was last hidden.
    if (isWindow()) {
        makeStickyOnAllDesktops(winId());
    }
}

void FloatingWindow::bringToFront()
{
    show();
    raise();
    if (m_takesFocus) {
        // The tracker leaves Worklark's own windows out, so taking the keyboard
        // here never changes what is counted.
        activateWindow();
    }
}

void FloatingWindow::orderOut()
{
    hide();
}

Backdrop::Backdrop(QWidget *parent)
    : QWidget(parent)
    , m_animation(new QVariantAnimation(this))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                   | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11NetWmWindowTypeUtility);
    m_animation->setDuration(fadeMilliseconds);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_fade = value.toDouble();
        update();
    });
}

void Backdrop::showOver(const QRect &screenFrame)
{
    setGeometry(screenFrame);
    if (isVisible()) {
        return;
    }
    m_fade = 0;
    show();
    m_animation->stop();
    m_animation->start();
}

void Backdrop::orderOut()
{
    m_animation->stop();
    hide();
}

void Backdrop::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (isWindow()) {
        makeStickyOnAllDesktops(winId());
    }
}

void Backdrop::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, float(dimming * m_fade)));
}

} // namespace wl
