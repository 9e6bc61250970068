#pragma once

#include <QObject>

class QWidget;

namespace wl {

// A frameless window with rounded corners paints its corners clear. A compositing manager
// shows them clear; without one they show black. This gives such a window a translucent
// background while a compositor runs, and otherwise makes it opaque and cuts it to the shape
// of what it paints (a mask). The shape is measured again when the window is shown, when it
// or its content changes size, and when compositing starts or stops.
class WindowShape : public QObject
{
    Q_OBJECT
public:
    // Follows `window` (a top-level widget) for as long as it lives.
    explicit WindowShape(QWidget *window);

    // Measures the shape once the layout has settled (nothing to do while a compositor runs).
    void update();
    // Called before the window is shown: the visual of a native window is chosen when it is
    // made, so a window made for the other case is made again.
    void matchCompositor();

Q_SIGNALS:
    // The native window was made again and shown, and the one before it had the keyboard.
    void remadeWithKeyboard();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTranslucent(bool translucent);
    void measure();

    QWidget *m_window;
    bool m_queued = false;
};

} // namespace wl
