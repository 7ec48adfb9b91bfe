// List box model: items, optional sorting, one selected item.
#pragma once

#include <string>

#include "platform/list_control.h"

namespace velmora::platform {

class ListBox : public ListControl {
public:
    explicit ListBox(std::string name, Sorting sorting = Sorting::Unsorted);

    // The selected item, or the empty text when none is selected.
    std::string text() const { return item(list_index()); }

    // Moves the selection to index (-1: none) without a Click: a list that follows a box
    // the user typed into shows where the box stands, and picks nothing by that.
    void highlight(int index) { select_quietly(index); }
};

}  // namespace velmora::platform
