/*
 * Chooses one card from the tracker, the questions and the added sources, and runs its window
 * through hidden, showing and fading out. A change signal queues show(), which drops the old
 * time-out, picks again, builds a new card and arms that card's own time-out, or starts the
 * fade-out when nothing is left. The time-out's action clears or notifies the source rather than
 * closing the window, so the card goes through the same change signals as an answered one. The
 * state decides what a finished fade means and whether the window needs fading in.
 */
#include "CornerCard.h"

#include "AppSuggestionCard.h"
#include "AskCard.h"
#include "AwayCard.h"
#include "CornerCardSource.h"
#include "FloatingWindow.h"

#include "look/DiscardLater.h"
#include "platform/Clock.h"
#include "tracking/Tracker.h"
#include "watchers/Asks.h"

#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace wl {

CornerCard::CornerCard(Store *store, Tracker *tracker, Asks *asks, Screens *screens, Clock *clock, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_tracker(tracker)
    , m_asks(asks)
    , m_screens(screens)
    , m_clock(clock)
    , m_window(new FloatingWindow(false))
    , m_keptClear(new KeptClear(this))
    , m_timeoutTimer(new QTimer(this))
    , m_fade(new QVariantAnimation(this))
{
    auto *layout = new QVBoxLayout(m_window);
    layout->setContentsMargins(0, 0, 0, 0);

    m_timeoutTimer->setSingleShot(true);
    connect(m_timeoutTimer, &QTimer::timeout, this, &CornerCard::tick);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_window->setWindowOpacity(value.toReal());
    });
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        // The fade-in ends with this signal too, so only the state tells that the window is to be
        // hidden.
        if (m_state == State::FadingOut) {
            finishFadeOut();
        }
    });
    // Queued, so that the choice reads every source after the change is stored.
    connect(m_tracker, &Tracker::awayReturnChanged, this, &CornerCard::showSoon);
    connect(m_tracker, &Tracker::appSuggestionChanged, this, &CornerCard::showSoon);
    if (m_asks) {
        connect(m_asks, &Asks::itemsChanged, this, &CornerCard::showSoon);
    }
    connect(m_keptClear, &KeptClear::changed, this, [this] {
        if (m_state == State::Showing) {
            place();
        }
    });
}

CornerCard::~CornerCard()
{
    // The window was created without a parent, so nothing else deletes it with this object.
    delete m_window;
}

void CornerCard::addSource(CornerCardSource *source)
{
    m_sources.append(source);
    connect(source, &CornerCardSource::changed, this, &CornerCard::showSoon);
}

void CornerCard::showSoon()
{
    QMetaObject::invokeMethod(this, &CornerCard::show, Qt::QueuedConnection);
}

void CornerCard::show()
{
    cancelTimeout();
    const std::optional<ScreenInfo> screen = m_screens ? mainScreen(m_screens->screens()) : std::nullopt;
    if (!screen) {
        return;
    }
    QList<bool> others;
    // One entry per source, with false for a source already deleted, keeps positions in step with
    // m_sources. That is what lets pick->other serve as an index into it below.
    for (const QPointer<CornerCardSource> &source : std::as_const(m_sources)) {
        others.append(source && source->hasCard());
    }
    const std::optional<CornerPick> pick =
        pickCornerCard(m_tracker->awayReturn().has_value(), m_asks && m_asks->next().has_value(),
                       m_tracker->appSuggestion().has_value(), others);
    if (!pick) {
        hide();
        return;
    }
    QWidget *card = makeCard(*pick);
    const std::optional<int> seconds =
        pick->slot == CornerSlot::Other ? m_sources.at(pick->other)->timeoutSeconds() : cornerTimeoutSeconds(pick->slot);
    if (seconds) {
        // The deadline is absolute: 240 seconds puts it 240000 ms past the present boot time,
        // however often the timer is re-armed before then.
        m_timeoutAt = m_clock->bootMilliseconds() + qint64(*seconds) * 1000;
        m_timeoutAction = timeoutAction(*pick);
        armTimeoutTimer();
    }
    m_shown = pick;

    // The old card's own button may have led to this one.
    discardLater(m_card);
    m_card = card;
    m_window->layout()->addWidget(card);
    card->show();
    card->adjustSize();
    place();
    if (m_state == State::Hidden) {
        // Made transparent before it comes to the front, so the new card does not flash at full
        // strength before the fade begins.
        m_window->setWindowOpacity(0);
        m_window->bringToFront();
        fade(1, fadeInMilliseconds);
    } else if (m_state == State::FadingOut) {
        // A card chosen while the window fades out stays: the fade and its hiding end here.
        m_fade->stop();
        m_window->setWindowOpacity(1);
        m_window->bringToFront();
    }
    m_state = State::Showing;
}

void CornerCard::place()
{
    m_keptClear->place(m_window, m_card, m_screens, cornerCardFrame);
}

void CornerCard::hide()
{
    if (m_state != State::Showing) {
        return;
    }
    m_state = State::FadingOut;
    // The pick is forgotten at once, but m_card stays in the window until finishFadeOut(), so
    // there is still something to see while it fades.
    m_shown.reset();
    fade(0, fadeOutMilliseconds);
}

void CornerCard::finishFadeOut()
{
    if (m_state != State::FadingOut) {
        return;
    }
    m_fade->stop();
    m_window->orderOut();
    discardLater(m_card);
    m_card = nullptr;
    m_state = State::Hidden;
}

void CornerCard::tick()
{
    if (!m_timeoutAt) {
        return;
    }
    // The timer usually fires before the deadline, because each wait is at most a second, and then
    // it is simply armed again.
    if (m_clock->bootMilliseconds() < *m_timeoutAt) {
        armTimeoutTimer();
        return;
    }
    // Copied first, since cancelTimeout() empties the member. Cancelling before the call also
    // means the action runs once per deadline.
    const std::function<void()> action = m_timeoutAction;
    cancelTimeout();
    if (action) {
        action();
    }
}

void CornerCard::cancelTimeout()
{
    m_timeoutAt.reset();
    m_timeoutAction = nullptr;
    m_timeoutTimer->stop();
}

void CornerCard::armTimeoutTimer()
{
    // Re-checked at least every second, so a sleep of the computer counts towards the wait.
    const qint64 left = *m_timeoutAt - m_clock->bootMilliseconds();
    // With 240000 ms left the timer waits 1000, with 350 left it waits 350, and an overdue
    // deadline gives 0 instead of a negative interval.
    m_timeoutTimer->start(int(std::clamp<qint64>(left, 0, 1000)));
}

QWidget *CornerCard::makeCard(const CornerPick &pick)
{
    // The optionals are dereferenced unchecked, so the pick must come from the same pass of show()
    // that found them filled.
    switch (pick.slot) {
    case CornerSlot::Away:
        return new AwayCard(m_store, m_tracker, *m_tracker->awayReturn());
    case CornerSlot::Ask:
        return new AskCard(m_store, m_asks, *m_asks->next(), m_clock->now().toLocalTime().date());
    case CornerSlot::AppSuggestion:
        return new AppSuggestionCard(m_store, m_tracker, *m_tracker->appSuggestion(), m_catalog);
    case CornerSlot::Other:
        break;
    }
    return m_sources.at(pick.other)->makeCard();
}

std::function<void()> CornerCard::timeoutAction(const CornerPick &pick)
{
    // The action outlives this call by up to minutes, so it holds a guarded pointer and does
    // nothing if the tracker is gone by then.
    QPointer<Tracker> tracker(m_tracker);
    switch (pick.slot) {
    case CornerSlot::Away:
        return [tracker] {
            if (tracker) {
                tracker->setAwayReturn(std::nullopt);
            }
        };
    case CornerSlot::AppSuggestion:
        // Cleared only: an offer nobody answered is not declined.
        return [tracker] {
            if (tracker) {
                tracker->setAppSuggestion(std::nullopt);
            }
        };
    case CornerSlot::Ask:
        // Questions have no time-out in cornerTimeoutSeconds(), so show() does not ask for an
        // action here.
        break;
    case CornerSlot::Other:
        return [source = m_sources.at(pick.other)] {
            if (source) {
                source->timedOut();
            }
        };
    }
    return nullptr;
}

void CornerCard::fade(qreal to, int milliseconds)
{
    m_fade->stop();
    m_fade->setDuration(milliseconds);
    // Starting from the present opacity avoids a jump: a card hidden when its fade-in has reached
    // 0.5 fades from 0.5 down to 0.
    m_fade->setStartValue(m_window->windowOpacity());
    m_fade->setEndValue(to);
    m_fade->start();
}

} // namespace wl

#include "moc_CornerCard.cpp"
#include "moc_CornerCardSource.cpp"
