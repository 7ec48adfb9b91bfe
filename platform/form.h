// Form model: a window's caption, geometry, visibility, mouse pointer and focus scope.
#pragma once

#include <functional>
#include <string>

#include "platform/control.h"

namespace velmora::platform {

enum class MousePointer { Default, Busy };

// The geometry is the outer window in twips. A form's own controls join focus_scope() so
// that the keyboard focus moves between them.
class Form : public Control {
public:
    explicit Form(std::string name);

    const std::string& caption() const noexcept { return caption_; }
    void set_caption(std::string caption);

    MousePointer mouse_pointer() const noexcept { return pointer_; }
    void set_mouse_pointer(MousePointer pointer);

    FocusScope& focus_scope() noexcept { return focus_scope_; }

    // Reported by the view: the window became the active one, or is being closed.
    void activate();
    void unload();
    std::function<void()> on_activate;
    std::function<void()> on_unload;

private:
    std::string caption_;
    MousePointer pointer_ = MousePointer::Default;
    FocusScope focus_scope_;
};

}  // namespace velmora::platform
