/*
 * Walks the push and tool buttons below the given widget, at any depth, and turns on their
 * bordered drawing; null is ignored.
 */
#include "GlassButtonStyle.h"

#include <QPushButton>
#include <QToolButton>

namespace wl {

void applyGlassButtonStyle(QWidget *view)
{
    if (view == nullptr) {
        return;
    }
    for (auto *button : view->findChildren<QPushButton *>()) {
        button->setFlat(false);
    }
    for (auto *button : view->findChildren<QToolButton *>()) {
        button->setAutoRaise(false);
    }
}

} // namespace wl
