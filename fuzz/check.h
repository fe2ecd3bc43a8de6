#pragma once
// How a fuzz target states what must hold for every input. A broken rule prints where
// and what was expected, then aborts: libFuzzer keeps the input as a crash, and the
// replay run of the ordinary build fails on it.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace fuzz {

// Bytes as a C-style literal, so a failing text can be pasted back into a test.
inline std::string Quoted(std::string_view bytes)
{
    static const char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '"' || b == '\\') {
            out += '\\';
            out += c;
        } else if (b >= 0x20 && b < 0x7F) {
            out += c;
        } else {
            out += "\\x";
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    out += '"';
    return out;
}

template <class... Parts>
std::string Describe(const Parts &...parts)
{
    std::ostringstream out;
    out.precision(17);
    ((out << parts), ...);
    return out.str();
}

[[noreturn]] inline void Fail(const char *file, int line, const char *rule, const std::string &detail)
{
    std::fprintf(stderr, "\n%s:%d: broken: %s\n%s\n", file, line, rule, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz

// FUZZ_REQUIRE(condition, parts...): the parts are streamed into the report only when
// the condition fails.
#define FUZZ_REQUIRE(condition, ...)                                                         \
    do {                                                                                     \
        if (!(condition))                                                                    \
            ::fuzz::Fail(__FILE__, __LINE__, #condition, ::fuzz::Describe(__VA_ARGS__));   \
    } while (0)
