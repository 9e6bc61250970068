#pragma once

#include "PrivateBus.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace wl::test {

// A private KWin (KDE Plasma's compositor) on a virtual output, with XWayland, its own
// session bus and its own runtime, home, configuration and data folders, for as long
// as the object lives.
class KWinTestSession
{
public:
    KWinTestSession();
    ~KWinTestSession();

    bool installed() const { return !m_program.isEmpty(); }
    bool running() const { return m_running; }
    const QString &failure() const { return m_failure; }

    // The compositor's socket as an absolute path, which every Wayland client takes as its display.
    QByteArray socketPath() const;
    // What a client of this session needs: its folders, bus, Wayland and X display.
    QProcessEnvironment environment() const;
    // The session's bus, as the test sees it.
    QDBusConnection bus() const { return m_testBus; }
    QString busAddress() const { return m_bus.address(); }

    // Starts a script in KWin (it runs a moment later); false when KWin does not take it.
    bool runScript(const QString &name, const QByteArray &script) const;
    // Makes the first window whose class or desktop file is the name the active one, soon.
    bool activate(const QString &windowName) const;
    // KWin's own answer whether a script of that name is loaded.
    bool isScriptLoaded(const QString &name) const;

private:
    bool start();

    QString m_program;
    QTemporaryDir m_runtime;
    PrivateBus m_bus;
    QDBusConnection m_testBus;
    QProcess m_kwin;
    QString m_xDisplay;
    bool m_running = false;
    QString m_failure;
};

} // namespace wl::test
