#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include <memory>
#include <optional>

#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

class QSocketNotifier;

namespace wl {

// One connection of our own to an X display, with the EWMH atoms interned. Events
// arrive through a socket notifier on the connection's file descriptor, so the
// desktop is followed without polling.
class XcbConnection final : public QObject
{
    Q_OBJECT
public:
    // Null when the display cannot be reached; an empty name means $DISPLAY.
    static std::unique_ptr<XcbConnection> open(const QByteArray &displayName = {});
    ~XcbConnection() override;

    xcb_connection_t *connection() const { return m_connection; }
    xcb_ewmh_connection_t *ewmh() { return &m_ewmh; }
    xcb_window_t root() const { return m_root; }
    int screenNumber() const { return m_screenNumber; }
    bool broken() const;

    // Asks for property and structure changes (size, place, parent, end) of a window
    // that belongs to another client.
    void watchWindow(xcb_window_t window);
    // Events can be read from the socket together with a reply; this hands them on
    // from the event loop instead of leaving them queued until the next socket activity.
    void dispatchSoon();

    struct Property
    {
        bool ok = false;
        xcb_atom_t type = XCB_NONE;
        quint8 format = 0;
        QByteArray data;
    };
    xcb_get_property_cookie_t requestProperty(xcb_window_t window, xcb_atom_t atom, quint32 maxWords = 4096);
    Property takeProperty(xcb_get_property_cookie_t cookie);
    Property property(xcb_window_t window, xcb_atom_t atom, quint32 maxWords = 4096);

    xcb_atom_t atom(const char *name);

    // Hands on the SYNC extension's alarm events (syncAlarm), which arrive as the extension's
    // first event number plus its alarm notification.
    void followSyncAlarms(quint8 firstEvent);

    // Decoders of property values.
    static QList<quint32> cardinals(const Property &property);
    static std::optional<quint32> cardinal(const Property &property);
    static QList<QByteArray> strings(const Property &property);

Q_SIGNALS:
    void propertyChanged(quint32 window, quint32 atom);
    // A watched window was resized, moved, reparented, mapped or unmapped.
    void windowChanged(quint32 window);
    void windowDestroyed(quint32 window);
    void connectionLost();
    // An alarm of the SYNC extension was triggered (once followSyncAlarms was called).
    void syncAlarm(quint32 alarm);

private:
    XcbConnection(xcb_connection_t *connection, int screenNumber);
    bool initAtoms();
    void dispatch();
    void handle(xcb_generic_event_t *event);

    xcb_connection_t *m_connection = nullptr;
    xcb_ewmh_connection_t m_ewmh {};
    bool m_ewmhReady = false;
    int m_screenNumber = 0;
    xcb_window_t m_root = XCB_NONE;
    QSocketNotifier *m_notifier = nullptr;
    bool m_dispatchQueued = false;
    bool m_lost = false;
    quint8 m_syncAlarmEvent = 0;
};

} // namespace wl
