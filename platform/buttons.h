// Button models: check box, option buttons with their group, command button.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/control.h"

namespace velmora::platform {

// A check box's states; Grayed is set from code only, a click gives one of the others.
enum class CheckValue { Unchecked, Checked, Grayed };

class CheckBox : public Control, public Captioned {
public:
    using enum CheckValue;  // CheckBox::Checked

    explicit CheckBox(std::string name);

    const std::string& caption() const noexcept override { return caption_; }
    void set_caption(std::string caption);

    CheckValue value() const noexcept { return value_; }
    // A different value raises Click; the same value raises nothing.
    void set_value(CheckValue value);

    std::function<void()> on_click;

private:
    std::string caption_;
    CheckValue value_ = Unchecked;
};

class OptionGroup;

class OptionButton : public Control, public Captioned {
public:
    // index is the position in a control array (Option1(1) -> "Option1", 1); -1 when alone.
    explicit OptionButton(std::string name, int index = -1);
    ~OptionButton() override;

    int index() const noexcept { return index_; }

    const std::string& caption() const noexcept override { return caption_; }
    void set_caption(std::string caption);

    bool value() const noexcept { return value_; }
    // true (also when already true): the other options of the group become false without a
    // Click, then this one raises Click. false: no event.
    void set_value(bool value);

    std::function<void()> on_click;

private:
    friend class OptionGroup;
    void set_value_silently(bool value);

    int index_;
    std::string caption_;
    bool value_ = false;
    OptionGroup* group_ = nullptr;
};

// The options of which at most one is true. Holds no ownership; a destroyed option leaves.
class OptionGroup {
public:
    OptionGroup() = default;
    OptionGroup(const OptionGroup&) = delete;
    OptionGroup& operator=(const OptionGroup&) = delete;
    ~OptionGroup();

    // An option that is already true on joining makes the others false.
    void add(OptionButton& option);
    void remove(OptionButton& option) noexcept;

    // The option that is true, or nullptr.
    OptionButton* selected() const noexcept;

private:
    friend class OptionButton;
    void select(OptionButton& option);

    std::vector<OptionButton*> members_;
};

// A control array of option buttons sharing one group: Option1[0], Option1[1].
class OptionArray {
public:
    OptionArray(const std::string& name, std::size_t count);

    OptionButton& operator[](std::size_t index) { return *buttons_.at(index); }
    const OptionButton& operator[](std::size_t index) const { return *buttons_.at(index); }
    std::size_t size() const noexcept { return buttons_.size(); }

    // Index of the option that is true, or -1.
    int selected_index() const noexcept;

private:
    OptionGroup group_;  // declared first: the buttons leave it before it goes
    std::vector<std::unique_ptr<OptionButton>> buttons_;
};

class CommandButton : public Control, public Captioned {
public:
    explicit CommandButton(std::string name);

    const std::string& caption() const noexcept override { return caption_; }
    void set_caption(std::string caption);

    // Path of the picture shown on the button; empty for none.
    const std::string& picture() const noexcept { return picture_; }
    void set_picture(std::string picture);

    // The window's default button answers Enter, its cancel button Escape.
    bool is_default() const noexcept { return default_; }
    void set_default(bool is_default);
    bool is_cancel() const noexcept { return cancel_; }
    void set_cancel(bool is_cancel);

    // Pressing raises Click, even when the button is disabled: that stops the user, not code.
    void press();
    // true presses the button; false does nothing. The value always reads false.
    void set_value(bool value);
    bool value() const noexcept { return false; }

    std::function<void()> on_click;

private:
    std::string caption_;
    std::string picture_;
    bool default_ = false;
    bool cancel_ = false;
};

}  // namespace velmora::platform
