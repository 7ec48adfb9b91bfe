// Converter and Dictionary mode: the same controls, arranged for each.
#include "window/form2.h"

namespace velmora::window {

void Form2::Option1_Click(int /*Index*/) {
    if (Option1[0].value())
        arrange_converter_mode();
    else if (Option1[1].value())
        arrange_dictionary_mode();
}

void Form2::Combo1_Click() {
    if (!Option1[1].value()) return;
    record_ = CalculationRecord{};
    record_.valid = true;
    define(Combo1.text());
    finish_calculation();
}

void Form2::arrange_converter_mode() {
    List1.clear();
    List1.add_items(Combo5.items());
    List1.set_list_index(0);
    Check1.set_visible(true);
    Label3.set_visible(true);
    Label2.set_caption("Select category");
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
    Text1.set_text("1");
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

void Form2::arrange_dictionary_mode() {
    List1.clear();
    List1.add_items(Combo1.items());
    Check1.set_visible(false);
    Label3.set_visible(false);
    Label2.set_caption("Select term");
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
}

}  // namespace velmora::window
