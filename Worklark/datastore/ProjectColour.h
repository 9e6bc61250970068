#pragma once

namespace wl {

// Number of colours in the project palette. Index 0 is the neutral grey that
// stands for "no colour of its own"; 1 to 7 are the real colours.
inline constexpr int projectColourCount = 8;

} // namespace wl
