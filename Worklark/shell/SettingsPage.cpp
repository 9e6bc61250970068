/*
 * Connects the settings page and two sheets of the main window to the running program.
 * installSettingsAndOnboarding registers three makers, and the widgets come into being when the
 * window calls them. The settings maker gathers a SettingsParts of pointers and callbacks, through
 * which the page reaches the shell. The callbacks hold bare pointers to the delegate, the program
 * and its services, so these must outlive the page and the sheets.
 */
#include "SettingsPage.h"

#include "AppDelegate.h"
#include "DockMode.h"
#include "LanguageRestart.h"
#include "LaunchAtLogin.h"
#include "ProgramParts.h"
#include "Updates.h"

#include "backups/BackupService.h"
#include "backupviews/BackupDialogs.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Navigator.h"
#include "platform/Settings.h"
#include "settingsui/FeatureTour.h"
#include "settingsui/GreetingView.h"
#include "settingsui/SettingsView.h"
#include "watchers/AppCatalog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QProcess>
#include <QVBoxLayout>

namespace wl {

namespace {

SettingsParts settingsPartsFor(const PageContext &context, AppDelegate *delegate)
{
    SettingsParts parts;
    parts.services = context.services;
    auto *program = dynamic_cast<ProgramParts *>(delegate->parts());
    // When the delegate's parts are null or of another type, the cast gives null and this block is
    // skipped. The page then has the services, the catalog and the dock, language and link
    // callbacks, while the other parts keep their defaults.
    if (program) {
        // Both results are dropped: the calls are made for what they do in the delegate, and come
        // before the program's own sync and backups are read.
        delegate->sync();
        delegate->backups();
        parts.sync = program->sync();
        parts.backups = program->backups();
        const Platform &platform = program->platform();
        parts.windows = platform.windows;
        parts.calendar = platform.calendar;
        parts.phoneRelay = platform.phoneRelay;
        parts.loginItem = platform.loginItem;
        parts.workspace = platform.workspace;
        // Asked anew at each call, unlike sync and backups above, which are pointers read once
        // when the page is built.
        parts.focus = [program] { return program->focus(); };
        parts.wellbeing = [program] { return program->wellbeing(); };
        // Captures a copy of the login item pointer, so the stored callback doesn't depend on the
        // local reference to the platform.
        parts.setLaunchAtLogin = [item = platform.loginItem](bool on) { LaunchAtLogin::setLaunchAtLogin(item, on); };
        parts.requestAccessibility = [program, windows = platform.windows] {
            program->requestAccessibility();
            if (windows) {
                windows->requestTrust();
            }
        };
        if (Updates *updates = program->updates()) {
            parts.updates.available = [updates] { return updates->available(); };
            parts.updates.upToDate = [updates] { return updates->upToDate(); };
            parts.updates.hasController = [updates] { return updates->hasController(); };
            parts.updates.update = [updates] { updates->performUpdateAction(); };
            parts.updates.check = [updates] { updates->checkForUpdates(); };
            parts.updates.watch = [updates](QObject *context, std::function<void()> changed) {
                // The caller's object is the context of both connections, so Qt drops them when it
                // is destroyed and changed isn't called after that.
                QObject::connect(updates, &Updates::availableChanged, context, changed);
                QObject::connect(updates, &Updates::upToDateChanged, context, changed);
            };
        }
        if (Backups::Service *backups = program->backups()) {
            parts.chooseBackupFolder = [backups] {
                // The active window is looked up when the folder is being chosen, not when the
                // page is built, so the dialogs get the window that is active then.
                chooseBackupsFolder(*backups, BackupDialogs::standard(QApplication::activeWindow()));
            };
            parts.showBackupFolder = [backups, files = platform.files] { showBackupsFolder(*backups, files); };
            parts.restoreBackup = delegate->restoreBackupAction();
            parts.removeSheet = [program, delegate](QWidget *parent) {
                auto *sheet = new QDialog(parent);
                sheet->setWindowTitle(SettingsView::tr("Remove Worklark"));
                auto *layout = new QVBoxLayout(sheet);
                layout->setContentsMargins(0, 0, 0, 0);
                layout->setSizeConstraint(QLayout::SetFixedSize);
                // The view gets two ways out: the first callback quits the program through the
                // delegate, the second closes only this sheet.
                layout->addWidget(program->makeRemoveView([delegate] { delegate->quitWithoutAsking(); },
                                                          [sheet] { sheet->reject(); }));
                return sheet;
            };
        }
        parts.openSupportMail = [program](const QString &subject) { program->openSupportMail(subject); };
    }
    parts.catalog = &AppCatalog::shared();
    parts.applyDockPolicy = [delegate] { delegate->applyActivationPolicy(); };
    Settings *settings = delegate->settings();
    parts.languageOverride = [settings] { return languageOverride(*settings); };
    parts.setLanguageOverride = [settings](const QString &code) { setLanguageOverride(*settings, code); };
    parts.askToRestartForLanguage = [delegate](QWidget *parent) {
        LanguageRestartActions actions;
        actions.startDetached = [](const QString &program, const QStringList &arguments) {
            return QProcess::startDetached(program, arguments);
        };
        actions.quitConfirmedAndTerminate = [delegate] { delegate->quitWithoutAsking(); };
        askToRestartForLanguage(parent, actions);
    };
    parts.openUrl = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    return parts;
}

// A sheet around one view, sized by it.
QDialog *sheetAround(QWidget *parent, const QString &title)
{
    auto *sheet = new QDialog(parent);
    sheet->setWindowTitle(title);
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(32, 32, 32, 32);
    // SetFixedSize makes the sheet follow the size hint of its content and keeps the user from
    // resizing it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return sheet;
}

} // namespace

void installSettingsAndOnboarding(MainWindow *window, const MainWindowServices &services, AppDelegate *delegate)
{
    window->setPageMaker(Destination::Kind::settings,
                         [delegate](const Destination &, const PageContext &context, QWidget *parent) {
                             return new SettingsView(settingsPartsFor(context, delegate), parent);
                         });
    MainWindowSheets *sheets = window->sheets();
    // The services are captured by value, since the parameter is a reference and the maker can run
    // after this function has returned.
    sheets->setSheetMaker(MainWindowSheets::Sheet::greeting,
                          [services, delegate](QWidget *parent, const std::function<void()> &done) {
                              GreetingView::Hooks hooks;
                              hooks.onDone = done;
                              hooks.restoreBackup = delegate->restoreBackupAction();
                              hooks.quit = delegate->quitAction();
                              return new GreetingView(services.account, services.settings, hooks, parent);
                          });
    sheets->setSheetMaker(MainWindowSheets::Sheet::whatsNew,
                          [services](QWidget *parent, const std::function<void()> &done) {
                              QDialog *sheet = sheetAround(parent, MainWindow::tr("New in Worklark"));
                              auto *tour = new FeatureTour(MainWindow::tr("New in Worklark"),
                                                           MainWindow::tr("Plus a few things you might have missed."),
                                                           services.settings, done, {}, sheet);
                              // 64 is the left and right margin of sheetAround, 32 each, so the
                              // tour gets 376 and the whole sheet comes out 440 wide.
                              tour->setFixedWidth(440 - 64);
                              sheet->layout()->addWidget(tour);
                              return sheet;
                          });
}

} // namespace wl
