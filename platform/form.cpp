// Form model.
#include "platform/form.h"

#include <utility>

namespace velmora::platform {

Form::Form(std::string name) : Control(std::move(name)) {}

void Form::set_caption(std::string caption) {
    if (caption_ == caption) return;
    caption_ = std::move(caption);
    notify(Property::Caption);
}

void Form::set_mouse_pointer(MousePointer pointer) {
    if (pointer_ == pointer) return;
    pointer_ = pointer;
    notify(Property::MousePointer);
}

void Form::activate() { raise(on_activate); }

void Form::unload() { raise(on_unload); }

}  // namespace velmora::platform
