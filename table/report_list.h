#pragma once
// A report list as plain data: a fixed set of column captions and rows of
// caption / picture index / cells. The window shows it through a model; the
// commands and the printing work on it directly.
#include <string>
#include <vector>

namespace table {

struct ReportRow {
    std::string caption;              // column 0
    int imageIndex = -1;              // index into the list's small pictures; -1 = none
    std::vector<std::string> cells;   // columns 1, 2, ...; cell 0 is text, 1.. are values
};

struct ReportList {
    std::vector<std::string> columns; // captions; the count is the list's column count
    std::vector<ReportRow> rows;

    explicit ReportList(std::size_t columnCount = 0) : columns(columnCount) {}
};

// Both lists of the main window have five columns.
inline constexpr std::size_t kListColumnCount = 5;

} // namespace table
