#pragma once

#include "TestSupport.h"

#include <QDBusConnection>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace wl::test {

// A bus of our own, so that the tests talk to stand-in services and never to the desktop's.
class PrivateBus
{
public:
    PrivateBus()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty()) {
            return;
        }
        endWithTestProgram(m_daemon);
        m_daemon.start(program, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                                 QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted(5000)) {
            return;
        }
        QByteArray output;
        while (!output.contains('\n')) {
            if (!m_daemon.waitForReadyRead(5000)) {
                return;
            }
            output += m_daemon.readAllStandardOutput();
        }
        m_address = QString::fromUtf8(output.trimmed());
    }

    ~PrivateBus()
    {
        for (const QString &name : std::as_const(m_connections)) {
            QDBusConnection::disconnectFromBus(name);
        }
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(3000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(3000);
        }
    }

    bool running() const { return !m_address.isEmpty(); }
    // For programs started by a test: DBUS_SESSION_BUS_ADDRESS.
    const QString &address() const { return m_address; }

    QDBusConnection connect(const QString &name)
    {
        m_connections.append(name);
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

} // namespace wl::test
