/*
 * Joins the dictionary lookup and the term list to the window's controls: one call shows a term's
 * definition, the other fills the term box.
 */
#include "dictionary/define_term.h"

#include <string>

#include "dictionary/lookup.h"
#include "dictionary/term_list.h"

namespace velmora::dictionary {

void DefineTerm(std::string_view term, platform::TextBox& Text3, platform::Label& Label1) {
    // Hidden first, so a hit takes away the showing left by an earlier miss.
    Label1.set_visible(false);
    const std::optional<std::string_view> definition = FindDefinition(term);
    Text3.set_text(std::string(definition.value_or("")));
    if (!definition) Label1.set_visible(true);
}

void FillTermList(platform::ComboBox& Combo1) {
    Combo1.clear();
    for (std::string_view term : DictionaryTerms()) Combo1.add_item(std::string(term));
}

}  // namespace velmora::dictionary
