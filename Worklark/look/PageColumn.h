#pragma once

class QScrollArea;
class QVBoxLayout;

namespace wl {

// Makes the scroll area a page of the main window: one column, at most that
// wide, centred in the width offered and padded on every side, scrolling
// vertically. The column's widget is its layout's parent.
QVBoxLayout *makePageColumn(QScrollArea *area, int maximumWidth, int padding);

} // namespace wl
