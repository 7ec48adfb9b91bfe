// Text box model.
#include "platform/text_box.h"

#include <algorithm>
#include <utility>

namespace velmora::platform {

TextBox::TextBox(std::string name) : Control(std::move(name)) {}

void TextBox::set_text(std::string text) {
    // Equal text returns before anything changes, so no notification or Change fires and the
    // selection stays where it was.
    if (text_ == text) return;
    text_ = std::move(text);
    // Selection is reported only if the caret really moves: a selection at 3 of length 2 is reset
    // and notified, one already at 0,0 is not.
    const bool selection_moved = sel_start_ != 0 || sel_length_ != 0;
    sel_start_ = 0;
    sel_length_ = 0;
    notify(Property::Text);
    if (selection_moved) notify(Property::Selection);
    // Change is raised after both notifications, so a handler sees the new text with the caret at
    // the start.
    raise(on_change);
}

void TextBox::set_sel_start(int start) { set_selection(start, 0); }

void TextBox::set_sel_length(int length) { set_selection(sel_start_, length); }

std::string TextBox::selected_text() const {
    return text_.substr(static_cast<std::size_t>(sel_start_), static_cast<std::size_t>(sel_length_));
}

void TextBox::set_locked(bool locked) { change(locked_, locked, Property::Locked); }

void TextBox::set_stand_in(std::string stand_in) { change(stand_in_, std::move(stand_in), Property::StandIn); }

void TextBox::set_selection(int start, int length) {
    // The byte count is capped at the int maximum before the cast so it cannot wrap negative. With
    // 5 bytes, start 7 and length 4 become 5 and 0, and start 2 with length 9 becomes 2 and 3.
    const int size = static_cast<int>(std::min<std::size_t>(text_.size(), 0x7fffffff));
    start = std::clamp(start, 0, size);
    length = std::clamp(length, 0, size - start);
    if (start == sel_start_ && length == sel_length_) return;
    sel_start_ = start;
    sel_length_ = length;
    notify(Property::Selection);
}

void TextBox::click() { raise(on_click); }

}  // namespace velmora::platform
