#pragma once

#include "AppDelegate.h"

#include "mainwindow/MainWindow.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

namespace wl {

class ActionsBus;
class MenuBarExtra;
class ShortcutActions;
class SingleInstance;
class UnixSignals;

// The application: the one delegate, the two scenes (the tray item with its menu
// and the main window "main" with the command menus), and the ways the desktop
// asks the program to end.
class WorklarkApp : public QObject
{
    Q_OBJECT
public:
    WorklarkApp(AppDelegate::Foundation foundation, const QStringList &arguments, QObject *parent = nullptr);
    ~WorklarkApp() override;

    AppDelegate *delegate() const { return m_delegate.get(); }
    MainWindow *mainWindow() const { return m_mainWindow; }
    MenuBarExtra *menuBarExtra() const { return m_menuBarExtra; }

    // Runs once the event loop has started.
    void finishLaunching();

    // Takes the hand-overs of later starts.
    void listenTo(SingleInstance *instance);
    // Termination signals count as the system ending the program.
    void listenTo(UnixSignals *signalWatcher);
    // Offers the counting actions on the session bus, when there is one.
    void publishActions();

    ShortcutActions *actions() const { return m_actions.get(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void openMainWindow();
    void labelCameOnScreen();

    std::unique_ptr<AppDelegate> m_delegate;
    QStringList m_arguments;
    QPointer<MainWindow> m_mainWindow;
    MenuBarExtra *m_menuBarExtra = nullptr;
    std::unique_ptr<ShortcutActions> m_actions;
    ActionsBus *m_actionsBus = nullptr;
};

} // namespace wl
