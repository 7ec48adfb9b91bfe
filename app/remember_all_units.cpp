// The All units window: the value in every unit of the category, following the inputs.
#include "app/remember.h"

#include <string>

#include "app/remember_windows.h"
#include "window/all_units.h"

namespace velmora::app {

void Remember::open_all_units() {
    if (!all_units_) {
        all_units_ = new AllUnitsWindow(view_.main_window());
        all_units_->on_pick = [this](const std::string& unit) {
            window::Form2& f = app_.main();
            // As a pick in the to list, so its handler calculates.
            platform::ListControl& list = f.compact_layout() ? static_cast<platform::ListControl&>(f.Combo8)
                                                             : static_cast<platform::ListControl&>(f.List4);
            for (int i = 0; i < list.list_count(); ++i) {
                if (list.item(i) == unit) {
                    list.set_list_index(i);
                    return;
                }
            }
        };
    }
    all_units_->show_table(window::AllUnitsForWindow(app_));
    ShowBeside(all_units_, all_units_->unit_rows(), view_.main_window());
}

QWidget* Remember::all_units_window() const { return all_units_; }

}  // namespace velmora::app
