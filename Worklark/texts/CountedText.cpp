/*
 * Chooses between two messages by count: exactly one takes the singular, so zero reads as plural.
 */
#include "CountedText.h"

#include <QCoreApplication>
#include <QString>

namespace wl {

QString countedText(const char *context, qint64 count, const char *one, const char *many)
{
    return count == 1 ? QCoreApplication::translate(context, one)
                      : QCoreApplication::translate(context, many, nullptr, int(count));
}

} // namespace wl
