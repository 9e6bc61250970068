/*
 * Builds the command menus of the main window and adds to the application menu it is handed.
 * Commands are QActions whose handlers reach the program through the AppDelegate: some set a
 * selection or a request on the navigator and then show the main window, others call the parts or
 * open a web page. install needs a delegate that already has its parts, because it asks them once,
 * while building, which optional items to offer.
 */
#include "AppCommands.h"

#include "AppDelegate.h"

#include "weblinks/Website.h"

#include <QAction>
#include <QDesktopServices>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace wl {

namespace {

// Makes the action without placing it, so the caller decides where it goes. The menu is both its
// parent and the context of the connection, so action and handler end with the menu. The object
// name stays the same while the text is translated.
QAction *makeCommand(QMenu *menu, const QString &name, const QString &text, const QKeySequence &shortcut,
                     std::function<void()> run)
{
    auto *action = new QAction(text, menu);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    QObject::connect(action, &QAction::triggered, menu, [run = std::move(run)] { run(); });
    return action;
}

QAction *addCommand(QMenu *menu, const QString &name, const QString &text, const QKeySequence &shortcut,
                    std::function<void()> run)
{
    QAction *action = makeCommand(menu, name, text, shortcut, std::move(run));
    menu->addAction(action);
    return action;
}

std::function<void()> goTo(AppDelegate *delegate, Destination::Kind kind)
{
    // The page is selected before the window is shown, so the window comes up on it. The delegate
    // is held as a plain pointer and must outlive the menus.
    return [delegate, kind] {
        delegate->navigator()->setSelection(Destination::page(kind));
        delegate->showMainWindow();
    };
}

void installApplicationMenu(QMenu *menu, AppDelegate *delegate)
{
    // Before the menu's own items (quit).
    QAction *first = menu->actions().value(0);
    // Inserting each item before the same first action keeps the order: updates, settings,
    // separator, then what was there. In an empty menu first is null, and Qt then appends instead.
    if (delegate->parts()->hasUpdateController()) {
        menu->insertAction(first, makeCommand(menu, QStringLiteral("checkForUpdates"), QMenu::tr("Check for Updates…"), {},
                                              [delegate] { delegate->parts()->checkForUpdates(); }));
    }
    menu->insertAction(first, makeCommand(menu, QStringLiteral("settings"), QMenu::tr("Settings…"),
                                          QKeySequence(Qt::CTRL | Qt::Key_Comma), [delegate] { delegate->openSettings(); }));
    menu->insertSeparator(first);
}

void installFileMenu(QMenu *menu, AppDelegate *delegate)
{
    addCommand(menu, QStringLiteral("newProject"), QMenu::tr("New Project"), QKeySequence(Qt::CTRL | Qt::Key_N),
               [delegate] {
                   // The project exists before its page is chosen, so the page opens on it.
                   if (const auto project = delegate->parts()->addProject()) {
                       // When addProject gives nothing the selection stays as it was, and the
                       // window is still shown.
                       delegate->navigator()->setSelection(Destination::project(*project));
                   }
                   delegate->showMainWindow();
               });
    addCommand(menu, QStringLiteral("newGroup"), QMenu::tr("New Group…"),
               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), [delegate] {
                   // This only leaves a request on the navigator; no group is created here.
                   delegate->navigator()->setWantsNewGroup(true);
                   delegate->showMainWindow();
               });
}

void installViewMenu(QMenu *menu, AppDelegate *delegate)
{
    addCommand(menu, QStringLiteral("overview"), QMenu::tr("Overview"), QKeySequence(Qt::CTRL | Qt::Key_1),
               goTo(delegate, Destination::Kind::overview));
    addCommand(menu, QStringLiteral("calendar"), QMenu::tr("Calendar"), QKeySequence(Qt::CTRL | Qt::Key_2),
               goTo(delegate, Destination::Kind::calendar));
    addCommand(menu, QStringLiteral("apps"), QMenu::tr("Apps"), QKeySequence(Qt::CTRL | Qt::Key_3),
               goTo(delegate, Destination::Kind::apps));
    // QMenu by default hides a separator at the end of a menu, so this one shows once something is
    // added after it.
    menu->addSeparator();
}

void installHelpMenu(QMenu *menu, AppDelegate *delegate)
{
    // The inner function copies the delegate pointer and the path, so it stays usable after this
    // helper is gone. The address is worked out at the click, so a changed site setting takes
    // effect without rebuilding the menu.
    auto openPage = [delegate](const QString &path) {
        return [delegate, path] { QDesktopServices::openUrl(AppCommands::websitePage(delegate, path)); };
    };
    addCommand(menu, QStringLiteral("help"), QMenu::tr("Worklark Help"), {}, openPage(QStringLiteral("support")));
    if (delegate->parts()->hasSupportMail()) {
        addCommand(menu, QStringLiteral("emailSupport"), QMenu::tr("Email Support…"), {},
                   [delegate] { delegate->parts()->openSupportMail(QMenu::tr("Help with Worklark")); });
    }
    addCommand(menu, QStringLiteral("reportBug"), QMenu::tr("Report a Bug…"), {}, [delegate] {
        delegate->navigator()->setShowBugReport(true);
        delegate->showMainWindow();
    });
    menu->addSeparator();
    addCommand(menu, QStringLiteral("recommend"), QMenu::tr("Recommend Worklark…"), {},
               goTo(delegate, Destination::Kind::settings));
    addCommand(menu, QStringLiteral("privacy"), QMenu::tr("Privacy Policy"), {}, openPage(QStringLiteral("privacy")));
    addCommand(menu, QStringLiteral("terms"), QMenu::tr("Terms"), {}, openPage(QStringLiteral("terms")));
}

} // namespace

QUrl AppCommands::websitePage(const AppDelegate *delegate, const QString &path)
{
    // Qualified to reach the function from Website.h rather than this one of the same name.
    return wl::websitePage(*delegate->settings(), path);
}

void AppCommands::install(QMainWindow *window, QMenu *applicationMenu, AppDelegate *delegate)
{
    QMenuBar *bar = window->menuBar();
    installApplicationMenu(applicationMenu, delegate);
    installFileMenu(bar->addMenu(QMenu::tr("&File")), delegate);
    // Menus appear on the bar in the order they are added, so Edit has to be decided between File
    // and View. Without undo commands it is left out rather than shown empty.
    const QList<QAction *> undo = delegate->parts()->undoCommands(window);
    if (!undo.isEmpty()) {
        bar->addMenu(QMenu::tr("&Edit"))->addActions(undo);
    }
    installViewMenu(bar->addMenu(QMenu::tr("&View")), delegate);
    installHelpMenu(bar->addMenu(QMenu::tr("&Help")), delegate);
}

} // namespace wl
