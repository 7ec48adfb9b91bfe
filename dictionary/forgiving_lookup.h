// The lookup a person typing into the term box gets: the exact rules first, then the term in any
// letter case, then the one term the text begins, else the closest terms to offer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/static_controls.h"
#include "platform/text_box.h"

namespace velmora::dictionary {

struct ForgivingResult {
    std::optional<std::string_view> definition;  // nullopt when nothing was found
    std::string shown_term;                      // the term shown, when it is not the text as typed
    std::vector<std::string> closest;            // up to five terms, closest first, when nothing was found
};

// A term that resolves by the exact rules resolves the same here. Otherwise the text, without
// blanks around it, is tried as a term of the list in any letter case, then as the beginning of
// terms: one term, or one that begins all the others ("reynolds" gives "Reynolds number"
// before "Reynolds number (magnetic)"). Failing that, the terms that begin with or contain
// the text, then those within a few typing slips of it.
ForgivingResult ForgivingLookup(std::string_view text);

// What the status line says about a result: which term was shown, or the closest ones; empty
// after an exact hit or for an empty text.
std::string ForgivingNote(std::string_view text, const ForgivingResult& result);

// DefineTerm with the forgiving lookup: Label1 hidden, the definition (or the empty text) in
// Text3, Label1 shown again on a miss. Returns what it found, for the status line.
ForgivingResult DefineTermForgiving(std::string_view term, platform::TextBox& Text3, platform::Label& Label1);

}  // namespace velmora::dictionary
