#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace wl {

// The filled symbols of the menu and the now card ("play.fill", "pause.fill",
// "stop.fill", "timer", …) in one colour; names the shared look draws come from it.
// An unknown name gives a null icon.
QIcon menuSymbol(const QString &name, const QColor &colour);
QPixmap menuSymbolPixmap(const QString &name, const QColor &colour, int size, qreal ratio = 1.0);

} // namespace wl
