// Entering a conversion into the main window from outside it.
#include "window/enter_conversion.h"

#include "engine/ascii_case.h"

namespace velmora::window {
namespace {

int find_ignoring_case(const platform::ListControl& list, std::string_view wanted) {
    const std::string key = engine::ToLower(wanted);
    for (int i = 0; i < list.list_count(); ++i)
        if (list.item(i) == wanted) return i;
    for (int i = 0; i < list.list_count(); ++i)
        if (engine::ToLower(list.item(i)) == key) return i;
    return -1;
}

}  // namespace

bool EnterConversion(Form2& form, const ConversionRequest& r) {
    // The side list holds the categories in Converter mode only.
    if (!form.converter_mode()) form.Option1[0].set_value(true);
    int category = -1;
    if (!r.category.empty()) {
        category = find_ignoring_case(form.List1, r.category);
        if (category < 0) return false;
    }
    if (category >= 0) {
        // The compact panel's category box refills its own unit boxes from the side list.
        const int compact = form.compact_layout() ? find_ignoring_case(form.Combo2, form.List1.item(category)) : -1;
        if (compact >= 0)
            form.Combo2.set_list_index(compact);
        else
            form.List1.set_list_index(category);
    }
    if (form.compact_layout()) {
        form.Text5.set_text(r.value);
        form.Combo7.set_text(r.from);
        form.Combo8.set_text(r.to);
    } else {
        form.Text1.set_text(r.value);
        form.Text2.set_text(r.from);
        form.Text4.set_text(r.to);
    }
    form.Command1.set_value(true);
    return true;
}

}  // namespace velmora::window
