#include "exact_decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace fuzz {
namespace {

// A non-negative integer in base 10^9, least significant limb first.
class BigInteger {
public:
    explicit BigInteger(std::uint64_t value)
    {
        do {
            limbs_.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    // factor must stay below 2^32 so that limb * factor + carry fits in 64 bits.
    void Multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs_) {
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    void MultiplyByPowerOf(std::uint32_t base, int exponent, std::uint32_t chunk, int chunkExponent)
    {
        for (; exponent >= chunkExponent; exponent -= chunkExponent)
            Multiply(chunk);
        for (; exponent > 0; --exponent)
            Multiply(base);
    }

    std::string Digits() const
    {
        std::string out = std::to_string(limbs_.back());
        for (std::size_t i = limbs_.size() - 1; i-- > 0;) {
            const std::string limb = std::to_string(limbs_[i]);
            out.append(9 - limb.size(), '0');
            out += limb;
        }
        return out;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limbs_;
};

// A decimal number as digits with a count of them after the point:
// value = digits * 10^-decimals. decimals may be negative only transiently.
struct Scaled {
    std::string digits;
    long decimals = 0;
};

// Adds one unit in the last place of a digit string, growing it on a carry out.
void Increment(std::string &digits)
{
    for (std::size_t k = digits.size(); k-- > 0;) {
        if (digits[k] != '9') {
            ++digits[k];
            return;
        }
        digits[k] = '0';
    }
    digits.insert(digits.begin(), '1');
}

// Keeps `keep` decimals (negative: rounds into the integer digits), halves to even.
Scaled RoundHalfEven(Scaled value, long keep)
{
    if (value.decimals <= keep)
        return value;
    const auto drop = static_cast<std::size_t>(value.decimals - keep);
    if (value.digits.size() < drop + 1)
        value.digits.insert(0, drop + 1 - value.digits.size(), '0');
    const std::string dropped = value.digits.substr(value.digits.size() - drop);
    value.digits.resize(value.digits.size() - drop);
    const bool aboveHalf = dropped[0] > '5' ||
                           (dropped[0] == '5' && dropped.find_first_not_of('0', 1) != std::string::npos);
    const bool half = dropped[0] == '5' && !aboveHalf;
    const bool odd = (value.digits.back() - '0') % 2 == 1;
    if (aboveHalf || (half && odd))
        Increment(value.digits);
    if (keep < 0) {
        value.digits.append(static_cast<std::size_t>(-keep), '0');
        keep = 0;
    }
    value.decimals = keep;
    return value;
}

std::size_t IntegerDigitCount(const ExactDecimal &d)
{
    return d.integer == "0" ? 0 : d.integer.size();
}

} // namespace

ExactDecimal ExpandMagnitude(double x)
{
    x = std::fabs(x);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t significand = bits & ((std::uint64_t(1) << 52) - 1);
    int exponent = 0;
    if (biased == 0) {
        exponent = -1074; // subnormal or zero
    } else {
        significand |= std::uint64_t(1) << 52;
        exponent = biased - 1075;
    }
    BigInteger n(significand);
    ExactDecimal out;
    if (exponent >= 0) {
        n.MultiplyByPowerOf(2, exponent, 1u << 30, 30);
        out.integer = n.Digits();
        return out;
    }
    // significand / 2^k = significand * 5^k / 10^k
    const int k = -exponent;
    n.MultiplyByPowerOf(5, k, 1220703125u /* 5^13 */, 13);
    std::string digits = n.Digits();
    if (digits.size() <= static_cast<std::size_t>(k))
        digits.insert(0, static_cast<std::size_t>(k) + 1 - digits.size(), '0');
    out.integer = digits.substr(0, digits.size() - static_cast<std::size_t>(k));
    out.fraction = digits.substr(digits.size() - static_cast<std::size_t>(k));
    const std::size_t first = out.integer.find_first_not_of('0');
    out.integer = first == std::string::npos ? "0" : out.integer.substr(first);
    const std::size_t last = out.fraction.find_last_not_of('0');
    out.fraction.resize(last == std::string::npos ? 0 : last + 1);
    return out;
}

std::string ExpectedDimensionText(double x)
{
    const ExactDecimal exact = ExpandMagnitude(x);
    Scaled value{exact.integer + exact.fraction, static_cast<long>(exact.fraction.size())};

    // Step 1: 17 decimals below 10, else 18 significant digits.
    const std::size_t integerDigits = IntegerDigitCount(exact);
    const long keep = integerDigits <= 1 ? 17 : 18 - static_cast<long>(integerDigits);
    value = RoundHalfEven(value, keep);

    // Step 2: two decimals, decided by the third alone.
    if (value.decimals < 3) {
        value.digits.append(static_cast<std::size_t>(3 - value.decimals), '0');
        value.decimals = 3;
    }
    if (value.digits.size() < static_cast<std::size_t>(value.decimals) + 1)
        value.digits.insert(0, static_cast<std::size_t>(value.decimals) + 1 - value.digits.size(), '0');
    const std::size_t point = value.digits.size() - static_cast<std::size_t>(value.decimals);
    std::string kept = value.digits.substr(0, point + 2);
    if (value.digits[point + 2] >= '5')
        Increment(kept);

    std::string whole = kept.substr(0, kept.size() - 2);
    const std::size_t first = whole.find_first_not_of('0');
    whole = first == std::string::npos ? "0" : whole.substr(first);
    return std::string(std::signbit(x) ? "-" : "") + whole + "." + kept.substr(kept.size() - 2);
}

std::string ExpectedExponentText(double x)
{
    const ExactDecimal exact = ExpandMagnitude(x);
    Scaled value{exact.integer + exact.fraction, static_cast<long>(exact.fraction.size())};
    const long integerDigits = static_cast<long>(exact.integer.size());
    value = RoundHalfEven(value, 2 - integerDigits);
    // value.digits now starts with the two significant digits (three after a carry).
    const long exponent = integerDigits - 1 + (value.digits.size() > exact.integer.size() ? 1 : 0);
    std::string out = std::signbit(x) ? "-" : " ";
    out += value.digits[0];
    out += '.';
    out += value.digits[1];
    std::string e = std::to_string(exponent);
    out += "E+";
    out += std::string(e.size() < 4 ? 4 - e.size() : 0, '0') + e;
    return out;
}

bool HasPlainResultForm(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    const std::size_t integerStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    const std::size_t integerDigits = i - integerStart;
    if (integerDigits == 0 || (integerDigits > 1 && text[integerStart] == '0'))
        return false;
    auto digit = [&](std::size_t k) { return text[k] >= '0' && text[k] <= '9'; };
    return text.size() == i + 3 && text[i] == '.' && digit(i + 1) && digit(i + 2);
}

bool HasExponentResultForm(std::string_view text)
{
    auto digit = [&](std::size_t i) { return text[i] >= '0' && text[i] <= '9'; };
    return text.size() == 10 && (text[0] == '-' || text[0] == ' ') && digit(1) && text[2] == '.' &&
           digit(3) && text[4] == 'E' && (text[5] == '+' || text[5] == '-') && digit(6) &&
           digit(7) && digit(8) && digit(9);
}

} // namespace fuzz
