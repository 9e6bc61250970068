#pragma once

#include <QString>

namespace wl {

// Where the program keeps its files. WORKLARK_DATA moves the data folder (and
// with it the settings file) for tests and separate profiles.
namespace Paths {

QString dataFolder();     // $WORKLARK_DATA, else $XDG_DATA_HOME/Worklark
QString logFolder();      // $XDG_STATE_HOME/Worklark
QString configFolder();   // $XDG_CONFIG_HOME/Worklark
QString homeFolder();
QString dataHome();       // $XDG_DATA_HOME
bool usesSeparateData(); // WORKLARK_DATA is set

} // namespace Paths

} // namespace wl
