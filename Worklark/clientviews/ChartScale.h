#pragma once

#include <QList>

namespace wl {

// The value axis of a bar chart: round mark values from 0 up to the top of the axis.
struct ChartScale
{
    double top = 1;
    QList<double> marks;

    friend bool operator==(const ChartScale &, const ChartScale &) = default;
};

// Marks at a step of 1, 2 or 5 times a power of ten, about four of them, with
// the top mark at or above the highest value. Values that are not finite are
// left out; with nothing above 0 the axis has the one mark 0.
ChartScale chartScale(const QList<double> &values);

} // namespace wl
