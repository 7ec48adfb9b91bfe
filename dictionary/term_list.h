// The dictionary's term list: the 359 terms a user can pick instead of typing.
#pragma once

#include <span>
#include <string_view>

namespace velmora::dictionary {

// The terms as shown to the user, in alphabetical order without regard to letter case.
// Each finds a definition; "g"/"G" and "h"/"H" find different ones.
std::span<const std::string_view> DictionaryTerms();

}  // namespace velmora::dictionary
