/*
 * Makes the undo and redo actions, which serve a focused text field first and the store otherwise.
 * Each trigger looks up the focus anew, so one shortcut follows the user between text and data.
 */
#include "UndoCommands.h"

#include "datastore/Store.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace wl::UndoCommands {

namespace {

enum class Direction { undo, redo };

// Sends the command to the focused text field when it has something to do.
bool sendToTextField(Direction direction)
{
    QWidget *focus = QApplication::focusWidget();
    if (!focus || !focus->window()->isActiveWindow()) {
        return false;
    }
    const bool undo = direction == Direction::undo;
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        if (undo ? line->isUndoAvailable() : line->isRedoAvailable()) {
            undo ? line->undo() : line->redo();
            return true;
        }
        // A line edit with nothing left to undo or redo passes the command on to the store.
        return false;
    }
    // Both multi-line editors are handled through their document, which can tell whether there is
    // anything to undo or redo.
    QTextDocument *document = nullptr;
    if (auto *text = qobject_cast<QTextEdit *>(focus)) {
        document = text->document();
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
        document = plain->document();
    }
    if (document && (undo ? document->isUndoAvailable() : document->isRedoAvailable())) {
        undo ? document->undo() : document->redo();
        return true;
    }
    return false;
}

QAction *command(Store *store, QObject *parent, Direction direction)
{
    const bool undo = direction == Direction::undo;
    auto *action = new QAction(undo ? QAction::tr("Undo") : QAction::tr("Redo"), parent);
    action->setObjectName(undo ? QStringLiteral("undo") : QStringLiteral("redo"));
    action->setShortcut(undo ? QKeySequence::Undo : QKeySequence::Redo);
    // The store is the context of the connection: once it is destroyed, the action stays with its
    // parent but no longer does anything.
    QObject::connect(action, &QAction::triggered, store, [store, direction, undo] {
        if (!sendToTextField(direction)) {
            undo ? store->undo() : store->redo();
        }
    });
    return action;
}

} // namespace

QList<QAction *> make(Store *store, QObject *parent)
{
    return {command(store, parent, Direction::undo), command(store, parent, Direction::redo)};
}

} // namespace wl::UndoCommands
