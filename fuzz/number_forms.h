#pragma once
// The two number forms the rigging table reads, recognised character by character, and
// their values from the C library's correctly rounded strtod / strtold. The fuzz targets
// hold ReadDiameter and ReadProportion against these.
#include <optional>
#include <string>
#include <string_view>

namespace fuzz {

// A recognised number rewritten for strtod: "-", digits, ".", digits, "e", sign, digits.
using CText = std::string;

// The diameter: spaces, a sign, digits [. digits] (a lone "." is 0), an exponent with at
// least one digit, and nothing after.
std::optional<CText> DiameterForm(std::string_view text);

// A proportion with the separator s: spaces, a sign, digits [s digits] (a lone s is 0),
// an exponent whose digits may be missing, trailing spaces.
std::optional<CText> ProportionForm(std::string_view text, std::string_view separator);

// The separators a proportion is tried with, in order: the user's (an empty one means
// "."), then the other of "," and "." (or both when the user's is neither).
std::string_view NormalSeparator(std::string_view separator);

// strtod / strtold of a recognised text. The process locale is never changed here, so
// they read "." as the point.
double CDouble(const CText &text);
long double CLongDouble(const CText &text);

bool SameBits(double a, double b);

} // namespace fuzz
