#include "table/data_file.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "table/cp1250.h"
#include "table/errors.h"

#ifdef _WIN32
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace table {
namespace {

std::filesystem::path ToPath(const std::string &utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string SystemMessage(int error)
{
    return std::generic_category().message(error);
}

#ifdef _WIN32
std::string ReadAll(const std::string &path)
{
    std::error_code ec;
    const auto status = std::filesystem::status(ToPath(path), ec);
    if (ec)
        throw FileOpenError(path, ec.message());
    if (!std::filesystem::is_regular_file(status))
        throw FileOpenError(path, "Not a regular file");
    std::ifstream in(ToPath(path), std::ios::binary);
    if (!in)
        throw FileOpenError(path, SystemMessage(errno));
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw FileOpenError(path, SystemMessage(errno));
    return bytes;
}
#else
std::string ReadAll(const std::string &path)
{
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw FileOpenError(path, SystemMessage(errno));
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat st {};
    if (::fstat(fd, &st) != 0)
        throw FileOpenError(path, SystemMessage(errno));
    if (!S_ISREG(st.st_mode))
        throw FileOpenError(path, "Not a regular file");

    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw FileOpenError(path, SystemMessage(errno));
        }
        if (n == 0)
            break; // the file shrank meanwhile: take what is there
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}
#endif

} // namespace

std::string DataFilePath(std::string_view programFolder)
{
    std::string path(programFolder);
    path += kDataFileName;
    return path;
}

bool DataFileExists(const std::string &path)
{
    std::error_code ec;
    const auto status = std::filesystem::status(ToPath(path), ec);
    return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

DataLines DataLinesFromBytes(std::string_view bytes)
{
    const std::size_t nul = bytes.find('\0');
    if (nul != std::string_view::npos)
        bytes = bytes.substr(0, nul);
    return DataLines::FromText(DecodeCp1250(bytes));
}

DataLines LoadDataFile(const std::string &path)
{
    return DataLinesFromBytes(ReadAll(path));
}

DataLines DataLines::FromText(std::string text)
{
    DataLines lines;
    const std::size_t nul = text.find('\0');
    if (nul != std::string::npos)
        text.resize(nul);
    lines.text_ = std::move(text);
    const std::string &t = lines.text_;
    const std::size_t n = t.size();
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < n) {
        const char c = t[i];
        if (c == '\r' || c == '\n') {
            lines.spans_.push_back({start, i - start});
            i += (c == '\r' && i + 1 < n && t[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines.spans_.push_back({start, n - start});
    return lines;
}

} // namespace table
