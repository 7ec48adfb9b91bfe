// The category combo's built-in lists, the unit list picks and the compact combos.
#include "engine/grammar.h"
#include "reference/compared_texts.h"
#include "window/form2.h"
#include "window/substitution.h"
#include "window/unit_lists.h"

namespace velmora::window {
namespace {

// What the shipped rates file calls the same rates.
constexpr std::string_view kBuiltInRatesCaption = "Built-in default rates";

}  // namespace

void Form2::apply_synonym_in_place(platform::TextBox& box) {
    // No replacement is itself an abbreviation, so one pass equals the four tests in turn.
    box.set_text(ApplyUnitSynonym(box.text()));
}

// A row equals the box when its unit is the box's text, or becomes it through the synonym
// rule of a pick ("MPY" -> "mil/year"); letter case does not matter to units. The row
// already highlighted wins, so a unit listed twice keeps the one the user picked.
void Form2::follow_box(platform::ListBox& list, const platform::TextBox& box) {
    const std::string wanted = engine::ToUpper(box.text());
    const auto equals = [&](int i) {
        const std::string item = list.item(i);
        return engine::ToUpper(item) == wanted || engine::ToUpper(ApplyUnitSynonym(item)) == wanted;
    };
    if (list.list_index() >= 0 && equals(list.list_index())) return;
    int row = -1;
    for (int i = 0; i < list.list_count() && row < 0; ++i)
        if (list.item(i) == box.text()) row = i;
    for (int i = 0; i < list.list_count() && row < 0; ++i)
        if (equals(i)) row = i;
    list.highlight(row);
}

void Form2::set_rates_caption() {
    // Without rates to name, the label must not keep a caption of the category left behind.
    show_error_caption();
    if (!shared_.gRatesCaption.empty()) {
        Label1.set_caption(shared_.gRatesCaption);
    } else {
        const std::string fallback = ports_.rates->caption_fallback();
        // Without a rates file the built-in table converts: "Error !" under its results
        // would call them failures.
        Label1.set_caption(fallback.empty() ? std::string(kBuiltInRatesCaption) : fallback);
    }
    Label1.set_visible(true);
    style_status_labels();
}

void Form2::Combo5_Click() {
    const std::string c = Combo5.text();
    List2.clear();
    const bool miscellaneous = c == reference::kMiscellaneous;
    for (const UnitBlock& block : BuiltInUnitBlocks()) {
        const bool own_only = block.name == reference::kNumberFormats || block.name == reference::kCurrencies;
        if (!block.named(c) && !(miscellaneous && !own_only)) continue;
        if (block.name == reference::kVelocity) ports_.prompt->reset_if_asking_for(reference::PromptKind::Density);
        if (block.name == reference::kCorrosionRate)
            ports_.prompt->reset_if_asking_for(reference::PromptKind::Diameter);
        for (std::string_view unit : block.units) List2.add_item(std::string(unit));
        if (block.name == reference::kCurrencies) ports_.rates->load(List2, List4);
    }
    List2.set_list_index(0);
    List4.set_list_index(0);
    if (Combo5.text() == reference::kCurrencies)
        set_rates_caption();
    else
        show_error_caption();
    List4.clear();
    for (int i = 0; i < List2.list_count(); ++i) List4.add_item(List2.item(i));
}

void Form2::List2_Click() {
    // The box set here is Calculate's input: the result is read once Calculate has run.
    calculating_ = true;
    Text2.set_text(List2.item(List2.list_index()));
    apply_synonym_in_place(Text2);
    Command1.set_value(true);
}

void Form2::List4_Click() {
    calculating_ = true;
    Text4.set_text(List4.item(List4.list_index()));
    apply_synonym_in_place(Text4);
    Command1.set_value(true);
}

void Form2::Combo7_Change() { Text2.set_text(Combo7.text()); }

void Form2::Combo7_Click() {
    calculating_ = true;
    // The combo's text is tested; a synonym goes into Text2.
    const std::string replaced = ApplyUnitSynonym(Combo7.text());
    if (replaced != Combo7.text()) Text2.set_text(replaced);
    Command1.set_value(true);
}

void Form2::Combo8_Change() { Text4.set_text(Combo8.text()); }

void Form2::Combo8_Click() { Command1.set_value(true); }

void Form2::Combo2_Click() {
    if (carrying_) return;
    // The heading above the categories stands for the general one, which lists every unit.
    if (Combo2.text() == kGeneralCategoryHeading) {
        for (int i = 0; i < Combo2.list_count(); ++i)
            if (Combo2.item(i) == reference::kMiscellaneous) Combo2.set_list_index(i);
        return;
    }
    const std::string wanted = Combo2.text();
    int found = -1;
    for (int i = 0; i < List1.list_count(); ++i) {
        if (List1.item(i) == wanted) {
            found = i;
            break;
        }
    }
    if (found < 0) return;
    List1.set_list_index(found);
    Combo7.clear();
    Combo8.clear();
    shared_.gParamUnit.clear();
    for (int i = 0; i < List2.list_count(); ++i) {
        Combo7.add_item(List2.item(i));
        Combo8.add_item(List2.item(i));
    }
    Combo7.set_list_index(0);
    Combo8.set_list_index(0);
    Command1.set_value(true);
}

}  // namespace velmora::window
