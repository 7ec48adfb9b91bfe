// Form model.
#include "platform/form.h"

#include <utility>

namespace velmora::platform {

Form::Form(std::string name) : Control(std::move(name)) {}

void Form::set_caption(std::string caption) { change(caption_, std::move(caption), Property::Caption); }

void Form::set_mouse_pointer(MousePointer pointer) { change(pointer_, pointer, Property::MousePointer); }

// activate and unload only raise the form's handler; they change no property and notify no
// observer.
void Form::activate() { raise(on_activate); }

void Form::unload() { raise(on_unload); }

}  // namespace velmora::platform
