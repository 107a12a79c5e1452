#pragma once
// The one tank description of a run. Lengths are always metres and
// temperatures degrees Celsius, whatever units the user has chosen; -1 and
// -1.0 mark the state before the first tank is begun or opened.
//
// The four kinds of choice are enums whose values are the tank file's codes.
// Each has int beneath it, so a code the program has no name for (a damaged
// file's 7, or the -1 of the state before the first tank) is held as it
// is: Shape{7} stays 7, is written back as 7 and reported as the program
// reports an unknown code. codeOf() gives the file code of any of them.

enum class Shape : int { Rectangular = 0, Hexagonal = 1, Circular = 2 };
enum class WaterType : int { Fresh = 0, Brackish = 1, Salt = 2 };
enum class Material : int { Glass = 0, Acrylic = 1 };
enum class Substrate : int { LargeRock = 0, MediumRock = 1, SmallRock = 2, Sand = 3, CrushedCoral = 4 };

// How the Geometry page takes the measures: inside, as the record holds
// them, or outside, as makers quote them (core/OutsideMeasures.h). The
// record keeps the inside measures either way; the choice is kept with the
// tank so that it opens as it was entered.
enum class MeasureEntry : int { Inside = 0, Outside = 1 };

template <typename Code> constexpr int codeOf(Code code)
{
    return static_cast<int>(code);
}

struct Tank {
    Shape shape{-1};
    WaterType waterType{-1};
    Material material{-1};
    double length = -1.0;
    double width = -1.0;
    double height = -1.0;
    double wallThickness = -1.0;
    Substrate substrate{-1};
    double substrateDepth = -1.0;
    double airTemp = -1.0;
    double waterTemp = -1.0;
    // How far below the top the water stands, m: the water is height -
    // waterGap deep. 0 fills the tank to the brim, as every tank file of
    // twelve lines describes it.
    double waterGap = 0.0;
    MeasureEntry entry = MeasureEntry::Inside;

    // What New Tank starts from: a fresh-water rectangular glass tank with
    // quarter-inch walls, air at 21 °C and water at 25 °C.
    static Tank newTank();

    friend bool operator==(const Tank &, const Tank &) = default;
};

// How deep the water stands: the height less the gap below the top.
inline double waterDepth(const Tank &tank)
{
    return tank.height - tank.waterGap;
}
