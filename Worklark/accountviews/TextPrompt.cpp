/*
 * Builds a single-field QInputDialog and returns it unopened, so that the caller can connect its
 * signals before calling open().
 */
#include "TextPrompt.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>

namespace wl {

QInputDialog *textPrompt(QWidget *parent, const QString &objectName, const QString &title, const QString &message,
                         const QString &action, const QString &fieldName, const QString &text)
{
    auto *prompt = new QInputDialog(parent);
    prompt->setObjectName(objectName);
    prompt->setAttribute(Qt::WA_DeleteOnClose);
    prompt->setWindowTitle(title);
    prompt->setLabelText(message);
    prompt->setOkButtonText(action);
    prompt->setTextValue(text);
    // The dialog gives no direct access to its label, so it is found by type; PlainText keeps
    // markup in the message from being rendered.
    if (auto *label = prompt->findChild<QLabel *>()) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::PlainText);
    }
    if (auto *field = prompt->findChild<QLineEdit *>()) {
        field->setPlaceholderText(fieldName);
        field->setAccessibleName(fieldName);
    }
    prompt->setWindowModality(Qt::WindowModal);
    return prompt;
}

} // namespace wl
