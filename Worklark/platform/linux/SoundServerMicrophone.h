#pragma once

#include "platform/Services.h"

#include <QByteArray>
#include <QMutex>
#include <QStringList>

#include <cstdint>
#include <map>

struct pa_context;
struct pa_source_output_info;
struct pa_threaded_mainloop;
struct pa_time_event;

namespace wl {

// The applications that record from a microphone, as the sound server (PulseAudio or
// PipeWire's PulseAudio side) lists its recording streams. The server tells us of each
// stream that comes, changes or goes (a subscription on the sound server's own thread),
// so asking only reads the last known list and never waits or starts a process.
// Without a server the list is empty, and the connection is tried again until one answers.
class SoundServerMicrophone final : public MicrophoneUsers
{
public:
    // serverAddress empty: the user's sound server ($PULSE_SERVER or the default socket).
    explicit SoundServerMicrophone(const QByteArray &serverAddress = {});
    ~SoundServerMicrophone() override;
    SoundServerMicrophone(const SoundServerMicrophone &) = delete;
    SoundServerMicrophone &operator=(const SoundServerMicrophone &) = delete;

    QStringList applications() const override;

    // True once the server answered and the streams it had were read (tests wait on it).
    bool connected() const;

private:
    friend struct SoundServerCallbacks;

    // All below run on the sound server's thread.
    void connectToServer();
    void stateChanged();
    void streamChanged(bool removed, std::uint32_t index);
    void streamRead(const pa_source_output_info *info, bool wholeList, bool end);

    QByteArray m_server;
    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_time_event *m_retry = nullptr;
    // The pause before the next try; none while connected.
    std::uint64_t m_retryMicroseconds = 0;

    mutable QMutex m_mutex;
    std::map<std::uint32_t, QString> m_streams; // by the server's stream index: its order of listing
    bool m_connected = false;
};

} // namespace wl
