/*
 * Supplies the program's fixed colours and decides whether a palette counts as light or dark.
 * Project colours come from one table, and any index, negative or too large, is folded into it by
 * paletteIndex(), so the colour and the name for an index always agree. Ink colours come in pairs:
 * one to draw with and one for what lies on top of it.
 */
#include "Palette.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPalette>

#include <array>

namespace wl {

namespace {

struct Entry
{
    const char *name;
    double light[3];
    double dark[3];
};

// The position is the index callers use, so reordering gives existing indexes other colours.
// Silver alone differs between light and dark. The names are just marked for translation here;
// colourName() looks them up when called, under the same context.
constexpr std::array<Entry, projectColourCount> entries {{
    {QT_TRANSLATE_NOOP("wl::Palette", "Silver"), {0.42, 0.43, 0.46}, {0.80, 0.81, 0.84}},
    {QT_TRANSLATE_NOOP("wl::Palette", "Blue"), {0.36, 0.55, 0.90}, {0.36, 0.55, 0.90}},
    {QT_TRANSLATE_NOOP("wl::Palette", "Orange"), {0.90, 0.58, 0.30}, {0.90, 0.58, 0.30}},
    {QT_TRANSLATE_NOOP("wl::Palette", "Pink"), {0.85, 0.38, 0.50}, {0.85, 0.38, 0.50}},
    {QT_TRANSLATE_NOOP("wl::Palette", "Purple"), {0.58, 0.46, 0.86}, {0.58, 0.46, 0.86}},
    {QT_TRANSLATE_NOOP("wl::Palette", "Teal"), {0.30, 0.66, 0.72}, {0.30, 0.66, 0.72}},
    {QT_TRANSLATE_NOOP("wl::Palette", "Yellow"), {0.86, 0.72, 0.30}, {0.86, 0.72, 0.30}},
    {QT_TRANSLATE_NOOP("wl::Palette", "Green"), {0.52, 0.62, 0.48}, {0.52, 0.62, 0.48}},
}};

QColor fromTriple(const double (&triple)[3])
{
    return QColor::fromRgbF(float(triple[0]), float(triple[1]), float(triple[2]), 1.0f);
}

} // namespace

Appearance appearanceOf(const QPalette &palette)
{
    // Compares the background with its text instead of using a fixed threshold; equal lightness
    // counts as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness()
        ? Appearance::Dark
        : Appearance::Light;
}

Appearance currentAppearance()
{
    // Application palettes need a QApplication; with none, or just a core application, the answer
    // is light.
    if (qobject_cast<QApplication *>(QCoreApplication::instance()) == nullptr) {
        return Appearance::Light;
    }
    return appearanceOf(QApplication::palette());
}

int paletteIndex(qint64 index)
{
    // Taking the remainder first keeps the most negative value away from negation.
    const qint64 remainder = index % projectColourCount;
    // With eight entries, 10 and -10 both give 2, which is Orange.
    return int(remainder < 0 ? -remainder : remainder);
}

QColor projectColour(qint64 index, Appearance appearance)
{
    const Entry &entry = entries[size_t(paletteIndex(index))];
    return fromTriple(appearance == Appearance::Dark ? entry.dark : entry.light);
}

QString colourName(qint64 index)
{
    return QCoreApplication::translate("wl::Palette", entries[size_t(paletteIndex(index))].name);
}

QColor inkColour(Appearance appearance)
{
    return appearance == Appearance::Dark ? QColor::fromRgbF(0.96f, 0.96f, 0.97f) : QColor::fromRgbF(0.11f, 0.11f, 0.12f);
}

QColor onInkColour(Appearance appearance)
{
    // The opposite of the ink: dark appearance has near-white ink, so this is near-black there.
    return appearance == Appearance::Dark ? QColor::fromRgbF(0.07f, 0.07f, 0.08f) : QColor::fromRgbF(1.0f, 1.0f, 1.0f);
}

QColor systemGreen()
{
    return QColor(52, 199, 89);
}

QColor systemOrange()
{
    return QColor(255, 149, 0);
}

} // namespace wl
