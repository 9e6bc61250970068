#pragma once

#include "X11WindowReader.h"
#include "platform/Windows.h"

namespace wl {

class AppResolver;
class WindowDocuments;
class X11WindowList;
class XcbConnection;

// Window facts of an X11 desktop, answered from the window list that follows the
// X server's events. Every window's title and class can be read, so the program is
// always trusted here.
class X11Windows final : public Windows
{
    Q_OBJECT
public:
    X11Windows(XcbConnection *connection, X11WindowList *list, AppResolver *resolver, QObject *parent = nullptr);

    bool trusted() const override { return true; }
    std::optional<WindowInfo> focusedWindow() const override;
    std::optional<WindowInfo> windowBeforeOwn() const override;
    QList<WindowInfo> windowsOf(qint64 pid) const override;
    // Only a window manager that keeps the client list can tell which windows there are.
    bool windowListAvailable() const override;

    // Where the focused window's document is read; without one, windows tell no document.
    void setDocumentReader(WindowDocuments *documents) { m_documents = documents; }

private:
    void propertyChanged(quint32 window, quint32 atom);
    WindowInfo info(const X11Window &window, std::optional<quint32> currentDesktop) const;
    // The window's facts with the document it shows.
    std::optional<WindowInfo> withDocument(xcb_window_t id) const;
    bool isOwn(xcb_window_t id) const;
    void noteActive(xcb_window_t active);

    XcbConnection *m_connection;
    X11WindowList *m_list;
    AppResolver *m_resolver;
    xcb_window_t m_activeWindow = XCB_NONE;
    xcb_window_t m_lastOtherWindow = XCB_NONE; // the last active window that is not the program's own
    WindowDocuments *m_documents = nullptr;
};

} // namespace wl
