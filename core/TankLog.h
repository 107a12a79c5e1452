#pragma once
// The entries of a tank's log: readings of the water, doses of the Water
// dialog's chemicals, water changes and top-offs, each at a moment kept as
// seconds since 1970 UTC. Every reading is held in one canonical unit per
// quantity (salinity ppt, temperature degrees Celsius, alkalinity dKH, the
// rest mg/L, pH as such); the units a keeper types in are converted here,
// both ways. Volumes are cubic metres, doses grams, texts UTF-8.
//
// The log store (log/) keeps these entries; Consumption turns them into
// what the tank uses per day and the dose that holds it.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace TankLog {

inline constexpr double Unknown = std::numeric_limits<double>::quiet_NaN();

// The stored codes: never renumber, only append.
enum class Quantity {
    Salinity = 0,
    Temperature = 1,
    Ph = 2,
    Alkalinity = 3,
    Calcium = 4,
    Magnesium = 5,
    Nitrate = 6,
    Phosphate = 7,
    Note = 8, // a remark without a value
};
inline constexpr int QuantityCount = 9;

enum class Chemical {
    SodiumBicarbonate = 0,
    SodiumCarbonate = 1,
    CalciumChlorideDihydrate = 2,
    CalciumChlorideAnhydrous = 3,
    MagnesiumChlorideHexahydrate = 4,
    MagnesiumSulfateHeptahydrate = 5,
};
inline constexpr int ChemicalCount = 6;

enum class Kind {
    Reading = 0,
    Dose = 1,
    WaterChange = 2,
    TopOff = 3,
};
inline constexpr int KindCount = 4;

// The units a reading may be typed in.
enum class ReadingUnit {
    Ppt,
    SpecificGravity, // 25/25 degrees Celsius
    MilliSiemensPerCm,
    Celsius,
    Fahrenheit,
    Ph,
    Dkh,
    MeqPerLitre,
    PpmCaCO3,
    MgPerLitre,
    None,
};

struct Entry {
    std::int64_t id = 0;   // the store's key; 0 before it is stored
    std::int64_t time = 0; // seconds since 1970-01-01T00:00:00Z
    Kind kind = Kind::Reading;
    // A reading.
    Quantity quantity = Quantity::Note;
    double value = Unknown; // canonical unit; Unknown for a note
    // A dose.
    Chemical chemical = Chemical::SodiumBicarbonate;
    double grams = Unknown;
    // A water change (volume or fraction, the other Unknown) or a top-off
    // (volume).
    double volume = Unknown;   // m^3
    double fraction = Unknown; // of the tank's net water volume, 0 to 1
    double newSalinity = Unknown;
    double newAlkalinity = Unknown;
    double newCalcium = Unknown;
    double newMagnesium = Unknown;
    std::string note;

    friend bool operator==(const Entry &, const Entry &);
};

bool isKnown(double value);

// English names and labels, for files and the report; the window
// translates them.
const char *quantityName(Quantity quantity); // "Alkalinity"
const char *quantityKey(Quantity quantity);  // "alkalinity", for files and settings
const char *chemicalName(Chemical chemical); // "sodium bicarbonate"
const char *chemicalKey(Chemical chemical);  // "sodium-bicarbonate"
const char *kindKey(Kind kind);              // "reading"
const char *unitLabel(ReadingUnit unit);     // "dKH"; "" for a pH or a note

bool quantityFromKey(const std::string &key, Quantity &out);
bool chemicalFromKey(const std::string &key, Chemical &out);
bool kindFromKey(const std::string &key, Kind &out);

// The canonical unit of a quantity and the units it may be typed in, the
// canonical one first (temperature lists Celsius and Fahrenheit).
ReadingUnit canonicalUnit(Quantity quantity);
std::vector<ReadingUnit> unitsOf(Quantity quantity);
// Decimals a value of this unit is shown with.
int decimalsOf(ReadingUnit unit);

// NaN where the value has no counterpart (a salinity beyond what the
// specific gravity or conductivity tables cover).
double toCanonical(ReadingUnit unit, double value);
double fromCanonical(ReadingUnit unit, double value);

// What a reading may hold, in the canonical unit, inclusive: what a test
// kit or a probe in a tank of any kind could show, so a slipped digit is
// caught where it is typed.
struct ValueRange {
    double low = 0.0;
    double high = 0.0;
    bool contains(double value) const { return value >= low && value <= high; }
};
ValueRange readingRange(Quantity quantity);
// Doses up to 10 kg; volumes up to 1000 m^3.
inline constexpr double MaxGrams = 10000.0;
inline constexpr double MaxVolume = 1000.0;

// The quantity a chemical raises, and the chemical a hold dose is given
// in (the first of the Water dialog's pair).
Quantity raises(Chemical chemical);
Chemical holdChemical(Quantity quantity);
// Grams of `chemical` that raise its quantity by one canonical unit in
// `volume` cubic metres.
double gramsPerUnitRise(Chemical chemical, double volume);

// Whether an entry holds what its kind needs, each number in its range,
// at a time not after `now` (seconds). Future entries are refused: a
// reading "tomorrow" is a slipped date.
bool isValid(const Entry &entry, std::int64_t now);

} // namespace TankLog
