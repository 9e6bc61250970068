#include "Toplevels.h"

#include <algorithm>

namespace wl {

std::optional<Toplevel> Toplevels::active() const
{
    const auto found = std::find_if(m_windows.begin(), m_windows.end(), [](const Toplevel &window) { return window.active; });
    return found == m_windows.end() ? std::nullopt : std::optional<Toplevel>(*found);
}

std::optional<Toplevel> Toplevels::find(const QString &id) const
{
    const auto found = std::find_if(m_windows.begin(), m_windows.end(), [&](const Toplevel &window) { return window.id == id; });
    return found == m_windows.end() ? std::nullopt : std::optional<Toplevel>(*found);
}

void Toplevels::set(const Toplevel &window)
{
    if (window.active) {
        for (Toplevel &other : m_windows) {
            other.active = false;
        }
    }
    const auto found = std::find_if(m_windows.begin(), m_windows.end(), [&](const Toplevel &other) { return other.id == window.id; });
    if (found == m_windows.end()) {
        m_windows.append(window);
    } else {
        *found = window;
    }
    Q_EMIT changed();
}

void Toplevels::remove(const QString &id)
{
    const auto removed = std::remove_if(m_windows.begin(), m_windows.end(), [&](const Toplevel &window) { return window.id == id; });
    if (removed == m_windows.end()) {
        return;
    }
    m_windows.erase(removed, m_windows.end());
    Q_EMIT changed();
}

void Toplevels::activate(const QString &id)
{
    for (Toplevel &window : m_windows) {
        window.active = !id.isEmpty() && window.id == id;
    }
    Q_EMIT changed();
}

void Toplevels::replaceAll(const QList<Toplevel> &windows)
{
    m_windows = windows;
    bool seenActive = false;
    for (Toplevel &window : m_windows) {
        window.active = window.active && !seenActive;
        seenActive = seenActive || window.active;
    }
    Q_EMIT changed();
}

void Toplevels::setConnected(bool connected)
{
    if (m_connected == connected) {
        return;
    }
    m_connected = connected;
    Q_EMIT changed();
}

} // namespace wl
