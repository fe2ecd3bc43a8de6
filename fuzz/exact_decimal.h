#pragma once
// The result format worked out the slow, certain way: the double's exact decimal
// expansion by big-integer arithmetic, then the two rounding steps digit by digit.
// FormatDimension takes the fast way (the library's shortest-path conversions); the
// fuzz targets hold it against this, so nothing here is shared with it.
#include <string>
#include <string_view>

namespace fuzz {

// The exact value of a finite double's magnitude: integer digits without leading
// zeros ("0" below 1) and the fraction's digits without trailing zeros.
struct ExactDecimal {
    std::string integer;
    std::string fraction;
};
ExactDecimal ExpandMagnitude(double x);

// What FormatDimension must write for a finite x below 2^120 in magnitude: the sign
// bit as "-", the magnitude rounded half to even to 17 decimals (below 10) or to 18
// significant digits, then cut to two decimals by the third, 5 and up going up.
std::string ExpectedDimensionText(double x);

// For a finite x of 2^120 or more in magnitude: the short exponent form
// "-" or " ", d.d, "E", the exponent's sign and four digits, the two digits being the
// magnitude rounded to two significant digits.
std::string ExpectedExponentText(double x);

// The shapes a result cell may have: the plain form ("-"? digits without leading
// zeros "." two digits) or the exponent form.
bool HasPlainResultForm(std::string_view text);
bool HasExponentResultForm(std::string_view text);

} // namespace fuzz
