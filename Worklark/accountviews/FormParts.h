#pragma once

#include <QString>

class QCheckBox;
class QInputDialog;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace wl {

// A window-modal alert with one text field, the action button and "Cancel",
// deleted when it closes. The message stands above the field and wraps.
QInputDialog *textPrompt(QWidget *parent, const QString &objectName, const QString &title, const QString &message,
                         const QString &action, const QString &fieldName, const QString &text = {});
// For a prompt whose action destroys: Return cancels, the action takes a click.
void cancelByDefault(QInputDialog *prompt);

// A switch whose label has a second, smaller line: the caption sits two points
// below the switch's text and starts where that text starts.
QVBoxLayout *switchWithCaption(QCheckBox *toggle, QLabel *caption);

} // namespace wl
