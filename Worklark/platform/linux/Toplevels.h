#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <optional>

namespace wl {

// One top-level window as a Wayland compositor (or its shell) tells about it.
// What the source cannot tell stays at its default: no process (0), no class, on
// the current desktop.
struct Toplevel
{
    QString id;            // the source's own name for the window, unique while it lives
    QString appId;         // the Wayland app id or desktop-file name
    QString resourceClass; // the window class, where the source tells it
    qint64 pid = 0;
    QString title;
    bool active = false;
    bool minimized = false;
    bool onCurrentDesktop = true;
    bool normal = true;    // an ordinary window, not a panel, menu or notification
    QRect frame;           // invalid when the source tells no size

    bool operator==(const Toplevel &) const = default;
};

// The windows of a Wayland desktop, kept up to date by one source (the compositor's
// protocol, the window manager's script or the shell's extension). Every change
// ends in changed(); the workspace and window backends compare what they knew.
// At most one window is active.
class Toplevels final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    const QList<Toplevel> &all() const { return m_windows; }
    std::optional<Toplevel> active() const;
    std::optional<Toplevel> find(const QString &id) const;

    // The source's new list; when it names several windows active, the first one is.
    void replaceAll(const QList<Toplevel> &windows);

    // Whether the source answers at all: a desktop whose source is missing cannot be followed.
    bool connected() const { return m_connected; }
    void setConnected(bool connected);

Q_SIGNALS:
    void changed();

private:
    QList<Toplevel> m_windows;
    bool m_connected = false;
};

} // namespace wl
