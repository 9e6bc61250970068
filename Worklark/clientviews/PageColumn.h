#pragma once

class QScrollArea;
class QVBoxLayout;

namespace wl {

// Makes the scroll area a page: one column, at most maximumWidth wide and
// centred, padded on every side. Returns the column's layout.
QVBoxLayout *makePageColumn(QScrollArea *area, int maximumWidth, int padding, int spacing);

// Removes and deletes every item of a layout (the widgets too).
void clearLayout(QVBoxLayout *layout);

} // namespace wl
