#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

class QDBusServiceWatcher;

namespace wl {

class Toplevels;

// Follows KDE Plasma's windows through a small script that runs inside KWin: the
// script is written to a file, loaded and started over KWin's scripting interface,
// and calls back here over D-Bus with the window list whenever it changes. Only
// calls from KWin itself are taken. When KWin restarts the script is loaded again.
class KWinScript final : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "nl.tobrindunhaveld.Worklark.KWin")
public:
    static constexpr const char *service = "org.kde.KWin";
    static constexpr const char *objectPath = "/nl/tobrindunhaveld/Worklark/KWin";
    static constexpr const char *pluginName = "worklark-windows";

    KWinScript(const QDBusConnection &bus, Toplevels *windows, const QString &scriptFile, QObject *parent = nullptr);
    ~KWinScript() override;

    // The script as KWin runs it: the line naming where to call, then the script itself.
    static QByteArray scriptFor(const QString &busAddress);

public Q_SLOTS:
    // Called by the script with the whole window list.
    Q_NOREPLY void Update(const QString &json);

private:
    void load();
    void unload();

    QDBusConnection m_bus;
    Toplevels *m_windows;
    QString m_scriptFile;
    QDBusServiceWatcher *m_watcher;
};

} // namespace wl
