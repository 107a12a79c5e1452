#include "core/Tank.h"

Tank Tank::newTank()
{
    return Tank{.shape = Shape::Rectangular,
                .waterType = WaterType::Fresh,
                .material = Material::Glass,
                .length = 0.0,
                .width = 0.0,
                .height = 0.0,
                .wallThickness = 0.00635,
                .substrate = Substrate::LargeRock,
                .substrateDepth = 0.0,
                .airTemp = 21.0,
                .waterTemp = 25.0};
}
