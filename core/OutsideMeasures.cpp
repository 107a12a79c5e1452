#include "core/OutsideMeasures.h"

#include <cmath>

namespace OutsideMeasures {

namespace {
// How much wider than the inside the outside is across the length (or
// diameter), per wall thickness; 0 for an unknown shape, whose measures
// stay as given.
double lengthAllowance(Shape shape)
{
    switch (shape) {
    case Shape::Rectangular:
    case Shape::Circular:
        return 2.0;
    case Shape::Hexagonal:
        // A side moved T outwards moves its corners 2T/sqrt(3) further
        // from the centre.
        return 4.0 / std::sqrt(3.0);
    default:
        return 0.0;
    }
}

bool isKnown(Shape shape)
{
    return shape == Shape::Rectangular || shape == Shape::Hexagonal || shape == Shape::Circular;
}
} // namespace

Measures insideFromOutside(Shape shape, const Measures &outside, double wallThickness)
{
    if (!isKnown(shape))
        return outside;
    Measures inside = outside;
    inside.length = outside.length - lengthAllowance(shape) * wallThickness;
    if (shape == Shape::Rectangular)
        inside.width = outside.width - 2.0 * wallThickness;
    inside.height = outside.height - wallThickness;
    return inside;
}

Measures outsideFromInside(Shape shape, const Measures &inside, double wallThickness)
{
    if (!isKnown(shape))
        return inside;
    Measures outside = inside;
    outside.length = inside.length + lengthAllowance(shape) * wallThickness;
    if (shape == Shape::Rectangular)
        outside.width = inside.width + 2.0 * wallThickness;
    outside.height = inside.height + wallThickness;
    return outside;
}

bool leaveRoom(Shape shape, const Measures &inside)
{
    if (!(inside.length > 0.0 && inside.height > 0.0))
        return false;
    return shape != Shape::Rectangular || inside.width > 0.0;
}

Footprint outsideFootprint(const Tank &tank)
{
    const Measures outside =
        outsideFromInside(tank.shape, {tank.length, tank.width, tank.height}, tank.wallThickness);
    switch (tank.shape) {
    case Shape::Rectangular:
        return {outside.length, outside.width};
    case Shape::Hexagonal:
        return {outside.length, outside.length * std::sqrt(3.0) / 2.0};
    case Shape::Circular:
        return {outside.length, outside.length};
    default:
        return {};
    }
}

} // namespace OutsideMeasures
