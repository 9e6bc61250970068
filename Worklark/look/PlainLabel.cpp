/*
 * Builds labels whose text format is fixed before any text is set.
 */
#include "PlainLabel.h"

#include <QLabel>

namespace wl {

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

} // namespace wl
