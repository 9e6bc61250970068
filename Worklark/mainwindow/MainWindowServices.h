#pragma once

#include "tracking/ViewServices.h"

namespace wl {

class Account;
class MachineIdentity;
class Navigator;
class TeamSync;

// The long-lived objects the main window and its sidebar work with; the
// application delegate owns them all.
struct MainWindowServices : ViewServices
{
    Navigator *navigator = nullptr;
    Account *account = nullptr;
    TeamSync *teamSync = nullptr;
    MachineIdentity *machine = nullptr;
};

} // namespace wl
