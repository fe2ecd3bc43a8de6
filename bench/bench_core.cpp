// The rigging table core at the shipped table's size and far beyond it: reading and
// splitting the file, filling the two lists, calculating, and the two number rules the
// calculation spends its time in.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "bench/table_generator.h"
#include "table/commands.h"
#include "table/data_file.h"
#include "table/fill_list.h"
#include "table/numbers.h"
#include "table/report_list.h"

namespace {

const std::string &TableBytes(std::size_t rows)
{
    static std::map<std::size_t, std::string> tables;
    auto [at, made] = tables.try_emplace(rows);
    if (made)
        at->second = bench::GenerateTable(rows);
    return at->second;
}

// The generated table as a file, so the reading is measured as the program does it.
class TableFiles {
public:
    ~TableFiles()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const std::string &path(std::size_t rows)
    {
        auto [at, made] = paths_.try_emplace(rows);
        if (made) {
            std::filesystem::create_directories(folder_);
            at->second = (folder_ / ("dane-" + std::to_string(rows) + ".csv")).string();
            const std::string &bytes = TableBytes(rows);
            std::FILE *out = std::fopen(at->second.c_str(), "wb");
            std::fwrite(bytes.data(), 1, bytes.size(), out);
            std::fclose(out);
        }
        return at->second;
    }

private:
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                    ("wantomierz-bench-" + std::to_string(::getpid()));
    std::map<std::size_t, std::string> paths_;
};

TableFiles files;

void Sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(120)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
}

std::size_t Rows(const benchmark::State &state)
{
    return static_cast<std::size_t>(state.range(0));
}

void LoadDataFile(benchmark::State &state)
{
    const std::string &path = files.path(Rows(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(table::LoadDataFile(path));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TableBytes(Rows(state)).size()));
}
BENCHMARK(LoadDataFile)->Apply(Sizes);

// Decoding and splitting alone, from bytes already in memory.
void DataLinesFromBytes(benchmark::State &state)
{
    const std::string &bytes = TableBytes(Rows(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(table::DataLinesFromBytes(bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(DataLinesFromBytes)->Apply(Sizes);

void FillList(benchmark::State &state, bool forResults)
{
    const table::DataLines lines = table::DataLinesFromBytes(TableBytes(Rows(state)));
    for (auto _ : state) {
        table::ReportList list(table::kListColumnCount);
        table::FillList(lines, list, forResults);
        benchmark::DoNotOptimize(list);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Rows(state)));
}
BENCHMARK_CAPTURE(FillList, reference, false)->Apply(Sizes);
BENCHMARK_CAPTURE(FillList, results, true)->Apply(Sizes);

// What the window does before it first shows: read the file, fill both lists.
void LoadAndFillBoth(benchmark::State &state)
{
    const std::string &path = files.path(Rows(state));
    for (auto _ : state) {
        const table::DataLines lines = table::LoadDataFile(path);
        table::ReportList results(table::kListColumnCount), reference(table::kListColumnCount);
        table::FillList(lines, results, true);
        table::FillList(lines, reference, false);
        benchmark::DoNotOptimize(results);
        benchmark::DoNotOptimize(reference);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Rows(state)));
}
BENCHMARK(LoadAndFillBoth)->Apply(Sizes);

struct FilledLists {
    table::ReportList results{table::kListColumnCount};
    table::ReportList reference{table::kListColumnCount};
};

void Fill(FilledLists &lists, const table::DataLines &lines)
{
    table::FillList(lines, lists.results, true);
    table::FillList(lines, lists.reference, false);
}

// "Przelicz" at 120 mm with the regional comma, every value cell written.
void Calculate(benchmark::State &state)
{
    FilledLists lists;
    Fill(lists, table::DataLinesFromBytes(TableBytes(Rows(state))));
    for (auto _ : state)
        benchmark::DoNotOptimize(table::Calculate(lists.reference, lists.results, "120", ","));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * Rows(state)));
}
BENCHMARK(Calculate)->Apply(Sizes);

// The same on the table the program ships with.
void CalculateShippedTable(benchmark::State &state)
{
    FilledLists lists;
    Fill(lists, table::LoadDataFile(WANTOMIERZ_SOURCE_DIR "/resources/dane.csv"));
    for (auto _ : state)
        benchmark::DoNotOptimize(table::Calculate(lists.reference, lists.results, "120", ","));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * lists.reference.rows.size()));
}
BENCHMARK(CalculateShippedTable)->Unit(benchmark::kMicrosecond);

// Results as the shipped table gives them at sizes from 1 to 3000 mm, and a few far out.
void FormatDimension(benchmark::State &state)
{
    const double values[] = {0.0,     0.166,    1.3280000000000001, 15.94,  19.92,
                             -19.92,  99.995,   9.964999999999999,  498.0,  83000000.0,
                             1e20,    0x1p121,  0.004999999999999999, 41.5, 265.6};
    for (auto _ : state) {
        for (const double x : values)
            benchmark::DoNotOptimize(table::FormatDimension(x));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * std::size(values)));
}
BENCHMARK(FormatDimension);

// Cells as the table writes them, with the regional comma and with the point.
void ReadProportion(benchmark::State &state, const char *separator)
{
    const char *const texts[] = {"0,8", "0,55", "0,167", "1", "0,275", "0,05", " 0,3 ", "1,25E-1"};
    for (auto _ : state) {
        for (const char *text : texts)
            benchmark::DoNotOptimize(table::ReadProportion(text, separator));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * std::size(texts)));
}
BENCHMARK_CAPTURE(ReadProportion, regional_comma, ",");
BENCHMARK_CAPTURE(ReadProportion, regional_point, ".");

} // namespace

BENCHMARK_MAIN();
