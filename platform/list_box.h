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
};

}  // namespace velmora::platform
