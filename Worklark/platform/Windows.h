#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <optional>

namespace wl {

struct WindowInfo
{
    quint64 id = 0;
    qint64 pid = 0;
    QString bundleID;
    QString title;
    QString document; // the file shown in the window, when the window tells
    QRect frame;
    bool onCurrentDesktop = true;
    bool minimized = false;
    bool normal = true; // an ordinary top-level window (not a dock, menu or tooltip)
    bool documentIsFolder = false; // the document is a folder the window shows itself (a terminal's working folder)

    bool operator==(const WindowInfo &) const = default;
};

// Facts about windows: the focused window of the front application and the
// windows an application has. Change signals fire on every change; listeners debounce.
class Windows : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Whether the program may read other applications' windows at all.
    virtual bool trusted() const = 0;
    // Asks for that, where the user grants it to the program (GNOME's extension); the
    // answer shows in trusted() later. Called only when the user asked for it.
    virtual void requestTrust() {}
    virtual std::optional<WindowInfo> focusedWindow() const = 0;
    // While one of the program's own windows has the keyboard, the window that had it
    // before, read as focusedWindow() reads it: the work the program's panels ask about.
    // Nothing while another program's window has the keyboard.
    virtual std::optional<WindowInfo> windowBeforeOwn() const { return std::nullopt; }
    virtual QList<WindowInfo> windowsOf(qint64 pid) const = 0;
    // False when the desktop cannot list its windows at all (then every process counts as having one).
    virtual bool windowListAvailable() const { return true; }

    // True when the process has an ordinary window on the current desktop, or when
    // the window list cannot be read, so that counting does not stop for want of it.
    bool hasWindowOnScreen(qint64 pid) const;

Q_SIGNALS:
    void focusedWindowChanged();
    void titleChanged();
};

} // namespace wl
