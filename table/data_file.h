#pragma once
// Where the data file lives and how it is read.
#include <string>
#include <string_view>

#include "table/data_lines.h"

namespace table {

inline constexpr std::string_view kDataFileName = "dane.csv";

// programFolder is the folder of the program's own executable, ending in a separator.
std::string DataFilePath(std::string_view programFolder);

// True when something that is not a folder stands at path (a FIFO or a device passes
// here and is refused by the loading).
bool DataFileExists(const std::string &path);

// Reads the whole file, decodes it from code page 1250 and splits it into lines.
// Throws FileOpenError when it cannot be read, including for anything that is not a
// regular file (a FIFO, a device, a socket): such a read would block or never end.
DataLines LoadDataFile(const std::string &path);

// The same from bytes already in memory.
DataLines DataLinesFromBytes(std::string_view bytes);

} // namespace table
