// The base of every control model: common properties, focus, and the observer hook for views.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::platform {

// What changed, as reported to observers. Views re-read the named property.
enum class Property {
    Visible,
    Enabled,
    Geometry,
    ToolTip,
    Font,
    ForeColor,
    BackColor,
    TabIndex,
    Focus,
    Text,
    Selection,
    Locked,
    Caption,
    Items,
    ListIndex,
    Value,
    Checked,
    Picture,
    DefaultButton,
    CancelButton,
    Shortcut,
    MousePointer,
    Endpoints,
    Dimmed,
    StandIn,
};

// Colours are 0x00BBGGRR integers, red in the lowest byte, so 128 (0x000080) is dark red.
using Color = std::uint32_t;

constexpr Color rgb(unsigned red, unsigned green, unsigned blue) noexcept {
    return (red & 0xFFu) | ((green & 0xFFu) << 8) | ((blue & 0xFFu) << 16);
}
constexpr unsigned red_of(Color c) noexcept { return c & 0xFFu; }
constexpr unsigned green_of(Color c) noexcept { return (c >> 8) & 0xFFu; }
constexpr unsigned blue_of(Color c) noexcept { return (c >> 16) & 0xFFu; }

// An empty name or a size of 0 means "the platform's default".
struct Font {
    std::string name;
    double size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const Font&) const = default;
};

// Position and size in twips (1/1440 inch).
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

namespace detail {
class ObserverList;
}

// Keeps one observer registered; unregisters it when destroyed or reset. Safe to outlive the
// control it observes.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::ObserverList> list, std::uint64_t id) noexcept;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void reset() noexcept;
    bool active() const noexcept;

private:
    std::weak_ptr<detail::ObserverList> list_;
    std::uint64_t id_ = 0;
};

class Control;

// A control that shows a caption (a button, a label, a menu item). Without a name of its own
// for assistive tools, the view names such a control by its caption.
class Captioned {
public:
    virtual const std::string& caption() const noexcept = 0;

protected:
    Captioned() = default;
    ~Captioned() = default;
    Captioned(const Captioned&) = default;
    Captioned& operator=(const Captioned&) = default;
};

// The controls among which keyboard focus moves: giving one the focus takes it from the
// others. A form holds one; controls join it with add().
class FocusScope {
public:
    FocusScope() = default;
    FocusScope(const FocusScope&) = delete;
    FocusScope& operator=(const FocusScope&) = delete;
    ~FocusScope();

    void add(Control& control);
    void remove(Control& control) noexcept;
    Control* focused() const noexcept { return focused_; }

private:
    friend class Control;
    std::vector<Control*> members_;
    Control* focused_ = nullptr;
};

// The name a member of a control array goes by, "Option1(1)"; a lone control (index -1)
// goes by its name alone.
std::string IndexedName(std::string_view name, int index);

// Setters report a change to observers only when the value really changes. Events go to the
// form's single handler per event (on_click, on_change, on_got_focus), which runs at once,
// before the setter returns. A handler may set the same control again or reassign itself.
class Control {
public:
    explicit Control(std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    Control(Control&&) = delete;
    Control& operator=(Control&&) = delete;

    // The control's name, such as "Text1"; for a control array member the array's name.
    const std::string& name() const noexcept { return name_; }

    bool visible() const noexcept { return visible_; }
    void set_visible(bool visible);
    bool enabled() const noexcept { return enabled_; }
    void set_enabled(bool enabled);

    const Rect& geometry() const noexcept { return geometry_; }
    int left() const noexcept { return geometry_.left; }
    int top() const noexcept { return geometry_.top; }
    int width() const noexcept { return geometry_.width; }
    int height() const noexcept { return geometry_.height; }
    // Negative sizes are taken as 0.
    void set_geometry(Rect geometry);
    void set_left(int left);
    void set_top(int top);
    void set_width(int width);
    void set_height(int height);

    const std::string& tool_tip() const noexcept { return tool_tip_; }
    void set_tool_tip(std::string tool_tip);

    const Font& font() const noexcept { return font_; }
    void set_font(Font font);
    void set_font_underline(bool underline);

    // Unset means the platform's default colour.
    std::optional<Color> fore_color() const noexcept { return fore_color_; }
    void set_fore_color(std::optional<Color> color);
    std::optional<Color> back_color() const noexcept { return back_color_; }
    void set_back_color(std::optional<Color> color);
    // Shown in the dimmed text colour over the fore colour, which stays as it is: what the
    // control shows no longer matches what it stands for.
    bool dimmed() const noexcept { return dimmed_; }
    void set_dimmed(bool dimmed);

    int tab_index() const noexcept { return tab_index_; }
    void set_tab_index(int tab_index);

    // Giving the focus raises GotFocus unless the control already has it (so a view that
    // echoes the focus back raises nothing). Within a FocusScope the previous holder loses it.
    bool has_focus() const noexcept { return focused_; }
    void set_focus();
    // Reported by a view when the real widget loses the focus; raises no event.
    void clear_focus();

    std::function<void()> on_got_focus;

    // Registers a view's observer: called with each property that changed.
    Subscription observe(std::function<void(Property)> observer);

protected:
    void notify(Property property);
    // The one way a setter changes a property: stores value in field and reports property, unless field
    // already holds it. Whether it changed, for setters that raise an event on a change.
    template <class T, class V>
    bool change(T& field, V&& value, Property property) {
        if (field == value) return false;
        field = std::forward<V>(value);
        notify(property);
        return true;
    }
    // Calls a copy of the handler, so a handler that reassigns itself stays alive.
    static void raise(const std::function<void()>& handler);

private:
    friend class FocusScope;
    void lose_focus();

    std::string name_;
    bool visible_ = true;
    bool enabled_ = true;
    Rect geometry_;
    std::string tool_tip_;
    Font font_;
    std::optional<Color> fore_color_;
    std::optional<Color> back_color_;
    bool dimmed_ = false;
    int tab_index_ = 0;
    bool focused_ = false;
    FocusScope* scope_ = nullptr;
    std::shared_ptr<detail::ObserverList> observers_;
};

}  // namespace velmora::platform
