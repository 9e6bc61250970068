#include "LinuxDesktopParts.h"

#include "platform/Platform.h"
#include "widgetshared/WidgetSnapshot.h"

#include <QCoreApplication>

namespace wl {

LinuxDesktopParts::LinuxDesktopParts(const Options &options)
    : phoneRelay(options.sessionBus)
    , notifications(options.sessionBus, options.ownBundleID)
    , loginItem(options.autostartFile.isEmpty() ? AutostartLoginItem::standardEntryFile(options.ownBundleID) : options.autostartFile,
                QCoreApplication::applicationFilePath())
    , files(options.sessionBus)
    , secrets(options.ownBundleID)
    , widgetReloader(options.widgetFolder.isEmpty() ? WidgetSnapshot::folder() : options.widgetFolder)
    , documents(WindowDocuments::Sources {&openFiles, RecentFiles::standardFile(), QStringLiteral("/proc"), {}})
{
}

void LinuxDesktopParts::lendTo(Platform &platform)
{
    platform.microphone = &microphone;
    platform.contacts = &contacts;
    platform.notifications = &notifications;
    platform.loginItem = &loginItem;
    platform.files = &files;
    platform.machine = &machine;
    platform.secrets = &secrets;
    platform.haptics = &haptics;
    platform.screens = &screens;
    platform.widgetReloader = &widgetReloader;
    platform.tray = &tray;
    platform.phoneRelay = &phoneRelay;
}

} // namespace wl
