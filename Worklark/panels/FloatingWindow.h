#pragma once

#include "platform/Services.h"

#include <QList>
#include <QPointer>
#include <QPointF>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QVariantAnimation;

namespace wl {
class NoFocusOnSway;
class WindowShape;
}

namespace wl {

// The floating windows of the program (the prompt panel, notices, corner cards, the
// floating timer) share this layer: frameless tool windows that stay on top and are
// placed from the platform's screen list.
//
// Placement is done by the pure functions below. The screens arrive in top-left-origin
// desktop coordinates (ScreenInfo); origins that are stored as text, and the placement
// rules written with y growing upwards, go through toTopLeft()/toBottomLeft(), so that
// no window does that arithmetic itself.

// The screen the desktop calls primary, else the first one; none without screens.
std::optional<ScreenInfo> mainScreen(const QList<ScreenInfo> &screens);

// A point given with y growing upwards from the bottom of the desktop (the full height
// of `desktop`) turned into the top-left form, and back. The point is a window's
// bottom-left corner in the upward form and its top-left corner in the downward one,
// so `height` is the window's height.
QPointF toTopLeft(const QPointF &bottomLeftOrigin, qreal height, const QRect &desktop);
QPointF toBottomLeft(const QPointF &topLeft, qreal height, const QRect &desktop);

// The union of all screen frames: the desktop that upward coordinates are measured in.
QRect desktopFrame(const QList<ScreenInfo> &screens);

// The prompt panel's frame: centred horizontally in the visible frame, its centre 6%
// of the visible height above the visible frame's centre.
QRect promptPanelFrame(const QRect &visibleFrame, const QSize &size);

// The frame moved down, as little as it takes, until it overlaps none of the areas, `gap`
// clear of those it had to pass; kept above the bottom of the visible frame.
QRect placedClearOf(const QRect &frame, const QList<QRect> &areas, const QRect &visibleFrame, int gap);

// Areas of other windows that a floating window keeps clear of, in desktop coordinates. Each
// area belongs to a window and is followed as that window shows, hides, moves or resizes.
class KeptClear : public QObject
{
    Q_OBJECT
public:
    using Area = std::function<QRect()>;

    explicit KeptClear(QObject *parent = nullptr);

    // The area of `window` to keep clear of while the window is visible; its whole frame
    // without `area`. An empty area asks for nothing. `part`, the widget the area lies in,
    // is followed too: it may come and go, or move, inside a window that stays.
    void follow(QWidget *window, Area area = {}, QWidget *part = nullptr);
    QList<QRect> areas() const;
    // The frame moved below the areas it would cover (8 clear of them), within the visible frame.
    QRect clear(const QRect &frame, const QRect &visibleFrame) const;
    // Puts `window` where `frameOf` places `content` on the main screen, clear of the areas.
    using FrameOf = QRect (*)(const QRect &visibleFrame, const QSize &size);
    void place(QWidget *window, const QWidget *content, Screens *screens, FrameOf frameOf) const;

Q_SIGNALS:
    // A followed window showed, hid, moved or changed its size.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<std::pair<QPointer<QWidget>, Area>> m_windows;
};

// The program's modal questions and dialogs come before its floating windows, which stay on
// top of everything else and would cover them. Only the modal windows that block every
// other window of the program count (a question or a file dialog): under one of those a
// panel could be seen but not answered, and the program would look frozen. A sheet that
// blocks only the main window leaves the panels usable, and they stay.
// While one is up, the floating windows that were showing step aside, one asked to show
// waits, and all of them come back once the last one has closed.
class ModalDialogs : public QObject
{
    Q_OBJECT
public:
    static ModalDialogs *forProgram();

    // Whether such a modal window is showing.
    bool up() const { return !m_modals.isEmpty(); }
    // `window` is one of the floating windows; `reappear` shows it again.
    void enroll(QWidget *window, std::function<void()> reappear);
    // Whether a floating window asked to show may do so now; if not, it shows later.
    bool mayShow(QWidget *window);
    // A floating window asked to hide no longer waits.
    void hidden(QWidget *window);
    static bool blocksTheProgram(const QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ModalDialogs(QObject *parent);
    void modalShown(QWidget *modal);
    void settle();

    QList<QPointer<QWidget>> m_modals;
    QList<std::pair<QPointer<QWidget>, std::function<void()>>> m_windows;
    QList<QPointer<QWidget>> m_waiting;
};

// A frameless, stay-on-top tool window that shows on every desktop. None takes the
// keyboard from the application in front when it shows: what the person types there
// goes on reaching it. `takesFocus` windows take the keyboard once clicked, so that
// their text fields take typing; the others never do.
class FloatingWindow : public QWidget
{
    Q_OBJECT
public:
    explicit FloatingWindow(bool takesFocus, QWidget *parent = nullptr);

    // Shows the window in front, leaving the keyboard where it is.
    void bringToFront();
    // Makes a `takesFocus` window the active one; only on the person's own click.
    void takeKeyboard();
    // Hides at once, without animation.
    void orderOut();

    bool takesFocus() const { return m_takesFocus; }

    // Without a compositing manager the clear parts of a translucent window show black:
    // the window then takes the shape of what it paints (a mask) and is opaque inside it.
    // Called by itself when it is shown or resized and when compositing starts or stops.
    void updateShape();

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void joinAllDesktops();
    void askForActivation();

    bool m_takesFocus;
    NoFocusOnSway *m_noFocus;
    bool m_activateWhenExposed = false; // a click asked for the keyboard before the window was mapped
    // Translucent (an ARGB visual) only while a compositor runs: without one, the window
    // manager's frame around a translucent window stays black outside the shape.
    WindowShape *m_shape;
};

// The translucent black window that dims a whole screen behind a panel. It fades in
// over 0.2 s when it comes up and vanishes at once when it goes.
class Backdrop : public QWidget
{
    Q_OBJECT
public:
    explicit Backdrop(QWidget *parent = nullptr);

    // Shows over the frame, unless no compositing manager runs: then the dimming would
    // paint the whole screen black, and nothing is shown.
    void showOver(const QRect &screenFrame);
    void orderOut();
    // 0 to 1 while fading in.
    qreal fade() const { return m_fade; }

    static constexpr qreal dimming = 0.4;
    static constexpr int fadeMilliseconds = 200;

Q_SIGNALS:
    // The backdrop was clicked: the click belongs to no window behind it.
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

public:
    void setVisible(bool visible) override;

private:
    qreal m_fade = 0;
    QVariantAnimation *m_animation;
    // Sway hands the keyboard to a window it maps; the backdrop leaves it where it is, as
    // the panel over it does.
    NoFocusOnSway *m_noFocus;
};

} // namespace wl
