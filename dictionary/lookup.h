// Finding a term's definition in the built-in table.
#pragma once

#include <optional>
#include <string_view>

namespace velmora::dictionary {

// The text of the entry the term matches, or nullopt when none does. An upper-case entry
// matches when the term with a..z capitalised equals one of its keys; an exact entry ("g",
// "G", "h", "H") when the term equals its key as typed. Nothing is trimmed: " cup" misses.
// Should two entries match, the later in table order wins.
std::optional<std::string_view> FindDefinition(std::string_view term);

}  // namespace velmora::dictionary
