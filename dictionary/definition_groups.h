// The eight groups of the definition table, each defined in its own source file.
#pragma once

#include <span>

#include "dictionary/definition_table.h"

namespace velmora::dictionary::detail {

inline constexpr MatchRule kUpper = MatchRule::upper_case;
inline constexpr MatchRule kExact = MatchRule::exact;

std::span<const Definition> units_placed_first();     // definitions_first.cpp
std::span<const Definition> prefix_words();           // definitions_first.cpp
std::span<const Definition> units();                  // definitions_units.cpp
std::span<const Definition> dimensionless_numbers();  // definitions_numbers.cpp
std::span<const Definition> physical_constants();     // definitions_numbers.cpp
std::span<const Definition> shared_symbols();         // definitions_symbols.cpp
std::span<const Definition> further_units();          // definitions_symbols.cpp
std::span<const Definition> prefix_table();           // definitions_symbols.cpp

}  // namespace velmora::dictionary::detail
