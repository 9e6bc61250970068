#pragma once

#include "CornerCardChoice.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QTimer;
class QVariantAnimation;

namespace wl {

class AppCatalog;
class Asks;
class Clock;
class CornerCardSource;
class FloatingWindow;
class KeptClear;
class Screens;
class Store;
class Tracker;

// The small window in the top-right corner that carries one card at a time: the away
// span, the first open question, the app suggestion, then the cards of other services.
// It picks the card again whenever one of its sources changes, and dismisses cards
// that go unanswered for their time.
class CornerCard : public QObject
{
    Q_OBJECT
public:
    enum class State { Hidden, Showing, FadingOut };

    CornerCard(Store *store, Tracker *tracker, Asks *asks, Screens *screens, Clock *clock, QObject *parent = nullptr);
    ~CornerCard() override;

    // Where the suggestion card finds application icons; without it they are generic.
    void setAppCatalog(AppCatalog *catalog) { m_catalog = catalog; }

    // Another service's card, after those added before; the corner card keeps watching it.
    void addSource(CornerCardSource *source);

    // Picks the card and shows it, or hides when there is nothing to show.
    void show();
    // Fades the window out.
    void hide();
    // Runs the shown card's time-out once it is due; the time-out timer calls it.
    void tick();
    // The end of the fade-out.
    void finishFadeOut();

    State state() const { return m_state; }
    FloatingWindow *window() const { return m_window; }
    // What the card is shown clear of (the main window's toolbar), below it when it is in the corner.
    KeptClear *keptClear() const { return m_keptClear; }
    // The card shown now.
    QWidget *card() const { return m_card; }
    std::optional<CornerPick> shown() const { return m_shown; }
    // When the time-out of the card now shown is due, on the clock's boot milliseconds.
    std::optional<qint64> timeoutAt() const { return m_timeoutAt; }

    static constexpr int fadeInMilliseconds = 250;
    static constexpr int fadeOutMilliseconds = 200;

private:
    void showSoon();
    void place();
    void cancelTimeout();
    void armTimeoutTimer();
    QWidget *makeCard(const CornerPick &pick);
    std::function<void()> timeoutAction(const CornerPick &pick);
    void fade(qreal to, int milliseconds);

    Store *m_store;
    Tracker *m_tracker;
    Asks *m_asks;
    AppCatalog *m_catalog = nullptr;
    Screens *m_screens;
    Clock *m_clock;
    QList<QPointer<CornerCardSource>> m_sources;
    FloatingWindow *m_window;
    KeptClear *m_keptClear;
    QPointer<QWidget> m_card;
    QTimer *m_timeoutTimer;
    QVariantAnimation *m_fade;
    State m_state = State::Hidden;
    std::optional<CornerPick> m_shown;
    std::optional<qint64> m_timeoutAt;
    std::function<void()> m_timeoutAction;
};

} // namespace wl
