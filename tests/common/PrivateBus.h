#pragma once

#include "TestSupport.h"

#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace wl::test {

// The name of a connection that was never opened: no service answers on it.
inline const QString noBus = QStringLiteral("wl-no-bus");

// A bus of our own, so that the tests talk to stand-in services and never to the desktop's.
// By default it starts the system's session services on demand, as a desktop's bus does;
// with a config file (for instance busWithoutServicesConfig()) only what the test starts answers.
class PrivateBus
{
public:
    explicit PrivateBus(const QString &configFile = {})
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (program.isEmpty()) {
            return;
        }
        endWithTestProgram(m_daemon);
        const QString config = configFile.isEmpty() ? QStringLiteral("--session") : QStringLiteral("--config-file=") + configFile;
        m_daemon.start(program, {config, QStringLiteral("--nofork"), QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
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

    // Writes a session bus config that starts no services on demand into the folder; returns its path.
    static QString busWithoutServicesConfig(const QString &folder)
    {
        const QString path = folder + QStringLiteral("/bus-without-services.conf");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-BUS Bus Configuration 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                       "<busconfig><type>session</type><listen>unix:tmpdir=/tmp</listen><auth>EXTERNAL</auth>\n"
                       "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                       "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n");
        }
        return path;
    }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

} // namespace wl::test
