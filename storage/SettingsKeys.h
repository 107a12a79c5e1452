#pragma once
// Names and defaults of every stored setting, in one place.

namespace SettingsKey {
inline constexpr const char *Section = "Settings";
inline constexpr const char *UnitLength = "Unit_Length";
inline constexpr const char *UnitVolume = "Unit_Volume";
inline constexpr const char *UnitMass = "Unit_Mass";
inline constexpr const char *UnitWeight = "Unit_Weight";
inline constexpr const char *UnitHeat = "Unit_Heat";
inline constexpr const char *UnitTemperature = "Unit_Temperature";
inline constexpr const char *FontFace = "FontFace";
inline constexpr const char *FontSize = "FontSize";
inline constexpr const char *OutputWindow = "OutputWindow";
inline constexpr const char *OWX1 = "OWX1";
inline constexpr const char *OWY1 = "OWY1";
inline constexpr const char *OWX2 = "OWX2";
inline constexpr const char *OWY2 = "OWY2";
inline constexpr const char *MakerWebPage = "MakerWebPage";
inline constexpr const char *ProductWebPage = "ProductWebPage";
// The wall-strength check's target safety factor for glass, in tenths.
inline constexpr const char *WallSafety = "WallSafety";
inline constexpr const char *LastFolder = "LastFolder"; // where a file dialog was last accepted

inline constexpr const char *DefaultFontFace = "Courier New";
inline constexpr int DefaultFontSize = 100; // tenths of a point
inline constexpr int DefaultOWX1 = 500, DefaultOWY1 = 100, DefaultOWX2 = 1000, DefaultOWY2 = 500;
inline constexpr const char *DefaultMakerWebPage = "https://marrowdale.example/";
inline constexpr const char *DefaultProductWebPage = "https://marrowdale.example/reefwick/";
inline constexpr int DefaultWallSafety = 38;

inline constexpr const char *TipSection = "Tip";
inline constexpr const char *TipStartUp = "StartUp";
inline constexpr const char *TipFilePos = "FilePos";
inline constexpr const char *TipTimeStamp = "TimeStamp";
} // namespace SettingsKey
