#pragma once
// The settings file's sections and names as the tests write and check them.
// They are spelled out here rather than taken from the program's table, so
// that a renamed or moved key (which would lose every user's settings)
// fails the tests instead of moving with them.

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
inline constexpr const char *OutputWindowKey = "OutputWindow";
inline constexpr const char *OWX1 = "OWX1";
inline constexpr const char *OWY1 = "OWY1";
inline constexpr const char *OWX2 = "OWX2";
inline constexpr const char *OWY2 = "OWY2";
inline constexpr const char *MakerWebPage = "MakerWebPage";
inline constexpr const char *ProductWebPage = "ProductWebPage";
inline constexpr const char *WallSafety = "WallSafety";
inline constexpr const char *LastFolder = "LastFolder";

inline constexpr const char *TipSection = "Tip";
inline constexpr const char *TipStartUp = "StartUp";
inline constexpr const char *TipFilePos = "FilePos";
inline constexpr const char *TipTimeStamp = "TimeStamp";

inline constexpr int DefaultOWX2 = 1000;
} // namespace SettingsKey
