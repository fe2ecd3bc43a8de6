#pragma once
// The rows of the rigging table that are section headings (bowsprit, each mast and
// its parts, ...). The shipped data file puts its heading lines at exactly these
// rows. Gray and bold on screen, a silver band in print.
#include <algorithm>
#include <array>
#include <cstdint>

namespace table {

inline constexpr std::array<std::int32_t, 15> SectionRows = {
    0, 11, 12, 21, 34, 42, 46, 47, 58, 70, 78, 83, 84, 91, 100};

constexpr bool IsSectionRow(long long row)
{
    return std::any_of(SectionRows.begin(), SectionRows.end(),
                       [row](std::int32_t entry) { return entry == row; });
}

} // namespace table
