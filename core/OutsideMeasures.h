#pragma once
// Makers and shops quote a tank's outside measures; the record and every
// calculation keep the inside ones. The walls stand on the bottom's edge,
// as the wall weight has them: a rectangular tank is L + 2T by W + 2T by
// H + T outside, a circular one D + 2T across, and a hexagonal one, whose
// six sides each stand T further out, D + 4T/sqrt(3) from corner to corner.
// All in metres; the width of a hexagonal or circular tank is not a measure
// of it and passes through unchanged.

#include "core/Tank.h"

namespace OutsideMeasures {

struct Measures {
    double length = 0.0; // the diameter of a hexagonal or circular tank
    double width = 0.0;
    double height = 0.0;
};

Measures insideFromOutside(Shape shape, const Measures &outside, double wallThickness);
Measures outsideFromInside(Shape shape, const Measures &inside, double wallThickness);

// Whether inside measures leave room for water: a length (or diameter) and
// a height above 0, and a width above 0 for a rectangular tank.
bool leaveRoom(Shape shape, const Measures &inside);

// What the tank stands on: its outside length and width, the rectangle
// around a hexagonal (corner to corner by across the sides) or circular one.
struct Footprint {
    double length = 0.0;
    double width = 0.0;
};
Footprint outsideFootprint(const Tank &tank);

} // namespace OutsideMeasures
