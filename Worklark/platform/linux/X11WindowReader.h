#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

#include <xcb/xcb.h>

namespace wl {

class XcbConnection;

// What the window manager and the client tell about one top-level window.
struct X11Window
{
    xcb_window_t id = XCB_NONE;
    qint64 pid = 0; // 0 when the client does not tell
    QString instanceName; // the first part of WM_CLASS
    QString className;    // the second part of WM_CLASS
    QString title;
    std::optional<quint32> desktop; // absent when the window manager keeps no desktops
    bool ordinary = true; // a normal window or dialog, not a dock, panel, menu or desktop
    bool hidden = false;  // minimised (or shaded out of sight)
    QRect frame;          // in root coordinates
};

// Reads the root window's and the clients' properties. Requests for many windows
// are sent together and their replies collected afterwards, so a list costs about
// one round trip.
class X11WindowReader
{
public:
    static constexpr quint32 allDesktops = 0xFFFFFFFF;

    explicit X11WindowReader(XcbConnection *connection);

    xcb_window_t activeWindow() const;
    QList<xcb_window_t> clientList() const;
    bool hasClientList() const;
    std::optional<quint32> currentDesktop() const;
    QList<X11Window> read(const QList<xcb_window_t> &windows) const;
    std::optional<X11Window> read(xcb_window_t window) const;
    // Whether a change of this window property can change what read() tells.
    bool reads(xcb_atom_t atom) const;

    // Whether a window shows on the given desktop (sticky windows show on all).
    static bool onDesktop(const X11Window &window, std::optional<quint32> current);
    // Windows narrower or lower than this are helper windows nobody works in.
    static bool bigEnough(const QRect &frame) { return frame.width() > 50 && frame.height() > 50; }

private:
    bool ordinaryType(const QList<quint32> &types) const;
    static QString decodeTitle(const QByteArray &value, bool utf8);

    XcbConnection *m_connection;
};

} // namespace wl
