// The side list, swaps, the scientific switch, labels, focus and menus.
#include <utility>

#include "engine/grammar.h"
#include "engine/number_text.h"
#include "platform/display_format.h"
#include "reference/compared_texts.h"
#include "reference/unit_file.h"
#include "window/form2.h"

namespace velmora::window {

// Handles the side list, the swap buttons, the scientific switch, the status labels, focus and the
// menus. Picking a category reloads both unit lists from the unit file and sets the status
// caption. The swap buttons, the Calculate twin and the scientific switch end by setting
// Command1's value to true. Check1 and Check2, Label1 and Label7, Text3 and Text6, and Text5 and
// Text1 are kept paired, so either layout's control acts on the same state. The restoring_ and
// carrying_ flags mark picks made by the code rather than by the user.
void Form2::List1_Click() {
    const std::string s = List1.item(List1.list_index());
    if (s == reference::kCorrosionRate && !restoring_) {
        // While restoring_ is set, no dialog is shown and the category loads in this window.
        const bool ok = services_.dialogs.ask_ok_cancel("Corrosion Rate units will be handled in a new window.",
                                                        std::string(kAppTitle), platform::MessageIcon::None);
        // Either way the category in use stays: the side list shows it again.
        if (!ok || ports_.text_files->open_corrosion_program()) {
            // Short-circuit order means the corrosion program is only started after OK. A cancel
            // also empties the compact unit boxes, while a successful start keeps their text.
            if (!ok) {
                Combo7.clear();
                Combo8.clear();
            }
            show_category_in_use();
            return;
        }
        // Without the corrosion-rate program the category converts here instead.
        Label1.set_tool_tip(
            "The corrosion-rate program could not be started: corrosion rates convert here, "
            "with the density of the metal (click this label to enter it).");
    }
    // The side list, Combo5 and Combo1 share row indexes, so one index selects the same category
    // in each.
    if (converter_mode()) Combo5.set_list_index(List1.list_index());
    if (!List2.visible()) Combo1.set_list_index(List1.list_index());
    form.set_mouse_pointer(platform::MousePointer::Busy);
    // Both lists are emptied first; otherwise the new category's units would be appended to the
    // old ones.
    List2.clear();
    List4.clear();
    load_units_from_file(s);
    if (s == reference::kCurrencies) {
        ports_.rates->load(List2, List4);
        set_rates_caption();
    } else {
        show_error_caption();
    }
    if (converter_mode()) {
        List2.set_list_index(0);
        List4.set_list_index(0);
    }
    if (s == reference::kCurrencies) Label1.set_visible(true);
    form.set_mouse_pointer(platform::MousePointer::Default);
}

void Form2::show_category_in_use() {
    if (!converter_mode()) return;
    // The row stays -1 when no side-list item equals the category in Combo5.
    int row = -1;
    for (int i = 0; i < List1.list_count() && row < 0; ++i)
        if (List1.item(i) == Combo5.text()) row = i;
    List1.highlight(row);
    // carrying_ is set only while Combo2 is moved. Its earlier value is restored rather than
    // cleared, so a caller that already set it keeps it.
    const bool was = std::exchange(carrying_, true);
    // The loop does not stop at a match, so the last equal item is the one selected.
    for (int i = 0; i < Combo2.list_count(); ++i)
        if (Combo2.item(i) == Combo5.text()) Combo2.set_list_index(i);
    carrying_ = was;
}

void Form2::load_units_from_file(const std::string& category) {
    // Read again at each pick: the unit file may have been edited since start-up.
    for (const std::string& unit : reference::UnitCatalog::Read(services_.files, data_folder_).units(category)) {
        List2.add_item(unit);
        List4.add_item(unit);
    }
}

void Form2::Command5_Click() {
    // The result is read before anything moves. For number formats, it becomes the new value, read
    // the other way.
    const std::string result = Text3.text();
    const std::string from = Text2.text();
    const std::string to = Text4.text();
    const int from_index = List2.list_index();
    const int to_index = List4.list_index();
    // Both the list selections and the unit texts are swapped, so they stay in step.
    List2.set_list_index(to_index);
    List4.set_list_index(from_index);
    Text2.set_text(to);
    Text4.set_text(from);
    if (Combo5.text() == reference::kNumberFormats) Text1.set_text(result);
    Command1.set_value(true);
}

void Form2::Command3_Click() {
    const std::string from = Combo7.text();
    const std::string to = Combo8.text();
    Combo7.set_text(to);
    Combo8.set_text(from);
    // As in the normal layout: a number format's result is the value read the other way.
    if (Combo5.text() == reference::kNumberFormats) Text5.set_text(Text3.text());
    Command1.set_focus();
    Command1.set_value(true);
}

void Form2::Command4_Click() { Command1.set_value(true); }

void Form2::Check1_Click() {
    // Command1 is set before the result is reformatted. Only a result that reads strictly as a
    // number is redisplayed in scientific form.
    Command1.set_value(true);
    if (Check1.value() == platform::CheckBox::Checked) {
        // A number-format result's digits read as a decimal number; other text stays.
        if (const auto v = engine::StrictValue(Text3.text())) Text3.set_text(display(*v, true));
    }
    // Check2 copies Check1 so the compact layout shows the same switch state.
    Check2.set_value(Check1.value());
}

void Form2::Check2_Click() { Check1.set_value(Check2.value()); }

void Form2::Label2_Click() {
    // Any state other than Unchecked becomes Unchecked. Only Unchecked becomes Checked.
    Check1.set_value(Check1.value() == platform::CheckBox::Unchecked ? platform::CheckBox::Checked
                                                                     : platform::CheckBox::Unchecked);
}

void Form2::Label3_Click() { Label2_Click(); }

// Only a caption that names a density or diameter opens the prompt.
void Form2::Label1_Click() {
    if (status_kind_ == reference::PromptKind::None) return;
    // The category passed is the side list's selected item, not Combo5's text.
    ports_.prompt->open(Label1.caption(), List1.item(List1.list_index()));
}

void Form2::Label7_Click() { Label1_Click(); }

void Form2::Label4_Click() { ports_.search->show(); }

void Form2::Text1_GotFocus() {
    // Focusing an input hides the status label. The selection length is set to the whole text's
    // length.
    Label1.set_visible(false);
    Text1.set_sel_length(static_cast<int>(Text1.text().size()));
}

void Form2::Text2_GotFocus() {
    Label1.set_visible(false);
    Text2.set_sel_length(static_cast<int>(Text2.text().size()));
}

void Form2::Text3_GotFocus() { Label1.set_visible(false); }

void Form2::Text4_GotFocus() {
    Label1.set_visible(false);
    Text4.set_sel_length(static_cast<int>(Text4.text().size()));
}

void Form2::Text5_GotFocus() { Text5.set_sel_length(static_cast<int>(Text5.text().size())); }

void Form2::Text6_GotFocus() { Text6.set_sel_length(static_cast<int>(Text6.text().size())); }

// The compact result box follows every change to the normal one.
void Form2::Text3_Change() { Text6.set_text(Text3.text()); }

// Typing in the compact value box writes through to Text1.
void Form2::Text5_Change() { Text1.set_text(Text5.text()); }

// Each menu command hands its file to the text_files port.
void Form2::mnuHelp_Click() { ports_.text_files->offer_help(); }

void Form2::mnuCurr_Click() { ports_.text_files->open(TextFile::Currency); }

void Form2::mnuUnitsList_Click() { ports_.text_files->open(TextFile::Units); }

void Form2::mnuValidUnits_Click() { ports_.text_files->open(TextFile::ValidUnits); }

}  // namespace velmora::window
