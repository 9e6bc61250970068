#pragma once

class QString;
class QVBoxLayout;

namespace wl {

// Text for a tooltip, never read as markup, its lines kept.
QString plainToolTip(const QString &text);

// Removes and deletes every item of a layout (the widgets too).
void clearLayout(QVBoxLayout *layout);

} // namespace wl
