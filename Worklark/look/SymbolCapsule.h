#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>

class QLabel;
class QWidget;

namespace wl {

class CapsuleButton;

// A capsule button whose content is a symbol beside a text, drawn by its own layout
// so both can change later; icon and label receive the two parts.
CapsuleButton *symbolCapsule(const QString &text, bool filled, QWidget *parent, QLabel **icon, QLabel **label);
// The same with its symbol set and its size fitted, for a capsule that never changes.
CapsuleButton *symbolCapsule(const QString &text, const QString &symbol, bool filled, QWidget *parent);

// The colour of a capsule's text and symbol.
QColor capsuleTextColour(const CapsuleButton *button);
// A symbol at the capsules' small size.
QPixmap symbolPixmap(const QString &name, const QColor &colour, const QWidget *widget);
// Sizes a capsule by its symbol and text.
void fitCapsule(CapsuleButton *button);

} // namespace wl
