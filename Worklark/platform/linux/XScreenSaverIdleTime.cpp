#include "XScreenSaverIdleTime.h"

#include "XcbConnection.h"
#include "platform/Log.h"

#include <xcb/screensaver.h>
#include <xcb/sync.h>

#include <cstdlib>
#include <cstring>

namespace wl {

XScreenSaverIdleTime::XScreenSaverIdleTime(XcbConnection *connection)
    : m_connection(connection)
{
    const xcb_query_extension_reply_t *extension = xcb_get_extension_data(connection->connection(), &xcb_screensaver_id);
    m_available = extension && extension->present;
    if (!m_available) {
        logLine(QStringLiteral("The X server has no screen-saver extension; idle time is not measured"));
        return;
    }
    watchForInput();
}

XScreenSaverIdleTime::~XScreenSaverIdleTime()
{
    QObject::disconnect(m_alarmed);
}

namespace {

// How long without input the alarm waits for before it watches for the next input.
constexpr qint64 untouchedMilliseconds = 1000;

xcb_sync_counter_t idleTimeCounter(xcb_connection_t *connection)
{
    xcb_sync_list_system_counters_reply_t *list =
        xcb_sync_list_system_counters_reply(connection, xcb_sync_list_system_counters(connection), nullptr);
    if (!list) {
        return XCB_NONE;
    }
    // Each entry is the counter (4 bytes), its resolution (8), the name's length (2) and the
    // name, padded to four bytes. Read by hand: libxcb's iterator steps over the padding wrong.
    xcb_sync_counter_t found = XCB_NONE;
    static constexpr char name[] = "IDLETIME";
    constexpr std::size_t header = 14;
    const auto *entry = reinterpret_cast<const char *>(xcb_sync_list_system_counters_counters_iterator(list).data);
    const char *end = reinterpret_cast<const char *>(list) + sizeof(*list) + 4 * std::size_t(list->length);
    for (quint32 index = 0; index < list->counters_len && entry + header <= end; ++index) {
        quint32 id = 0;
        quint16 length = 0;
        std::memcpy(&id, entry, sizeof id);
        std::memcpy(&length, entry + 12, sizeof length);
        if (entry + header + length > end) {
            break;
        }
        if (length == sizeof(name) - 1 && std::memcmp(entry + header, name, length) == 0) {
            found = id;
            break;
        }
        entry += (header + length + 3) & ~std::size_t(3);
    }
    std::free(list);
    return found;
}

} // namespace

void XScreenSaverIdleTime::watchForInput()
{
    xcb_connection_t *connection = m_connection->connection();
    const xcb_query_extension_reply_t *sync = xcb_get_extension_data(connection, &xcb_sync_id);
    if (!sync || !sync->present) {
        return;
    }
    xcb_sync_initialize_reply_t *initialised =
        xcb_sync_initialize_reply(connection, xcb_sync_initialize(connection, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION), nullptr);
    if (!initialised) {
        return;
    }
    std::free(initialised);
    const xcb_sync_counter_t counter = idleTimeCounter(connection);
    if (counter == XCB_NONE) {
        return;
    }
    // Fires when the counter falls from a second or more to less: input after a second without.
    xcb_sync_create_alarm_value_list_t values {};
    values.counter = counter;
    values.valueType = XCB_SYNC_VALUETYPE_ABSOLUTE;
    values.value = {0, quint32(untouchedMilliseconds)};
    values.testType = XCB_SYNC_TESTTYPE_NEGATIVE_TRANSITION;
    values.delta = {0, 0};
    values.events = 1;
    const xcb_sync_alarm_t alarm = xcb_generate_id(connection);
    const quint32 mask = XCB_SYNC_CA_COUNTER | XCB_SYNC_CA_VALUE_TYPE | XCB_SYNC_CA_VALUE | XCB_SYNC_CA_TEST_TYPE
        | XCB_SYNC_CA_DELTA | XCB_SYNC_CA_EVENTS;
    if (xcb_generic_error_t *error = xcb_request_check(connection, xcb_sync_create_alarm_aux_checked(connection, alarm, mask, &values))) {
        std::free(error);
        return;
    }
    m_alarm = alarm;
    m_connection->followSyncAlarms(sync->first_event);
    m_alarmed = QObject::connect(m_connection, &XcbConnection::syncAlarm, m_connection, [this](quint32 fired) {
        if (fired == m_alarm) {
            m_untouched = false;
        }
    });
}

double XScreenSaverIdleTime::secondsSinceLastInput() const
{
    if (!m_available || m_connection->broken()) {
        return 0;
    }
    // Input since the last answer would make this one a little high, by less than a second:
    // the idle time matters in minutes. Without input since, the answer still holds.
    if (m_sinceAsked.isValid() && (m_untouched || m_sinceAsked.elapsed() < 1000)) {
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
    // The alarm tells of input only after a second or more without: a shorter answer is
    // asked again.
    m_untouched = m_alarm != 0 && reply->ms_since_user_input >= untouchedMilliseconds;
    std::free(reply);
    m_lastSeconds = seconds;
    m_sinceAsked.start();
    return seconds;
}

} // namespace wl
