// Menu item model.
#include "platform/menu_item.h"

#include <utility>

namespace velmora::platform {

MenuItem::MenuItem(std::string name) : Control(std::move(name)) {}

// The new caption goes to change together with Property::Caption. Setting "-" turns the item into
// a separator.
void MenuItem::set_caption(std::string caption) { change(caption_, std::move(caption), Property::Caption); }

void MenuItem::set_checked(bool checked) { change(checked_, checked, Property::Checked); }

void MenuItem::set_shortcut(std::string shortcut) { change(shortcut_, std::move(shortcut), Property::Shortcut); }

// Runs on_click through raise. The view calls this for a menu choice or its shortcut.
void MenuItem::click() { raise(on_click); }

}  // namespace velmora::platform
