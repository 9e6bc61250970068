/*
 * Pins colour lookup to fixed values. Indexes, negative and extreme ones included, have to fold
 * onto entries 0 to 7, and the neutral and ink colours have to change with the light or dark
 * appearance, which is itself read from a QPalette.
 */
#include "look/Palette.h"

#include <QPalette>

#include <gtest/gtest.h>

#include <limits>

using namespace wl;

TEST(Palette, IndexesWrapByAbsoluteValue)
{
    struct Case
    {
        qint64 index;
        int entry;
    };
    // The entry is the index's magnitude modulo eight: -3 gives 3 and 9 gives 1. The lowest qint64
    // has no positive counterpart, so plain negation would overflow; its magnitude 2^63 divides by
    // 8 and gives 0, while 2^63 - 1 gives 7.
    for (const Case &c : {Case {0, 0}, Case {8, 0}, Case {16, 0}, Case {-8, 0}, Case {-1, 1}, Case {9, 1},
                          Case {-3, 3}, Case {7, 7}, Case {std::numeric_limits<qint64>::min(), 0},
                          Case {std::numeric_limits<qint64>::max(), 7}}) {
        EXPECT_EQ(paletteIndex(c.index), c.entry) << c.index;
        EXPECT_EQ(projectColour(c.index, Appearance::Light), projectColour(c.entry, Appearance::Light));
    }
    EXPECT_EQ(colourName(-3), QStringLiteral("Pink"));
    EXPECT_EQ(colourName(8), QStringLiteral("Silver"));
}

TEST(Palette, NeutralAndInkColoursFollowTheAppearance)
{
    EXPECT_EQ(projectColour(0, Appearance::Light), QColor::fromRgbF(0.42f, 0.43f, 0.46f));
    EXPECT_EQ(projectColour(0, Appearance::Dark), QColor::fromRgbF(0.80f, 0.81f, 0.84f));
    EXPECT_EQ(projectColour(1, Appearance::Light), projectColour(1, Appearance::Dark));
    EXPECT_EQ(inkColour(Appearance::Light), QColor::fromRgbF(0.11f, 0.11f, 0.12f));
    EXPECT_EQ(inkColour(Appearance::Dark), QColor::fromRgbF(0.96f, 0.96f, 0.97f));
    EXPECT_EQ(onInkColour(Appearance::Light), QColor(Qt::white));
    EXPECT_EQ(onInkColour(Appearance::Dark), QColor::fromRgbF(0.07f, 0.07f, 0.08f));

    // Text lighter than the window behind it (240 on 30) reads as dark, the reverse (0 on 240) as
    // light.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    EXPECT_EQ(appearanceOf(dark), Appearance::Dark);
    QPalette light;
    light.setColor(QPalette::Window, QColor(240, 240, 240));
    light.setColor(QPalette::WindowText, QColor(0, 0, 0));
    EXPECT_EQ(appearanceOf(light), Appearance::Light);
}
