// The controls that are clicked or only show something: check boxes, option buttons, command
// buttons, labels, lines, pictures and menu items.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "app/bindings.h"
#include "app/qt_text.h"
#include "app/theme.h"
#include "app/twips.h"
#include "app/widgets.h"

namespace velmora::app {

using platform::Property;

namespace {

// A panel moved wholly above or left of its window is out of sight: hidden, so the keyboard
// cannot wander into it either.
bool out_of_sight(const QRect& r) { return r.bottom() < 0 || r.right() < 0; }

}  // namespace

// --- Check boxes and option buttons

ToggleBinding::ToggleBinding(BindingHost& host, platform::Control& m, QAbstractButton* w,
                             const platform::Captioned& captioned)
    : Binding(host, m, w, &captioned), toggle_(w) {}

void ToggleBinding::sync(Property p) {
    switch (p) {
        case Property::Value: apply_value(); break;
        case Property::Caption:
            toggle_->setText(QString::fromStdString(captioned_->caption()));
            apply_accessible_name();
            break;
        default: sync_common(p);
    }
}

CheckBinding::CheckBinding(BindingHost& host, platform::CheckBox& m, QCheckBox* w)
    : ToggleBinding(host, m, w, m), check_(m), box_(w) {}

void CheckBinding::apply_value() {
    const Qt::CheckState s = check_.value() == platform::CheckBox::Checked  ? Qt::Checked
                             : check_.value() == platform::CheckBox::Grayed ? Qt::PartiallyChecked
                                                                            : Qt::Unchecked;
    if (box_->checkState() != s) {
        const QSignalBlocker block(box_);
        box_->setCheckState(s);
    }
}

void CheckBinding::connect_user(QObject* receiver) {
    QObject::connect(box_, &QCheckBox::clicked, receiver, [this](bool checked) {
        check_.set_value(checked ? platform::CheckBox::Checked : platform::CheckBox::Unchecked);
        apply_value();
    });
}

OptionBinding::OptionBinding(BindingHost& host, platform::OptionButton& m, QRadioButton* w)
    : ToggleBinding(host, m, w, m), option_(m), button_(w) {
    // The model keeps the group: Qt's own exclusivity would refuse to clear a checked option.
    w->setAutoExclusive(false);
}

void OptionBinding::apply_value() {
    if (button_->isChecked() != option_.value()) {
        const QSignalBlocker block(button_);
        button_->setChecked(option_.value());
    }
}

void OptionBinding::connect_user(QObject* receiver) {
    // Clicking the option already chosen changes nothing, so it runs nothing either.
    QObject::connect(button_, &QRadioButton::clicked, receiver, [this] {
        if (!option_.value()) option_.set_value(true);
        apply_value();
    });
}

// --- Command buttons

ButtonBinding::ButtonBinding(BindingHost& host, platform::CommandButton& m, QPushButton* w)
    : Binding(host, m, w, &m), button_(m), push_(w) {
    // Enter on a focused button presses it; elsewhere Enter goes to the default button.
    w->setAutoDefault(true);
}

void ButtonBinding::apply_face() {
    push_->setText(qs(button_.caption()));
    // The picture's designed slate ink, or a readable one on the palette's button face.
    const QPalette pal = QApplication::palette(push_);
    const QColor ink = ThemeColor(pal, Ink::Icon, pal.color(QPalette::Button), QColor(0x33, 0x44, 0x55));
    push_->setIcon(button_.caption().empty() ? picture_icon(qs(button_.picture()), ink) : QIcon());
}

void ButtonBinding::sync(Property p) {
    switch (p) {
        case Property::Caption:
            apply_face();
            apply_accessible_name();
            break;
        case Property::Picture: apply_face(); break;
        case Property::DefaultButton: push_->setDefault(button_.is_default()); break;
        default: sync_common(p);
    }
}

void ButtonBinding::connect_user(QObject* receiver) {
    QObject::connect(push_, &QPushButton::clicked, receiver, [this] { button_.press(); });
}

bool ButtonBinding::press(ButtonRole role) {
    const bool has_role = role == ButtonRole::Default ? button_.is_default() : button_.is_cancel();
    if (!has_role || widget() == nullptr || !push_->isVisible() || !push_->isEnabled()) return false;
    push_->click();
    return true;
}

// --- Labels, lines and pictures

LabelBinding::LabelBinding(BindingHost& host, platform::Label& m, ClickLabel* w)
    : Binding(host, m, w, &m), label_(m), text_(w) {
    w->setTextFormat(Qt::PlainText);
    w->setWordWrap(true);
    if (m.on_click) w->setCursor(Qt::PointingHandCursor);
}

void LabelBinding::sync(Property p) {
    if (p == Property::Caption) {
        const QString t = qs(label_.caption());
        if (text_->text() != t) text_->setText(t);
        apply_accessible_name();
        return;
    }
    sync_common(p);
}

void LabelBinding::connect_user(QObject* receiver) {
    QObject::connect(text_, &ClickLabel::clicked, receiver, [this] { label_.click(); });
}

void LabelBinding::apply_geometry() {
    if (widget() == nullptr || laid_out) return;
    Binding::apply_geometry();
    // Tall labels hold several lines from the top; one-line labels centre their text.
    const bool tall = text_->height() > 2 * text_->fontMetrics().height();
    text_->setAlignment(Qt::AlignLeft | (tall ? Qt::AlignTop : Qt::AlignVCenter));
}

LineBinding::LineBinding(BindingHost& host, platform::Line& m, LineWidget* w)
    : Binding(host, m, w), line_(m), drawn_(w) {}

void LineBinding::sync(Property p) {
    if (p == Property::Endpoints) {
        apply_endpoints();
        return;
    }
    sync_common(p);
}

void LineBinding::apply_endpoints() {
    if (widget() == nullptr) return;
    const QPoint from(to_pixels(line_.x1()), to_pixels(line_.y1()));
    const QPoint to(to_pixels(line_.x2()), to_pixels(line_.y2()));
    // Stretched as the rectangle between the ends: a level line keeps level.
    const QRect r = host_.stretched(line_, QRect(from, to).normalized());
    const auto moved = [&r](QPoint p, QPoint other) {
        return QPoint(p.x() <= other.x() ? r.left() : r.right(), p.y() <= other.y() ? r.top() : r.bottom());
    };
    drawn_->set_endpoints(moved(from, to), moved(to, from));
}

void LineBinding::apply_palette() {
    if (widget() == nullptr) return;
    const auto c = line_.fore_color();
    drawn_->set_color(c ? to_qcolor(*c) : QColor());
}

PictureBinding::PictureBinding(BindingHost& host, platform::PictureBox& m, PicturePanel* w)
    : Binding(host, m, w), picture_(m), panel_(w) {}

void PictureBinding::sync(Property p) {
    switch (p) {
        case Property::Picture: panel_->set_picture_file(qs(picture_.picture())); break;
        case Property::Visible: panel_->setVisible(picture_.visible() && !out_of_sight(panel_->geometry())); break;
        default: sync_common(p);
    }
}

void PictureBinding::connect_user(QObject* receiver) {
    QObject::connect(panel_, &PicturePanel::clicked, receiver, [this] { picture_.click(); });
}

void PictureBinding::apply_geometry() {
    if (widget() == nullptr) return;
    Binding::apply_geometry();
    panel_->setVisible(picture_.visible() && !out_of_sight(panel_->geometry()));
}

// --- Menu items

MenuBinding::MenuBinding(BindingHost& host, platform::MenuItem& m, QAction* a)
    : Binding(host, m, nullptr, &m), item_(m), action_(a) {
    a->setObjectName(qs(m.name()));
}

void MenuBinding::apply_check() {
    // An item shows a check box once the model has checked it.
    if (item_.checked() && !action_->isCheckable()) action_->setCheckable(true);
    if (action_->isChecked() != item_.checked()) {
        const QSignalBlocker block(action_);
        action_->setChecked(item_.checked());
    }
}

void MenuBinding::sync(Property p) {
    if (action_ == nullptr) return;
    switch (p) {
        case Property::Caption:
            action_->setSeparator(item_.separator());
            if (!item_.separator()) action_->setText(qs(item_.caption()));
            break;
        case Property::Shortcut: action_->setShortcut(QKeySequence::fromString(qs(item_.shortcut()))); break;
        case Property::Checked: apply_check(); break;
        case Property::Visible: action_->setVisible(item_.visible()); break;
        case Property::Enabled: action_->setEnabled(item_.enabled()); break;
        case Property::ToolTip: apply_tool_tip(); break;
        default: break;
    }
}

void MenuBinding::connect_user(QObject* receiver) {
    QObject::connect(action_, &QAction::triggered, receiver, [this] {
        item_.click();
        apply_check();  // the action flips itself; the model says what holds
    });
}

}  // namespace velmora::app
