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
#include <QPointer>
#include <QString>

#include "platform/controls.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QEvent;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace velmora::app {

class ClickLabel;
class LineWidget;
class PicturePanel;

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
};

// Where a control stands in a window made larger than designed: its designed rectangle in
// pixels and how much wider and taller the client area is.
using StretchRule = std::function<QRect(const platform::Control&, const QRect& designed, QSize extra)>;

class Binder {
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
    // A hint of the view's own, shown after the model's tool tip.
    void set_extra_tool_tip(const platform::Control& m, const QString& text);
    // Where the control is shown when that is not where the model puts it, and where it then
    // stands in the tab order (by another control's tab index).
    void set_placement(const platform::Control& m, std::function<platform::Rect()> place,
                       const platform::Control* tab_like = nullptr);
    // Re-reads the placement of m.
    void refresh_geometry(const platform::Control& m);
    // For a resizable window: where controls go when it is larger than designed.
    void set_stretch(StretchRule rule);
    // For a resizable window: the size it takes when the model gives it a new designed size
    // (the designed size without this).
    void set_size_choice(std::function<QSize(QSize designed)> choose) { size_choice_ = std::move(choose); }
    // How much larger than designed the window's client area is now.
    QSize extra_size() const { return extra_; }
    // Controls whose real focus the model does not move: those kept out of sight.
    void keep_focus_away(const platform::Control& m);

    // A click on the list's highlighted row picks that row again, as a click on another row
    // picks it (the unit lists re-apply their unit after the box was typed over).
    void repeat_pick_on_click(const platform::ListBox& m);

    // Chains the focusable widgets by the models' tab indexes.
    void apply_tab_order();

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
    enum class Kind;
    struct Entry;
    class Events;

    void clear();
    void connect_focus_tracking();
    // Keeps m's widget, named by name or else by the model's name.
    Entry& add(platform::Control& m, QWidget* w, Kind kind, const QString& name = QString());
    Entry* find(const platform::Control& m) const;
    Entry* find_widget(const QWidget* w) const;
    void watch(Entry& e, std::function<void(platform::Property)> sync);
    // Model to widget for a text box of either kind (QLineEdit, QPlainTextEdit).
    template <class TextWidget>
    void watch_text(Entry& e, platform::TextBox& m, TextWidget* w);
    void sync_common(Entry& e, platform::Property p);
    // Value and caption of a check box or an option button; the rest as sync_common.
    template <class Toggle, class ApplyValue>
    void watch_toggle(Entry& e, const Toggle& m, QAbstractButton* w, const ApplyValue& apply_value);
    // Items and index of a list or combo box (QListWidget, QComboBox); the rest as sync_common.
    template <class ItemWidget, class ApplyIndex>
    void sync_list(Entry& e, const platform::ListControl& m, ItemWidget* w, const ApplyIndex& apply_index,
                   platform::Property p);
    void apply_geometry(Entry& e);
    void apply_endpoints(Entry& e);
    QRect stretched(const Entry& e, const QRect& designed) const;
    void window_resized();
    void keep_title_reachable();
    void apply_tool_tip(Entry& e);
    void apply_palette(Entry& e);
    void apply_font(Entry& e);
    void apply_accessible_name(Entry& e);
    // Clicks the first button that has the role (default, cancel) and can be clicked.
    bool press_first(bool (platform::CommandButton::*role)() const noexcept);
    void focus_changed(QWidget* old, QWidget* now);
    bool handle_event(QObject* watched, QEvent* event);

    std::unique_ptr<QObject> context_;  // receiver of every connection: deleting it drops them
    std::unique_ptr<Events> events_;
    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const platform::Control*, Entry*> by_control_;
    std::unordered_map<const QObject*, Entry*> by_widget_;
    std::vector<platform::Subscription> subscriptions_;
    platform::Form* form_ = nullptr;
    QPointer<QWidget> window_;
    FormFrame frame_;
    bool busy_cursor_ = false;
    bool placing_window_ = false;
    // A window the program places is kept on the screen; one the user moved stays where it went.
    bool following_user_move_ = false;
    StretchRule stretch_;
    std::function<QSize(QSize)> size_choice_;
    QSize designed_client_;  // the whole client size the model last gave, bars included
    QSize extra_;            // how much the window is larger than that
};

// The model's font for a widget: unset parts are inherited; names of fixed-pitch faces map to
// the system's fixed font and other unknown faces to the window's own.
QFont to_qfont(const platform::Font& font);

// Design captions mark their access key with "&"; "&&" is a plain "&".
QString without_mnemonic(const std::string& caption);

}  // namespace velmora::app
