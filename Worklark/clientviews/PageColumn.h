#pragma once

class QLabel;
class QScrollArea;
class QString;
class QVBoxLayout;

namespace wl {

// Makes the scroll area a page: one column, at most maximumWidth wide and
// centred, padded on every side. Returns the column's layout.
QVBoxLayout *makePageColumn(QScrollArea *area, int maximumWidth, int padding, int spacing);

// A label for outside text (names of clients, projects, applications), never read as markup.
QLabel *plainLabel(const QString &text);

// Text for a tooltip, never read as markup, its lines kept.
QString plainToolTip(const QString &text);

// Removes and deletes every item of a layout (the widgets too).
void clearLayout(QVBoxLayout *layout);

} // namespace wl
