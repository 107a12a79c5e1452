#pragma once
// Every stored setting in one table: its section and name in the settings
// file, the kind of value it holds and the value a read gives when the
// setting is absent. The settings file of every earlier version uses these
// names, so a row is never renamed; a new setting is a new row.
//
// The operations over a ProfileStore are in storage/Settings.h.

#include <cstddef>
#include <iterator>

#include "core/Units.h"

namespace Settings {

enum class Type { Int, String };

// In the order of the table below.
enum class Key {
    UnitLength,
    UnitVolume,
    UnitMass,
    UnitWeight,
    UnitHeat,
    UnitTemperature,
    FontFace,
    FontSize, // tenths of a point
    OutputWindow,
    OWX1,
    OWY1,
    OWX2,
    OWY2,
    MakerWebPage,
    ProductWebPage,
    WallSafety, // the wall-strength check's target safety factor for glass, in tenths
    LastFolder, // where a file dialog was last accepted
    // The Water dialog's entries (storage/WaterSettings.h); numbers are
    // strings with a point, whatever the locale.
    WaterSalinityFresh, // ppt, one per water type; absent: the type's usual salinity
    WaterSalinityBrackish,
    WaterSalinitySalt,
    WaterSalinityEntry, // how salinity is entered: 0 ppt, 1 specific gravity, 2 conductivity
    WaterMeasuredOn,    // 1: a measured salinity is compared with the target
    WaterMeasured,      // ppt; absent: the target
    WaterDoseAlk,       // dKH
    WaterDoseCa,        // mg/L
    WaterDoseMg,        // mg/L
    WaterChange,        // percent
    // The Floor Load dialog's entries (storage/FloorLoadSettings.h): masses
    // in kilograms, as strings with a point.
    FloorLegs,      // 0: the stand rests on its whole base
    FloorStandMass, // the stand itself
    FloorExtraMass, // rock, a sump, equipment
    // The Log window's (storage/LogSettings.h).
    LogDays,           // the days the consumption is worked out over
    LogChart,          // the quantity the chart shows (its code in the log)
    LogTargets,        // "alkalinity=7.5:9.5;..." the keeper's target range per quantity
    LogKitUncertainty, // "alkalinity=0.7;..." the test kit's uncertainty per quantity
    TipStartUp,
    TipFilePos,
    TipTimeStamp,
    // The Water dialog's entries added later: a measured salinity for each
    // water type, as the target (the shared WaterMeasuredOn and
    // WaterMeasured before them are read for salt water only, where they
    // were most likely entered), and the doses from a target and a level
    // measured now.
    WaterMeasuredOnFresh, // 1: a measured salinity is compared with the target
    WaterMeasuredOnBrackish,
    WaterMeasuredOnSalt,
    WaterMeasuredFresh, // ppt; absent: the target
    WaterMeasuredBrackish,
    WaterMeasuredSalt,
    WaterAlkUnit,         // how alkalinity is entered: 0 dKH, 1 meq/L, 2 ppm as CaCO3
    WaterDoseMeasuredOn,  // 1: the doses bring a level measured now to a target
    WaterDoseAlkTarget,   // dKH
    WaterDoseCaTarget,    // mg/L
    WaterDoseMgTarget,    // mg/L
    WaterDoseAlkMeasured, // dKH; absent: the target
    WaterDoseCaMeasured,  // mg/L; absent: the target
    WaterDoseMgMeasured,  // mg/L; absent: the target
};

struct Directive {
    Key key;
    const char *section;
    const char *name;
    Type type;
    int intDefault;            // for Type::Int
    const char *stringDefault; // for Type::String
};

inline constexpr const char *MainSection = "Settings";
inline constexpr const char *TipSection = "Tip";

inline constexpr Directive Directives[] = {
    {Key::UnitLength, MainSection, "Unit_Length", Type::Int, UnitCode::DefaultLength, nullptr},
    {Key::UnitVolume, MainSection, "Unit_Volume", Type::Int, UnitCode::DefaultVolume, nullptr},
    {Key::UnitMass, MainSection, "Unit_Mass", Type::Int, UnitCode::DefaultMass, nullptr},
    {Key::UnitWeight, MainSection, "Unit_Weight", Type::Int, UnitCode::DefaultWeight, nullptr},
    {Key::UnitHeat, MainSection, "Unit_Heat", Type::Int, UnitCode::DefaultHeat, nullptr},
    {Key::UnitTemperature, MainSection, "Unit_Temperature", Type::Int, UnitCode::DefaultTemperature, nullptr},
    {Key::FontFace, MainSection, "FontFace", Type::String, 0, "Courier New"},
    {Key::FontSize, MainSection, "FontSize", Type::Int, 100, nullptr},
    {Key::OutputWindow, MainSection, "OutputWindow", Type::Int, 0, nullptr},
    {Key::OWX1, MainSection, "OWX1", Type::Int, 500, nullptr},
    {Key::OWY1, MainSection, "OWY1", Type::Int, 100, nullptr},
    {Key::OWX2, MainSection, "OWX2", Type::Int, 1000, nullptr},
    {Key::OWY2, MainSection, "OWY2", Type::Int, 500, nullptr},
    {Key::MakerWebPage, MainSection, "MakerWebPage", Type::String, 0, "https://marrowdale.example/"},
    {Key::ProductWebPage, MainSection, "ProductWebPage", Type::String, 0,
     "https://marrowdale.example/reefwick/"},
    {Key::WallSafety, MainSection, "WallSafety", Type::Int, 38, nullptr},
    {Key::LastFolder, MainSection, "LastFolder", Type::String, 0, ""},
    {Key::WaterSalinityFresh, MainSection, "WaterSalinityFresh", Type::String, 0, ""},
    {Key::WaterSalinityBrackish, MainSection, "WaterSalinityBrackish", Type::String, 0, ""},
    {Key::WaterSalinitySalt, MainSection, "WaterSalinitySalt", Type::String, 0, ""},
    {Key::WaterSalinityEntry, MainSection, "WaterSalinityEntry", Type::Int, 0, nullptr},
    {Key::WaterMeasuredOn, MainSection, "WaterMeasuredOn", Type::Int, 0, nullptr},
    {Key::WaterMeasured, MainSection, "WaterMeasured", Type::String, 0, ""},
    {Key::WaterDoseAlk, MainSection, "WaterDoseAlk", Type::String, 0, "1"},
    {Key::WaterDoseCa, MainSection, "WaterDoseCa", Type::String, 0, "20"},
    {Key::WaterDoseMg, MainSection, "WaterDoseMg", Type::String, 0, "50"},
    {Key::WaterChange, MainSection, "WaterChange", Type::String, 0, "10"},
    {Key::FloorLegs, MainSection, "FloorLegs", Type::Int, 0, nullptr},
    {Key::FloorStandMass, MainSection, "FloorStandMass", Type::String, 0, "0"},
    {Key::FloorExtraMass, MainSection, "FloorExtraMass", Type::String, 0, "0"},
    {Key::LogDays, MainSection, "LogDays", Type::Int, 14, nullptr},
    {Key::LogChart, MainSection, "LogChart", Type::Int, 3, nullptr},
    {Key::LogTargets, MainSection, "LogTargets", Type::String, 0, ""},
    {Key::LogKitUncertainty, MainSection, "LogKitUncertainty", Type::String, 0, ""},
    {Key::TipStartUp, TipSection, "StartUp", Type::Int, 0, nullptr},
    {Key::TipFilePos, TipSection, "FilePos", Type::Int, 0, nullptr},
    {Key::TipTimeStamp, TipSection, "TimeStamp", Type::String, 0, ""},
    {Key::WaterMeasuredOnFresh, MainSection, "WaterMeasuredOnFresh", Type::Int, 0, nullptr},
    {Key::WaterMeasuredOnBrackish, MainSection, "WaterMeasuredOnBrackish", Type::Int, 0, nullptr},
    {Key::WaterMeasuredOnSalt, MainSection, "WaterMeasuredOnSalt", Type::Int, 0, nullptr},
    {Key::WaterMeasuredFresh, MainSection, "WaterMeasuredFresh", Type::String, 0, ""},
    {Key::WaterMeasuredBrackish, MainSection, "WaterMeasuredBrackish", Type::String, 0, ""},
    {Key::WaterMeasuredSalt, MainSection, "WaterMeasuredSalt", Type::String, 0, ""},
    {Key::WaterAlkUnit, MainSection, "WaterAlkUnit", Type::Int, 0, nullptr},
    {Key::WaterDoseMeasuredOn, MainSection, "WaterDoseMeasuredOn", Type::Int, 0, nullptr},
    {Key::WaterDoseAlkTarget, MainSection, "WaterDoseAlkTarget", Type::String, 0, "8"},
    {Key::WaterDoseCaTarget, MainSection, "WaterDoseCaTarget", Type::String, 0, "420"},
    {Key::WaterDoseMgTarget, MainSection, "WaterDoseMgTarget", Type::String, 0, "1300"},
    {Key::WaterDoseAlkMeasured, MainSection, "WaterDoseAlkMeasured", Type::String, 0, ""},
    {Key::WaterDoseCaMeasured, MainSection, "WaterDoseCaMeasured", Type::String, 0, ""},
    {Key::WaterDoseMgMeasured, MainSection, "WaterDoseMgMeasured", Type::String, 0, ""},
};

constexpr const Directive &directiveOf(Key key)
{
    return Directives[static_cast<std::size_t>(key)];
}

// A row out of place would hand one setting's name to another key.
constexpr bool rowsFollowTheKeys()
{
    for (std::size_t i = 0; i < std::size(Directives); ++i) {
        if (static_cast<std::size_t>(Directives[i].key) != i)
            return false;
        if ((Directives[i].type == Type::String) != (Directives[i].stringDefault != nullptr))
            return false;
    }
    return true;
}
static_assert(rowsFollowTheKeys(), "each key has its row, in order, with a default of its type");
static_assert(std::size(Directives) == static_cast<std::size_t>(Key::WaterDoseMgMeasured) + 1,
              "a row per key");

constexpr int intDefault(Key key)
{
    return directiveOf(key).intDefault;
}

} // namespace Settings
