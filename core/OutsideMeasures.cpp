#include "core/OutsideMeasures.h"

#include <cmath>

namespace OutsideMeasures {

namespace {
// How much wider than the inside the outside is across the length (or
// diameter), per wall thickness; 0 for an unknown shape, whose measures
// stay as given.
double lengthAllowance(int shape)
{
    switch (shape) {
    case TankCode::Rectangular:
    case TankCode::Circular:
        return 2.0;
    case TankCode::Hexagonal:
        // A side moved T outwards moves its corners 2T/sqrt(3) further
        // from the centre.
        return 4.0 / std::sqrt(3.0);
    default:
        return 0.0;
    }
}

bool isKnown(int shape)
{
    return shape == TankCode::Rectangular || shape == TankCode::Hexagonal || shape == TankCode::Circular;
}
} // namespace

Measures insideFromOutside(int shape, const Measures &outside, double wallThickness)
{
    if (!isKnown(shape))
        return outside;
    Measures inside = outside;
    inside.m_length = outside.m_length - lengthAllowance(shape) * wallThickness;
    if (shape == TankCode::Rectangular)
        inside.m_width = outside.m_width - 2.0 * wallThickness;
    inside.m_height = outside.m_height - wallThickness;
    return inside;
}

Measures outsideFromInside(int shape, const Measures &inside, double wallThickness)
{
    if (!isKnown(shape))
        return inside;
    Measures outside = inside;
    outside.m_length = inside.m_length + lengthAllowance(shape) * wallThickness;
    if (shape == TankCode::Rectangular)
        outside.m_width = inside.m_width + 2.0 * wallThickness;
    outside.m_height = inside.m_height + wallThickness;
    return outside;
}

bool leaveRoom(int shape, const Measures &inside)
{
    if (!(inside.m_length > 0.0 && inside.m_height > 0.0))
        return false;
    return shape != TankCode::Rectangular || inside.m_width > 0.0;
}

Footprint outsideFootprint(const Tank &tank)
{
    const Measures outside =
        outsideFromInside(tank.m_shape, {tank.m_length, tank.m_width, tank.m_height}, tank.m_wallThickness);
    switch (tank.m_shape) {
    case TankCode::Rectangular:
        return {outside.m_length, outside.m_width};
    case TankCode::Hexagonal:
        return {outside.m_length, outside.m_length * std::sqrt(3.0) / 2.0};
    case TankCode::Circular:
        return {outside.m_length, outside.m_length};
    default:
        return {};
    }
}

} // namespace OutsideMeasures
