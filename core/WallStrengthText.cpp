#include "core/WallStrengthText.h"

#include "core/NumberText.h"
#include "core/TankInfo.h"
#include "core/Units.h"

namespace {
constexpr const char *LineEnd = "\r\n";

std::string Length(const CUnits &units, double metres, int lengthUnit)
{
    return NumberText::Fixed(units.LengthFromMeters(metres, lengthUnit), 2) + " " +
           units.LengthLabel(lengthUnit);
}
} // namespace

std::string WallStrengthLines(const CWallStrength &strength, int lengthUnit)
{
    if (!strength.IsCovered())
        return "Wall strength: not covered (" + strength.m_strNotCovered + ")" + LineEnd;

    std::string text = "Wall strength: ";
    if (strength.m_dTargetSafetyFactor)
        text +=
            "annealed glass, target safety factor " + NumberText::Fixed(*strength.m_dTargetSafetyFactor, 2);
    else
        text += "cast acrylic, allowed stress " + NumberText::Fixed(strength.m_dAllowedStress, 2) + " MPa";
    text += ", top braced";
    text += LineEnd;

    const CUnits units;
    for (const CPanelStrength &panel : strength.m_panels) {
        // A panel the method cannot describe (the floor of a hexagonal
        // tank) has no figures to print; the help topic says why.
        if (!panel.IsCovered())
            continue;
        text += panel.m_strName + ": minimum " + Length(units, panel.m_dMinThickness, lengthUnit) +
                "; wall " + Length(units, panel.m_dThickness, lengthUnit) + ": ";
        if (panel.m_dSafetyFactor)
            text += "safety factor " + NumberText::Fixed(*panel.m_dSafetyFactor, 2) + ", ";
        text += "stress " + NumberText::Fixed(panel.m_dStress, 2) + " MPa, deflection " +
                Length(units, panel.m_dDeflection, lengthUnit) + "; " +
                (panel.m_bThickEnough ? "thick enough" : "too thin") + LineEnd;
    }
    return text;
}
