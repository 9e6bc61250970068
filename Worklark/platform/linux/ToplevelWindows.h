#pragma once

#include "Toplevels.h"
#include "ToplevelWorkspace.h"
#include "platform/Windows.h"

#include <QHash>

#include <functional>

namespace wl {

class WindowDocuments;

// Window facts of a Wayland desktop, from its window list. The program is trusted
// while the list's source answers (the compositor's protocol, the window manager's
// script or the shell's extension). No Wayland desktop tells a window's document:
// the document reader finds it for the focused window from its title and, where
// the desktop names the window's process, from that process (a terminal's folder,
// the files it holds open), as on X11.
class ToplevelWindows final : public Windows
{
    Q_OBJECT
public:
    ToplevelWindows(const Toplevels *windows, ToplevelWorkspace::Identify identify, QObject *parent = nullptr);

    bool trusted() const override { return m_windows->connected(); }
    std::optional<WindowInfo> focusedWindow() const override;
    QList<WindowInfo> windowsOf(qint64 pid) const override;
    bool windowListAvailable() const override { return m_windows->connected(); }
    void requestTrust() override;

    // What asking for trust does on this desktop; nothing unless set.
    void setTrustRequest(std::function<void()> request) { m_trustRequest = std::move(request); }
    // Where the focused window's document is read; none: it stays empty.
    void setDocumentReader(WindowDocuments *documents) { m_documents = documents; }

private:
    void update();
    WindowInfo info(const Toplevel &window) const;
    quint64 numberOf(const QString &id) const;

    const Toplevels *m_windows;
    ToplevelWorkspace::Identify m_identify;
    mutable QHash<QString, quint64> m_numbers;
    std::optional<Toplevel> m_active;
    std::function<void()> m_trustRequest;
    WindowDocuments *m_documents = nullptr;
};

} // namespace wl
