#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

class QDBusServiceWatcher;

namespace wl {

class Toplevels;

// Follows GNOME's windows through our extension inside GNOME Shell, which lists the
// windows on the shell's own bus name and signals each change with the new list.
// Without the extension (not installed, or not enabled by the user) nothing is seen
// and the program is not trusted; enabling it is the user's choice (requestEnabling).
class GnomeShellWindows final : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *service = "org.gnome.Shell";
    static constexpr const char *objectPath = "/nl/tobrindunhaveld/Worklark/Windows";
    static constexpr const char *interface = "nl.tobrindunhaveld.Worklark.Windows";
    static constexpr const char *extensionUuid = "worklark@tobrindunhaveld.nl";

    GnomeShellWindows(const QDBusConnection &bus, Toplevels *windows, QObject *parent = nullptr);

    // Asks the shell for the list again; the answer arrives on the event loop.
    void refresh();
    // Asks GNOME Shell to enable the extension (the user said yes to it).
    void requestEnabling();

private Q_SLOTS:
    void changed(const QString &json);

private:
    void take(const QString &json);

    QDBusConnection m_bus;
    Toplevels *m_windows;
    QDBusServiceWatcher *m_watcher;
};

} // namespace wl
