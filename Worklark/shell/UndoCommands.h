#pragma once

#include <QList>

class QAction;
class QObject;

namespace wl {

class Store;

// "Undo" and "Redo" for the Edit menu: a text field with its own edits to undo
// takes them first, everything else goes to the store's history.
namespace UndoCommands {

QList<QAction *> make(Store *store, QObject *parent);

} // namespace UndoCommands

} // namespace wl
