#pragma once

class QLayout;
class QMenu;
class QWidget;

namespace wl {

// Takes a widget out of its window at once (hidden, without a parent, so lookups and
// layouts see only what replaces it) and deletes it when the event loop is back. Views
// that rebuild themselves use this instead of delete: the rebuild may run inside a
// signal or event handler of that very widget or of one of its children.
void discardLater(QWidget *widget);

// Empties a layout, nested layouts included, discarding its widgets as above.
void discardLayoutItems(QLayout *layout);

// Empties a menu, as QMenu::clear() would, but deletes the menu's own actions only
// when the event loop is back: the menu may be refilled from inside the slot of
// one of its actions, and deleting a QAction while it runs crashes.
void clearMenuLater(QMenu *menu);

} // namespace wl
