#pragma once

#include "platform/Services.h"

#include <QDBusConnection>

namespace wl {

// Seconds since the last input in a GNOME session, from Mutter's idle monitor.
// Unanswered (no Mutter on the bus), the time is 0: the person counts as present.
class MutterIdleTime final : public IdleTime
{
public:
    explicit MutterIdleTime(const QDBusConnection &bus);

    double secondsSinceLastInput() const override;

private:
    QDBusConnection m_bus;
};

} // namespace wl
