// Combo box model: a drop-down list, or an editable text with a list of items.
#pragma once

#include <functional>
#include <string>

#include "platform/list_control.h"

namespace velmora::platform {

enum class ComboStyle { DropDownList, Editable };

// Selecting an item also sets the text to it, without a Change event. Clearing empties the
// text too. A drop-down list's text is always its selected item ("" when none).
class ComboBox : public ListControl {
public:
    ComboBox(std::string name, ComboStyle style, Sorting sorting = Sorting::Unsorted);

    ComboStyle style() const noexcept { return style_; }
    bool editable() const noexcept { return style_ == ComboStyle::Editable; }

    const std::string& text() const noexcept { return text_; }
    // Editable: a different text raises Change; the selection becomes the item equal to the
    // new text, or -1. Drop-down list: selects the first item equal to the text (exactly,
    // else without regard to letter case), raising Click; a text matching no item is ignored.
    void set_text(std::string text);

    void clear() override;

    std::function<void()> on_change;

private:
    bool selection_moved() override;
    void set_text_silently(std::string text);

    ComboStyle style_;
    std::string text_;
};

}  // namespace velmora::platform
