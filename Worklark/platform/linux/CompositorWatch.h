#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

struct xcb_connection_t;
class QSocketNotifier;

namespace wl {

// Whether a compositing manager runs on the X display. Without one, translucent
// windows show black where they should be clear, so the floating windows give
// themselves opaque shapes instead and the dimming backdrop stays away. The owner of
// the compositing selection is followed as it comes and goes (XFixes), without polling.
class CompositorWatch : public QObject
{
    Q_OBJECT
public:
    // Watches the named display ($DISPLAY when empty); always active when it cannot be reached.
    explicit CompositorWatch(const QByteArray &displayName = {}, QObject *parent = nullptr);
    ~CompositorWatch() override;

    // The program's own watch: on the display the program's windows are on when that is
    // X11; elsewhere (Wayland, offscreen) translucency is assumed to work.
    static CompositorWatch *forProgram();

    bool active() const { return m_active; }
    // Tests that run without a display say which case they show.
    void setActive(bool active);

Q_SIGNALS:
    void activeChanged(bool active);

private:
    // Watches nothing: translucency is taken to work.
    explicit CompositorWatch(QObject *parent);
    void readEvents();

    xcb_connection_t *m_connection = nullptr;
    QSocketNotifier *m_notifier = nullptr;
    quint8 m_firstXFixesEvent = 0;
    bool m_active = true;
};

} // namespace wl
