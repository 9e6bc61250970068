#pragma once

#include <QUuid>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;

namespace wl {

class Clock;
class Store;
class Haptics;
class Tracker;

// The floating timer unfolded: the running project's dot, name and time of today, and
// buttons to pause or resume, stop and fold. A double click opens the main window.
class TimerPill : public QWidget
{
    Q_OBJECT
public:
    TimerPill(Store *store, Tracker *tracker, Clock *clock, Haptics *haptics, std::function<void()> openApp,
              std::function<void()> onCollapse, QWidget *parent = nullptr);

    void togglePause();
    void stop();
    // Redraws the clock for the clock's present moment; a one-second timer calls it.
    void tick();

    QLabel *clockLabel() const { return m_clock; }
    QLabel *nameLabel() const { return m_name; }
    QToolButton *pauseButton() const { return m_pause; }
    QToolButton *stopButton() const { return m_stop; }
    QToolButton *foldButton() const { return m_fold; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    Store *m_store;
    Tracker *m_tracker;
    Clock *m_clockSource;
    Haptics *m_haptics;
    std::function<void()> m_openApp;
    QUuid m_project;
    bool m_running = false;
    QLabel *m_name = nullptr;
    QLabel *m_clock = nullptr;
    QToolButton *m_pause = nullptr;
    QToolButton *m_stop = nullptr;
    QToolButton *m_fold = nullptr;
};

} // namespace wl
