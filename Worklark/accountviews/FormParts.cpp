/*
 * Builds small form pieces from Qt widgets: a text prompt that the caller still has to connect and
 * show, a change of its default button, and a check box with an aligned caption.
 */
#include "FormParts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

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
    // QInputDialog creates its child widgets on demand, so the searches come after the setters;
    // earlier they would find nothing and be skipped silently.
    if (auto *label = prompt->findChild<QLabel *>()) {
        label->setWordWrap(true);
        label->setMinimumWidth(340); // a longer message reads as lines, not a column of words
        // Keeps a name containing "<" in the message from being read as markup.
        label->setTextFormat(Qt::PlainText);
    }
    if (auto *field = prompt->findChild<QLineEdit *>()) {
        field->setPlaceholderText(fieldName);
        field->setAccessibleName(fieldName);
    }
    prompt->setWindowModality(Qt::WindowModal);
    return prompt;
}

void cancelByDefault(QInputDialog *prompt)
{
    auto *buttons = prompt->findChild<QDialogButtonBox *>();
    if (!buttons) {
        return;
    }
    if (QPushButton *action = buttons->button(QDialogButtonBox::Ok)) {
        // Both flags go: an auto-default button becomes the default again as soon as it has the
        // focus.
        action->setAutoDefault(false);
        action->setDefault(false);
    }
    if (QPushButton *cancel = buttons->button(QDialogButtonBox::Cancel)) {
        cancel->setDefault(true);
    }
}

QVBoxLayout *switchWithCaption(QCheckBox *toggle, QLabel *caption)
{
    auto *column = new QVBoxLayout;
    column->setSpacing(2);
    column->addWidget(toggle);
    const QStyle *style = toggle->style();
    // Indents the caption by the box and its gap: 16 and 6 pixels give 22.
    caption->setContentsMargins(style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, toggle)
                                    + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, toggle),
                                0, 0, 0);
    column->addWidget(caption);
    return column;
}

} // namespace wl
