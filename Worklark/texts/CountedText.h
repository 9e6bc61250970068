#pragma once

#include <QtGlobal>

class QString;

namespace wl {

// A count in words, translated in the given context: the singular text when the count is one
// ("1 project"; English has no translation file, so it is a message of its own, and "1
// projects" reads wrong), else the plural one with %n ("%n projects"). Callers mark both
// texts with QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP in that context.
QString countedText(const char *context, qint64 count, const char *one, const char *many);

} // namespace wl
