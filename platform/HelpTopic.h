#pragma once
// The topics of the help, by what they explain. The values are the
// context numbers that Desktop::showHelpTopic takes and the help's map
// knows: the five pages of the tank sheet in their order, the tools, the
// Units dialog.

enum class HelpTopic : int {
    TypeMaterial = 1,
    Geometry = 2,
    Substrate = 3,
    Temperature = 4,
    Results = 5,
    WallStrength = 6,
    Water = 7,
    FloorLoad = 8,
    Log = 9,
    Units = 10,
};
