/*
 * Keeps a small window in step with the running project, building a new pill or ball on each
 * layout instead of updating the old one. Tracker and store signals queue a layout, while a
 * two-second re-check catches changes in the mode or the tray, which are not connected to any
 * signal here. layout() decides visibility, runs or stops both timers, swaps the form and restores
 * its saved place. The event filter on the form turns drags into window moves and saves the place
 * at the end, under a key that depends on whether the timer is collapsed.
 */
#include "FloatingTimer.h"

#include "FloatingWindow.h"
#include "TimerBall.h"
#include "TimerPill.h"

#include "datastore/Store.h"
#include "look/DiscardLater.h"
#include "platform/HapticFeedback.h"
#include "platform/Settings.h"
#include "platform/WholeSecondTimer.h"
#include "tracking/Tracker.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace wl {

namespace {

const QString modeKey = QStringLiteral("floatingTimerMode");
const QString collapsedKey = QStringLiteral("floatingTimerCollapsed");
const QString pillOriginKey = QStringLiteral("floatingTimerOrigin");
const QString ballOriginKey = QStringLiteral("floatingBallOrigin");

} // namespace

FloatingTimer::FloatingTimer(Store *store, Tracker *tracker, Settings *settings, Screens *screens, Tray *tray,
                             Clock *clock, Haptics *haptics, std::function<void()> openApp, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_tracker(tracker)
    , m_settings(settings)
    , m_screens(screens)
    , m_tray(tray)
    , m_clock(clock)
    , m_haptics(haptics)
    , m_openApp(std::move(openApp))
    , m_window(new FloatingWindow(false))
    , m_recheckTimer(new WholeSecondTimer(this))
    , m_clockTimer(new WholeSecondTimer(this))
{
    m_collapsed = m_settings->boolValue(collapsedKey, false);
    auto *column = new QVBoxLayout(m_window);
    column->setContentsMargins(0, 0, 0, 0);

    connect(m_recheckTimer, &WholeSecondTimer::timeout, this, &FloatingTimer::recheck);
    m_recheckTimer->setInterval(2000);
    // Runs only while the pill shows its clock: a hidden timer must not wake the program each second.
    m_clockTimer->setInterval(1000);
    connect(m_clockTimer, &WholeSecondTimer::timeout, this, &FloatingTimer::tick);
    // Starts, stops, switches and every stored change (a rename, a tick) lay the timer out again.
    connect(m_tracker, &Tracker::activeProjectIDChanged, this, &FloatingTimer::layoutSoon);
    connect(m_tracker, &Tracker::currentSessionIDChanged, this, &FloatingTimer::layoutSoon);
    connect(m_tracker, &Tracker::pausedChanged, this, &FloatingTimer::layoutSoon);
    connect(m_store, &Store::dbChanged, this, &FloatingTimer::layoutSoon);
    // The first layout runs directly, so the window is right as soon as the constructor returns.
    // It needs the collapsed flag and the column set up above.
    layout();
}

FloatingTimer::~FloatingTimer()
{
    // The window has no parent, so it is deleted by hand.
    delete m_window;
}

FloatingTimerMode FloatingTimer::currentMode(const Settings *settings)
{
    return floatingTimerModeFromRawValue(settings->stringValue(modeKey));
}

bool FloatingTimer::menuBarHasRoom() const
{
    // The tray icon stands in for the menu-bar item: without a tray it cannot be seen.
    return m_tray && m_tray->available();
}

bool FloatingTimer::shouldShow() const
{
    return floatingTimerShouldShow(m_tracker->activeProjectID().has_value(), currentMode(m_settings),
                                   menuBarHasRoom());
}

void FloatingTimer::layoutSoon()
{
    // Several signals from one change, such as a switch of project and session, lead to a single
    // layout. The flag is cleared before layout() runs, so a change made during it can queue
    // another.
    if (m_layoutPending) {
        return;
    }
    m_layoutPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_layoutPending = false;
            layout();
        },
        Qt::QueuedConnection);
}

void FloatingTimer::layout()
{
    m_shown = shouldShow();
    // Nothing shows while no project counts, and the tracker says when one starts: until
    // then the re-check has nothing to look for and need not wake the program.
    if (!m_tracker->activeProjectID()) {
        // The re-check depends on an active project and not on m_shown: a timer hidden by its mode
        // or by a visible tray must still notice when that changes.
        m_recheckTimer->stop();
    } else if (!m_recheckTimer->isActive()) {
        m_recheckTimer->start();
    }
    const QList<ScreenInfo> screens = m_screens ? m_screens->screens() : QList<ScreenInfo>();
    const std::optional<ScreenInfo> screen = mainScreen(screens);
    if (!m_shown || !screen) {
        m_clockTimer->stop();
        m_window->orderOut();
        discardLater(m_form);
        m_form = nullptr;
        return;
    }
    QWidget *form = nullptr;
    if (m_collapsed) {
        form = new TimerBall(m_store, m_tracker, m_clock, [this] { setCollapsed(false); });
    } else {
        form = new TimerPill(m_store, m_tracker, m_clock, m_haptics, m_openApp, [this] { setCollapsed(true); });
    }
    if (m_collapsed) {
        m_clockTimer->stop();
    } else if (!m_clockTimer->isActive()) {
        // Started only when idle, because a restart on each stored change would keep putting off
        // the next tick.
        m_clockTimer->start();
    }
    // The filter belongs to this form object, so each new form needs it again or it could not be
    // dragged.
    form->installEventFilter(this);
    discardLater(m_form);
    m_form = form;
    m_window->layout()->addWidget(form);
    form->show();
    form->adjustSize();
    // The larger of hint and actual size is used, so the window does not cut off a form that came
    // out bigger than its hint.
    const QSize size = form->sizeHint().expandedTo(form->size());

    const QRect desktop = desktopFrame(screens);
    std::optional<QPoint> remembered;
    // The place is stored through toBottomLeft() and read back through toTopLeft(), both with the
    // form's height and the desktop frame. Changing one side alone would misplace the window on
    // the next layout.
    if (const auto stored = pointFromText(m_settings->stringValue(m_collapsed ? ballOriginKey : pillOriginKey))) {
        remembered = toTopLeft(*stored, size.height(), desktop).toPoint();
    }
    const QPoint fallback = m_collapsed ? ballDefaultOrigin(screen->visibleFrame, size)
                                        : pillDefaultOrigin(screen->visibleFrame, size);
    m_window->setGeometry(QRect(floatingTimerOrigin(remembered, size, screens, fallback), size));
    m_window->bringToFront();
    // Whatever place was settled on, remembered or default, becomes the stored one for this form.
    saveOrigin();
}

void FloatingTimer::setCollapsed(bool collapsed)
{
    m_collapsed = collapsed;
    m_settings->setValue(collapsedKey, collapsed);
    alignmentHaptic(m_haptics);
    // After the button's own click has finished: the click deletes the form.
    layoutSoon();
}

void FloatingTimer::saveOrigin()
{
    // A hidden window's geometry says nothing about where the user wants it, so it is not stored.
    if (!m_shown || !m_screens) {
        return;
    }
    const QRect frame = m_window->geometry();
    const QPointF origin = toBottomLeft(frame.topLeft(), frame.height(), desktopFrame(m_screens->screens()));
    m_settings->setValue(m_collapsed ? ballOriginKey : pillOriginKey, pointText(origin));
}

void FloatingTimer::recheck()
{
    // A full layout is needed only when visibility flips. Otherwise the window is just raised
    // again, in case something else has come above it.
    if (shouldShow() != m_shown) {
        layout();
    } else if (m_shown) {
        m_window->bringToFront();
    }
}

void FloatingTimer::tick()
{
    // The cast gives null for the ball or for no form at all, and the tick is then ignored.
    if (auto *pill = qobject_cast<TimerPill *>(m_form.data())) {
        pill->tick();
    }
}

bool FloatingTimer::eventFilter(QObject *watched, QEvent *event)
{
    // A replaced form may still deliver events before it is gone, and those must not move the
    // window.
    if (watched != m_form) {
        return false;
    }
    // Dragging a form moves the window; a drag of the ball is not a click.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            // The offset is the grip point inside the window: a press at (510, 320) on a window at
            // (500, 300) keeps (10, 20), and later moves subtract it from the pointer. The press
            // is passed on, so buttons still react.
            m_dragOffset = mouse->globalPosition().toPoint() - m_window->pos();
            m_dragged = false;
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_dragOffset && (mouse->buttons() & Qt::LeftButton)) {
            const QPoint target = mouse->globalPosition().toPoint() - *m_dragOffset;
            // With a start distance of 10, a move by (6, 3) adds up to 9 and stays a click, while
            // (6, 4) starts the drag. After that m_dragged lets even one-pixel moves through.
            if (m_dragged || (target - m_window->pos()).manhattanLength() >= QApplication::startDragDistance()) {
                m_dragged = true;
                m_window->move(target);
                return true;
            }
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        m_dragOffset.reset();
        if (m_dragged) {
            m_dragged = false;
            saveOrigin();
            if (auto *button = qobject_cast<QAbstractButton *>(m_form.data())) {
                // The form got the press but will not get this release, so a button would stay
                // drawn as held down without this.
                button->setDown(false);
            }
            // Swallowing the release keeps the button from clicking, so a dragged ball does not
            // unfold.
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace wl

#include "moc_FloatingTimer.cpp"
