#pragma once

#include "NoticeView.h"

#include "tracking/TrackerQuestions.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QTimer;
class QVariantAnimation;

namespace wl {

class Clock;
class FloatingWindow;
class KeptClear;

class Screens;
class Store;
class Tracker;

// Shows the tracker's notice as a capsule at the top of the main screen, lets clicks
// pass through unless it offers a correction, and fades it out after a while.
class NoticePanel : public QObject
{
    Q_OBJECT
public:
    enum class State { Hidden, Showing, Fading };

    NoticePanel(Tracker *tracker, Store *store, Screens *screens, Clock *clock, QObject *parent = nullptr);
    ~NoticePanel() override;

    // Shows the tracker's current notice and plans its hide, or hides without one.
    void show();
    // The "Wrong project?" action of a notice shown.
    void wrongProject(const Notice &notice);
    // Starts the fade once the notice's time is up; the hide timer calls it.
    void tick();
    // The end of the fade: hides the window and clears the notice that faded.
    void finishFade();

    State state() const { return m_state; }
    FloatingWindow *window() const { return m_window; }
    NoticeView *view() const { return m_view; }
    // The windows a notice is shown clear of (the floating timer), below them when they are in its place.
    KeptClear *keptClear() const { return m_keptClear; }
    // When the pending hide is due, on the clock's boot milliseconds.
    std::optional<qint64> hideAt() const { return m_hideAt; }

    static constexpr int fadeInMilliseconds = 200;
    static constexpr int fadeOutMilliseconds = 300;

private:
    void cancelHide();
    void armHideTimer();
    void orderOut();
    void place();

    Tracker *m_tracker;
    Store *m_store;
    Screens *m_screens;
    Clock *m_clock;
    FloatingWindow *m_window;
    KeptClear *m_keptClear;
    QPointer<NoticeView> m_view;
    QTimer *m_hideTimer;
    QVariantAnimation *m_fade;
    State m_state = State::Hidden;
    std::optional<qint64> m_hideAt;
    std::optional<Notice> m_shown;
};

} // namespace wl
