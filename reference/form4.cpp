// The search window.
#include "reference/form4.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/ascii_case.h"

namespace velmora::reference {
namespace {

// Size in twips.
constexpr int kFormWidth = 4560;
constexpr int kFormHeight = 4065;

}  // namespace

// The window is centred over main_form: a main form at left 1000 with width 9000 gives left 1000 +
// (9000 - 4560) / 2 = 3220.
Form4::Form4(platform::ListBox& side_list, const platform::Form& main_form) : side_list_(side_list) {
    form.set_caption("Search for category");
    form.set_geometry({main_form.left() + (main_form.width() - kFormWidth) / 2,
                       main_form.top() + (main_form.height() - kFormHeight) / 2, kFormWidth, kFormHeight});

    Label1[0].set_caption("Enter partial name of category ");
    Label1[0].set_geometry({120, 120, 4200, 255});
    Text1.set_geometry({120, 420, 2895, 315});
    Command2.set_caption("Find");
    Command2.set_default(true);
    Command2.set_geometry({3135, 390, 1185, 375});
    Label1[1].set_caption("Double-click in list to open");
    Label1[1].set_geometry({120, 870, 4200, 255});
    List1.set_geometry({120, 1170, 4200, 2010});
    Command1.set_caption("Close");
    Command1.set_cancel(true);
    Command1.set_geometry({3135, 3240, 1185, 375});

    // Tab order follows this list: text box, Find, list, then Close; the labels take no focus.
    int tab = 0;
    for (platform::Control* c : std::initializer_list<platform::Control*>{&Text1, &Command2, &List1, &Command1}) {
        c->set_tab_index(tab++);
        form.focus_scope().add(*c);
    }

    Command2.on_click = [this] { Command2_Click(); };
    Command1.on_click = [this] { Command1_Click(); };
    // Unloading from the frame takes the same path as Close, so on_closed runs once whichever way
    // the window ends.
    form.on_unload = [this] { Command1_Click(); };
}

void Form4::Command2_Click() {
    // The list is emptied first, so an empty fragment leaves no matches shown.
    List1.clear();
    const std::string fragment = Text1.text();
    if (fragment.empty()) return;
    for (const std::string& entry : side_list_.items()) {
        // Matches keep side-list order, and duplicates in the side list appear as often as they
        // occur there.
        if (engine::ContainsIgnoringCase(entry, fragment)) List1.add_item(entry);
    }
}

void Form4::List1_DblClick() {
    if (List1.list_index() < 0) return;
    const std::string chosen = List1.text();
    const auto& entries = side_list_.items();
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const std::string& e) { return engine::EqualIgnoringCase(e, chosen); });
    // When no entry equals the chosen text in any letter case, entry 0 is selected.
    const int index = it == entries.end() ? 0 : static_cast<int>(it - entries.begin());
    side_list_.set_list_index(index);
    close();
}

void Form4::Command1_Click() { close(); }

void Form4::close() {
    // closed_ is set before hiding and the callback, so a second close, from on_closed or the
    // unload handler, returns at once.
    if (closed_) return;
    closed_ = true;
    form.set_visible(false);
    if (on_closed) on_closed();
}

}  // namespace velmora::reference
