#include "FloatingWindow.h"

#include "platform/linux/CompositorWatch.h"
#include "platform/linux/StickyWindow.h"
#include "platform/linux/SwayPlacement.h"
#include "platform/linux/WindowActivation.h"
#include "platform/linux/WindowShape.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>
#include <QWindow>

#include <algorithm>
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

QRect placedClearOf(const QRect &frame, const QList<QRect> &areas, const QRect &visibleFrame, int gap)
{
    QRect placed = frame;
    // Each pass clears one area; an area passed is never met again lower down.
    for (qsizetype pass = 0; pass < areas.size(); ++pass) {
        int below = placed.top();
        for (const QRect &area : areas) {
            if (area.isValid() && area.intersects(placed)) {
                below = std::max(below, area.bottom() + 1 + gap);
            }
        }
        if (below == placed.top()) {
            break;
        }
        placed.moveTop(below);
    }
    const int lowest = visibleFrame.y() + visibleFrame.height() - placed.height();
    if (placed.top() > lowest) {
        placed.moveTop(std::max(lowest, frame.top()));
    }
    return placed;
}

KeptClear::KeptClear(QObject *parent)
    : QObject(parent)
{
}

void KeptClear::follow(QWidget *window, Area area, QWidget *part)
{
    m_windows.append({window, std::move(area)});
    window->installEventFilter(this);
    if (part) {
        part->installEventFilter(this);
    }
    Q_EMIT changed();
}

QList<QRect> KeptClear::areas() const
{
    QList<QRect> result;
    for (const auto &[window, area] : m_windows) {
        if (!window || !window->isVisible() || window->isMinimized()) {
            continue;
        }
        const QRect rect = area ? area() : window->frameGeometry();
        if (rect.isValid()) {
            result.append(rect);
        }
    }
    return result;
}

QRect KeptClear::clear(const QRect &frame, const QRect &visibleFrame) const
{
    return placedClearOf(frame, areas(), visibleFrame, 8);
}

void KeptClear::place(QWidget *window, const QWidget *content, Screens *screens, FrameOf frameOf) const
{
    const std::optional<ScreenInfo> screen = screens ? mainScreen(screens->screens()) : std::nullopt;
    if (!content || !screen) {
        return;
    }
    const QSize size = content->sizeHint().expandedTo(content->size());
    window->setGeometry(clear(frameOf(screen->visibleFrame, size), screen->visibleFrame));
}

bool KeptClear::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        Q_EMIT changed();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

ModalDialogs::ModalDialogs(QObject *parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

ModalDialogs *ModalDialogs::forProgram()
{
    static QPointer<ModalDialogs> dialogs;
    if (!dialogs) {
        dialogs = new ModalDialogs(qApp);
    }
    return dialogs;
}

bool ModalDialogs::blocksTheProgram(const QWidget *widget)
{
    // Sheets are opened window-modal to the main window; a dialog run on its own is
    // application-modal.
    return widget && widget->isWindow() && widget->windowModality() == Qt::ApplicationModal;
}

void ModalDialogs::enroll(QWidget *window, std::function<void()> reappear)
{
    m_windows.removeIf([](const auto &entry) { return !entry.first; });
    m_windows.append({window, std::move(reappear)});
}

bool ModalDialogs::mayShow(QWidget *window)
{
    if (!up()) {
        return true;
    }
    if (!m_waiting.contains(window)) {
        m_waiting.append(window);
    }
    return false;
}

void ModalDialogs::hidden(QWidget *window)
{
    m_waiting.removeAll(window);
}

bool ModalDialogs::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (type == QEvent::Show && blocksTheProgram(widget)) {
            modalShown(widget);
        } else if (type == QEvent::Hide && m_modals.contains(widget)) {
            m_modals.removeAll(widget);
            disconnect(widget, &QObject::destroyed, this, nullptr);
            settle();
        }
    }
    return QObject::eventFilter(watched, event);
}

void ModalDialogs::modalShown(QWidget *modal)
{
    if (m_modals.contains(modal)) {
        return;
    }
    const bool wasUp = up();
    m_modals.append(modal);
    // One that goes without hiding first must not keep the panels away for good.
    connect(modal, &QObject::destroyed, this, [this](QObject *gone) {
        m_modals.removeIf([gone](const QPointer<QWidget> &modal) { return !modal || modal.data() == gone; });
        settle();
    });
    if (wasUp) {
        return;
    }
    // Hiding them may end other windows: go over a copy.
    const auto windows = m_windows;
    for (const auto &[window, reappear] : windows) {
        if (window && window->isWindow() && window->isVisible()) {
            window->hide();
            m_waiting.append(window);
        }
    }
}

void ModalDialogs::settle()
{
    m_modals.removeAll(nullptr);
    if (up() || m_waiting.isEmpty()) {
        return;
    }
    const QList<QPointer<QWidget>> waiting = std::exchange(m_waiting, {});
    // In the order they were made, so that a panel comes back above the backdrop made before it.
    const auto windows = m_windows;
    for (const auto &[window, reappear] : windows) {
        if (window && reappear && waiting.contains(window)) {
            reappear();
        }
    }
}

namespace {

// Whether the window may map now: on Sway a managed window first waits for its rule to
// leave the keyboard where it is.
bool readyToMap(QWidget *window, NoFocusOnSway *noFocus)
{
    if (!window->isWindow() || window->isVisible() || !drawnThroughXWaylandOnSway()) {
        return true;
    }
    window->winId();
    return noFocus->mayMap(window->windowHandle());
}

} // namespace

FloatingWindow::FloatingWindow(bool takesFocus, QWidget *parent)
    : QWidget(parent)
    , m_takesFocus(takesFocus)
    , m_noFocus(new NoFocusOnSway(this, [this] { show(); }))
{
    Qt::WindowFlags flags = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint;
    if (!takesFocus) {
        flags |= Qt::WindowDoesNotAcceptFocus;
        if (drawnThroughXWaylandOnSway()) {
            flags |= Qt::X11BypassWindowManagerHint;
        }
    }
    setWindowFlags(flags);
    m_shape = new WindowShape(this);
    // Made again for a compositor that started or stopped: what the person clicked keeps the keyboard.
    connect(m_shape, &WindowShape::remadeWithKeyboard, this, &FloatingWindow::takeKeyboard);
    setAttribute(Qt::WA_ShowWithoutActivating);
    joinAllDesktops();
    ModalDialogs::forProgram()->enroll(this, [this] { bringToFront(); });
}

void FloatingWindow::setVisible(bool visible)
{
    if (visible && isWindow() && !ModalDialogs::forProgram()->mayShow(this)) {
        return;
    }
    if (visible) {
        m_shape->matchCompositor();
        if (!readyToMap(this, m_noFocus)) {
            return;
        }
    } else {
        m_noFocus->cancel();
        ModalDialogs::forProgram()->hidden(this);
    }
    QWidget::setVisible(visible);
}

void FloatingWindow::updateShape()
{
    m_shape->update();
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
        keepOpaqueWithoutFocus(winId());
        if (QWindow *window = windowHandle()) {
            window->removeEventFilter(this);
            window->installEventFilter(this);
        }
        keepPlaceOnSway(windowHandle());
    }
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
    if (!isVisible()) {
        return; // waits for a modal dialog
    }
    raise();
}

void FloatingWindow::takeKeyboard()
{
    bringToFront();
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
    , m_noFocus(new NoFocusOnSway(this, [this] { show(); }))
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
    ModalDialogs::forProgram()->enroll(this, [this] { show(); });
}

void Backdrop::setVisible(bool visible)
{
    if (visible && isWindow() && !ModalDialogs::forProgram()->mayShow(this)) {
        return;
    }
    if (visible && !readyToMap(this, m_noFocus)) {
        return;
    }
    if (!visible) {
        m_noFocus->cancel();
        ModalDialogs::forProgram()->hidden(this);
    }
    QWidget::setVisible(visible);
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

#include "moc_FloatingWindow.cpp"
