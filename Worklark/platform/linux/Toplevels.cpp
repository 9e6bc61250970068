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

#include "moc_Toplevels.cpp"
