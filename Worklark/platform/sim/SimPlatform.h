#pragma once

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "SimServices.h"
#include "SimWorkspace.h"

namespace wl {

// A whole platform of sim backends. Tests reach each backend to script it.
class SimPlatform final : public PlatformBackends
{
public:
    explicit SimPlatform(Clock *clock);

    SimWorkspace workspace;
    SimWindows windows;
    SimIdleTime idle;
    SimOpenFiles openFiles;
    SimScripting scripting;
    SimMicrophoneUsers microphone;
    SimCalendarSource calendar;
    SimContacts contacts;
    SimNotifications notifications;
    SimLoginItem loginItem;
    SimFileManager files;
    SimMachineIdentity machine;
    SimSecretStore secrets;
    SimHaptics haptics;
    SimScreens screens;
    SimWidgetReloader widgetReloader;
    SimTray tray;
    SimPhoneRelay phoneRelay;
};

} // namespace wl
