// The item list and selected index shared by list boxes and combo boxes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/control.h"

namespace velmora::platform {

enum class Sorting { Unsorted, Sorted };

// Selecting a valid index raises Click at once, even when that index is already selected.
// Index -1 deselects without an event; any other index out of range is ignored. Adding,
// removing and clearing raise no event; the selection follows its item (or becomes -1 when
// the item goes). A sorted list places each new item in alphabetical order without regard to
// letter case, after any items that compare equal.
class ListControl : public Control {
public:
    bool sorted() const noexcept { return sorting_ == Sorting::Sorted; }

    const std::vector<std::string>& items() const noexcept { return items_; }
    int list_count() const noexcept { return static_cast<int>(items_.size()); }
    // The item at index, or the empty text when there is none.
    std::string item(int index) const;

    // Returns the index where the item was placed.
    int add_item(std::string text);
    // The same as adding each item in turn, in O(n log n) rather than O(n^2), with
    // one report to observers: for lists thousands of items long.
    void add_items(std::vector<std::string> texts);
    void remove_item(int index);
    virtual void clear();

    int list_index() const noexcept { return list_index_; }
    void set_list_index(int index);

    std::function<void()> on_click;

protected:
    ListControl(std::string name, Sorting sorting);

    // Brings dependent state (a combo's text) in line with the selection; returns whether
    // that state changed, so the caller can report it.
    virtual bool selection_moved() { return false; }

    // Moves the selection without a Click and without touching dependent state.
    void select_quietly(int index);

private:
    // Reports a new selection (and what follows from it) after the items are settled.
    void after_index_change(int old_index);

    Sorting sorting_;
    std::vector<std::string> items_;
    int list_index_ = -1;
};

}  // namespace velmora::platform
