#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace wl {

// A label that shows its text as written: names and notes come from the user, and a label left
// to guess would take one that looks like markup for rich text.
QLabel *plainLabel(const QString &text = {}, QWidget *parent = nullptr);

} // namespace wl
