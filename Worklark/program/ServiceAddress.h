#pragma once

#include <QString>
#include <QUrl>

namespace wl {

// The base address of the configured service, which every request builder extends
// with its own path: WORKLARK_API (for tests and local runs), else the "serviceURL"
// setting an installed copy names, else the address built in. Read again on every
// call. A signed-in account keeps the address it signed in at (see Account).
namespace ServiceAddress {

// The address built into this program (the build's WORKLARK_SERVICE_URL).
QUrl defaultServiceBaseURL();

// The account key travels with every request, so an address counts only when it
// is https, or http to this computer itself.
bool isAcceptable(const QUrl &address);

// The configured address. A refused value is logged once per distinct value.
QUrl serviceBaseURL();

// The same choice for a given override and setting text; pure apart from the log line.
QUrl serviceBaseURLFor(const QString &override, const QString &setting = QString());

// The "serviceURL" setting: from this run's settings file, else from Worklark/Worklark.conf in
// the system's configuration folders (an installed copy's, for everyone); empty when none names one.
QString serviceSetting();

} // namespace ServiceAddress

} // namespace wl
