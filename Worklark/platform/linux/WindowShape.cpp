#include "WindowShape.h"

#include "CompositorWatch.h"

#include <QBitmap>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace wl {

namespace {

// Gives up the native window, so that the next show makes one with the visual now asked for.
struct NativeWindow : QWidget
{
    static void release(QWidget *window) { (window->*&NativeWindow::destroy)(true, true); }
};

} // namespace

WindowShape::WindowShape(QWidget *window)
    : QObject(window)
    , m_window(window)
{
    setTranslucent(CompositorWatch::forProgram()->active());
    m_window->installEventFilter(this);
    connect(CompositorWatch::forProgram(), &CompositorWatch::activeChanged, this, [this] {
        matchCompositor();
        update();
    });
}

void WindowShape::setTranslucent(bool translucent)
{
    m_window->setAttribute(Qt::WA_TranslucentBackground, translucent);
    // Opaque: the toolkit paints the background inside the shape, as behind any window.
    m_window->setAttribute(Qt::WA_NoSystemBackground, translucent);
}

void WindowShape::matchCompositor()
{
    const bool translucent = CompositorWatch::forProgram()->active();
    if (m_window->testAttribute(Qt::WA_TranslucentBackground) != translucent) {
        const bool wasVisible = m_window->isVisible();
        const bool hadKeyboard = wasVisible && m_window->isActiveWindow();
        const QRect frame = m_window->geometry();
        if (m_window->testAttribute(Qt::WA_WState_Created)) {
            if (wasVisible) {
                m_window->hide();
            }
            NativeWindow::release(m_window);
        }
        setTranslucent(translucent);
        if (wasVisible) {
            m_window->setGeometry(frame);
            m_window->show();
            if (hadKeyboard) {
                Q_EMIT remadeWithKeyboard();
            }
        }
    }
}

bool WindowShape::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Resize:
        update();
        break;
    // The content grew or shrank inside a window of the same size (a card that folds out).
    case QEvent::LayoutRequest:
        if (!CompositorWatch::forProgram()->active() && m_window->isVisible()) {
            update();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void WindowShape::update()
{
    if (CompositorWatch::forProgram()->active()) {
        if (!m_window->mask().isEmpty()) {
            m_window->clearMask();
        }
        return;
    }
    // Measured once the layout has settled on the new size.
    if (std::exchange(m_queued, true)) {
        return;
    }
    QTimer::singleShot(0, this, [this] {
        m_queued = false;
        if (!CompositorWatch::forProgram()->active() && !m_window->size().isEmpty()) {
            measure();
        }
    });
}

void WindowShape::measure()
{
    // Cards fade in: their shape is what they paint once fully there. Such a card is painted
    // on its own, without its effect: painted with the window (through the effect, or with it
    // switched off once it has drawn on screen) it lands out of its place.
    QList<std::pair<QWidget *, qreal>> fading;
    for (QWidget *child : m_window->findChildren<QWidget *>()) {
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(child->graphicsEffect());
        if (effect && effect->isEnabled() && child->isVisible()) {
            fading.append({child, effect->opacity()});
            effect->setOpacity(0);
        }
    }
    // Painted into an image of our own: a grabbed pixmap may have no alpha on X11.
    QImage painted(m_window->size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    // Without the window's background: only what the widgets paint themselves counts. Not
    // clipped to the shape it has now, or a window that grew (a card that folds out) would
    // keep the shape of its smaller self.
    m_window->render(&painted, QPoint(), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
    for (const auto &[card, opacity] : std::as_const(fading)) {
        auto *effect = static_cast<QGraphicsOpacityEffect *>(card->graphicsEffect());
        effect->setEnabled(false);
        card->render(&painted, card->mapTo(m_window, QPoint()), QRegion(), QWidget::DrawChildren | QWidget::IgnoreMask);
        effect->setEnabled(true);
        effect->setOpacity(opacity);
    }
    const QImage alpha = painted.isNull() ? QImage() : painted.createAlphaMask(Qt::ThresholdAlphaDither);
    const QRegion region = alpha.isNull() ? QRegion() : QRegion(QBitmap::fromImage(alpha));
    // Nothing painted yet (a form still being built): the whole window rather than none of it.
    const QRegion shape = region.isEmpty() ? QRegion(m_window->rect()) : region;
    if (shape != m_window->mask()) {
        m_window->setMask(shape);
    }
}

} // namespace wl

#include "moc_WindowShape.cpp"
