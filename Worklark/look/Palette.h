#pragma once

#include <QColor>
#include <QString>

class QPalette;

namespace wl {

// Light or dark, as the window shows it.
enum class Appearance { Light, Dark };

// The appearance of a palette: dark when its window colour is darker than its text.
Appearance appearanceOf(const QPalette &palette);
// The appearance of the application's palette now.
Appearance currentAppearance();

constexpr int projectColourCount = 8;

// The palette entry for a stored colour index: |index| modulo 8. Index 0 is the
// neutral grey, which differs between light and dark appearance.
QColor projectColour(qint64 index, Appearance appearance = currentAppearance());
// The translated name of the entry ("Silver", "Blue", …).
QString colourName(qint64 index);

// Fill of strong controls, and the text on that fill.
QColor inkColour(Appearance appearance = currentAppearance());
QColor onInkColour(Appearance appearance = currentAppearance());

// The system's signal colours: a break and a review in green, a morning and a focus round in orange.
QColor systemGreen();
QColor systemOrange();

// The palette position of an index, for any 64-bit value (the most negative one included).
int paletteIndex(qint64 index);

} // namespace wl
