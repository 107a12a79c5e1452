#pragma once
// Whether a tank's walls are thick enough for the water they hold. Each flat
// panel is taken as a rectangular plate simply supported on all four edges
// (Roark's tables for rectangular plates): a side panel under the
// hydrostatic load of the water, loaded to the water's depth (the height
// less the water below the top), the bottom of a rectangular tank
// under the uniform pressure at its floor, held at its edges by an open
// frame. The figures are only as good as those assumptions; what they
// cannot describe (curved walls, the hexagonal floor, unknown codes,
// missing dimensions) is reported as not covered, with the reason in words.
//
// A pure function of the tank record, like the other calculations: the
// record in metres in, metres and N/mm^2 out.

#include <optional>
#include <string>
#include <vector>

#include "core/Tank.h"

namespace WallStrength {
// Annealed float glass: design bending strength and Young's modulus, N/mm^2.
inline constexpr double GlassStrength = 19.2;
inline constexpr double GlassModulus = 69000.0;
// Cast acrylic: the sustained stress its makers allow for aquariums, and
// its modulus, N/mm^2.
inline constexpr double AcrylicAllowedStress = 5.17;
inline constexpr double AcrylicModulus = 3100.0;
} // namespace WallStrength

struct PanelStrength {
    std::string name;                   // "Front and back", "Ends", "Bottom" or "Sides"
    std::string notCovered;             // why the panel was not checked; empty when it was
    double minThickness = 0.0;          // m, the least that keeps the stress allowed
    double thickness = 0.0;             // m, the wall's own
    double stress = 0.0;                // N/mm^2 in the wall as it is
    double deflection = 0.0;            // m, at the panel's middle
    std::optional<double> safetyFactor; // glass only: its strength over the stress
    bool thickEnough = false;           // the stress is no more than the allowed one

    bool isCovered() const { return notCovered.empty(); }
};

struct WallStrengthCheck {
    std::string notCovered;                   // why the tank was not checked at all; empty when it was
    std::optional<double> targetSafetyFactor; // glass only
    double allowedStress = 0.0;               // N/mm^2
    double waterGap = 0.0;                    // m, the water below the top that the panels were loaded with
    // Rectangular: front and back, ends, bottom. Hexagonal: sides, then the
    // bottom, which is not covered. Empty when the tank is not covered.
    std::vector<PanelStrength> panels;

    bool isCovered() const { return notCovered.empty(); }
};

// `targetSafetyFactor` applies to glass; it must be a positive number.
WallStrengthCheck checkWallStrength(const Tank &tank, double targetSafetyFactor);
