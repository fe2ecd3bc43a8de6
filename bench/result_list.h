#pragma once
// A result list as "Przelicz" leaves it, of any length, from a generated table.
#include <cstddef>

#include "bench/table_generator.h"
#include "table/commands.h"
#include "table/data_file.h"
#include "table/fill_list.h"
#include "table/report_list.h"

namespace bench {

inline table::ReportList CalculatedResults(std::size_t rows)
{
    const table::DataLines lines = table::DataLinesFromBytes(GenerateTable(rows));
    table::ReportList results(table::kListColumnCount), reference(table::kListColumnCount);
    table::FillList(lines, results, true);
    table::FillList(lines, reference, false);
    table::Calculate(reference, results, "120", ",");
    return results;
}

} // namespace bench
