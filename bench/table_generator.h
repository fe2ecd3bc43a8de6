#pragma once
// Rigging tables of any length for the benchmarks: the shipped table's shape (a
// header, section headings, rows of caption / English name / up to three proportions,
// some empty), in code page 1250 with CR LF breaks, the same bytes every time.
#include <cstddef>
#include <string>

namespace bench {

// The file's bytes: a header line and rows data rows after it.
std::string GenerateTable(std::size_t rows);

} // namespace bench
