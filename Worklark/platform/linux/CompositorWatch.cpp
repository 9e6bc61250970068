/*
 * Follows who owns the compositing selection of one X screen and keeps that as a single flag. The
 * constructor opens its own connection, subscribes to owner changes and then asks for the present
 * owner; from there a socket notifier wakes readEvents, which passes the newest state to
 * setActive. The flag starts as true and stays so whenever the display or the selection cannot be
 * had.
 */
#include "CompositorWatch.h"

#include "XcbAtoms.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <cstdlib>
#include <optional>
#include <cstring>

namespace wl {

namespace {

bool ownerExists(xcb_connection_t *connection, xcb_atom_t selection)
{
    // The reply is allocated by xcb and freed here. A failed request gives null, which counts as
    // no owner.
    xcb_get_selection_owner_reply_t *reply =
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection), nullptr);
    const bool owned = reply && reply->owner != XCB_NONE;
    free(reply);
    return owned;
}

} // namespace

CompositorWatch::CompositorWatch(const QByteArray &displayName, QObject *parent)
    : QObject(parent)
{
    int screenNumber = 0;
    m_connection = xcb_connect(displayName.isEmpty() ? nullptr : displayName.constData(), &screenNumber);
    // xcb_connect returns an object even on failure, and that object must still be disconnected.
    // The null pointer then tells the destructor that nothing is left to close.
    if (xcb_connection_has_error(m_connection)) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        return;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
    // The roots come as a list that can only be stepped through, so this walks to the screen the
    // display name chose.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_window_t root = screens.data ? screens.data->root : xcb_window_t(XCB_NONE);
    // Each screen has its own selection: screen 0 uses _NET_WM_CM_S0.
    const xcb_atom_t selection = internAtom(m_connection, QByteArray("_NET_WM_CM_S" + QByteArray::number(screenNumber)).constData());
    if (root == XCB_NONE || selection == XCB_NONE) {
        return;
    }
    const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(m_connection, &xcb_xfixes_id);
    if (xfixes && xfixes->present) {
        // The extension answers selection events only once a version was agreed on.
        free(xcb_xfixes_query_version_reply(m_connection, xcb_xfixes_query_version(m_connection, 5, 0), nullptr));
        // Extension events are numbered from a base the server assigns, so it is kept for telling
        // them apart in readEvents.
        m_firstXFixesEvent = xfixes->first_event;
        xcb_xfixes_select_selection_input(m_connection, root, selection,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY
                                              | XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &CompositorWatch::readEvents);
    }
    // Asked after the events are selected, so that a change later than this answer is still
    // reported as an event.
    m_active = ownerExists(m_connection, selection);
    xcb_flush(m_connection);
}

CompositorWatch::CompositorWatch(QObject *parent)
    : QObject(parent)
{
}

CompositorWatch::~CompositorWatch()
{
    if (m_connection) {
        xcb_disconnect(m_connection);
    }
}

CompositorWatch *CompositorWatch::forProgram()
{
    // The first call decides for the whole run; later calls return the same watch.
    static CompositorWatch *watch = [] {
        auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        return x11 ? new CompositorWatch(QByteArray(), qGuiApp) : new CompositorWatch(qGuiApp);
    }();
    return watch;
}

void CompositorWatch::setActive(bool active)
{
    // The signal marks changes only, so setting the same state again stays silent.
    if (m_active == active) {
        return;
    }
    m_active = active;
    Q_EMIT activeChanged(active);
}

void CompositorWatch::readEvents()
{
    // A broken connection can leave its socket readable, which would wake the notifier endlessly.
    // The last known state is kept.
    if (xcb_connection_has_error(m_connection)) {
        m_notifier->setEnabled(false);
        return;
    }
    // Only the last event of a batch counts: a manager that is replaced at once, gone and then
    // back, ends as true and causes no signal.
    std::optional<bool> latest;
    while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
        // The top bit marks events sent by another client and is masked off before the comparison.
        if ((event->response_type & 0x7f) == m_firstXFixesEvent + XCB_XFIXES_SELECTION_NOTIFY) {
            const auto *notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t *>(event);
            // The two other subscribed kinds, window destroyed and client closed, both mean the
            // owner is gone.
            latest = notify->owner != XCB_NONE && notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER;
        }
        free(event);
    }
    if (latest) {
        setActive(*latest);
    }
}

} // namespace wl

#include "moc_CompositorWatch.cpp"
