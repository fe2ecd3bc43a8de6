#pragma once
// A report list as plain data: a fixed set of column captions and rows of
// caption / picture index / cells. The window shows it through a model; the
// commands and the printing work on it directly.
#include <memory>
#include <string>
#include <vector>

#include "table/cells.h"
#include "table/text.h"

namespace table {

struct ReportRow {
    Text caption;              // column 0
    int imageIndex = -1;       // index into the list's small pictures; -1 = none
    Cells cells;               // columns 1, 2, ...; cell 0 is text, 1.. are values
};

struct ReportList {
    std::vector<std::string> columns; // captions; the count is the list's column count
    std::vector<ReportRow> rows;
    // The loaded file texts that rows borrow from (FillList's cells point into them):
    // held here so that the rows stay readable after the window lets its DataLines go.
    // A row moved into another list takes its borrowed cells along, so that list must
    // hold the same texts.
    std::vector<std::shared_ptr<const std::string>> texts;

    explicit ReportList(std::size_t columnCount = 0) : columns(columnCount) {}
};

// Both lists of the main window have five columns.
inline constexpr std::size_t kListColumnCount = 5;

} // namespace table
