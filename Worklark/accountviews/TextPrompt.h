#pragma once

#include <QString>

class QInputDialog;
class QWidget;

namespace wl {

// A window-modal alert with one text field, the action button and "Cancel",
// deleted when it closes. The message stands above the field and wraps.
QInputDialog *textPrompt(QWidget *parent, const QString &objectName, const QString &title, const QString &message,
                         const QString &action, const QString &fieldName, const QString &text = {});

} // namespace wl
