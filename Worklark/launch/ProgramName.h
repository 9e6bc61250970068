#pragma once

namespace wl {

// The application's and organisation's names and the version, as every start sets them
// before it reads settings or paths.
void nameTheProgram();

} // namespace wl
