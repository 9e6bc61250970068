#pragma once

#include <QStringList>

namespace wl::CommandLineHelp {

// What a start asks for. Anything the program doesn't know is a usage error, answered without
// loading the windows: a mistyped option must not start the whole program.
struct Request
{
    enum class Kind { window, help, version, counting, usageError };
    Kind kind = Kind::window;
    QString error; // for a usage error, the one line that says what was wrong
};

// The arguments after the program's name. Qt's own options (-platform, -display, -session...)
// belong to the windowed program; options after a counting command are its own.
Request parse(const QStringList &arguments);
// "Worklark 1.4 (57)" and a line end.
QString versionText();

// How the program is started from a shell: its actions, links, test switches and
// environment variables.
QString text();

} // namespace wl::CommandLineHelp
