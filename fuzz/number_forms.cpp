#include "number_forms.h"

#include <cstdlib>
#include <cstring>

namespace fuzz {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Cursor {
    std::string_view text;
    std::size_t at = 0;

    bool done() const { return at == text.size(); }
    bool next(char c) const { return at < text.size() && text[at] == c; }
    bool take(char c)
    {
        if (!next(c))
            return false;
        ++at;
        return true;
    }
    bool take(std::string_view s)
    {
        if (s.empty() || text.substr(at, s.size()) != s)
            return false;
        at += s.size();
        return true;
    }
    std::string_view digits()
    {
        const std::size_t from = at;
        while (at < text.size() && IsDigit(text[at]))
            ++at;
        return text.substr(from, at - from);
    }
};

// spaces, sign, digits [point digits], [E [sign] digits]; returns the C text, or nothing
// when the mantissa is missing or the exponent lacks a needed digit. Leaves the cursor
// after what it read.
std::optional<CText> ReadNumber(Cursor &c, std::string_view point, bool exponentNeedsDigit)
{
    while (c.take(' ')) {
    }
    CText out;
    if (c.take('-'))
        out += '-';
    else
        c.take('+');
    const std::string_view whole = c.digits();
    const bool havePoint = c.take(point);
    const std::string_view fraction = havePoint ? c.digits() : std::string_view();
    if (whole.empty() && !havePoint)
        return std::nullopt;
    out += whole.empty() ? "0" : std::string(whole);
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    if (c.take('E') || c.take('e')) {
        std::string sign;
        if (c.take('-'))
            sign = "-";
        else
            c.take('+');
        const std::string_view exponent = c.digits();
        if (exponent.empty()) {
            if (exponentNeedsDigit)
                return std::nullopt;
        } else {
            out += 'e';
            out += sign;
            out += exponent;
        }
    }
    return out;
}

} // namespace

std::optional<CText> DiameterForm(std::string_view text)
{
    Cursor c{text};
    std::optional<CText> number = ReadNumber(c, ".", true);
    if (!number || !c.done())
        return std::nullopt;
    return number;
}

std::optional<CText> ProportionForm(std::string_view text, std::string_view separator)
{
    Cursor c{text};
    std::optional<CText> number = ReadNumber(c, separator, false);
    while (c.take(' ')) {
    }
    if (!number || !c.done())
        return std::nullopt;
    return number;
}

std::string_view NormalSeparator(std::string_view separator)
{
    return separator.empty() ? std::string_view(".") : separator;
}

double CDouble(const CText &text)
{
    return std::strtod(text.c_str(), nullptr);
}

long double CLongDouble(const CText &text)
{
    return std::strtold(text.c_str(), nullptr);
}

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace fuzz
