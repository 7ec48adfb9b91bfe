// Menu item model: caption, check mark, shortcut text.
#pragma once

#include <functional>
#include <string>

#include "platform/control.h"

namespace velmora::platform {

class MenuItem : public Control, public Captioned {
public:
    explicit MenuItem(std::string name);

    // "-" makes a separator.
    const std::string& caption() const noexcept override { return caption_; }
    void set_caption(std::string caption);
    bool separator() const noexcept { return caption_ == "-"; }

    bool checked() const noexcept { return checked_; }
    void set_checked(bool checked);

    // The key text shown beside the caption, such as "F2"; empty for none.
    const std::string& shortcut() const noexcept { return shortcut_; }
    void set_shortcut(std::string shortcut);

    // The user chose the item (or pressed its shortcut): raises Click.
    void click();
    std::function<void()> on_click;

private:
    std::string caption_;
    bool checked_ = false;
    std::string shortcut_;
};

}  // namespace velmora::platform
