// The dictionary as the main window uses it: showing a term's definition, filling the term box.
#pragma once

#include <string_view>

#include "platform/combo_box.h"
#include "platform/static_controls.h"
#include "platform/text_box.h"

namespace velmora::dictionary {

// Hides Label1, then writes the term's definition into Text3: the empty text when no entry
// matches, so an earlier definition never stays. On a miss Label1 is shown again with the
// caption it holds at that moment; the caption itself is never set here.
void DefineTerm(std::string_view term, platform::TextBox& Text3, platform::Label& Label1);

// Empties Combo1 (its items and its edit text) and adds every dictionary term; a sorted box
// puts them in order whatever the order of adding.
void FillTermList(platform::ComboBox& Combo1);

}  // namespace velmora::dictionary
