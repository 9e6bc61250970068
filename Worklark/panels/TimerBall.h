#pragma once

#include <QAbstractButton>

#include <functional>

namespace wl {

class Clock;
class Store;
class Tracker;

// The floating timer folded: a round button in the project's colour while time is
// counted, a grey pause sign otherwise. A click unfolds it.
class TimerBall : public QAbstractButton
{
    Q_OBJECT
public:
    TimerBall(Store *store, Tracker *tracker, Clock *clock, std::function<void()> onExpand, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {30 + 12, 30 + 12}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Tracker *m_tracker;
    bool m_running = false;
    QColor m_colour;
};

} // namespace wl
