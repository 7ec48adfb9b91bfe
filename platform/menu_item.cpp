// Menu item model.
#include "platform/menu_item.h"

#include <utility>

namespace velmora::platform {

MenuItem::MenuItem(std::string name) : Control(std::move(name)) {}

void MenuItem::set_caption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    notify(Property::Caption);
}

void MenuItem::set_checked(bool checked) {
    if (checked_ == checked) return;
    checked_ = checked;
    notify(Property::Checked);
}

void MenuItem::set_shortcut(std::string shortcut) {
    if (shortcut_ == shortcut) return;
    shortcut_ = std::move(shortcut);
    notify(Property::Shortcut);
}

void MenuItem::click() { raise(on_click); }

}  // namespace velmora::platform
