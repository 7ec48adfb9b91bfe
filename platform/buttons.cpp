// Check box, option buttons and command button.
#include "platform/buttons.h"

#include <algorithm>
#include <utility>

namespace velmora::platform {

CheckBox::CheckBox(std::string name) : Control(std::move(name)) {}

// Goes through change so that observers of Caption hear of it; no Click is raised for a caption.
void CheckBox::set_caption(std::string caption) { change(caption_, std::move(caption), Property::Caption); }

void CheckBox::set_value(CheckValue value) {
    // Click is raised only when change reports that the value moved, so setting Checked on a
    // checked box raises nothing.
    if (!change(value_, value, Property::Value)) return;
    raise(on_click);
}

OptionButton::OptionButton(std::string name, int index) : Control(std::move(name)), index_(index) {}

// Leaving the group here keeps the group from holding a pointer to a destroyed button.
OptionButton::~OptionButton() {
    if (group_ != nullptr) group_->remove(*this);
}

void OptionButton::set_caption(std::string caption) { change(caption_, std::move(caption), Property::Caption); }

void OptionButton::set_value(bool value) {
    // Clearing an option never touches the others or raises Click, so a group may end up with no
    // option true.
    if (!value) {
        set_value_silently(false);
        return;
    }
    // Inside a group, select clears the others before this one turns true, so no two options are
    // ever true together. Click follows even when the option was already true.
    if (group_ != nullptr) {
        group_->select(*this);
    } else {
        set_value_silently(true);
    }
    raise(on_click);
}

void OptionButton::set_value_silently(bool value) { change(value_, value, Property::Value); }

OptionGroup::~OptionGroup() {
    // Members are told the group is gone, so a button that outlives it does not call remove on a
    // dead group.
    for (OptionButton* member : members_) member->group_ = nullptr;
}

void OptionGroup::add(OptionButton& option) {
    // Joining the same group twice is ignored, which keeps members_ free of duplicates. A button
    // in another group leaves that one first.
    if (option.group_ == this) return;
    if (option.group_ != nullptr) option.group_->remove(option);
    option.group_ = this;
    members_.push_back(&option);
    if (option.value()) select(option);
}

void OptionGroup::remove(OptionButton& option) noexcept {
    // A button that is not a member is left alone, so remove may be called freely.
    if (option.group_ != this) return;
    std::erase(members_, &option);
    option.group_ = nullptr;
}

// With more than one true member, the first in joining order is returned.
OptionButton* OptionGroup::selected() const noexcept {
    for (OptionButton* member : members_) {
        if (member->value()) return member;
    }
    return nullptr;
}

void OptionGroup::select(OptionButton& option) {
    // Copied: an observer may take an option out of the group meanwhile.
    const std::vector<OptionButton*> members = members_;
    for (OptionButton* member : members) {
        // The group_ check skips options that an observer took out during the loop.
        if (member != &option && member->group_ == this) member->set_value_silently(false);
    }
    option.set_value_silently(true);
}

OptionArray::OptionArray(const std::string& name, std::size_t count) {
    buttons_.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Each button gets the shared name and its position as index. Holding them through
        // unique_ptr keeps their addresses fixed, which the group's raw pointers need.
        buttons_.push_back(std::make_unique<OptionButton>(name, static_cast<int>(i)));
        group_.add(*buttons_.back());
    }
}

int OptionArray::selected_index() const noexcept {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // -1 when no option is true, e.g. after all were cleared.
        if (buttons_[i]->value()) return static_cast<int>(i);
    }
    return -1;
}

CommandButton::CommandButton(std::string name) : Control(std::move(name)) {}

void CommandButton::set_caption(std::string caption) { change(caption_, std::move(caption), Property::Caption); }

void CommandButton::set_picture(std::string picture) { change(picture_, std::move(picture), Property::Picture); }

void CommandButton::set_default(bool is_default) { change(default_, is_default, Property::DefaultButton); }

void CommandButton::set_cancel(bool is_cancel) { change(cancel_, is_cancel, Property::CancelButton); }

void CommandButton::press() { raise(on_click); }

void CommandButton::set_value(bool value) {
    // false is ignored because the value always reads false.
    if (value) press();
}

}  // namespace velmora::platform
