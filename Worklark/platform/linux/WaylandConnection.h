#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>

#include <memory>
#include <optional>

struct wl_display;
struct wl_registry;
struct wl_interface;
class QSocketNotifier;

namespace wl {

// A client connection to the Wayland compositor, read on Qt's event loop. It lists
// the compositor's globals so each backend can bind what it speaks.
class WaylandConnection final : public QObject
{
    Q_OBJECT
public:
    struct Global
    {
        quint32 name = 0;
        QByteArray interface;
        quint32 version = 0;
    };

    // Null when no compositor answers at the name (empty: $WAYLAND_DISPLAY).
    static std::unique_ptr<WaylandConnection> open(const QByteArray &name = QByteArray());
    ~WaylandConnection() override;

    wl_display *display() const { return m_display; }
    bool broken() const { return m_broken; }

    std::optional<Global> global(const char *interface) const;
    // Binds the global of the interface at the highest version both sides know; null when absent.
    void *bind(const wl_interface *interface, quint32 highestVersion) const;

    // Sends what is queued and waits until the compositor has answered it all.
    bool roundtrip();
    void flush();

Q_SIGNALS:
    // After each batch of the compositor's events has been handled.
    void dispatched();
    void lost();

private:
    explicit WaylandConnection(wl_display *display);
    void readEvents();
    void markBroken();

    static void addGlobal(void *data, wl_registry *registry, quint32 name, const char *interface, quint32 version);
    static void removeGlobal(void *data, wl_registry *registry, quint32 name);

    wl_display *m_display;
    wl_registry *m_registry = nullptr;
    QList<Global> m_globals;
    QSocketNotifier *m_notifier = nullptr;
    bool m_broken = false;
};

} // namespace wl
