#pragma once

#include <QString>

#include <functional>

namespace wl {

// One line of the program's diagnostic log. Until the log file is set up
// (or in tests) lines go to standard error; WORKLARK_LOG_STDERR=1 echoes them there always.
void logLine(const QString &text);

using LogSink = std::function<void(const QString &)>;
// Replaces where log lines go; returns the previous sink.
LogSink setLogSink(LogSink sink);

} // namespace wl
