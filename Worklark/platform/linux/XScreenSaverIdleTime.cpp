#include "XScreenSaverIdleTime.h"

#include "XcbConnection.h"
#include "platform/Log.h"

#include <xcb/screensaver.h>

#include <cstdlib>

namespace wl {

XScreenSaverIdleTime::XScreenSaverIdleTime(XcbConnection *connection)
    : m_connection(connection)
{
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection->connection(), &xcb_screensaver_id);
    m_available = extension && extension->present;
    if (!m_available) {
        logLine(QStringLiteral("The X server has no screen-saver extension; idle time is not measured"));
    }
}

double XScreenSaverIdleTime::secondsSinceLastInput() const
{
    if (!m_available || m_connection->broken()) {
        return 0;
    }
    // Input since the last answer would make this one a little high, by less than a second:
    // the idle time matters in minutes.
    if (m_sinceAsked.isValid() && m_sinceAsked.elapsed() < 1000) {
        return m_lastSeconds + m_sinceAsked.elapsed() / 1000.0;
    }
    xcb_connection_t *connection = m_connection->connection();
    xcb_screensaver_query_info_reply_t *reply =
        xcb_screensaver_query_info_reply(connection, xcb_screensaver_query_info(connection, m_connection->root()), nullptr);
    m_connection->dispatchSoon();
    if (!reply) {
        return 0;
    }
    const double seconds = reply->ms_since_user_input / 1000.0;
    std::free(reply);
    m_lastSeconds = seconds;
    m_sinceAsked.start();
    return seconds;
}

} // namespace wl
