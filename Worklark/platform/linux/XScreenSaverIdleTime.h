#pragma once

#include "platform/Services.h"

#include <QElapsedTimer>
#include <QMetaObject>

namespace wl {

class XcbConnection;

// Seconds since the last keyboard or pointer input, from the X server's
// screen-saver extension. Without the extension nobody is ever idle.
// Once nobody has touched the computer for a second, the X server is not asked again until
// someone does: an alarm on its IDLETIME counter (SYNC extension) says when input comes after
// a second or more without, and until then the idle time is the last answer plus the time
// since. So a computer left alone costs no round trip to the server each tick.
class XScreenSaverIdleTime final : public IdleTime
{
public:
    explicit XScreenSaverIdleTime(XcbConnection *connection);
    ~XScreenSaverIdleTime() override;

    double secondsSinceLastInput() const override;
    bool available() const { return m_available; }

    // Whether input is followed by the IDLETIME alarm (else every second asks the server).
    bool followsInput() const { return m_alarm != 0; }

private:
    void watchForInput();

    XcbConnection *m_connection;
    bool m_available = false;
    // The last answer and how long ago the server gave it: the tracker and the wellbeing
    // watch both ask every second, and one round trip to the server serves both.
    mutable double m_lastSeconds = 0;
    mutable QElapsedTimer m_sinceAsked;
    // The alarm that fires on input after a second or more without; zero without one.
    quint32 m_alarm = 0;
    QMetaObject::Connection m_alarmed;
    // The last answer was of a second or more and no input has come since: it still holds.
    mutable bool m_untouched = false;
};

} // namespace wl
