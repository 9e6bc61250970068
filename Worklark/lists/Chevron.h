#pragma once

#include <QPixmap>

class QPalette;

namespace wl {

// The small "chevron.right" at the end of a clickable row, in the tertiary text
// colour; drawn once per palette, since a page of hundreds of rows shows the same one.
QPixmap rowChevron(const QPalette &palette);

} // namespace wl
