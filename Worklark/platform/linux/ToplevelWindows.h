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
// script or the shell's extension). No desktop tells a window's document: it is read
// as on X11, from a path in the title or the process's files where a process is known.
class ToplevelWindows final : public Windows
{
    Q_OBJECT
public:
    ToplevelWindows(const Toplevels *windows, ToplevelWorkspace::Identify identify, const QString &ownBundleID,
                    QObject *parent = nullptr);

    bool trusted() const override { return m_windows->connected(); }
    std::optional<WindowInfo> focusedWindow() const override;
    std::optional<WindowInfo> windowBeforeOwn() const override;
    QList<WindowInfo> windowsOf(qint64 pid) const override;
    bool windowListAvailable() const override { return m_windows->connected(); }
    void requestTrust() override;

    // What asking for trust does on this desktop; nothing unless set.
    void setTrustRequest(std::function<void()> request) { m_trustRequest = std::move(request); }
    // Where a window's document is read; without one, windows tell no document.
    void setDocumentReader(WindowDocuments *documents) { m_documents = documents; }

private:
    void update();
    WindowInfo info(const Toplevel &window) const;
    WindowInfo withDocument(const Toplevel &window) const;
    bool isOwn(const Toplevel &window) const;
    quint64 numberOf(const QString &id) const;

    const Toplevels *m_windows;
    ToplevelWorkspace::Identify m_identify;
    QString m_ownBundleID;
    mutable QHash<QString, quint64> m_numbers;
    std::optional<Toplevel> m_active;
    std::function<void()> m_trustRequest;
    WindowDocuments *m_documents = nullptr;
    std::optional<QString> m_lastOther; // the last active window that is not the program's own
};

} // namespace wl
