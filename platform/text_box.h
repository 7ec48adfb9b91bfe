// Text box model: one line or several, with a selection and a Change event.
#pragma once

#include <functional>
#include <string>

#include "platform/control.h"

namespace velmora::platform {

class TextBox : public Control {
public:
    explicit TextBox(std::string name);

    const std::string& text() const noexcept { return text_; }
    // A different text raises Change and puts the caret at the start; the same text raises
    // nothing and keeps the selection.
    void set_text(std::string text);

    // Selection positions count bytes of the UTF-8 text. Out-of-range values are clamped.
    int sel_start() const noexcept { return sel_start_; }
    int sel_length() const noexcept { return sel_length_; }
    // Moving the start collapses the selection to a caret.
    void set_sel_start(int start);
    void set_sel_length(int length);
    std::string selected_text() const;

    // A locked box refuses the user's typing; code may still set its text.
    bool locked() const noexcept { return locked_; }
    void set_locked(bool locked);

    // Shown in place of the text, which stays what it is: a result box's failure signal
    // ("0.000 x E+00") is no number to read. Empty shows the text.
    const std::string& stand_in() const noexcept { return stand_in_; }
    void set_stand_in(std::string stand_in);

    std::function<void()> on_change;

    // A user's click in the box, reported by the view.
    void click();
    std::function<void()> on_click;

private:
    void set_selection(int start, int length);

    std::string text_;
    int sel_start_ = 0;
    int sel_length_ = 0;
    bool locked_ = false;
    std::string stand_in_;
};

}  // namespace velmora::platform
