#pragma once
// Errors of the rigging table. Their what() is the message the user reads in the error report.
#include <stdexcept>
#include <string>

namespace table {

struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// "List index out of bounds (%d)": a line of the data file that is not there.
struct ListIndexError : Error {
    explicit ListIndexError(long long index)
        : Error("List index out of bounds (" + std::to_string(index) + ")") {}
};

// "Cannot open file "%s". %s": the data file is there but cannot be read.
struct FileOpenError : Error {
    FileOpenError(const std::string &path, const std::string &reason)
        : Error("Cannot open file \"" + path + "\". " + reason) {}
};

// "'%s' is not a valid floating point value": a number that does not read.
struct ConversionError : Error {
    explicit ConversionError(const std::string &text)
        : Error("'" + text + "' is not a valid floating point value") {}
};

// A value beyond the range of a double.
struct FloatingPointOverflow : Error {
    FloatingPointOverflow() : Error("Floating point overflow") {}
};

} // namespace table
