#include "core/Tank.h"

void Tank::reset()
{
    shape = -1;
    waterType = -1;
    material = -1;
    length = -1.0;
    width = -1.0;
    height = -1.0;
    wallThickness = -1.0;
    substrate = -1;
    substrateDepth = -1.0;
    airTemp = -1.0;
    waterTemp = -1.0;
}

bool Tank::setAll(int waterType, int material, int shape, double length, double width, double height,
                  double wallThickness, int substrate, double substrateDepth, double airTemp,
                  double waterTemp)
{
    this->waterType = waterType;
    this->material = material;
    this->shape = shape;
    this->length = length;
    this->width = width;
    this->height = height;
    this->wallThickness = wallThickness;
    this->substrate = substrate;
    this->substrateDepth = substrateDepth;
    this->airTemp = airTemp;
    this->waterTemp = waterTemp;
    return true;
}

void Tank::setNewTank()
{
    setAll(TankCode::Fresh, TankCode::Glass, TankCode::Rectangular, 0.0, 0.0, 0.0, 0.00635,
           TankCode::LargeRock, 0.0, 21.0, 25.0);
}

bool operator==(const Tank &a, const Tank &b)
{
    return a.shape == b.shape && a.waterType == b.waterType && a.material == b.material &&
           a.length == b.length && a.width == b.width && a.height == b.height &&
           a.wallThickness == b.wallThickness && a.substrate == b.substrate &&
           a.substrateDepth == b.substrateDepth && a.airTemp == b.airTemp && a.waterTemp == b.waterTemp;
}
