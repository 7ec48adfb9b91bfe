// Common control properties, the focus scope and the observer list.
#include "platform/control.h"

#include <algorithm>
#include <string>
#include <utility>

namespace velmora::platform {

namespace detail {

// Observers may unsubscribe, subscribe or destroy the control while being notified: entries
// are only marked while a notification runs and compacted once the outermost one ends, and
// each call holds its own reference to the function it runs.
class ObserverList {
public:
    // Ids start at 1 and only grow, so 0 is free to mark a removed entry. The function is held by
    // shared_ptr so that a running call keeps it alive even when its entry is erased.
    std::uint64_t add(std::function<void(Property)> fn) {
        const std::uint64_t id = next_id_++;
        entries_.push_back({id, std::make_shared<std::function<void(Property)>>(std::move(fn))});
        return id;
    }

    void remove(std::uint64_t id) noexcept {
        for (auto& entry : entries_) {
            // The entry is only marked here, because a notification may be walking entries_; the
            // erasing happens in compact().
            if (entry.id == id) entry.id = 0;
        }
        // Outside any notification, the entry is erased at once.
        if (depth_ == 0) compact();
    }

    void notify(Property property) {
        ++depth_;
        // Observers added during this notification are not called for this change.
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            if (entries_[i].id == 0) continue;
            // Copying the shared_ptr keeps the function alive even if the observer unsubscribes
            // itself during the call; an empty function is skipped.
            const auto fn = entries_[i].fn;
            if (*fn) (*fn)(property);
        }
        // A nested notification, such as an observer setting another property, does not compact.
        // Only the outermost one does, so the indices of an outer loop stay valid.
        if (--depth_ == 0) compact();
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<std::function<void(Property)>> fn;
    };

    void compact() noexcept {
        std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    }

    std::vector<Entry> entries_;
    std::uint64_t next_id_ = 1;
    int depth_ = 0;
};

}  // namespace detail

Subscription::Subscription(std::weak_ptr<detail::ObserverList> list, std::uint64_t id) noexcept
    : list_(std::move(list)), id_(id) {}

// The moved-from subscription is left with id 0, so its destructor unregisters nothing.
Subscription::Subscription(Subscription&& other) noexcept
    : list_(std::move(other.list_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Drops the observer this subscription held before taking over the other's.
        reset();
        list_ = std::move(other.list_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

Subscription::~Subscription() { reset(); }

void Subscription::reset() noexcept {
    if (id_ != 0) {
        // When the control and its list are gone, there is nothing to remove; lock() keeps the
        // list alive for the call.
        if (auto list = list_.lock()) list->remove(id_);
    }
    list_.reset();
    id_ = 0;
}

bool Subscription::active() const noexcept { return id_ != 0 && !list_.expired(); }

FocusScope::~FocusScope() {
    // Clears each member's back pointer, so a control destroyed later does not call remove() on
    // this scope.
    for (Control* member : members_) member->scope_ = nullptr;
}

void FocusScope::add(Control& control) {
    if (control.scope_ == this) return;
    // A control belongs to at most one scope: joining a scope takes it out of the old one.
    if (control.scope_ != nullptr) control.scope_->remove(control);
    control.scope_ = this;
    members_.push_back(&control);
    // A control that already has the focus becomes the scope's holder, and the previous holder
    // loses the focus without an event.
    if (control.focused_) {
        if (focused_ != nullptr) focused_->lose_focus();
        focused_ = &control;
    }
}

void FocusScope::remove(Control& control) noexcept {
    if (control.scope_ != this) return;
    std::erase(members_, &control);
    // The control keeps its own focused_ flag; only the scope forgets it.
    if (focused_ == &control) focused_ = nullptr;
    control.scope_ = nullptr;
}

std::string IndexedName(std::string_view name, int index) {
    std::string indexed(name);
    // ("Option1", 1) gives "Option1(1)"; ("Text1", -1) gives "Text1".
    if (index >= 0) indexed += "(" + std::to_string(index) + ")";
    return indexed;
}

Control::Control(std::string name) : name_(std::move(name)), observers_(std::make_shared<detail::ObserverList>()) {}

Control::~Control() {
    // Leaving the scope keeps the scope from pointing at a destroyed control.
    if (scope_ != nullptr) scope_->remove(*this);
}

void Control::set_visible(bool visible) { change(visible_, visible, Property::Visible); }

void Control::set_enabled(bool enabled) { change(enabled_, enabled, Property::Enabled); }

void Control::set_geometry(Rect geometry) {
    // Sizes are clamped before the comparison, so setting a width of -5 when the width is already
    // 0 reports nothing.
    geometry.width = std::max(geometry.width, 0);
    geometry.height = std::max(geometry.height, 0);
    change(geometry_, geometry, Property::Geometry);
}

void Control::set_left(int left) {
    // Each single-edge setter goes through set_geometry, so clamping and change reporting stay in
    // one place.
    Rect r = geometry_;
    r.left = left;
    set_geometry(r);
}

void Control::set_top(int top) {
    Rect r = geometry_;
    r.top = top;
    set_geometry(r);
}

void Control::set_width(int width) {
    Rect r = geometry_;
    r.width = width;
    set_geometry(r);
}

void Control::set_height(int height) {
    Rect r = geometry_;
    r.height = height;
    set_geometry(r);
}

void Control::set_tool_tip(std::string tool_tip) { change(tool_tip_, std::move(tool_tip), Property::ToolTip); }

void Control::set_font(Font font) { change(font_, std::move(font), Property::Font); }

void Control::set_font_underline(bool underline) {
    Font f = font_;
    f.underline = underline;
    set_font(std::move(f));
}

void Control::set_fore_color(std::optional<Color> color) { change(fore_color_, color, Property::ForeColor); }

void Control::set_dimmed(bool dimmed) { change(dimmed_, dimmed, Property::Dimmed); }

void Control::set_back_color(std::optional<Color> color) { change(back_color_, color, Property::BackColor); }

void Control::set_tab_index(int tab_index) { change(tab_index_, tab_index, Property::TabIndex); }

void Control::set_focus() {
    if (focused_) return;
    if (scope_ != nullptr) {
        // The scope's holder is switched before the old holder is told, so its observers already
        // see this control as the scope's focused one.
        Control* previous = std::exchange(scope_->focused_, this);
        if (previous != nullptr && previous != this) previous->lose_focus();
    }
    // Focus observers run before on_got_focus.
    focused_ = true;
    notify(Property::Focus);
    raise(on_got_focus);
}

void Control::clear_focus() {
    if (!focused_) return;
    // The scope's holder is reset only when it is this control, so a stale report cannot take the
    // focus from another control.
    if (scope_ != nullptr && scope_->focused_ == this) scope_->focused_ = nullptr;
    lose_focus();
}

void Control::lose_focus() {
    focused_ = false;
    notify(Property::Focus);
}

Subscription Control::observe(std::function<void(Property)> observer) {
    const std::uint64_t id = observers_->add(std::move(observer));
    return Subscription(observers_, id);
}

void Control::notify(Property property) {
    // Held locally: an observer may destroy this control.
    const auto observers = observers_;
    observers->notify(property);
}

void Control::raise(const std::function<void()>& handler) {
    if (!handler) return;
    const auto call = handler;
    call();
}

}  // namespace velmora::platform
