#pragma once

#include "AutostartLoginItem.h"
#include "DBusNotifications.h"
#include "DesktopFileManager.h"
#include "GuiScreens.h"
#include "KdeConnectRelay.h"
#include "KeychainSecretStore.h"
#include "MachineIdFile.h"
#include "ProcOpenFiles.h"
#include "ReloadFileWidgetReloader.h"
#include "SoundServerMicrophone.h"
#include "WindowDocuments.h"
#include "platform/sim/SimServices.h"

#include <QDBusConnection>
#include <QString>

namespace wl {

struct Platform;

// The services every Linux desktop has, whatever tells its windows and idle time.
struct LinuxDesktopParts
{
    struct Options
    {
        QDBusConnection sessionBus;
        QString ownBundleID;
        QString autostartFile; // empty: the user's autostart folder
        QString widgetFolder;  // empty: the widget's shared folder
    };

    explicit LinuxDesktopParts(const Options &options);

    // Points the platform's shared services at these.
    void lendTo(Platform &platform);

    ProcOpenFiles openFiles;
    SoundServerMicrophone microphone;
    KdeConnectRelay phoneRelay;
    SimContacts contacts;
    DBusNotifications notifications;
    AutostartLoginItem loginItem;
    DesktopFileManager files;
    MachineIdFile machine;
    KeychainSecretStore secrets;
    SimHaptics haptics;
    GuiScreens screens;
    ReloadFileWidgetReloader widgetReloader;
    SimTray tray;
    WindowDocuments documents;
};

} // namespace wl
