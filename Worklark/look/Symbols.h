#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace wl {

// The program's small line symbols under their system names ("calendar",
// "gearshape", "chevron.right", …), drawn in one colour. An unknown name gives
// a null icon.
QIcon symbolIcon(const QString &name, const QColor &colour);
bool hasSymbol(const QString &name);

} // namespace wl
