#pragma once

#include "X11WindowReader.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <optional>

namespace wl {

class XcbConnection;

// The root window's list of clients, the active window, the current desktop and what
// every client window tells, kept from one reading to the next and read again only
// when the X server says that something changed: a property of the root or of the
// window, its size, place or parent, or its end. So a question costs no round trip
// while the desktop stays as it is. Every client window is watched for property and
// structure changes from the moment it is first read, before its properties are.
class X11WindowList final : public QObject
{
    Q_OBJECT
public:
    explicit X11WindowList(XcbConnection *connection, QObject *parent = nullptr);

    xcb_window_t activeWindow();
    // The windows the window manager lists, in its order.
    QList<xcb_window_t> clientList();
    // Whether the window manager keeps a client list at all.
    bool hasClientList();
    std::optional<quint32> currentDesktop();
    // Absent when the window does not exist (any more).
    std::optional<X11Window> window(xcb_window_t id);
    // The listed windows that exist, in the window manager's order.
    QList<X11Window> clients();

    // Forgets everything read, so that every answer is read again.
    void forget();

Q_SIGNALS:
    // Handed on from the connection once the list has taken the change in.
    void propertyChanged(quint32 window, quint32 atom);

private:
    struct Root
    {
        std::optional<xcb_window_t> active;
        std::optional<QList<xcb_window_t>> clients;
        bool hasClients = false;
        std::optional<std::optional<quint32>> desktop;
    };
    struct Entry
    {
        X11Window window;
        bool current = false;
    };

    void onPropertyChanged(quint32 window, quint32 atom);
    void onWindowChanged(quint32 window);
    void onWindowDestroyed(quint32 window);
    // Reads the windows that are not known yet or changed since they were read.
    void readStale(const QList<xcb_window_t> &windows);

    XcbConnection *m_connection;
    X11WindowReader m_reader;
    Root m_root;
    QHash<xcb_window_t, Entry> m_windows;
};

} // namespace wl
