#pragma once
// The one tank description of a run. Lengths are always metres and
// temperatures degrees Celsius, whatever units the user has chosen; -1 and
// -1.0 mark the state before the first tank is begun or opened.

namespace TankCode {
inline constexpr int Rectangular = 0, Hexagonal = 1, Circular = 2;
inline constexpr int Fresh = 0, Brackish = 1, Salt = 2;
inline constexpr int Glass = 0, Acrylic = 1;
inline constexpr int LargeRock = 0, MediumRock = 1, SmallRock = 2, Sand = 3, CrushedCoral = 4;
} // namespace TankCode

class Tank {
public:
    Tank() { reset(); }
    virtual ~Tank() = default;

    void reset();

    // Note the argument order: the three codes come first as water type,
    // material, shape (not the declaration order); the tank file uses the
    // same order.
    bool setAll(int waterType, int material, int shape, double length, double width, double height,
                double wallThickness, int substrate, double substrateDepth, double airTemp, double waterTemp);

    // What New Tank starts from: a fresh-water rectangular glass tank with
    // quarter-inch walls, air at 21 °C and water at 25 °C.
    void setNewTank();

    int shape;
    int waterType;
    int material;
    double length;
    double width;
    double height;
    double wallThickness;
    int substrate;
    double substrateDepth;
    double airTemp;
    double waterTemp;
};

bool operator==(const Tank &a, const Tank &b);
