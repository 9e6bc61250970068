#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>

class QWidget;

namespace wl {

// The program's own mark: two overlapping discs of which only the parts inside exactly
// one disc are filled, with a faint ring. 18 by 18 points; only its alpha counts, so
// it can be coloured for light or dark backgrounds.
QImage appMarkImage(qreal devicePixelRatio = 1.0);

// The mark coloured with one colour.
QImage appMarkImage(const QColor &colour, qreal devicePixelRatio = 1.0);

constexpr int appMarkSize = 18;

// The program's icon at the given edge: the installed icon, or without one the mark
// drawn in the widget's text colour.
QPixmap applicationIcon(const QWidget *widget, int edge);

} // namespace wl
