// List box model.
#include "platform/list_box.h"

#include <utility>

namespace velmora::platform {

ListBox::ListBox(std::string name, Sorting sorting) : ListControl(std::move(name), sorting) {}

}  // namespace velmora::platform
