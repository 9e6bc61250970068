#pragma once

#include <QString>

namespace wl {

// Spaces and tabs: what the program trims from typed names, titles and numbers.
// Line breaks are not blanks here.
bool isBlank(QChar character);
QString trimBlanks(const QString &text);

} // namespace wl
