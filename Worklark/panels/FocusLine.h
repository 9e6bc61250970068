#pragma once

#include "platform/WholeSecondTimer.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QHBoxLayout;
class QToolButton;

namespace wl {

class Clock;
class Focus;
class Haptics;

// The focus round or break that runs, with its ring, the time left and its buttons; after
// a break, the offer of the next round. Empty while the timer is idle.
class FocusLine : public QWidget
{
    Q_OBJECT
public:
    FocusLine(Focus *focus, Clock *clock, Haptics *haptics = nullptr, QWidget *parent = nullptr);

    // Redraws the ring and the time left for the moment now; the one-second timer calls it.
    void refresh();

    QLabel *titleLabel() const { return m_title; }
    QLabel *timeLabel() const { return m_time; }
    QToolButton *actionButton() const { return m_action; }
    QToolButton *closeButton() const { return m_close; }
    bool redrawing() const { return m_redraw.isActive(); }

    static QColor phaseColour(bool focusing);

private:
    void rebuild();
    void levelChange();

    // The line may outlive the timer in a menu the shell keeps until the very end.
    QPointer<Focus> m_focus;
    Clock *m_clock;
    Haptics *m_haptics;
    QHBoxLayout *m_row;
    QWidget *m_ring = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_time = nullptr;
    QToolButton *m_action = nullptr;
    QToolButton *m_close = nullptr;
    WholeSecondTimer m_redraw;
};

// Starts a focus round from the now card's controls.
QToolButton *makeFocusButton(Focus *focus, Haptics *haptics, QWidget *parent = nullptr);

} // namespace wl
