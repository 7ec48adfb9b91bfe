// Item list and selection of list and combo boxes.
#include "platform/list_control.h"

#include <algorithm>
#include <utility>

#include "engine/ascii_case.h"

namespace velmora::platform {

ListControl::ListControl(std::string name, Sorting sorting) : Control(std::move(name)), sorting_(sorting) {}

std::string ListControl::item(int index) const {
    // Any index out of range, -1 included, gives the empty text.
    if (index < 0 || index >= list_count()) return {};
    return items_[static_cast<std::size_t>(index)];
}

void ListControl::add_items(std::vector<std::string> texts) {
    // An empty batch changes nothing and reports nothing.
    if (texts.empty()) return;
    const int old_index = list_index_;
    if (!sorted()) {
        for (std::string& t : texts) items_.push_back(std::move(t));
    } else {
        // A stable sort keeps equal items in adding order, after the ones already there,
        // as one upper_bound insertion after another would.
        struct Entry {
            std::string text;
            bool selected;
        };
        std::vector<Entry> all;
        all.reserve(items_.size() + texts.size());
        for (std::size_t i = 0; i < items_.size(); ++i)
            all.push_back({std::move(items_[i]), static_cast<int>(i) == list_index_});
        for (std::string& t : texts) all.push_back({std::move(t), false});
        std::stable_sort(all.begin(), all.end(),
                         [](const Entry& a, const Entry& b) { return engine::LessIgnoringCase(a.text, b.text); });
        items_.clear();
        for (std::size_t i = 0; i < all.size(); ++i) {
            // With items "b", "d" and "d" selected (1), adding "a" sorts to a, b, d, so the index
            // becomes 2.
            if (all[i].selected) list_index_ = static_cast<int>(i);
            items_.push_back(std::move(all[i].text));
        }
    }
    notify(Property::Items);
    if (list_index_ != old_index) notify(Property::ListIndex);
}

int ListControl::add_item(std::string text) {
    auto where = items_.end();
    if (sorted()) {
        where = std::upper_bound(items_.begin(), items_.end(), text, [](const std::string& a, const std::string& b) {
            return engine::LessIgnoringCase(a, b);
        });
    }
    const int index = static_cast<int>(where - items_.begin());
    items_.insert(where, std::move(text));
    const int old_index = list_index_;
    // An item inserted at or before the selection pushes it down one place, so the same item stays
    // selected.
    if (list_index_ >= index) ++list_index_;
    notify(Property::Items);
    if (list_index_ != old_index) notify(Property::ListIndex);
    return index;
}

void ListControl::remove_item(int index) {
    if (index < 0 || index >= list_count()) return;
    items_.erase(items_.begin() + index);
    const int old_index = list_index_;
    if (list_index_ == index) {
        // Removing the selected item deselects; a selection after the removed item moves up one
        // place.
        list_index_ = -1;
    } else if (list_index_ > index) {
        --list_index_;
    }
    notify(Property::Items);
    // Lets a subclass bring its dependent state in line through selection_moved() and report it.
    after_index_change(old_index);
}

void ListControl::clear() {
    const bool had_items = !items_.empty();
    items_.clear();
    const int old_index = std::exchange(list_index_, -1);
    // Clearing an empty list reports no Items change.
    if (had_items) notify(Property::Items);
    after_index_change(old_index);
}

void ListControl::set_list_index(int index) {
    // -1 passes this check and deselects.
    if (index < -1 || index >= list_count()) return;
    const int old_index = std::exchange(list_index_, index);
    after_index_change(old_index);
    // Last: the handler may clear this list or select again.
    if (index >= 0) raise(on_click);
}

void ListControl::select_quietly(int index) {
    // Setting the index it already holds returns early, so nothing is reported.
    if (index < -1 || index >= list_count() || index == list_index_) return;
    list_index_ = index;
    notify(Property::ListIndex);
}

void ListControl::after_index_change(int old_index) {
    // selection_moved() runs first, so the dependent text is already updated when observers hear
    // of the index change; ListIndex is reported before Text.
    const bool text_changed = selection_moved();
    if (list_index_ != old_index) notify(Property::ListIndex);
    if (text_changed) notify(Property::Text);
}

}  // namespace velmora::platform
