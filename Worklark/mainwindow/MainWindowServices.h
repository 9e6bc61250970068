#pragma once

#include <QDateTime>

namespace wl {

class Account;
class Clock;
class Haptics;
class MachineIdentity;
class Navigator;
class Settings;
class Store;
class TeamSync;
class Tracker;

// The long-lived objects the main window and its sidebar work with; the
// application delegate owns them all.
struct MainWindowServices
{
    Store *store = nullptr;
    Tracker *tracker = nullptr;
    Navigator *navigator = nullptr;
    Account *account = nullptr;
    TeamSync *teamSync = nullptr;
    Settings *settings = nullptr;
    Clock *clock = nullptr;
    Haptics *haptics = nullptr;
    MachineIdentity *machine = nullptr;

    void performAlignment() const;
    // The moment pages measure around: the tracker's last tick, so a running
    // session shows as it grows; else the clock.
    QDateTime trackerNow() const;
};

} // namespace wl
