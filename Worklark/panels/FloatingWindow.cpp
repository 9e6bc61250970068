#include "FloatingWindow.h"

#include "platform/linux/CompositorWatch.h"
#include "platform/linux/StickyWindow.h"
#include "platform/linux/WindowActivation.h"
#include "platform/linux/SwayPlacement.h"

#include <QBitmap>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>
#include <QWindow>

#include <cmath>
#include <utility>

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
        if (drawnThroughXWaylandOnSway()) {
            flags |= Qt::X11BypassWindowManagerHint;
        }
    }
    setWindowFlags(flags);
    matchTranslucency();
    setAttribute(Qt::WA_ShowWithoutActivating, !takesFocus);
    joinAllDesktops();
    connect(CompositorWatch::forProgram(), &CompositorWatch::activeChanged, this, &FloatingWindow::followCompositor);
}

void FloatingWindow::matchTranslucency()
{
    const bool translucent = CompositorWatch::forProgram()->active();
    setAttribute(Qt::WA_TranslucentBackground, translucent);
    // Opaque: the toolkit paints the background inside the shape, as behind any window.
    setAttribute(Qt::WA_NoSystemBackground, translucent);
}

void FloatingWindow::followCompositor()
{
    if (testAttribute(Qt::WA_TranslucentBackground) != CompositorWatch::forProgram()->active()) {
        // The visual of a native window is chosen when it is made: make it again.
        const bool wasVisible = isVisible();
        const QRect frame = geometry();
        if (testAttribute(Qt::WA_WState_Created)) {
            if (wasVisible) {
                hide();
            }
            destroy();
        }
        matchTranslucency();
        if (wasVisible) {
            setGeometry(frame);
            show();
        }
    }
    updateShape();
}

void FloatingWindow::setVisible(bool visible)
{
    if (visible && testAttribute(Qt::WA_TranslucentBackground) != CompositorWatch::forProgram()->active()) {
        followCompositor();
    }
    QWidget::setVisible(visible);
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
        keepOutOfTaskbar(winId());
        if (QWindow *window = windowHandle()) {
            window->removeEventFilter(this);
            window->installEventFilter(this);
        }
        keepPlaceOnSway(windowHandle());
    }
    updateShape();
}

void FloatingWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateShape();
}

void FloatingWindow::updateShape()
{
    if (CompositorWatch::forProgram()->active()) {
        if (!mask().isEmpty()) {
            clearMask();
        }
        return;
    }
    // Measured once the layout has settled on the new size.
    if (std::exchange(m_shapeQueued, true)) {
        return;
    }
    QTimer::singleShot(0, this, [this] {
        m_shapeQueued = false;
        if (CompositorWatch::forProgram()->active() || size().isEmpty()) {
            return;
        }
        // Cards fade in: their shape is what they paint once fully there. Such a card is
        // painted on its own, without its effect: painted with the window (through the effect,
        // or with it switched off once it has drawn on screen) it lands out of its place.
        QList<std::pair<QWidget *, qreal>> fading;
        for (QWidget *child : findChildren<QWidget *>()) {
            auto *effect = qobject_cast<QGraphicsOpacityEffect *>(child->graphicsEffect());
            if (effect && effect->isEnabled() && child->isVisible()) {
                fading.append({child, effect->opacity()});
                effect->setOpacity(0);
            }
        }
        // Painted into an image of our own: a grabbed pixmap may have no alpha on X11.
        QImage painted(size(), QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
        for (const auto &[card, opacity] : std::as_const(fading)) {
            auto *effect = static_cast<QGraphicsOpacityEffect *>(card->graphicsEffect());
            effect->setEnabled(false);
            card->render(&painted, card->mapTo(this, QPoint()), QRegion(), QWidget::DrawChildren);
            effect->setEnabled(true);
            effect->setOpacity(opacity);
        }
        const QImage alpha = painted.isNull() ? QImage() : painted.createAlphaMask(Qt::ThresholdAlphaDither);
        const QRegion region = alpha.isNull() ? QRegion() : QRegion(QBitmap::fromImage(alpha));
        // Nothing painted yet (a form still being built): the whole window rather than none of it.
        setMask(region.isEmpty() ? QRegion(rect()) : region);
    });
}

bool FloatingWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()
        && std::exchange(m_activateWhenExposed, false)) {
        askForActivation();
    }
    return QWidget::eventFilter(watched, event);
}

void FloatingWindow::bringToFront()
{
    show();
    raise();
    if (m_takesFocus) {
        // The tracker leaves Worklark's own windows out, so taking the keyboard
        // here never changes what is counted.
        activateWindow();
        // The window manager only takes requests for windows it manages already.
        if (windowHandle() && windowHandle()->isExposed()) {
            askForActivation();
        } else {
            m_activateWhenExposed = true;
        }
    }
}

void FloatingWindow::askForActivation()
{
    // The toolkit's own request carries the time of our last input, which is old while
    // the user works in another application, and is refused as focus stealing.
    activateOnDesktop(winId());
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
    if (!CompositorWatch::forProgram()->active()) {
        orderOut();
        return;
    }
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
        keepOutOfTaskbar(winId());
        keepPlaceOnSway(windowHandle());
    }
}

void Backdrop::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    Q_EMIT clicked();
}

void Backdrop::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, float(dimming * m_fade)));
}

} // namespace wl
