#include "NoticePanel.h"

#include "FloatingWindow.h"
#include "NoticeTiming.h"
#include "NoticeView.h"

#include "look/DiscardLater.h"
#include "platform/Clock.h"
#include "tracking/Tracker.h"

#include <QTimer>

#include <algorithm>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace wl {

NoticePanel::NoticePanel(Tracker *tracker, Store *store, Screens *screens, Clock *clock, QObject *parent)
    : QObject(parent)
    , m_tracker(tracker)
    , m_store(store)
    , m_screens(screens)
    , m_clock(clock)
    , m_window(new FloatingWindow(false))
    , m_keptClear(new KeptClear(this))
    , m_hideTimer(new QTimer(this))
    , m_fade(new QVariantAnimation(this))
{
    m_window->setWindowFlag(Qt::WindowTransparentForInput, true);
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);

    m_hideTimer->setSingleShot(true);
    connect(m_hideTimer, &QTimer::timeout, this, &NoticePanel::tick);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_window->setWindowOpacity(value.toReal());
    });
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        if (m_state == State::Fading) {
            finishFade();
        }
    });
    // Queued, so that the panel reads the notice after the change is stored and never
    // inside the tracker's setter.
    connect(m_tracker, &Tracker::noticeChanged, this, &NoticePanel::show, Qt::QueuedConnection);
    // The floating timer comes back to the front every few seconds: the notice stays out of its way.
    connect(m_keptClear, &KeptClear::changed, this, [this] {
        if (m_state != State::Hidden) {
            place();
        }
    });
}

NoticePanel::~NoticePanel()
{
    delete m_window;
}

void NoticePanel::show()
{
    cancelHide();
    const std::optional<Notice> notice = m_tracker->notice();
    const std::optional<ScreenInfo> screen = m_screens ? mainScreen(m_screens->screens()) : std::nullopt;
    if (!notice || !screen) {
        orderOut();
        return;
    }
    m_fade->stop();
    const Notice shown = *notice;
    QPointer<NoticePanel> self(this);
    auto *view = new NoticeView(m_store, shown, [self, shown] {
        if (self) {
            self->wrongProject(shown);
        }
    });
    // The old notice's own button may have led here.
    discardLater(m_view);
    m_view = view;
    m_window->layout()->addWidget(view);
    view->show();
    // Clicks go to the window beneath unless there is a button to reach.
    const bool takesClicks = shown.correction.has_value();
    m_window->setWindowFlag(Qt::WindowTransparentForInput, !takesClicks);
    view->adjustSize();
    place();
    m_window->setWindowOpacity(0);
    m_window->bringToFront();
    m_fade->setDuration(fadeInMilliseconds);
    m_fade->setStartValue(0.0);
    m_fade->setEndValue(1.0);
    m_fade->start();

    m_shown = shown;
    m_state = State::Showing;
    m_hideAt = m_clock->bootMilliseconds() + noticeHideMilliseconds(takesClicks);
    armHideTimer();
}

void NoticePanel::place()
{
    m_keptClear->place(m_window, m_view, m_screens, noticeFrame);
}

void NoticePanel::wrongProject(const Notice &notice)
{
    if (!notice.correction) {
        return;
    }
    m_tracker->setNotice(std::nullopt);
    m_tracker->setSwitchPrompt(notice.correction);
}

void NoticePanel::tick()
{
    if (m_state != State::Showing || !m_hideAt) {
        return;
    }
    if (m_clock->bootMilliseconds() < *m_hideAt) {
        armHideTimer();
        return;
    }
    m_hideAt.reset();
    m_state = State::Fading;
    m_fade->stop();
    m_fade->setDuration(fadeOutMilliseconds);
    m_fade->setStartValue(m_window->windowOpacity());
    m_fade->setEndValue(0.0);
    m_fade->start();
}

void NoticePanel::finishFade()
{
    if (m_state != State::Fading) {
        return;
    }
    m_fade->stop();
    const std::optional<Notice> faded = m_shown;
    orderOut();
    // A notice that came while fading is a new one: it stays for its own time.
    if (faded && m_tracker->notice() == faded) {
        m_tracker->setNotice(std::nullopt);
    }
}

void NoticePanel::cancelHide()
{
    m_hideAt.reset();
    m_hideTimer->stop();
}

void NoticePanel::armHideTimer()
{
    if (!m_hideAt) {
        return;
    }
    // Re-checked at least every second, so a sleep of the computer counts towards the wait.
    const qint64 left = *m_hideAt - m_clock->bootMilliseconds();
    m_hideTimer->start(int(std::clamp<qint64>(left, 0, 1000)));
}

void NoticePanel::orderOut()
{
    m_fade->stop();
    cancelHide();
    m_window->orderOut();
    m_state = State::Hidden;
    m_shown.reset();
}

} // namespace wl

#include "moc_NoticePanel.cpp"
