// The dictionary lookup and the definition shown for it, on an arbitrary term.
#include <cstddef>
#include <cstdint>

#include "dictionary/define_term.h"
#include "dictionary/lookup.h"
#include "fuzz/fuzz_input.h"
#include "platform/static_controls.h"
#include "platform/text_box.h"

using namespace velmora;

// A definition that is found is never empty. DefineTerm must set Text3 to that definition, or to
// empty when none is found, and show Label1 exactly when nothing was found.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view term = fuzz::as_text(data, size);
    const std::optional<std::string_view> found = dictionary::FindDefinition(term);
    if (found) fuzz::require(!found->empty());

    platform::TextBox Text3{"Text3"};
    platform::Label Label1{"Label1"};
    // Text is set beforehand, so a failed lookup must clear it rather than leave it in place.
    Text3.set_text("an earlier definition");
    dictionary::DefineTerm(term, Text3, Label1);
    fuzz::require(Text3.text() == found.value_or(""));
    fuzz::require(Label1.visible() == !found);
    return 0;
}
