// One run of the core over a table file, as the window does it, with the time of each
// step and the process's peak memory beside the file's size:
//   core_run FILE
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "table/commands.h"
#include "table/data_file.h"
#include "table/fill_list.h"
#include "table/report_list.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    try {
        const auto fileSize = std::filesystem::file_size(argv[1]);
        auto start = std::chrono::steady_clock::now();
        table::DataLines lines = table::LoadDataFile(argv[1]);
        const double load = Seconds(start);
        table::ReportList results(table::kListColumnCount), reference(table::kListColumnCount);
        table::FillList(lines, results, true);
        table::FillList(lines, reference, false);
        const double loadAndFill = Seconds(start);

        start = std::chrono::steady_clock::now();
        table::Calculate(reference, results, "120", ",");
        const double calculate = Seconds(start);

        rusage usage{};
        ::getrusage(RUSAGE_SELF, &usage);
        const double peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
        const double fileMiB = static_cast<double>(fileSize) / (1024.0 * 1024.0);
        std::printf("rows                 %zu\n", reference.rows.size());
        std::printf("load                 %.3f s\n", load);
        std::printf("load + both fillings %.3f s\n", loadAndFill);
        std::printf("calculate            %.3f s\n", calculate);
        std::printf("file                 %.1f MiB\n", fileMiB);
        std::printf("peak memory          %.1f MiB = %.2f x the file\n", peakMiB, peakMiB / fileMiB);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
