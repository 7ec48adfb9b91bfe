// The window of a form: its title, size, place, visibility and busy pointer from the model,
// and what the user does to the window as a whole (close, Enter, Escape, move, resize,
// activation) back to the model.
#pragma once

#include <functional>

#include <QPointer>
#include <QSize>

#include "app/bindings.h"
#include "platform/controls.h"

class QEvent;
class QMenuBar;
class QWidget;

namespace velmora::app {

// The part of a form's outer size, in twips, that is frame rather than client area. The main
// window's menu bar is inside that part too; Qt's own menu bar height is added back.
struct FormFrame {
    int width = 120;
    int height = 330;
    QMenuBar* menu_bar = nullptr;
    // Whether the model's Visible shows and hides the window (the main window shows itself).
    bool follow_visibility = true;
    // A status bar under the client area adds its own height, as the menu bar does.
    QWidget* status_bar = nullptr;
    // The user may make the window larger than designed (never smaller); only wider while
    // fixed_height_when is checked (the compact layout).
    bool resizable = false;
    const platform::MenuItem* fixed_height_when = nullptr;
    // The client area inside a scroll area: it keeps the designed size while the window is
    // made to fit a smaller screen (the window's minimum never exceeds the screen then).
    QWidget* scrolled_client = nullptr;
};

// The room a window has on its screen (the primary one before it shows): the available area
// less its frame.
QSize ScreenRoom(const QWidget* window);

// What the form's binding needs of the binder that holds it.
class FormHost {
public:
    // The view's answer to a close request (true lets the window close); empty for none.
    virtual std::function<bool()> close_request() const = 0;
    // Clicks the first button with the role that can be clicked; false when none.
    virtual bool press(ButtonRole role) = 0;
    // The client area's size beyond the designed one changed (FormBinding::extra()).
    virtual void client_resized() = 0;
    // The size a resizable window takes when the model gives it a new designed size.
    virtual QSize size_choice(QSize designed) const = 0;

protected:
    FormHost() = default;
    ~FormHost() = default;
    FormHost(const FormHost&) = default;
    FormHost& operator=(const FormHost&) = default;
};

class FormBinding {
public:
    explicit FormBinding(FormHost& host) : host_(host) {}
    ~FormBinding() { clear(); }
    FormBinding(const FormBinding&) = delete;
    FormBinding& operator=(const FormBinding&) = delete;

    // The window's state follows m from now on; the caller routes the window's events here.
    void bind(platform::Form& m, QWidget* window, FormFrame frame);
    // Lets go of the form and the window; may run inside one of this binding's own calls.
    void clear();

    bool bound() const { return form_ != nullptr; }
    QWidget* window() const { return window_.data(); }
    // How much larger than designed the client area is now.
    QSize extra() const { return extra_; }

    // An event of the window; true when it was handled here and goes no further.
    bool handle_event(QEvent* event);
    // Measures the window again after a resize or a new stretch rule.
    void window_resized();

private:
    void sync(platform::Property p);
    void apply_geometry();
    void apply_visible();
    void apply_pointer();
    bool key_pressed(QEvent* event);
    void user_moved();
    void keep_title_reachable();

    FormHost& host_;
    platform::Form* form_ = nullptr;
    QPointer<QWidget> window_;
    FormFrame frame_;
    platform::Subscription subscription_;
    bool busy_cursor_ = false;
    bool placing_window_ = false;
    // A window the program places is kept on the screen; one the user moved stays where it went.
    bool following_user_move_ = false;
    QSize designed_client_;  // the whole client size the model last gave, bars included
    QSize extra_;            // how much the window is larger than that
};

}  // namespace velmora::app
