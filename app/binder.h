// Ties the control models of one window to real widgets. Model changes are written into the
// widgets with their signals blocked, so nothing echoes back; what the user does reaches the
// model through the setters code uses, so each handler runs once per action.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include "app/bindings.h"
#include "app/form_binding.h"
#include "platform/controls.h"

class QEvent;

namespace velmora::app {

// Where a control stands in a window made larger than designed: its designed rectangle in
// pixels and how much wider and taller the client area is.
using StretchRule = std::function<QRect(const platform::Control&, const QRect& designed, QSize extra)>;

class Binder : private BindingHost, private FormHost {
public:
    Binder();
    ~Binder();
    Binder(const Binder&) = delete;
    Binder& operator=(const Binder&) = delete;

    void bind(platform::TextBox& m, QLineEdit* w);
    void bind(platform::TextBox& m, QPlainTextEdit* w);
    void bind(platform::ListBox& m, QListWidget* w);
    void bind(platform::ComboBox& m, QComboBox* w);
    void bind(platform::CheckBox& m, QCheckBox* w);
    void bind(platform::OptionButton& m, QRadioButton* w);
    void bind(platform::CommandButton& m, QPushButton* w);
    void bind(platform::Label& m, ClickLabel* w);
    void bind(platform::Line& m, LineWidget* w);
    void bind(platform::PictureBox& m, PicturePanel* w);
    void bind(platform::MenuItem& m, QAction* a);
    void bind_form(platform::Form& m, QWidget* window, FormFrame frame);

    // The form's close request: return true to let the window close.
    std::function<bool()> on_close_request;

    // A fixed accessible name; without one a control with a caption is named by its caption.
    void set_accessible_name(const platform::Control& m, const QString& name);
    // While texts are held, m's text reaches its widget only on release: the last one, once.
    void hold_text_of(const platform::Control& m);
    void hold_texts();
    void release_texts();
    // A label that tells a state (a status line): read as its caption, described by name.
    void name_by_caption(const platform::Control& m, const QString& description);
    // A hint of the view's own, shown after the model's tool tip.
    void set_extra_tool_tip(const platform::Control& m, const QString& text);
    // Where the control is shown when that is not where the model puts it, and where it then
    // stands in the tab order (by another control's tab index).
    void set_placement(const platform::Control& m, std::function<platform::Rect()> place,
                       const platform::Control* tab_like = nullptr);
    // A layout of the view places m's widget; the model's geometry is left aside.
    void leave_geometry_to_layout(const platform::Control& m);
    // Re-reads the placement of m.
    void refresh_geometry(const platform::Control& m);
    // For a resizable window: where controls go when it is larger than designed.
    void set_stretch(StretchRule rule);
    // For a resizable window: the size it takes when the model gives it a new designed size
    // (the designed size without this).
    void set_size_choice(std::function<QSize(QSize designed)> choose) { size_choice_ = std::move(choose); }
    // How much larger than designed the window's client area is now.
    QSize extra_size() const { return form_.extra(); }
    // Controls whose real focus the model does not move: those kept out of sight.
    void keep_focus_away(const platform::Control& m);

    // A click on the list's highlighted row picks that row again, as a click on another row
    // picks it (the unit lists re-apply their unit after the box was typed over).
    void repeat_pick_on_click(const platform::ListBox& m);

    // Chains the focusable widgets by the models' tab indexes.
    void apply_tab_order() override;

    // Enter and Escape: clicks the window's default or cancel button, when it can be clicked.
    bool press_default();
    bool press_cancel();

    QWidget* widget(const platform::Control& m) const;

    // Every bound control with its widget, or with its action for a menu item, in binding order.
    struct Bound {
        platform::Control* control = nullptr;
        QWidget* widget = nullptr;
        QAction* action = nullptr;
    };
    std::vector<Bound> bound() const;

    // The receiver of the view's own connections to bound widgets: they go with unbind().
    QObject* context() const { return context_.get(); }

    // Drops every subscription and connection; the models may be destroyed after this. The
    // binder may be used again. Safe from inside one of its own connections.
    void unbind();

private:
    class Events;
    class PaletteWatch;

    void clear();
    void connect_focus_tracking();
    // Keeps the binding, names its widget by name or else by the model's name, and starts it:
    // the model's present state into the widget, then the user's signals to the model.
    Binding& attach(std::unique_ptr<Binding> binding, const QString& name = QString());
    // Events of w go to the binding.
    void track(QObject* w, Binding& b);
    Binding* find(const platform::Control& m) const;
    // The binding of the focusable control that w is or lies in.
    Binding* find_focusable(const QWidget* w) const;
    void focus_changed(QWidget* old, QWidget* now);
    bool handle_event(QObject* watched, QEvent* event);
    // The desktop's palette changed: every colour is derived again.
    void rederive_colours();

    BindingHost& host() { return *this; }
    // BindingHost
    QRect stretched(const platform::Control& m, const QRect& designed) const override;
    // FormHost
    std::function<bool()> close_request() const override { return on_close_request; }
    bool press(ButtonRole role) override;
    void client_resized() override;
    QSize size_choice(QSize designed) const override { return size_choice_ ? size_choice_(designed) : designed; }

    std::unique_ptr<QObject> context_;  // receiver of every connection: deleting it drops them
    std::unique_ptr<Events> events_;
    std::unique_ptr<PaletteWatch> palette_watch_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::unordered_map<const platform::Control*, Binding*> by_control_;
    std::unordered_map<const QObject*, Binding*> by_widget_;
    std::vector<platform::Subscription> subscriptions_;
    // Kept while the binder lives: clear() may run inside one of its calls.
    FormBinding form_;
    StretchRule stretch_;
    std::function<QSize(QSize)> size_choice_;
    std::unordered_map<const platform::Control*, bool> held_;  // with whether a text waits
    int holding_ = 0;
};

// The model's font for a widget: unset parts are inherited; names of fixed-pitch faces map to
// the system's fixed font and other unknown faces to the window's own.
QFont to_qfont(const platform::Font& font);

// Design captions mark their access key with "&"; "&&" is a plain "&".
QString without_mnemonic(const std::string& caption);

}  // namespace velmora::app
