#pragma once

class QFrame;
class QWidget;

namespace wl {

// The thin rule between the rows of a card: the text colour at 12 % opacity.
QFrame *makeDivider(QWidget *parent = nullptr);

} // namespace wl
