#pragma once

class QLabel;
class QString;
class QVBoxLayout;

namespace wl {

// A label for outside text (names of clients, projects, applications), never read as markup.
QLabel *plainLabel(const QString &text);

// Text for a tooltip, never read as markup, its lines kept.
QString plainToolTip(const QString &text);

// Removes and deletes every item of a layout (the widgets too).
void clearLayout(QVBoxLayout *layout);

} // namespace wl
