#include "ToplevelWindows.h"

#include "WindowDocuments.h"

namespace wl {

ToplevelWindows::ToplevelWindows(const Toplevels *windows, ToplevelWorkspace::Identify identify, const QString &ownBundleID,
                                 QObject *parent)
    : Windows(parent)
    , m_windows(windows)
    , m_identify(std::move(identify))
    , m_ownBundleID(ownBundleID)
    , m_active(windows->active())
{
    if (m_active && !isOwn(*m_active)) {
        m_lastOther = m_active->id;
    }
    connect(windows, &Toplevels::changed, this, &ToplevelWindows::update);
}

std::optional<WindowInfo> ToplevelWindows::focusedWindow() const
{
    if (!trusted()) {
        return std::nullopt;
    }
    const auto active = m_windows->active();
    return active ? std::optional<WindowInfo>(withDocument(*active)) : std::nullopt;
}

std::optional<WindowInfo> ToplevelWindows::windowBeforeOwn() const
{
    const auto active = m_windows->active();
    if (!trusted() || !active || !isOwn(*active) || !m_lastOther) {
        return std::nullopt;
    }
    const auto before = m_windows->find(*m_lastOther);
    return before ? std::optional<WindowInfo>(withDocument(*before)) : std::nullopt;
}

QList<WindowInfo> ToplevelWindows::windowsOf(qint64 pid) const
{
    // Where the desktop tells no processes every window has process 0, so asking for
    // process 0 finds windows of any such application: counting goes on rather than pausing.
    QList<WindowInfo> result;
    for (const Toplevel &window : m_windows->all()) {
        const RunningApp app = m_identify(window);
        if (app.pid == pid) {
            result.append(info(window));
        }
    }
    return result;
}

void ToplevelWindows::requestTrust()
{
    if (m_trustRequest && !trusted()) {
        m_trustRequest();
    }
}

void ToplevelWindows::update()
{
    const std::optional<Toplevel> active = m_windows->active();
    const std::optional<Toplevel> before = m_active;
    m_active = active;
    if (active && !isOwn(*active)) {
        m_lastOther = active->id;
    }
    for (auto it = m_numbers.begin(); it != m_numbers.end();) {
        it = m_windows->find(it.key()) ? std::next(it) : m_numbers.erase(it);
    }
    if (active.has_value() != before.has_value() || (active && active->id != before->id)) {
        Q_EMIT focusedWindowChanged();
    } else if (active && active->title != before->title) {
        Q_EMIT titleChanged();
    }
}

WindowInfo ToplevelWindows::info(const Toplevel &window) const
{
    const RunningApp app = m_identify(window);
    WindowInfo result;
    result.id = numberOf(window.id);
    result.pid = app.pid;
    result.bundleID = app.bundleID;
    result.title = window.title;
    // The size rule hides X11's small helper windows; a Wayland desktop lists no such
    // windows, and where it tells no size the window counts as an ordinary one.
    result.frame = window.frame.isValid() ? window.frame : QRect(0, 0, 800, 600);
    result.onCurrentDesktop = window.onCurrentDesktop;
    result.minimized = window.minimized;
    result.normal = window.normal;
    return result;
}

WindowInfo ToplevelWindows::withDocument(const Toplevel &window) const
{
    WindowInfo described = info(window);
    if (m_documents) {
        m_documents->addDocument(described, m_identify(window).name);
    }
    return described;
}

bool ToplevelWindows::isOwn(const Toplevel &window) const
{
    return m_identify(window).bundleID == m_ownBundleID;
}

quint64 ToplevelWindows::numberOf(const QString &id) const
{
    auto found = m_numbers.constFind(id);
    if (found == m_numbers.constEnd()) {
        static quint64 next = 0;
        found = m_numbers.insert(id, ++next);
    }
    return *found;
}

} // namespace wl

#include "moc_ToplevelWindows.cpp"
