/*
 * Restyles a widget's text by copying its font or palette, changing only the parts concerned and
 * setting the copy back, so the other attributes carry over.
 */
#include "TextStyle.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace wl {

namespace {

double scaleOf(TextStyle style)
{
    // Measured against a 13-point body text.
    switch (style) {
    case TextStyle::Title3:
        return 15.0 / 13.0;
    case TextStyle::Callout:
        return 12.0 / 13.0;
    case TextStyle::Subheadline:
        return 11.0 / 13.0;
    case TextStyle::Caption:
        return 10.0 / 13.0;
    }
    return 1.0;
}

} // namespace

// The size comes from the application's font, not the widget's, so repeated calls don't compound
// the scaling.
void applyTextStyle(QWidget *widget, TextStyle style, bool semibold)
{
    QFont font = widget->font();
    // pointSizeF is -1 for a font sized in pixels, hence the fallback of 10 points.
    const qreal base = QApplication::font().pointSizeF() > 0 ? QApplication::font().pointSizeF() : 10;
    // Small styles stay readable on desktops with small default fonts.
    font.setPointSizeF(std::max(base * scaleOf(style), 7.0));
    if (semibold) {
        font.setWeight(QFont::DemiBold);
    }
    widget->setFont(font);
}

void applyBigBoldStyle(QWidget *widget, int pixelSize)
{
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    widget->setFont(font);
}

void setPageTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
}

} // namespace wl
