/*
 * Keeps a map of recording streams up to date from PulseAudio callbacks and answers queries from
 * that map. connectToServer makes a context whose progress arrives in stateChanged: when ready it
 * subscribes and reads the whole list into streamRead, and when the connection fails it empties
 * the map and sets a timer that leads back to connectToServer. Later events pass through
 * streamChanged, which erases a stream or asks for its details. The main loop's lock guards the
 * context and the timer, while m_mutex guards m_streams and m_connected, which other threads read.
 */
#include "SoundServerMicrophone.h"

#include <QMutexLocker>

#include <algorithm>

#include <pulse/pulseaudio.h>

namespace wl {

namespace {

// A server that went away is looked for again soon; the pause doubles while none answers, so
// a desktop without one is not asked every few seconds for as long as the program runs.
constexpr pa_usec_t firstRetryMicroseconds = 5 * PA_USEC_PER_SEC;
constexpr pa_usec_t longestRetryMicroseconds = 80 * PA_USEC_PER_SEC;

// The first property that is set and not empty wins, the program's binary before its id and name.
// With none of them the result is empty, and applications() leaves such a stream out.
QString applicationOf(const pa_proplist *properties)
{
    for (const char *key : {PA_PROP_APPLICATION_PROCESS_BINARY, PA_PROP_APPLICATION_ID, PA_PROP_APPLICATION_NAME}) {
        if (const char *value = pa_proplist_gets(properties, key); value && *value) {
            return QString::fromUtf8(value);
        }
    }
    return {};
}

} // namespace

// PulseAudio takes plain C callbacks, so these static functions turn the user pointer given at
// registration back into the object. As a friend the struct can reach the private methods.
struct SoundServerCallbacks
{
    static void state(pa_context *, void *self) { static_cast<SoundServerMicrophone *>(self)->stateChanged(); }

    static void event(pa_context *, pa_subscription_event_type_t type, std::uint32_t index, void *self)
    {
        // The type packs the kind of object and the kind of change into one number, so each is
        // taken out with its own mask.
        if ((type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) != PA_SUBSCRIPTION_EVENT_SOURCE_OUTPUT) {
            return;
        }
        const bool removed = (type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_REMOVE;
        static_cast<SoundServerMicrophone *>(self)->streamChanged(removed, index);
    }

    static void one(pa_context *, const pa_source_output_info *info, int end, void *self)
    {
        static_cast<SoundServerMicrophone *>(self)->streamRead(info, false, end != 0);
    }

    static void all(pa_context *, const pa_source_output_info *info, int end, void *self)
    {
        static_cast<SoundServerMicrophone *>(self)->streamRead(info, true, end != 0);
    }

    static void retry(pa_mainloop_api *api, pa_time_event *event, const struct timeval *, void *self)
    {
        auto *microphone = static_cast<SoundServerMicrophone *>(self);
        // The timer fires once. It is freed and m_retry cleared before connecting, because a
        // connection that fails at once sets a new timer only if m_retry is null.
        api->time_free(event);
        microphone->m_retry = nullptr;
        microphone->connectToServer();
    }
};

SoundServerMicrophone::SoundServerMicrophone(const QByteArray &serverAddress)
    : m_server(serverAddress)
{
    m_loop = pa_threaded_mainloop_new();
    if (!m_loop) {
        return;
    }
    pa_threaded_mainloop_set_name(m_loop, "sound server");
    // This first attempt is made on the creating thread, before the loop's own thread runs; later
    // attempts come from the timer.
    pa_threaded_mainloop_lock(m_loop);
    connectToServer();
    pa_threaded_mainloop_unlock(m_loop);
    if (pa_threaded_mainloop_start(m_loop) < 0) {
        pa_threaded_mainloop_free(m_loop);
        // With m_loop null the destructor returns at once and the list simply stays empty.
        m_loop = nullptr;
        m_context = nullptr;
    }
}

SoundServerMicrophone::~SoundServerMicrophone()
{
    if (!m_loop) {
        return;
    }
    pa_threaded_mainloop_lock(m_loop);
    if (m_context) {
        // The callbacks go first: disconnecting changes the context's state, which would otherwise
        // call stateChanged in the middle of the teardown and set a new retry timer.
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    if (m_retry) {
        pa_threaded_mainloop_get_api(m_loop)->time_free(m_retry);
        m_retry = nullptr;
    }
    // The lock must be released before stopping, since stop waits for the loop's thread to end and
    // that thread may need the lock to get there.
    pa_threaded_mainloop_unlock(m_loop);
    pa_threaded_mainloop_stop(m_loop);
    pa_threaded_mainloop_free(m_loop);
}

QStringList SoundServerMicrophone::applications() const
{
    QMutexLocker lock(&m_mutex);
    QStringList result;
    // Names come in ascending stream index, and a program with two recording streams appears
    // twice.
    for (const auto &[index, application] : m_streams) {
        if (!application.isEmpty()) {
            result.append(application);
        }
    }
    return result;
}

bool SoundServerMicrophone::connected() const
{
    QMutexLocker lock(&m_mutex);
    return m_connected;
}

void SoundServerMicrophone::connectToServer()
{
    pa_mainloop_api *api = pa_threaded_mainloop_get_api(m_loop);
    pa_proplist *properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, "Worklark");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, "worklark");
    m_context = pa_context_new_with_proplist(api, "Worklark", properties);
    pa_proplist_free(properties);
    if (!m_context) {
        return;
    }
    pa_context_set_state_callback(m_context, &SoundServerCallbacks::state, this);
    // Never start a sound server of our own; one that starts later is found by the retry.
    if (pa_context_connect(m_context, m_server.isEmpty() ? nullptr : m_server.constData(), PA_CONTEXT_NOAUTOSPAWN,
                           nullptr)
        < 0) {
        stateChanged();
    }
}

void SoundServerMicrophone::stateChanged()
{
    // The connect call may run the state callback itself and then also return an error, which
    // leads here a second time, after the context was given up.
    if (!m_context) {
        return;
    }
    switch (pa_context_get_state(m_context)) {
    case PA_CONTEXT_READY:
        m_retryMicroseconds = 0;
        pa_context_set_subscribe_callback(m_context, &SoundServerCallbacks::event, this);
        // Subscribing comes before listing, so a stream that starts in between is not missed; if
        // it is reported twice, the second answer overwrites the same map entry. Releasing the
        // operation drops only our handle, and the request still runs.
        pa_operation_unref(pa_context_subscribe(m_context, PA_SUBSCRIPTION_MASK_SOURCE_OUTPUT, nullptr, nullptr));
        pa_operation_unref(pa_context_get_source_output_info_list(m_context, &SoundServerCallbacks::all, this));
        return;
    case PA_CONTEXT_FAILED:
    case PA_CONTEXT_TERMINATED: {
        {
            QMutexLocker lock(&m_mutex);
            m_streams.clear();
            m_connected = false;
        }
        // The context cannot be reused; a new one is made after a pause (the server may be restarting).
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_unref(m_context);
        m_context = nullptr;
        if (!m_retry) {
            // Created without a time, the timer stays idle until time_restart gives it one below.
            m_retry = pa_threaded_mainloop_get_api(m_loop)->time_new(pa_threaded_mainloop_get_api(m_loop),
                                                                     nullptr, &SoundServerCallbacks::retry, this);
            // A pause of 0 becomes 5 seconds, then failures in a row give 10, 20, 40 and 80; after
            // that min(160, 80) holds it at 80. Reaching the ready state sets it back to 0.
            m_retryMicroseconds = m_retryMicroseconds == 0 ? firstRetryMicroseconds
                                                           : std::min(m_retryMicroseconds * 2, longestRetryMicroseconds);
            timeval due;
            pa_timeval_add(pa_gettimeofday(&due), m_retryMicroseconds);
            pa_threaded_mainloop_get_api(m_loop)->time_restart(m_retry, &due);
        }
        return;
    }
    default:
        return;
    }
}

void SoundServerMicrophone::streamChanged(bool removed, std::uint32_t index)
{
    if (removed) {
        QMutexLocker lock(&m_mutex);
        m_streams.erase(index);
        return;
    }
    // The event carries only the index, so a new or changed stream's properties are asked for and
    // arrive later in streamRead.
    pa_operation_unref(pa_context_get_source_output_info(m_context, index, &SoundServerCallbacks::one, this));
}

void SoundServerMicrophone::streamRead(const pa_source_output_info *info, bool wholeList, bool end)
{
    QMutexLocker lock(&m_mutex);
    // The closing call of an answer carries no stream. Only the one that ends the whole list marks
    // the connection as ready.
    if (end) {
        if (wholeList) {
            m_connected = true;
        }
        return;
    }
    if (info) {
        m_streams[info->index] = applicationOf(info->proplist);
    }
}

} // namespace wl
