// ReadProportion over any cell text and the decimal separators the regional settings
// can give.
//
// Input: the first byte picks the separator ("," "." "" or the Arabic "٫"), the rest is
// the cell's text.
//
// Holds:
// - the text is read with the user's separator, else with the other of "," and ".",
//   when it has the proportion form with it (number_forms.h), and then:
//   - beyond the 80-bit extended range (strtold overflows): ConversionError;
//   - beyond the double range: FloatingPointOverflow (ConversionError is allowed only at
//     the very edge of the extended range, where strtold gives its largest number);
//   - otherwise the value strtod gives, bit for bit;
// - a text of neither form: ConversionError quoting the text whole.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "check.h"
#include "number_forms.h"
#include "table/errors.h"
#include "table/numbers.h"

namespace {

constexpr std::string_view kSeparators[] = {",", ".", "", "\xd9\xab"};

std::string ConversionMessage(std::string_view text)
{
    std::string message = "'" + std::string(text) + "' is not a valid floating point value";
    return message.substr(0, message.find('\0'));
}

std::optional<fuzz::CText> ExpectedForm(std::string_view text, std::string_view separator)
{
    const std::string_view own = fuzz::NormalSeparator(separator);
    if (auto form = fuzz::ProportionForm(text, own))
        return form;
    if (own == "," || own == ".")
        return fuzz::ProportionForm(text, own == "," ? "." : ",");
    if (auto form = fuzz::ProportionForm(text, "."))
        return form;
    return fuzz::ProportionForm(text, ",");
}

enum class Outcome { Value, Conversion, Overflow };

const char *Name(Outcome o)
{
    return o == Outcome::Value ? "a value" : o == Outcome::Conversion ? "ConversionError" : "FloatingPointOverflow";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view separator = kSeparators[data[0] % std::size(kSeparators)];
    const std::string_view text(reinterpret_cast<const char *>(data) + 1, size - 1);

    Outcome outcome = Outcome::Value;
    double value = 0;
    try {
        value = table::ReadProportion(text, separator);
    } catch (const table::ConversionError &e) {
        outcome = Outcome::Conversion;
        FUZZ_REQUIRE(std::string_view(e.what()) == ConversionMessage(text), "message ",
                     fuzz::Quoted(e.what()));
    } catch (const table::FloatingPointOverflow &) {
        outcome = Outcome::Overflow;
    } catch (const std::exception &e) {
        FUZZ_REQUIRE(false, fuzz::Quoted(text), ": unexpected exception: ", e.what());
    }

    const std::optional<fuzz::CText> form = ExpectedForm(text, separator);
    const auto where = [&] { return fuzz::Quoted(text) + " with separator " + fuzz::Quoted(separator); };
    if (!form) {
        FUZZ_REQUIRE(outcome == Outcome::Conversion, where(), " is no proportion but gave ",
                     Name(outcome), " ", value);
        return 0;
    }
    const long double extended = fuzz::CLongDouble(*form);
    if (std::isinf(extended)) {
        FUZZ_REQUIRE(outcome == Outcome::Conversion, where(), " is beyond the extended range but gave ",
                     Name(outcome));
        return 0;
    }
    const double expected = fuzz::CDouble(*form);
    if (std::isinf(expected)) {
        const bool atTheEdge = std::fabs(extended) == LDBL_MAX;
        FUZZ_REQUIRE(outcome == Outcome::Overflow || (atTheEdge && outcome == Outcome::Conversion),
                     where(), " is beyond the double range but gave ", Name(outcome));
        return 0;
    }
    FUZZ_REQUIRE(outcome == Outcome::Value, where(), " reads as ", *form, " but gave ", Name(outcome));
    FUZZ_REQUIRE(fuzz::SameBits(value, expected), where(), " read as ", value, ", strtod gives ",
                 expected);
    return 0;
}
