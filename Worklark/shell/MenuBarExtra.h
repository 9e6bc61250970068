#pragma once

#include "menubar/MenuBarLabel.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

class QSystemTrayIcon;
class QWidget;

namespace wl {

// The program's tray icon (its menu-bar item). At login the tray may come up
// after the program: it keeps looking for an X11 tray for a while, and shows the
// icon whenever a status-notifier tray appears on the session bus, however late.
class MenuBarExtra : public QObject
{
    Q_OBJECT
public:
    struct Actions
    {
        std::function<void()> openApp;
        std::function<void()> openSettings;
        std::function<void()> quit;
        // The content that drops down from the icon; without it the icon's small menu serves.
        std::function<QWidget *()> makeMenu;
        // What the icon and its tool tip show; the plain mark without it.
        MenuBarLabel *label = nullptr;
    };

    explicit MenuBarExtra(Actions actions, QObject *parent = nullptr);
    ~MenuBarExtra() override;

    // Shows the icon now when the desktop has a tray, else keeps retrying; true when shown.
    bool show();
    bool isShown() const { return m_icon != nullptr; }
    bool isLookingForTray() const { return m_retry.isActive(); }
    void popUp();

Q_SIGNALS:
    // The icon came on screen.
    void shown();

private Q_SLOTS:
    // A status-notifier watcher or host came on the session bus.
    void trayMayHaveCome();

private:
    void tryShow();
    void listenForStatusNotifierTray();
    void showLabel();

    Actions m_actions;
    QSystemTrayIcon *m_icon = nullptr;
    QPointer<QWidget> m_view;
    QTimer m_retry;
    int m_retriesLeft = 0;
    bool m_wanted = false; // show() was asked for
    // What the icon's picture shows; a label whose picture stays is not drawn again.
    std::optional<MenuBarLabelContent> m_shownPicture;
};

} // namespace wl
