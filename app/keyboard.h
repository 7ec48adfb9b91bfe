// The main window for keyboard users: the Find label as a link, the option pair as one Tab
// stop, and the Tab order of the normal layout.
#pragma once

#include <vector>

#include "app/binder.h"
#include "window/form2.h"

namespace velmora::app {

// Applies all of the above; b holds the main window's bindings, already in place. The
// subscriptions returned must be dropped before f goes.
std::vector<platform::Subscription> ArrangeKeyboard(window::Form2& f, Binder& b);

// Gives the keyboard focus to the value box of the layout on show, its text selected.
void FocusValueBox(window::Form2& f, const Binder& b);

}  // namespace velmora::app
