#pragma once

class QColor;
class QPalette;
class QWidget;

namespace wl {

// The dimmed text of captions and hints: the palette's text colour at 55 %.
QColor secondaryTextColour(const QPalette &palette);

// Draws the widget's text dimmed, whether it is shown as a label, a button's
// text or an editor's text.
void makeSecondary(QWidget *widget);

} // namespace wl
