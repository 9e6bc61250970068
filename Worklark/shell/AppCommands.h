#pragma once

#include <QUrl>

class QMainWindow;
class QMenu;

namespace wl {

class AppDelegate;

// The program's command menus, on the main window's menu bar.
namespace AppCommands {

void install(QMainWindow *window, QMenu *applicationMenu, AppDelegate *delegate);

// The maker's pages: the `websiteURL` setting (or the built-in site) with the page's path.
QUrl websitePage(const AppDelegate *delegate, const QString &path);

} // namespace AppCommands

} // namespace wl
