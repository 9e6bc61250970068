#pragma once

#include "platform/Services.h"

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
};

} // namespace wl
