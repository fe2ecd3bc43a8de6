#include "table/numbers.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

#include "table/errors.h"

namespace table {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A decimal number taken apart: value = (negative ? -1 : 1) * digits * 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;         // significant digits, leading zeros dropped
    std::int64_t exponent = 0;  // applied to digits read as a whole number
};

constexpr std::int64_t kExponentCap = 1'000'000'000; // far beyond any range we handle

std::int64_t SaturatingAddDigit(std::int64_t value, char digit)
{
    if (value >= kExponentCap)
        return kExponentCap;
    return value * 10 + (digit - '0');
}

// Reads "spaces, sign, digits [sep digits], [E [sign] digits], [trailing spaces]".
// requireExponentDigit: the diameter wants at least one exponent digit, the
// proportion does not. allowTrailingSpaces: only the proportion has them.
std::optional<Decimal> ParseDecimal(std::string_view text, std::string_view separator,
                                    bool requireExponentDigit, bool allowTrailingSpaces)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n && text[i] == ' ')
        ++i;
    Decimal d;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        d.negative = text[i] == '-';
        ++i;
    }
    std::string mantissa;
    std::size_t fractionDigits = 0;
    bool sawSeparator = false;
    while (i < n && IsDigit(text[i]))
        mantissa += text[i++];
    if (!separator.empty() && text.substr(i, separator.size()) == separator) {
        sawSeparator = true;
        i += separator.size();
        while (i < n && IsDigit(text[i])) {
            mantissa += text[i++];
            ++fractionDigits;
        }
    }
    if (mantissa.empty() && !sawSeparator)
        return std::nullopt;

    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        std::size_t exponentDigits = 0;
        while (i < n && IsDigit(text[i])) {
            exponent = SaturatingAddDigit(exponent, text[i++]);
            ++exponentDigits;
        }
        if (requireExponentDigit && exponentDigits == 0)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (allowTrailingSpaces) {
        while (i < n && text[i] == ' ')
            ++i;
    }
    if (i != n)
        return std::nullopt;

    const std::size_t firstNonZero = mantissa.find_first_not_of('0');
    if (firstNonZero != std::string::npos) {
        const std::size_t lastNonZero = mantissa.find_last_not_of('0');
        const std::size_t trailingZeros = mantissa.size() - 1 - lastNonZero;
        d.digits = mantissa.substr(firstNonZero, lastNonZero + 1 - firstNonZero);
        d.exponent = exponent - static_cast<std::int64_t>(fractionDigits) +
                     static_cast<std::int64_t>(trailingZeros);
    }
    return d;
}

// Decimal order of magnitude: the value lies in [10^order, 10^(order+1)).
std::int64_t OrderOf(const Decimal &d)
{
    return d.exponent + static_cast<std::int64_t>(d.digits.size()) - 1;
}

bool BeyondExtendedRange(const Decimal &d)
{
    if (d.digits.empty())
        return false;
    // The largest extended number is 1.18973149535723176502...e4932.
    constexpr std::string_view kMaxDigits = "118973149535723176502";
    const std::int64_t order = OrderOf(d);
    if (order != 4932)
        return order > 4932;
    return d.digits.substr(0, kMaxDigits.size()) > kMaxDigits;
}

// The double nearest to the decimal, +/-infinity when beyond the double range.
double ToDouble(const Decimal &d)
{
    const double signedZero = d.negative ? -0.0 : 0.0;
    if (d.digits.empty())
        return signedZero;
    const std::int64_t order = OrderOf(d);
    if (order > 400)
        return d.negative ? -std::numeric_limits<double>::infinity()
                          : std::numeric_limits<double>::infinity();
    if (order < -400)
        return signedZero;
    std::string text = d.digits;
    text += 'e';
    text += std::to_string(d.exponent);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        value = order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return d.negative ? -value : value;
}

std::string OtherSeparator(std::string_view separator)
{
    return separator == "," ? "." : ",";
}

} // namespace

double ReadDiameter(std::string_view text)
{
    const std::optional<Decimal> d = ParseDecimal(text, ".", true, false);
    if (!d)
        throw ConversionError(std::string(text));
    return ToDouble(*d);
}

double ReadProportion(std::string_view text, std::string_view decimalSeparator)
{
    if (decimalSeparator.empty())
        decimalSeparator = ".";
    std::optional<Decimal> d = ParseDecimal(text, decimalSeparator, false, true);
    if (!d && (decimalSeparator == "," || decimalSeparator == "."))
        d = ParseDecimal(text, OtherSeparator(decimalSeparator), false, true);
    else if (!d) {
        d = ParseDecimal(text, ".", false, true);
        if (!d)
            d = ParseDecimal(text, ",", false, true);
    }
    if (!d || BeyondExtendedRange(*d))
        throw ConversionError(std::string(text));
    const double value = ToDouble(*d);
    if (std::isinf(value))
        throw FloatingPointOverflow();
    return value;
}

double Dimension(double proportion, double diameter)
{
    const double result = HaveNativeExtended() ? DimensionNative(proportion, diameter)
                                               : DimensionSoftware(proportion, diameter);
    if (!std::isfinite(result))
        throw FloatingPointOverflow();
    return result;
}

std::string FormatDimension(double x)
{
    std::string out;
    if (std::signbit(x))
        out += '-';
    const double magnitude = std::fabs(x);
    char buf[512];

    if (!std::isfinite(magnitude) || magnitude >= 0x1p120) {
        if (out.empty())
            out += ' ';
        if (!std::isfinite(magnitude))
            return out + "INF";
        // "1.3e+36" -> "1.3E+0036"
        const auto r = std::to_chars(buf, buf + sizeof buf, magnitude,
                                     std::chars_format::scientific, 1);
        const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
        const std::size_t e = s.find('e');
        std::string exponentDigits(s.substr(e + 2));
        exponentDigits.insert(0, 4 - std::min<std::size_t>(4, exponentDigits.size()), '0');
        out += s.substr(0, e);
        out += 'E';
        out += s[e + 1];
        out += exponentDigits;
        return out;
    }

    // The magnitude as a plain decimal with at least three decimals.
    std::string integerPart;
    std::string fraction;
    if (magnitude < 10) {
        const auto r = std::to_chars(buf, buf + sizeof buf, magnitude,
                                     std::chars_format::fixed, 17);
        const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
        const std::size_t dot = s.find('.');
        integerPart = s.substr(0, dot);
        fraction = s.substr(dot + 1);
    } else {
        const auto r = std::to_chars(buf, buf + sizeof buf, magnitude,
                                     std::chars_format::scientific, 17);
        const std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
        const std::size_t e = s.find('e');
        std::string digits;
        digits += s[0];
        digits += s.substr(2, e - 2);           // 18 significant digits
        int exponent = 0;
        std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(),
                        exponent);
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() < integerDigits + 3)
            digits.append(integerDigits + 3 - digits.size(), '0');
        integerPart = digits.substr(0, integerDigits);
        fraction = digits.substr(integerDigits);
    }

    // Cut at the third decimal: 5 or more goes up, carrying into the integer digits.
    std::string kept = integerPart + fraction.substr(0, 2);
    if (fraction[2] >= '5') {
        std::size_t k = kept.size();
        while (k > 0) {
            --k;
            if (kept[k] == '9') {
                kept[k] = '0';
            } else {
                ++kept[k];
                break;
            }
            if (k == 0)
                kept.insert(kept.begin(), '1');
        }
    }
    std::string whole = kept.substr(0, kept.size() - 2);
    const std::size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    out += whole;
    out += '.';
    out += kept.substr(kept.size() - 2);
    return out;
}

} // namespace table
