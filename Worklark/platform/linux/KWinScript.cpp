#include "KWinScript.h"

#include "Toplevels.h"
#include "ToplevelsJson.h"
#include "platform/Log.h"
#include "platform/PrivateFiles.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace wl {

namespace {

const QString scriptingPath = QStringLiteral("/Scripting");
const QString scriptingInterface = QStringLiteral("org.kde.kwin.Scripting");

QDBusMessage scriptingCall(const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(QString::fromLatin1(KWinScript::service), scriptingPath,
                                                          scriptingInterface, method);
    message.setArguments(arguments);
    return message;
}

} // namespace

KWinScript::KWinScript(const QDBusConnection &bus, Toplevels *windows, const QString &scriptFile, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_windows(windows)
    , m_scriptFile(scriptFile)
    , m_watcher(new QDBusServiceWatcher(QString::fromLatin1(service), bus, QDBusServiceWatcher::WatchForOwnerChange, this))
{
    m_bus.registerObject(QString::fromLatin1(objectPath), this, QDBusConnection::ExportAllSlots);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this](const QString &, const QString &, const QString &owner) {
        m_windows->replaceAll({});
        m_windows->setConnected(false);
        if (!owner.isEmpty()) {
            load();
        }
    });
    load();
}

KWinScript::~KWinScript()
{
    unload();
    m_bus.unregisterObject(QString::fromLatin1(objectPath));
}

QByteArray KWinScript::scriptFor(const QString &busAddress)
{
    QFile script(QStringLiteral(":/kwin/worklark-windows.js"));
    script.open(QIODevice::ReadOnly);
    return "var worklarkService = \"" + busAddress.toLatin1() + "\";\n" + script.readAll();
}

void KWinScript::load()
{
    if (!m_bus.isConnected()) {
        return;
    }
    PrivateFiles::makeFolder(QFileInfo(m_scriptFile).absolutePath());
    QSaveFile file(m_scriptFile);
    if (!PrivateFiles::openForWriting(file, QIODevice::WriteOnly) || file.write(scriptFor(m_bus.baseService())) < 0 || !file.commit()) {
        logLine(QStringLiteral("The KWin script could not be written to ") + m_scriptFile + QStringLiteral("; windows are not followed"));
        return;
    }
    // Sent without waiting, so KWin (the compositor) is never waited on; it handles
    // the three in order. A script of ours left from an earlier run goes first.
    const QString plugin = QString::fromLatin1(pluginName);
    m_bus.call(scriptingCall(QStringLiteral("unloadScript"), {plugin}), QDBus::NoBlock);
    auto *loading = new QDBusPendingCallWatcher(m_bus.asyncCall(scriptingCall(QStringLiteral("loadScript"), {m_scriptFile, plugin})), this);
    connect(loading, &QDBusPendingCallWatcher::finished, this, [](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<int> id = *finished;
        if (id.isError() || id.value() < 0) {
            logLine(QStringLiteral("KWin did not load the window script: ") + id.error().message());
        }
    });
    m_bus.call(scriptingCall(QStringLiteral("start")), QDBus::NoBlock);
}

void KWinScript::unload()
{
    if (m_bus.isConnected()) {
        m_bus.call(scriptingCall(QStringLiteral("unloadScript"), {QString::fromLatin1(pluginName)}), QDBus::NoBlock);
    }
}

void KWinScript::Update(const QString &json)
{
    // Window titles come only from the window manager, never from another program on the bus.
    const QString owner = m_bus.interface()->serviceOwner(QString::fromLatin1(service));
    if (!calledFromDBus() || owner.isEmpty() || message().service() != owner) {
        return;
    }
    const auto windows = toplevelsFromJson(json.toUtf8());
    if (!windows) {
        logLine(QStringLiteral("The KWin script sent a window list that cannot be read"));
        return;
    }
    m_windows->replaceAll(*windows);
    m_windows->setConnected(true);
}

} // namespace wl

#include "moc_KWinScript.cpp"
