#pragma once

#include <QStringList>

#include <cstdio>

namespace wls {

// "worklark-service staff ...": an operator's only way to make an account staff,
// set its staff password and authenticator, or take the mark away. The API never
// changes who is staff. arguments start after the word "staff". The password is read
// from input (one line; not echoed on a terminal), never from the command line.
int runStaffCommand(const QStringList &arguments, std::FILE *input, std::FILE *output, std::FILE *errors);

} // namespace wls
