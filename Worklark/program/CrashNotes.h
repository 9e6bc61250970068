#pragma once

#include <QString>

namespace wl {

// Makes a fatal signal (segmentation fault, bus error, abort, illegal instruction,
// arithmetic fault) leave a short note in the folder before the program dies: the
// signal, the time, the version and a backtrace, in a file that newestCrashNote finds.
// Call once, early, on the main thread.
void installCrashNotes(const QString &folder);

} // namespace wl
