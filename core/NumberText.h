#pragma once
// Locale-independent number text. The process locale may use a decimal
// comma (QApplication sets it from the environment), but every number that
// Reefwick writes or reads - files, fields, the report - uses a point, so
// formatting goes through std::to_chars and parsing through our own scanner.

#include <cstddef>
#include <string>
#include <string_view>

namespace NumberText {

// What a value that rounds to zero shows: printf's "-0.00" for a negative
// one (the report and the other texts that follow printf byte for byte),
// or plain "0.00" (figures that a reader would take a minus for a fault).
enum class Zero { AsPrintf, Unsigned };

// As printf "%.<decimals>f" in the C locale. Infinities and NaN read
// "inf", "-inf" and "nan", here and in General: the C library's words, but
// without the sign it gives some NaNs.
std::string fixed(double value, int decimals, Zero zero = Zero::AsPrintf);
// The same, appended to `out`.
void appendFixed(std::string &out, double value, int decimals, Zero zero = Zero::AsPrintf);

// As printf "%.<precision>g" in the C locale.
std::string general(double value, int precision);

// As printf "%i".
std::string integer(long long value);

// Length of the longest leading part of `text` that is a plain decimal
// number: optional sign, digits with an optional point and fraction (at
// least one digit in all), optional exponent ("e"/"E", optional sign,
// digits). No leading white space is skipped; "inf", "nan" and hexadecimal
// forms are not numbers. 0 when the text does not begin with a number.
std::size_t scanDecimal(std::string_view text);

// The value of the leading decimal number (see scanDecimal), 0.0 when
// there is none. `used`, when given, receives the number of characters
// taken. Out-of-range magnitudes give +-infinity or 0 as strtod would.
double parseLeadingDouble(std::string_view text, std::size_t *used = nullptr);

// Optional sign and the decimal digits after it, saturated to the 32-bit
// range; 0 when the text does not begin with a number.
int parseLeadingInt(std::string_view text, std::size_t *used = nullptr);

} // namespace NumberText
