#pragma once

#include "FloatingTimerPlacement.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>


namespace wl {

class Clock;
class FloatingWindow;
class Haptics;
class Settings;
class WholeSecondTimer;
class Store;
class Tracker;
class TimerPill;
class Tray;

// A small window on top of everything with the running project's timer, as a pill or
// folded into a ball, for when the tray icon cannot be seen (or always, or never).
// Each form remembers where the user dragged it.
class FloatingTimer : public QObject
{
    Q_OBJECT
public:
    FloatingTimer(Store *store, Tracker *tracker, Settings *settings, Screens *screens, Tray *tray, Clock *clock,
                  Haptics *haptics, std::function<void()> openApp, QObject *parent = nullptr);
    ~FloatingTimer() override;

    static FloatingTimerMode currentMode(const Settings *settings);

    bool shouldShow() const;
    bool menuBarHasRoom() const;
    // Shows the current form at its place, or hides the window.
    void layout();
    void setCollapsed(bool collapsed);
    // Stores the window's place for the form shown.
    void saveOrigin();
    // The two-second re-check of the mode and the tray.
    void recheck();
    // The pill's clock, every second.
    void tick();

    bool shown() const { return m_shown; }
    bool collapsed() const { return m_collapsed; }
    FloatingWindow *window() const { return m_window; }
    QWidget *form() const { return m_form; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutSoon();

    Store *m_store;
    Tracker *m_tracker;
    Settings *m_settings;
    Screens *m_screens;
    Tray *m_tray;
    Clock *m_clock;
    Haptics *m_haptics;
    std::function<void()> m_openApp;
    FloatingWindow *m_window;
    QPointer<QWidget> m_form;
    WholeSecondTimer *m_recheckTimer;
    WholeSecondTimer *m_clockTimer;
    bool m_shown = false;
    bool m_collapsed = false;
    bool m_layoutPending = false;
    std::optional<QPoint> m_dragOffset;
    bool m_dragged = false;
};

} // namespace wl
