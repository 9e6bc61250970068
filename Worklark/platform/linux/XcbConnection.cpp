/*
 * Opens a separate connection to an X display, turns its events into Qt signals and fetches window
 * properties. The socket notifier runs dispatch when the server sends something, and dispatch
 * drains the queue through handle. Waiting for a reply can also pull events off the socket, where
 * the notifier no longer sees them, so takeProperty and atom queue a dispatch of their own. A
 * failed connection is reported once and stays lost.
 */
#include "XcbConnection.h"

#include "platform/Log.h"

#include <QSocketNotifier>
#include <QTimer>

#include <xcb/sync.h>

#include <cstdlib>
#include <cstring>

namespace wl {

namespace {

// The window a structure event is about (its "event" field is the window it was selected on).
template<typename Event>
xcb_window_t windowOf(const xcb_generic_event_t *event)
{
    // Event must be the type that belongs to the event's response_type; the cast itself checks
    // nothing.
    return reinterpret_cast<const Event *>(event)->window;
}

} // namespace

std::unique_ptr<XcbConnection> XcbConnection::open(const QByteArray &displayName)
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    if (!connection) {
        return nullptr;
    }
    // xcb_connect reports failure through a connection object in an error state, which still has
    // to be released with xcb_disconnect.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // From here on the result owns the connection, so an early return disconnects it through the
    // destructor.
    std::unique_ptr<XcbConnection> result(new XcbConnection(connection, screenNumber));
    if (result->m_root == XCB_NONE || !result->initAtoms()) {
        return nullptr;
    }
    // An event mask belongs to one client and one window: this leaves the window manager's own
    // selection on the root alone, but a later selection by this connection replaces it.
    const quint32 rootEvents[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_change_window_attributes(connection, result->m_root, XCB_CW_EVENT_MASK, rootEvents);
    // xcb only buffers requests; without the flush the selection could wait unsent while the
    // program waits for its events.
    xcb_flush(connection);
    return result;
}

XcbConnection::XcbConnection(xcb_connection_t *connection, int screenNumber)
    : m_connection(connection)
    , m_screenNumber(screenNumber)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Screens can only be walked, not indexed: for display ":0.1" the number is 1 and the second
    // root is taken. Without a match m_root stays XCB_NONE, which open turns into a null result.
    for (int index = 0; screens.rem > 0; ++index, xcb_screen_next(&screens)) {
        if (index == screenNumber) {
            m_root = screens.data->root;
            break;
        }
    }
    m_notifier = new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &XcbConnection::dispatch);
}

XcbConnection::~XcbConnection()
{
    // The notifier must go before xcb_disconnect closes its descriptor. Left to the parent-child
    // cleanup it would be deleted only after this body, watching a closed descriptor.
    delete m_notifier;
    if (m_ewmhReady) {
        xcb_ewmh_connection_wipe(&m_ewmh);
    }
    xcb_disconnect(m_connection);
}

bool XcbConnection::initAtoms()
{
    // Sends the requests for all EWMH atoms together and then collects the replies, instead of
    // waiting for each atom in turn.
    xcb_intern_atom_cookie_t *cookies = xcb_ewmh_init_atoms(m_connection, &m_ewmh);
    m_ewmhReady = xcb_ewmh_init_atoms_replies(&m_ewmh, cookies, nullptr) != 0;
    return m_ewmhReady;
}

bool XcbConnection::broken() const
{
    // m_lost is set only in dispatch, so xcb is asked too: a failure counts as soon as xcb knows
    // of it.
    return m_lost || xcb_connection_has_error(m_connection);
}

void XcbConnection::watchWindow(xcb_window_t window)
{
    if (window == XCB_NONE) {
        return;
    }
    // Replaces whatever this connection selected on the window before, so both masks are given
    // together.
    const quint32 events[] = {XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, events);
    xcb_flush(m_connection);
}

void XcbConnection::dispatchSoon()
{
    // Many replies read in one turn of the event loop share a single queued dispatch.
    if (m_dispatchQueued) {
        return;
    }
    m_dispatchQueued = true;
    QTimer::singleShot(0, this, &XcbConnection::dispatch);
}

void XcbConnection::dispatch()
{
    // Cleared before the loop, so that a slot that reads a property while events are handed on can
    // queue another dispatch.
    m_dispatchQueued = false;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        handle(event);
        std::free(event);
    }
    // Tested after the queue is drained, so events that came before the loss are still delivered.
    // The notifier is switched off because a dead socket stays readable and would wake the event
    // loop again and again.
    if (xcb_connection_has_error(m_connection) && !m_lost) {
        m_lost = true;
        m_notifier->setEnabled(false);
        logLine(QStringLiteral("The connection to the X display was lost; the desktop is no longer followed"));
        Q_EMIT connectionLost();
    }
}

void XcbConnection::followSyncAlarms(quint8 firstEvent)
{
    // The server gives out extension event numbers at run time, so this cannot be a case label: a
    // first event of 83 makes 84, as XCB_SYNC_ALARM_NOTIFY is 1.
    m_syncAlarmEvent = quint8(firstEvent + XCB_SYNC_ALARM_NOTIFY);
}

void XcbConnection::handle(xcb_generic_event_t *event)
{
    // Bit 0x80 marks an event sent by another client; masked off, 150 becomes 22,
    // XCB_CONFIGURE_NOTIFY. Errors arrive with type 0, so without the test for 0 they would be
    // read as alarms before followSyncAlarms is called.
    if (m_syncAlarmEvent != 0 && (event->response_type & ~0x80) == m_syncAlarmEvent) {
        Q_EMIT syncAlarm(reinterpret_cast<const xcb_sync_alarm_notify_event_t *>(event)->alarm);
        return;
    }
    // Errors of requests on windows that went away in the meantime are expected and pass unseen.
    // Window managers tell a client that its frame moved by a sent (synthetic) configure event.
    switch (event->response_type & ~0x80) {
    case XCB_PROPERTY_NOTIFY: {
        const auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(event);
        Q_EMIT propertyChanged(notify->window, notify->atom);
        break;
    }
    case XCB_CONFIGURE_NOTIFY:
        Q_EMIT windowChanged(windowOf<xcb_configure_notify_event_t>(event));
        break;
    case XCB_REPARENT_NOTIFY:
        Q_EMIT windowChanged(windowOf<xcb_reparent_notify_event_t>(event));
        break;
    case XCB_MAP_NOTIFY:
        Q_EMIT windowChanged(windowOf<xcb_map_notify_event_t>(event));
        break;
    case XCB_UNMAP_NOTIFY:
        Q_EMIT windowChanged(windowOf<xcb_unmap_notify_event_t>(event));
        break;
    case XCB_GRAVITY_NOTIFY:
        Q_EMIT windowChanged(windowOf<xcb_gravity_notify_event_t>(event));
        break;
    case XCB_DESTROY_NOTIFY:
        Q_EMIT windowDestroyed(windowOf<xcb_destroy_notify_event_t>(event));
        break;
    default:
        break;
    }
}

// Returns without waiting, so several properties can be requested first and then taken in one
// round trip. maxWords counts units of four bytes: the default 4096 reads at most 16384 bytes, and
// a longer value is cut there.
xcb_get_property_cookie_t XcbConnection::requestProperty(xcb_window_t window, xcb_atom_t atom, quint32 maxWords)
{
    return xcb_get_property(m_connection, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, maxWords);
}

XcbConnection::Property XcbConnection::takeProperty(xcb_get_property_cookie_t cookie)
{
    Property result;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(m_connection, cookie, nullptr);
    dispatchSoon();
    if (!reply) {
        return result;
    }
    result.type = reply->type;
    result.format = reply->format;
    // A property that is not set comes back with type XCB_NONE. One that is set but empty is ok
    // with empty data.
    result.ok = reply->type != XCB_NONE;
    const int length = xcb_get_property_value_length(reply);
    if (length > 0) {
        // Copies the bytes, since the value lies inside the reply that is freed below.
        result.data = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), length);
    }
    std::free(reply);
    return result;
}

XcbConnection::Property XcbConnection::property(xcb_window_t window, xcb_atom_t atom, quint32 maxWords)
{
    return takeProperty(requestProperty(window, atom, maxWords));
}

// The 0 passed to the request makes the server create an unknown name, so XCB_NONE means that no
// reply came.
xcb_atom_t XcbConnection::atom(const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, std::strlen(name), name), nullptr);
    dispatchSoon();
    if (!reply) {
        return XCB_NONE;
    }
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
}

QList<quint32> XcbConnection::cardinals(const Property &property)
{
    QList<quint32> values;
    if (!property.ok || property.format != 32) {
        return values;
    }
    // Format 32 takes four bytes per value in xcb, on 64-bit systems too: 12 bytes give three
    // values.
    const qsizetype count = property.data.size() / 4;
    values.reserve(count);
    for (qsizetype index = 0; index < count; ++index) {
        quint32 value = 0;
        std::memcpy(&value, property.data.constData() + index * 4, 4);
        values.append(value);
    }
    return values;
}

std::optional<quint32> XcbConnection::cardinal(const Property &property)
{
    const QList<quint32> values = cardinals(property);
    if (values.isEmpty()) {
        return std::nullopt;
    }
    return values.first();
}

QList<QByteArray> XcbConnection::strings(const Property &property)
{
    if (!property.ok || property.format != 8) {
        return {};
    }
    QByteArray data = property.data;
    // A list may end with a terminator: "xterm\0XTerm\0" gives two strings, where splitting
    // without the chop would add an empty third. An empty value gives one empty string, not an
    // empty list.
    if (data.endsWith('\0')) {
        data.chop(1);
    }
    return data.split('\0');
}

} // namespace wl

#include "moc_XcbConnection.cpp"
