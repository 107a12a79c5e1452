#include "core/WallStrengthText.h"

#include "core/NumberText.h"
#include "core/Tank.h"
#include "core/Units.h"

namespace {
constexpr const char *LineEnd = "\r\n";

std::string length(double metres, int lengthUnit)
{
    return wallStrengthLength(metres, lengthUnit) + " " + Units::lengthLabel(lengthUnit);
}
} // namespace

std::string wallStrengthLength(double metres, int lengthUnit)
{
    return NumberText::fixed(Units::lengthFromMeters(metres, lengthUnit),
                             UnitCode::fineLengthDecimals(lengthUnit));
}

std::string wallStrengthLines(const WallStrengthCheck &strength, int lengthUnit)
{
    if (!strength.isCovered())
        return "Wall strength: not covered (" + strength.notCovered + ")" + LineEnd;

    std::string text = "Wall strength: ";
    if (strength.targetSafetyFactor)
        text += "annealed glass, target safety factor " + NumberText::fixed(*strength.targetSafetyFactor, 2);
    else
        text += "cast acrylic, allowed stress " + NumberText::fixed(strength.allowedStress, 2) + " MPa";
    text += ", top braced";
    if (strength.waterGap != 0.0)
        text += ", water " + length(strength.waterGap, lengthUnit) + " below the top";
    text += LineEnd;

    for (const PanelStrength &panel : strength.panels) {
        // A panel the method cannot describe (the floor of a hexagonal
        // tank) has no figures to print; the help topic says why.
        if (!panel.isCovered())
            continue;
        text += panel.name + ": minimum " + length(panel.minThickness, lengthUnit) + "; wall " +
                length(panel.thickness, lengthUnit) + ": ";
        if (panel.safetyFactor)
            text += "safety factor " + NumberText::fixed(*panel.safetyFactor, 2) + ", ";
        text += "stress " + NumberText::fixed(panel.stress, 2) + " MPa, deflection " +
                length(panel.deflection, lengthUnit) + "; " +
                (panel.thickEnough ? "thick enough" : "too thin") + LineEnd;
    }
    return text;
}
