#pragma once

class QWidget;

namespace wl {

// Gives the content the card look (padding 16, full width, rounded secondary
// background) when on; otherwise hands the content back as it is.
QWidget *cardIf(bool on, QWidget *content);

} // namespace wl
