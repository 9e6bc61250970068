#pragma once

#include <QString>

class QColor;
class QLabel;
class QString;
class QPalette;
class QWidget;

namespace wl {

// The dimmed text of captions and hints: the palette's text colour at 55 %.
QColor secondaryTextColour(const QPalette &palette);

// Draws the widget's text dimmed, whether it is shown as a label, a button's
// text or an editor's text.
void makeSecondary(QWidget *widget);

// A line of plain text in the caption size and the secondary style.
QLabel *captionLabel(const QString &text = QString(), QWidget *parent = nullptr);

} // namespace wl
