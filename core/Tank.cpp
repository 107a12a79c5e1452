/*
 * Sets and compares the fields of a Tank. The same eleven fields are listed by hand in reset,
 * setAll and the comparison, so a new field has to be added to each.
 */
#include "core/Tank.h"

void Tank::reset()
{
    m_shape = -1;
    m_waterType = -1;
    m_material = -1;
    m_length = -1.0;
    m_width = -1.0;
    m_height = -1.0;
    m_wallThickness = -1.0;
    m_substrate = -1;
    m_substrateDepth = -1.0;
    m_airTemp = -1.0;
    m_waterTemp = -1.0;
}

// Stores the values unchecked and returns true in every case. Neighbouring parameters share a
// type, so swapped arguments still compile.
bool Tank::setAll(int waterType, int material, int shape, double length, double width, double height,
                  double wallThickness, int substrate, double substrateDepth, double airTemp,
                  double waterTemp)
{
    m_waterType = waterType;
    m_material = material;
    m_shape = shape;
    m_length = length;
    m_width = width;
    m_height = height;
    m_wallThickness = wallThickness;
    m_substrate = substrate;
    m_substrateDepth = substrateDepth;
    m_airTemp = airTemp;
    m_waterTemp = waterTemp;
    return true;
}

void Tank::setNewTank()
{
    // The wall is 6.35 mm, given in metres. The zero depth makes buildReport leave out the
    // substrate lines although a substrate is set.
    setAll(TankCode::Fresh, TankCode::Glass, TankCode::Rectangular, 0.0, 0.0, 0.0, 0.00635,
           TankCode::LargeRock, 0.0, 21.0, 25.0);
}

bool operator==(const Tank &a, const Tank &b)
{
    // Doubles are compared exactly, so a rounding difference makes two tanks unequal, and a tank
    // holding a NaN differs even from itself.
    return a.m_shape == b.m_shape && a.m_waterType == b.m_waterType && a.m_material == b.m_material &&
           a.m_length == b.m_length && a.m_width == b.m_width && a.m_height == b.m_height &&
           a.m_wallThickness == b.m_wallThickness && a.m_substrate == b.m_substrate &&
           a.m_substrateDepth == b.m_substrateDepth && a.m_airTemp == b.m_airTemp &&
           a.m_waterTemp == b.m_waterTemp;
}
