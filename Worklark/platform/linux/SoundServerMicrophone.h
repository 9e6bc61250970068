#pragma once

#include "platform/Services.h"

#include <QProcess>
#include <QStringList>

namespace wl {

// The applications that record from a microphone, as the sound server (PulseAudio or
// PipeWire's PulseAudio side) lists its recording streams. The list is read in the
// background: each question answers with the last reading and starts the next one,
// so asking never waits on the sound server.
class SoundServerMicrophone final : public MicrophoneUsers
{
public:
    explicit SoundServerMicrophone(QString program = QStringLiteral("pactl"));
    ~SoundServerMicrophone() override;

    QStringList applications() const override;

    // The applications of a `pactl list source-outputs` listing, in its order: each
    // stream's program name, else its application id, else its application name.
    static QStringList applicationsIn(const QString &listing);

private:
    void startReading() const;

    QString m_program;
    mutable QProcess m_process;
    mutable QStringList m_last;
};

} // namespace wl
