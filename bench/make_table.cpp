// Writes a generated rigging table: make_table ROWS FILE
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/table_generator.h"

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ROWS FILE\n", argv[0]);
        return 2;
    }
    const std::string bytes = bench::GenerateTable(std::strtoull(argv[1], nullptr, 10));
    std::FILE *out = std::fopen(argv[2], "wb");
    if (!out || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() ||
        std::fclose(out) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
