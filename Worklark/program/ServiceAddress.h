#pragma once

#include <QString>
#include <QUrl>

namespace wl {

// The base address of the maker's service, which every request builder extends
// with its own path. WORKLARK_API moves it (for tests and local runs); the
// environment is read again on every call.
namespace ServiceAddress {

// The address built into this program.
QUrl defaultServiceBaseURL();

// The account key travels with every request, so an address counts only when it
// is https, or http to this computer itself.
bool isAcceptable(const QUrl &address);

// WORKLARK_API when it is set and acceptable, else the built-in address. A
// refused value is logged once per distinct value.
QUrl serviceBaseURL();

// The same choice for a given override text; pure apart from the log line.
QUrl serviceBaseURLFor(const QString &override);

} // namespace ServiceAddress

} // namespace wl
