// Converter and Dictionary mode: the same controls, arranged for each.
#include <utility>

#include "window/form2.h"

namespace velmora::window {

void Form2::Option1_Click(int /*Index*/) {
    mnuDictionary.set_checked(Option1[1].value());
    if (Option1[0].value()) {
        const bool was_dictionary = left_converter_.has_value();
        arrange_converter_mode();
        // Back to the layout Dictionary mode was chosen from.
        if (was_dictionary && std::exchange(dictionary_from_compact_, false) && !compact_layout())
            Command2.set_value(true);
    } else if (Option1[1].value()) {
        arrange_dictionary_mode();
    }
}

// Dictionary mode shows in the normal layout; the item leads there and back, to the layout
// it left.
void Form2::mnuDictionary_Click() {
    if (dictionary_mode()) {
        Option1[0].set_value(true);
        return;
    }
    const bool from_compact = compact_layout();
    if (from_compact) Command2.set_value(true);
    dictionary_from_compact_ = from_compact;
    Option1[1].set_value(true);
}

void Form2::Combo1_Click() {
    if (!Option1[1].value()) return;
    record_ = CalculationRecord{};
    record_.valid = true;
    define(Combo1.text());
    finish_calculation();
}

// Back from Dictionary mode the converter is as the user left it: category, value, units and
// so the result. Only the first arrangement starts from the first category and the value 1.
void Form2::arrange_converter_mode() {
    const std::optional<ConverterState> left = std::exchange(left_converter_, std::nullopt);
    // The term defined last waits for the next visit to Dictionary mode.
    if (left) dictionary_term_ = Combo1.text();
    List1.clear();
    List1.add_items(Combo5.items());
    int row = 0;
    if (left)
        for (int i = 0; i < List1.list_count(); ++i)
            if (List1.item(i) == left->category) row = i;
    restoring_ = left.has_value();
    List1.set_list_index(row);
    restoring_ = false;
    Check1.set_visible(true);
    Label3.set_visible(true);
    Combo5.set_enabled(true);
    Text2.set_visible(true);
    Text4.set_visible(true);
    List2.set_visible(true);
    List4.set_visible(true);
    Line1[2].set_visible(true);
    Line1[3].set_visible(true);
    Text3.set_left(Text4.left());
    Text3.set_height(315);
    Text3.set_width(Text4.width());
    Text1.set_text(left ? left->value : std::string("1"));
    if (left) {
        Text2.set_text(left->from);
        Text4.set_text(left->to);
    }
    Text3.set_text("");
    Text3.set_height(Text1.height());
    Command1.set_caption("&Calculate");
    Combo1.set_visible(false);
    Text1.set_visible(true);
    Text3.set_font({"MS Sans Serif", 8.25, true, false, false});
    Command5.set_enabled(true);
    Text3.set_fore_color(128);
    Combo5.set_focus();
    Command1.set_value(true);
}

// The compact layout's labels keep their captions: they are not this mode's.
void Form2::arrange_dictionary_mode() {
    left_converter_ = ConverterState{Combo5.text(), Text1.text(), Text2.text(), Text4.text()};
    List1.clear();
    List1.add_items(Combo1.items());
    Check1.set_visible(false);
    Label3.set_visible(false);
    Combo5.set_enabled(false);
    Text2.set_visible(false);
    Text4.set_visible(false);
    Text3.set_fore_color(0);
    Text3.set_font({"Courier New", 9, false, false, false});
    Command5.set_enabled(false);
    List2.set_visible(false);
    List4.set_visible(false);
    Line1[2].set_visible(false);
    Line1[3].set_visible(false);
    Text3.set_left(Text2.left());
    Text3.set_width(Text2.width() * 5 / 2);
    Text1.set_text("Enter UNIT or SYMBOL");
    Text3.set_text("");
    Text1.set_focus();
    Text3.set_height(List1.height() - 300);
    Command1.set_caption("&Define");
    Combo1.set_visible(true);
    Text1.set_visible(false);
    Combo1.set_focus();
    // Dictionary mode as it was left: its term, defined again.
    if (!dictionary_term_.empty()) {
        Combo1.set_text(dictionary_term_);
        Command1.set_value(true);
    }
}

}  // namespace velmora::window
