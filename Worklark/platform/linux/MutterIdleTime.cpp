#include "MutterIdleTime.h"

#include <QDBusMessage>
#include <QDBusReply>

namespace wl {

MutterIdleTime::MutterIdleTime(const QDBusConnection &bus)
    : m_bus(bus)
{
}

double MutterIdleTime::secondsSinceLastInput() const
{
    if (!m_bus.isConnected()) {
        return 0;
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                                             QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                                             QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                                                             QStringLiteral("GetIdletime"));
    const QDBusReply<quint64> reply = m_bus.call(call, QDBus::Block, 500);
    return reply.isValid() ? double(reply.value()) / 1000.0 : 0;
}

} // namespace wl
