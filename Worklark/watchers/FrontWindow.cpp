/*
 * Decides which window speaks for an application, then reduces that window's document to a local
 * path. Both the focused window and its fallback must pass the same ownership test before a title
 * or path is taken from them.
 */
#include "FrontWindow.h"

#include "platform/Windows.h"
#include "platform/Workspace.h"

#include <QUrl>

namespace wl {

namespace {

// Process ids decide when both are known, then bundle ids. With neither pair to compare the window
// is accepted, so an unidentified window counts as the application's.
bool belongsTo(const WindowInfo &window, const RunningApp &app)
{
    if (window.pid != 0 && app.pid != 0) {
        return window.pid == app.pid;
    }
    if (!window.bundleID.isEmpty() && !app.bundleID.isEmpty()) {
        return window.bundleID == app.bundleID;
    }
    return true;
}

} // namespace

std::optional<QString> documentPathFrom(const QString &document)
{
    if (document.startsWith(QLatin1Char('/'))) {
        return document;
    }
    // A relative name such as notes.txt has no file scheme, so it gives nothing, just as an https
    // address does.
    const QUrl url(document, QUrl::StrictMode);
    if (!url.isValid() || !url.isLocalFile()) {
        return std::nullopt;
    }
    const QString path = url.toLocalFile();
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return path;
}

FrontWindow focusedWindowInfo(const Windows &windows, const RunningApp &app)
{
    if (!windows.trusted()) {
        return {};
    }
    std::optional<WindowInfo> window = windows.focusedWindow();
    if (window && !belongsTo(*window, app)) {
        // One of the program's own panels may have the keyboard: it asks about the window before it.
        window = windows.windowBeforeOwn();
    }
    if (!window || !belongsTo(*window, app)) {
        return {};
    }
    FrontWindow front;
    front.title = window->title;
    if (!window->document.isEmpty()) {
        front.documentPath = documentPathFrom(window->document);
        front.documentIsFolder = front.documentPath && window->documentIsFolder;
    }
    return front;
}

} // namespace wl
