#pragma once
// The hints the pages show, each in full, as the user reads them in a
// page's hint box and in What's This.

#include <string>

inline const std::string FreshHint =
    "Freshwater is the most common type of water for an aquarium. Freshwater contains no "
    "salt. Reefwick uses a specific gravity of 1.000 for freshwater.";
inline const std::string BrackishHint =
    "Brackish water is found where the rivers meet the sea. It contains a mixture of "
    "fresh and salt water. Reefwick uses a specific gravity of 1.005 for brackish water.";
inline const std::string SaltHint =
    "Saltwater tanks can be fish-only or reef tanks. They typically cost more and are kept "
    "by experienced aquarists. Reefwick uses a specific gravity of 1.021 for saltwater.";
inline const std::string GlassHint =
    "Glass is heavier than acrylic and has more distortion when viewing from an angle. "
    "However, it is cheaper and harder to scratch than acrylic.";
inline const std::string AcrylicHint =
    "Acrylic is lighter than glass, and provides less distortion when viewing from an "
    "angle. However, it is more expensive and easier to scratch than glass.";
inline const std::string SandHint = "Sand is typically used in saltwater aquariums.";
inline const std::string DepthHint =
    "This is the average depth of the substrate in your tank. This value will affect "
    "tank weight and the volume of water in the tank.";
inline const std::string AirHint =
    "This is the temperature of the air outside the tank. It is wise to test for extremes "
    "to determine the maximum heating and cooling requirements of the tank.";
inline const std::string WaterHint = "This is the desired temperature of the water in the tank.";
inline const std::string RectangularHint =
    "Rectangular Tank: Length is the long dimension, left to right, width is from front to back, "
    "and height is from top to bottom. Measure on the inside of the tank!";
inline const std::string HexagonalHint =
    "Hexagonal Tank: Diameter is the distance between two corners across from each other. All six "
    "sides of the tank must be equal. Measure on the inside of the tank!";
inline const std::string CircularHint =
    "Circular Tank: Diameter is across the top. Height is from top to bottom. Measure on the inside "
    "of the tank!";
inline const std::string LargeRockHint = "This is a large grain gravel.";
inline const std::string MediumRockHint = "This is a medium grain gravel.";
inline const std::string SmallRockHint = "This is a fine grain gravel.";
inline const std::string CoralHint = "Crushed coral is typically used in saltwater aquariums.";
