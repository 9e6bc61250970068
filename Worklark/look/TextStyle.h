#pragma once

#include "SecondaryText.h"

#include <QColor>

class QPalette;
class QWidget;

namespace wl {

// The text sizes the cards of the list and client pages use, relative to the
// application's font so they follow the desktop's choice.
enum class TextStyle { Title3, Callout, Subheadline, Caption };

void applyTextStyle(QWidget *widget, TextStyle style, bool semibold = false);

// The big bold figures and titles of the pages, at a fixed size in pixels.
void applyBigBoldStyle(QWidget *widget, int pixelSize);

void setPageTextColour(QWidget *widget, const QColor &colour);

} // namespace wl
