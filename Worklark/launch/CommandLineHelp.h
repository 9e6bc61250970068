#pragma once

#include <QStringList>

namespace wl::CommandLineHelp {

// "--help" or "-h" as the first argument.
bool isAsked(const QStringList &arguments);

// "--version" as the first argument.
bool isVersionAsked(const QStringList &arguments);
// "Worklark 1.4 (57)" and a line end.
QString versionText();

// How the program is started from a shell: its actions, links, test switches and
// environment variables.
QString text();

} // namespace wl::CommandLineHelp
