#pragma once

#include "Services.h"
#include "Windows.h"
#include "Workspace.h"

#include <memory>

namespace wl {

class Clock;
class TabReportSink;

// Every platform fact the program reads comes through these pointers. The
// application builds one bundle at start (the real desktop or the sim) and
// hands each service the parts it needs.
struct Platform
{
    Clock *clock = nullptr;
    Workspace *workspace = nullptr;
    Windows *windows = nullptr;
    IdleTime *idle = nullptr;
    OpenFiles *openFiles = nullptr;
    Scripting *scripting = nullptr;
    MicrophoneUsers *microphone = nullptr;
    CalendarSource *calendar = nullptr;
    Contacts *contacts = nullptr;
    Notifications *notifications = nullptr;
    LoginItem *loginItem = nullptr;
    FileManager *files = nullptr;
    MachineIdentity *machine = nullptr;
    SecretStore *secrets = nullptr;
    Haptics *haptics = nullptr;
    Screens *screens = nullptr;
    WidgetReloader *widgetReloader = nullptr;
    Tray *tray = nullptr;
    PhoneRelay *phoneRelay = nullptr;
    // Where browsers' extensions report their tabs; absent where they answer scripts themselves.
    TabReportSink *tabReports = nullptr;
};

// Owns the backends behind a Platform bundle.
class PlatformBackends
{
public:
    virtual ~PlatformBackends() = default;
    const Platform &platform() const { return m_platform; }

protected:
    Platform m_platform;
};

// The backends for this run: the real desktop where one is reachable, else the sim.
std::unique_ptr<PlatformBackends> createPlatformBackends(Clock *clock);

} // namespace wl
