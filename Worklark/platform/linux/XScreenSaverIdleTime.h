#pragma once

#include "platform/Services.h"

#include <QElapsedTimer>

namespace wl {

class XcbConnection;

// Seconds since the last keyboard or pointer input, from the X server's
// screen-saver extension. Without the extension nobody is ever idle.
class XScreenSaverIdleTime final : public IdleTime
{
public:
    explicit XScreenSaverIdleTime(XcbConnection *connection);

    double secondsSinceLastInput() const override;
    bool available() const { return m_available; }

private:
    XcbConnection *m_connection;
    bool m_available = false;
    // The last answer and how long ago the server gave it: the tracker and the wellbeing
    // watch both ask every second, and one round trip to the server serves both.
    mutable double m_lastSeconds = 0;
    mutable QElapsedTimer m_sinceAsked;
};

} // namespace wl
