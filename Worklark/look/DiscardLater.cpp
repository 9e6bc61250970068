/*
 * Detaches widgets, layout items and menu actions at once but leaves deleting the objects that may
 * be mid-signal to the event loop.
 */
#include "DiscardLater.h"

#include <QAction>
#include <QMenu>

#include <QLayout>
#include <QWidget>

namespace wl {

void discardLater(QWidget *widget)
{
    if (!widget) {
        return;
    }
    widget->hide();
    widget->setParent(nullptr);
    widget->deleteLater();
}

void discardLayoutItems(QLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        discardLater(item->widget());
        if (QLayout *inner = item->layout()) {
            // A nested layout is its own item, so it must be emptied before the delete below
            // destroys it.
            discardLayoutItems(inner);
        }
        delete item;
    }
}

void clearMenuLater(QMenu *menu)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        menu->removeAction(action);
        // Actions owned elsewhere are just taken out of the menu.
        if (action->parent() == menu) {
            action->deleteLater();
        }
    }
}

} // namespace wl
