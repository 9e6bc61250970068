#pragma once

#include <QAction>
#include <QMenu>
#include <QStringList>

namespace wl::test {

// A menu as lines: "-" for a divider, "~" before a disabled item, "*" before a
// checked one, and a submenu's items indented under its title.
inline QStringList menuLines(const QMenu *menu, const QString &indent = QString())
{
    QStringList lines;
    for (QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            lines.append(indent + QStringLiteral("-"));
            continue;
        }
        QString line = indent;
        if (!action->isEnabled()) {
            line += QLatin1Char('~');
        }
        if (action->isChecked()) {
            line += QLatin1Char('*');
        }
        lines.append(line + action->text());
        if (action->menu()) {
            lines.append(menuLines(action->menu(), indent + QStringLiteral("  ")));
        }
    }
    return lines;
}

// The item with that text, searched through submenus.
inline QAction *menuItem(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
        if (action->menu()) {
            if (QAction *found = menuItem(action->menu(), text)) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace wl::test
