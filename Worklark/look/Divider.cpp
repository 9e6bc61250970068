/*
 * Makes a plain horizontal line and thins its colour by lowering the alpha of WindowText in that
 * frame's palette alone.
 */
#include "Divider.h"

#include <QFrame>

namespace wl {

QFrame *makeDivider(QWidget *parent)
{
    auto *divider = new QFrame(parent);
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Plain);
    QPalette faint = divider->palette();
    QColor rule = faint.color(QPalette::WindowText);
    rule.setAlphaF(0.12f);
    faint.setColor(QPalette::WindowText, rule);
    divider->setPalette(faint);
    return divider;
}

} // namespace wl
