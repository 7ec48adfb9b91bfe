// One binding per kind of control: each writes its model's changes into its widget and hands
// what the user does with the widget to its model. The binder creates and holds them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>

#include "platform/controls.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QObject;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace velmora::app {

class ClickLabel;
class LineWidget;
class PicturePanel;

// What a binding needs of the binder that holds it.
class BindingHost {
public:
    // Where a control's designed rectangle (pixels) stands in the window as sized now.
    virtual QRect stretched(const platform::Control& m, const QRect& designed) const = 0;
    virtual void apply_tab_order() = 0;

protected:
    BindingHost() = default;
    ~BindingHost() = default;
    BindingHost(const BindingHost&) = default;
    BindingHost& operator=(const BindingHost&) = default;
};

// Counts a user's edit being handed to the model, so that the model's answer leaves the widget
// alone meanwhile (the widget already shows what the user did).
class UserEdit {
public:
    explicit UserEdit(int& depth) : depth_(depth) { ++depth_; }
    ~UserEdit() { --depth_; }
    UserEdit(const UserEdit&) = delete;
    UserEdit& operator=(const UserEdit&) = delete;

private:
    int& depth_;
};

enum class ButtonRole { Default, Cancel };

class Binding {
public:
    // captioned: the model as a captioned control, when it is one (its accessible name then).
    Binding(BindingHost& host, platform::Control& m, QWidget* w, const platform::Captioned* captioned = nullptr);
    virtual ~Binding();
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    platform::Control& control() const { return control_; }
    QWidget* widget() const { return widget_.data(); }
    virtual QAction* action() const { return nullptr; }
    // Widgets besides the main one whose events belong to this control (a viewport, an edit).
    virtual std::vector<QObject*> event_sources() const { return {}; }

    // Model to widget for one property; sync_all for every property, as when first bound.
    virtual void sync(platform::Property p);
    void sync_all();
    // Connects the widget's user signals to the model; receiver owns the connections.
    virtual void connect_user(QObject* receiver) { (void)receiver; }

    virtual void apply_geometry();
    // After the window changed size.
    virtual void follow_resize() { apply_geometry(); }
    void apply_tool_tip();
    void apply_accessible_name();

    // Whether keyboard focus may rest here: not on a label, a line or a picture.
    virtual bool takes_focus() const { return true; }
    // Presses the button when it has the role and can be pressed.
    virtual bool press(ButtonRole role) {
        (void)role;
        return false;
    }
    // A left mouse button went down or up over the widget.
    virtual void mouse_pressed() {}
    virtual void mouse_released() {}
    // A click on a list's highlighted row picks it again; the widget that gets those clicks.
    virtual QObject* repeat_pick_on_click() { return nullptr; }

    // What the view adds: see the binder's setters of the same names.
    QString accessible_name;
    // Named by the caption when there is one, accessible_name then being its description.
    bool named_by_caption = false;
    QString extra_tip;
    std::function<platform::Rect()> place;
    const platform::Control* tab_like = nullptr;
    bool model_focus = true;
    // A layout of the view places the widget (a status bar's text): the model's geometry is
    // not applied.
    bool laid_out = false;

protected:
    // The properties every control has: visibility, geometry, colours, font, focus.
    void sync_common(platform::Property p);
    virtual void apply_palette();
    void apply_font();
    QRect placed_rect() const;

    BindingHost& host_;
    platform::Control& control_;
    QPointer<QWidget> widget_;
    const platform::Captioned* captioned_;
    int user_edit_ = 0;               // a user's edit is being handed to the model: leave the widget alone
    QPointer<QObject> font_on_show_;  // applies the font when the widget is first shown
};

// A one-line (QLineEdit) or several-line (QPlainTextEdit) text box.
template <class TextWidget>
class TextBinding : public Binding {
public:
    TextBinding(BindingHost& host, platform::TextBox& m, TextWidget* w);
    void sync(platform::Property p) override;
    void connect_user(QObject* receiver) override;
    std::vector<QObject*> event_sources() const override;
    void mouse_released() override { box_.click(); }

private:
    void apply_selection();
    // The widget's caret and selection as the model's, so a later "select all" is a change.
    void feed_selection();

    platform::TextBox& box_;
    TextWidget* text_;
};

class ListBinding : public Binding {
public:
    ListBinding(BindingHost& host, platform::ListBox& m, QListWidget* w);
    void sync(platform::Property p) override;
    void connect_user(QObject* receiver) override;
    std::vector<QObject*> event_sources() const override;
    void mouse_pressed() override;
    QObject* repeat_pick_on_click() override;

private:
    void apply_index();

    platform::ListBox& list_;
    QListWidget* rows_;
    std::vector<std::string> shown_items_;
    // The user's picks so far, and that count when the mouse went down, so that a click that
    // picked a new row does not pick twice.
    bool repick_ = false;
    int picks_ = 0;
    int picks_at_press_ = -1;
};

class ComboBinding : public Binding {
public:
    ComboBinding(BindingHost& host, platform::ComboBox& m, QComboBox* w);
    void sync(platform::Property p) override;
    void connect_user(QObject* receiver) override;
    std::vector<QObject*> event_sources() const override;

private:
    void apply_text();
    void apply_index();

    platform::ComboBox& combo_;
    QComboBox* box_;
    std::vector<std::string> shown_items_;
};

// A check box or an option button: a caption and a value the user flips.
class ToggleBinding : public Binding {
public:
    ToggleBinding(BindingHost& host, platform::Control& m, QAbstractButton* w, const platform::Captioned& captioned);
    void sync(platform::Property p) override;

protected:
    virtual void apply_value() = 0;

    QAbstractButton* toggle_;
};

class CheckBinding : public ToggleBinding {
public:
    CheckBinding(BindingHost& host, platform::CheckBox& m, QCheckBox* w);
    void connect_user(QObject* receiver) override;

private:
    void apply_value() override;

    platform::CheckBox& check_;
    QCheckBox* box_;
};

class OptionBinding : public ToggleBinding {
public:
    OptionBinding(BindingHost& host, platform::OptionButton& m, QRadioButton* w);
    void connect_user(QObject* receiver) override;

private:
    void apply_value() override;

    platform::OptionButton& option_;
    QRadioButton* button_;
};

class ButtonBinding : public Binding {
public:
    ButtonBinding(BindingHost& host, platform::CommandButton& m, QPushButton* w);
    void sync(platform::Property p) override;
    void connect_user(QObject* receiver) override;
    bool press(ButtonRole role) override;

private:
    void apply_face();

    platform::CommandButton& button_;
    QPushButton* push_;
};

class LabelBinding : public Binding {
public:
    LabelBinding(BindingHost& host, platform::Label& m, ClickLabel* w);
    void sync(platform::Property p) override;
    void connect_user(QObject* receiver) override;
    void apply_geometry() override;
    bool takes_focus() const override { return false; }

private:
    platform::Label& label_;
    ClickLabel* text_;
};

class LineBinding : public Binding {
public:
    LineBinding(BindingHost& host, platform::Line& m, LineWidget* w);
    void sync(platform::Property p) override;
    void apply_geometry() override {}  // a line follows its endpoints
    void follow_resize() override { apply_endpoints(); }
    bool takes_focus() const override { return false; }

private:
    void apply_palette() override;
    void apply_endpoints();

    platform::Line& line_;
    LineWidget* drawn_;
};

class PictureBinding : public Binding {
public:
    PictureBinding(BindingHost& host, platform::PictureBox& m, PicturePanel* w);
    void sync(platform::Property p) override;
    void connect_user(QObject* receiver) override;
    void apply_geometry() override;
    bool takes_focus() const override { return false; }

private:
    platform::PictureBox& picture_;
    PicturePanel* panel_;
};

class MenuBinding : public Binding {
public:
    MenuBinding(BindingHost& host, platform::MenuItem& m, QAction* a);
    QAction* action() const override { return action_.data(); }
    void sync(platform::Property p) override;
    void connect_user(QObject* receiver) override;

private:
    void apply_check();

    platform::MenuItem& item_;
    QPointer<QAction> action_;
};

QColor to_qcolor(platform::Color c);

}  // namespace velmora::app
