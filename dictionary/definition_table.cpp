#include "dictionary/definition_table.h"

#include <vector>

#include "dictionary/definition_groups.h"

namespace velmora::dictionary {

std::span<const Definition> definition_table() {
    // Unpacked on first use: the packed groups hold no pointer to relocate at start.
    static const std::vector<Definition> table = [] {
        std::vector<Definition> all;
        for (auto group :
             {detail::units_placed_first, detail::prefix_words, detail::units, detail::dimensionless_numbers,
              detail::physical_constants, detail::shared_symbols, detail::further_units, detail::prefix_table})
            group(all);
        return all;
    }();
    return table;
}

}  // namespace velmora::dictionary
