#pragma once
// Fixed settings of the program. Nothing changes them at run time.
#include <cstdint>

namespace table {

// Selects the language-dependent tables (banner slots and addresses, the About text,
// the print character set): 0 German, 1 English, 2 Polish.
inline constexpr std::uint8_t LanguageIndex = 2;

} // namespace table
