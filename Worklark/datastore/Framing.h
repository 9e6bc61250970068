#pragma once

#include <cstddef>

namespace wl {

// How a client's logo sits in its round frame: a zoom after fitting, and a shift
// as a fraction of the frame's side (positive moves right and down).
struct Framing
{
    double zoom = 1;
    double x = 0;
    double y = 0;

    friend bool operator==(const Framing &, const Framing &) = default;
};

// Agrees with operator==.
size_t qHash(const Framing &record, size_t seed = 0);

} // namespace wl
