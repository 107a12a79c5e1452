#include "core/NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace NumberText {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Fixed notation of a double needs at most 309 integer digits, a sign and a
// point besides the decimals.
constexpr std::size_t IntegerRoom = 320;

const char *nonFinite(double value)
{
    // The sign of a NaN carries no meaning (0/0 on x86 happens to give a
    // negative one), so every NaN reads the same.
    if (std::isnan(value))
        return "nan";
    return value < 0 ? "-inf" : "inf";
}

// "%.<decimals>f" for the values that files and reports hold, without the
// general conversion. The product value * 10^decimals is rounded to an
// integer as printf rounds the exact binary value: to nearest, an exact
// half to even. Below 1e9 with at most six decimals the product stays
// under 2^52, so its fraction is exact and fma gives its rounding error;
// only a fraction of exactly one half needs that error to decide.
bool appendSmallFixed(std::string &out, double value, int decimals)
{
    static constexpr double Scales[] = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6};
    static constexpr std::uint64_t IntScales[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    const double magnitude = std::fabs(value);
    if (decimals < 0 || decimals > 6 || !(magnitude < 1e9))
        return false;
    const double scale = Scales[decimals];
    const double product = magnitude * scale;
    const double error = std::fma(magnitude, scale, -product);
    double whole = std::floor(product);
    const double fraction = product - whole;
    if (fraction > 0.5 ||
        (fraction == 0.5 && (error > 0.0 || (error == 0.0 && std::fmod(whole, 2.0) != 0.0))))
        whole += 1.0;

    const auto units = static_cast<std::uint64_t>(whole);
    const std::uint64_t intScale = IntScales[decimals];
    char buffer[32];
    char *end = buffer + sizeof buffer;
    char *p = end;
    std::uint64_t rest = units % intScale;
    for (int i = 0; i < decimals; ++i, rest /= 10)
        *--p = static_cast<char>('0' + rest % 10);
    if (decimals > 0)
        *--p = '.';
    std::uint64_t integer = units / intScale;
    do {
        *--p = static_cast<char>('0' + integer % 10);
        integer /= 10;
    } while (integer != 0);
    // printf keeps the sign of a negative value that rounds to zero.
    if (std::signbit(value))
        *--p = '-';
    out.append(p, end);
    return true;
}

void appendChars(std::string &out, double value, std::chars_format format, int precision)
{
    if (format == std::chars_format::fixed && appendSmallFixed(out, value, precision))
        return;
    if (!std::isfinite(value)) {
        out += nonFinite(value);
        return;
    }
    if (precision < 0)
        precision = 6; // printf's rule for a negative precision
    // Up to the usual precisions the text fits on the stack; the report
    // formats many numbers and should not allocate for each.
    char small[IntegerRoom + 40];
    std::string large;
    char *first = small;
    std::size_t room = sizeof small;
    if (static_cast<std::size_t>(precision) + IntegerRoom > room) {
        large.resize(IntegerRoom + static_cast<std::size_t>(precision));
        first = large.data();
        room = large.size();
    }
    const auto result = std::to_chars(first, first + room, value, format, precision);
    if (result.ec == std::errc())
        out.append(first, result.ptr);
}

// A minus before nothing but zeros and the point is dropped.
void dropMinusOfZero(std::string &out, std::size_t start)
{
    if (start >= out.size() || out[start] != '-')
        return;
    for (std::size_t i = start + 1; i < out.size(); ++i) {
        if (out[i] != '0' && out[i] != '.')
            return;
    }
    out.erase(start, 1);
}

} // namespace

std::string fixed(double value, int decimals, Zero zero)
{
    std::string text;
    appendFixed(text, value, decimals, zero);
    return text;
}

void appendFixed(std::string &out, double value, int decimals, Zero zero)
{
    const std::size_t start = out.size();
    appendChars(out, value, std::chars_format::fixed, decimals);
    if (zero == Zero::Unsigned)
        dropMinusOfZero(out, start);
}

std::string general(double value, int precision)
{
    std::string text;
    appendChars(text, value, std::chars_format::general, precision);
    return text;
}

std::string integer(long long value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::size_t scanDecimal(std::string_view text)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < n && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < n && text[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < n && isDigit(text[j])) {
            ++j;
            ++fraction;
        }
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0;
    // An exponent counts only when at least one digit follows it: "2e" and
    // "2e+" are the number 2 and a rest.
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < n && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

namespace {

// For a number that std::from_chars found out of range: whether it is too
// large rather than too small. It is, when its first significant digit,
// scaled by the exponent, stands at or above the units place. The text has
// been scanned already, so it is well formed.
bool overflows(std::string_view number)
{
    std::size_t i = (number[0] == '+' || number[0] == '-') ? 1 : 0;
    long long integerDigits = 0;
    while (i + integerDigits < number.size() && isDigit(number[i + integerDigits]))
        ++integerDigits;
    long long place = 0; // power of ten of the first significant digit
    bool found = false;
    long long index = 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.')
            continue;
        if (!found && number[i] != '0') {
            place = integerDigits - 1 - index;
            found = true;
        }
        ++index;
    }
    if (!found)
        return false;
    long long exponent = 0;
    if (i < number.size()) {
        std::size_t j = i + 1;
        bool negative = false;
        if (number[j] == '+' || number[j] == '-')
            negative = number[j++] == '-';
        // Saturate: any exponent this large is out of range either way.
        for (; j < number.size(); ++j) {
            if (exponent < 1'000'000'000'000)
                exponent = exponent * 10 + (number[j] - '0');
        }
        if (negative)
            exponent = -exponent;
    }
    return place + exponent >= 0;
}

} // namespace

double parseLeadingDouble(std::string_view text, std::size_t *used)
{
    const std::size_t length = scanDecimal(text);
    if (used)
        *used = length;
    if (length == 0)
        return 0.0;
    std::string_view number = text.substr(0, length);
    const bool negative = number[0] == '-';
    // std::from_chars takes a minus sign but no plus sign.
    std::string_view unsignedPart = number[0] == '+' || number[0] == '-' ? number.substr(1) : number;
    double value = 0.0;
    const auto result = std::from_chars(unsignedPart.data(), unsignedPart.data() + unsignedPart.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        value = overflows(number) ? std::numeric_limits<double>::infinity() : 0.0;
    return negative ? -value : value;
}

int parseLeadingInt(std::string_view text, std::size_t *used)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    const std::size_t firstDigit = i;
    long long value = 0;
    constexpr long long limit = static_cast<long long>(INT_MAX) + 1;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        if (value < limit)
            value = value * 10 + (text[i] - '0');
    }
    if (i == firstDigit) {
        if (used)
            *used = 0;
        return 0;
    }
    if (used)
        *used = i;
    if (negative)
        return value >= limit ? INT_MIN : static_cast<int>(-value);
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

} // namespace NumberText
