// The history: read when first needed, cleared on request, shown in its side window.
#include "app/remember.h"

#include <string>
#include <utility>
#include <vector>

#include "app/remember_windows.h"

namespace velmora::app {

void Remember::load_history() {
    if (history_loaded_) return;
    history_loaded_ = true;
    std::string reports;
    std::vector<reference::SavedConversion> items;
    load_one(reference::SavedList::History, items, reports);
    // What this session recorded comes after what earlier ones left.
    const bool changed = memory_.history_changed;
    history_written_ = items;
    memory_.prepend_history(std::move(items));
    memory_.history_changed = memory_.history_changed || changed;
    report(reports);
}

void Remember::clear_history() {
    if (!dialogs_.ask_yes_no("Clear the history and the recent conversions? Favourites are kept.", "Velmora")) return;
    // Whatever the file held goes too: there is nothing left to read from it.
    history_loaded_ = true;
    history_cleared_ = true;
    memory_.clear_history();
    changed();
    save();
}

void Remember::open_history() {
    load_history();
    if (!history_) {
        history_ = new HistoryWindow(memory_, view_.main_window());
        history_->on_rerun = [this](const reference::SavedConversion& c) { run(c); };
        history_->on_clear = [this] { clear_history(); };
    }
    history_->refresh();
    ShowBeside(history_, history_->history_table(), view_.main_window());
}

QWidget* Remember::history_window() const { return history_; }

}  // namespace velmora::app
