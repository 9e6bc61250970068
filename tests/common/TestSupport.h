#pragma once

#include <QString>

namespace wl::test {

// Points HOME and the XDG folders at a private folder for this test program, so
// no test reads or writes the user's own files.
void isolateUserFolders();

// The folder isolateUserFolders() chose.
QString testHome();

// The built programs, next to the test programs.
QString programPath(const QString &name);

} // namespace wl::test
