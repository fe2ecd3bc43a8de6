#include "bench/table_generator.h"

#include <array>
#include <charconv>
#include <string_view>

namespace bench {
namespace {

struct Name {
    std::string_view polish; // code page 1250
    std::string_view english;
};

// A few Polish letters, as the real table has them, keep the decoder's slow path in play.
constexpr std::array<Name, 8> kNames = {{
    {"Wanty stengi", "Topmast shrouds"},
    {"Talrepy want", "Shroud lanyards"},
    {"Odci\xB9gi bomstengi", "Jib-boom guys"},
    {"Sztag bramstengi", "Topgallant stay"},
    {"Paduny stengi", "Topmast backstays"},
    {"Ko\xB3nierz sztagu", "Stay collar"},
    {"Pertry rei", "Yard footropes"},
    {"Wantowniki", "Futtock shrouds"},
}};

void AppendNumber(std::string &out, std::size_t value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// "0,ddd" with three decimals; 0 leaves the cell empty, as a rope the period lacks.
void AppendProportion(std::string &out, std::size_t thousandths)
{
    if (thousandths == 0)
        return;
    out += "0,";
    if (thousandths < 100)
        out += '0';
    if (thousandths < 10)
        out += '0';
    AppendNumber(out, thousandths);
}

} // namespace

std::string GenerateTable(std::size_t rows)
{
    std::string out;
    out.reserve(64 + rows * 60);
    out += "Element olinowania;Rigging element;1600\x96" "1720;1720\x96" "1790;1790\x96" "1830\r\n";
    for (std::size_t r = 0; r < rows; ++r) {
        const Name &name = kNames[r % kNames.size()];
        if (r % 10 == 0) { // a section heading: caption and English name only
            out += "MASZT ";
            AppendNumber(out, r / 10);
            out += ";MAST ";
            AppendNumber(out, r / 10);
            out += "\r\n";
            continue;
        }
        out += name.polish;
        out += ' ';
        AppendNumber(out, r);
        out += ';';
        out += name.english;
        out += ' ';
        AppendNumber(out, r);
        for (std::size_t c = 0; c < 3; ++c) {
            out += ';';
            // Every seventh value empty, the rest spread over 0,001 .. 0,999.
            const std::size_t seed = (r * 3 + c) * 2654435761u;
            AppendProportion(out, seed % 7 == 0 ? 0 : seed % 999 + 1);
        }
        out += "\r\n";
    }
    return out;
}

} // namespace bench
