#pragma once

#include "MenuText.h"

#include "CapsuleButton.h"
#include "SecondaryText.h"

#include <QString>

class QToolButton;

namespace wl {

// A capsule button laid out as a row: a symbol and a text, centred, or stretched
// over the width when stretch is set. Its text label is named "text".
CapsuleButton *symbolCapsule(const QString &text, const QString &symbol, bool filled, ControlSize size,
                             QWidget *parent = nullptr);

// A round bordered button showing a symbol, with its tool tip.
QToolButton *glassSymbolButton(const QString &symbol, const QString &toolTip, int size, QWidget *parent = nullptr);
void setGlassSymbol(QToolButton *button, const QString &symbol);

} // namespace wl
