// Combo box model.
#include "platform/combo_box.h"

#include <utility>

#include "engine/ascii_case.h"

namespace velmora::platform {

ComboBox::ComboBox(std::string name, ComboStyle style, Sorting sorting)
    : ListControl(std::move(name), sorting), style_(style) {}

void ComboBox::set_text(std::string text) {
    // A list-only box takes no free text: an exact item wins, then a case-insensitive one. With
    // items "Metre" and "metre", "metre" picks 1. Text matching no item changes nothing.
    if (!editable()) {
        int found = -1;
        for (int i = 0; i < list_count() && found < 0; ++i) {
            if (items()[static_cast<std::size_t>(i)] == text) found = i;
        }
        for (int i = 0; i < list_count() && found < 0; ++i) {
            if (engine::EqualIgnoringCase(items()[static_cast<std::size_t>(i)], text)) found = i;
        }
        if (found >= 0) set_list_index(found);
        return;
    }
    // Same text: no Text notice and no Change event.
    if (text_ == text) return;
    text_ = std::move(text);
    int match = -1;
    for (int i = 0; i < list_count() && match < 0; ++i) {
        if (items()[static_cast<std::size_t>(i)] == text_) match = i;
    }
    // The list follows the text here, so no Click: the selection is not the user's pick.
    select_quietly(match);
    notify(Property::Text);
    raise(on_change);
}

// The text is emptied through change so observers of Text hear of it.
void ComboBox::clear() {
    ListControl::clear();
    set_text_silently({});
}

// Copies the selected item into text_ and tells whether text_ changed. With no selection, a
// list-only box empties its text while an editable one keeps what was typed.
bool ComboBox::selection_moved() {
    if (list_index() >= 0) {
        std::string selected = item(list_index());
        if (selected == text_) return false;
        text_ = std::move(selected);
        return true;
    }
    if (editable() || text_.empty()) return false;
    text_.clear();
    return true;
}

void ComboBox::set_text_silently(std::string text) { change(text_, std::move(text), Property::Text); }

}  // namespace velmora::platform
