/*
 * Prepares text and width for menus. Ampersands are doubled so that Qt shows them, and a menu's
 * minimum width is worked out from its section headers. The measuring covers the actions present
 * at the time of the call, so it belongs after the menu is filled.
 */
#include "MenuText.h"

#include <QMenu>
#include <QStyle>
#include <QStyleOptionMenuItem>

namespace wl {

QString menuText(const QString &text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void fitSectionHeaders(QMenu *menu)
{
    int widest = 0;
    QStyle *style = menu->style();
    for (const QAction *action : menu->actions()) {
        // A section header is a separator with a text; ordinary items and bare lines are skipped.
        if (!action->isSeparator() || action->text().isEmpty()) {
            continue;
        }
        // Measured as an item of the same text would be, which leaves the style's own margins.
        QStyleOptionMenuItem option;
        option.initFrom(menu);
        option.menuItemType = QStyleOptionMenuItem::Normal;
        option.text = action->text();
        option.font = action->font().resolve(menu->font());
        option.fontMetrics = QFontMetrics(option.font);
        const QSize text(option.fontMetrics.horizontalAdvance(option.text), option.fontMetrics.height());
        widest = qMax(widest, style->sizeFromContents(QStyle::CT_MenuItem, &option, text, menu).width());
    }
    const int frame = 2 * (style->pixelMetric(QStyle::PM_MenuHMargin, nullptr, menu)
                           + style->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, menu));
    // Without headers the minimum goes back to 0, which also undoes an earlier call.
    menu->setMinimumWidth(widest > 0 ? widest + frame : 0);
}

} // namespace wl
