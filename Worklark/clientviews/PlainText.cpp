/*
 * Wraps outside text as literal tooltip markup and empties layouts.
 */
#include "PlainText.h"

#include "look/DiscardLater.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace wl {

QString plainToolTip(const QString &text)
{
    // Escaping comes first; done later it would also escape the inserted breaks.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))
        + QStringLiteral("</p>");
}

void clearLayout(QVBoxLayout *layout)
{
    discardLayoutItems(layout);
}

} // namespace wl
