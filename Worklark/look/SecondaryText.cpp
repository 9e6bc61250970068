/*
 * Dims text by lowering the alpha of the palette's text colour, so the background shows through it
 * in light and dark alike.
 */
#include "SecondaryText.h"

#include <QColor>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace wl {

QColor secondaryTextColour(const QPalette &palette)
{
    QColor colour = palette.color(QPalette::WindowText);
    colour.setAlphaF(0.55f);
    return colour;
}

void makeSecondary(QWidget *widget)
{
    QPalette palette = widget->palette();
    // The alpha is set, not multiplied, so a second call on the same widget leaves the colour as
    // it is.
    const QColor secondary = secondaryTextColour(palette);
    palette.setColor(QPalette::WindowText, secondary);
    palette.setColor(QPalette::ButtonText, secondary);
    palette.setColor(QPalette::Text, secondary);
    widget->setPalette(palette);
}

QLabel *captionLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    // A font of 10 points becomes one of 8.5.
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    makeSecondary(label);
    return label;
}

} // namespace wl
