#pragma once

#include <QString>

namespace wls {

// The service's one log: a line per event, an ISO 8601 time in UTC, a blank and the
// text. Callers write what happened, never what was sent: no key, no code and no
// request body reaches this log.
namespace ServiceLog {

// Lines go to standard error until a file is given; an unwritable file keeps them there.
bool openFile(const QString &path);
void line(const QString &text);
// Set in a worker process: its lines start "worker N: ".
void setWorker(int number);

} // namespace ServiceLog

} // namespace wls
