// The binder: one binding per control, kept by control and by widget, and the form's window.
#include "app/binder.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>

#include "app/widgets.h"

namespace velmora::app {

namespace {

// A member of a control array is named with its index, "Option1(1)"; a lone control (-1) by name.
QString indexed_name(const std::string& name, int index) {
    // For example, "Option1" with index 1 gives "Option1(1)", so members of an array get distinct
    // object names.
    return QString::fromStdString(platform::IndexedName(name, index));
}

}  // namespace

// Hands the events of every tracked widget and of the form's window to the binder. It lives as
// long as the binder, so that a binding cleared inside an event leaves it whole.
class Binder::Events : public QObject {
public:
    explicit Events(Binder& binder) : binder_(binder) {}
    // The binder's answer decides whether the event stops here.
    bool eventFilter(QObject* watched, QEvent* event) override { return binder_.handle_event(watched, event); }

private:
    Binder& binder_;
};

// The application hears of a new desktop palette; every colour is derived again then, once
// the palette has reached every widget.
class Binder::PaletteWatch : public QObject {
public:
    explicit PaletteWatch(Binder& binder) : binder_(binder) { qApp->installEventFilter(this); }

    // pending_ merges several palette changes that arrive before the queued call into one pass.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange && !pending_) {
            pending_ = true;
            // The zero-delay call runs after the current event has been dealt with, by which time
            // the widgets hold the new palette. Because the watch is the call's context, the call
            // is dropped if the watch is destroyed first.
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                binder_.rederive_colours();
            });
        }
        // Returns false so the palette event always goes on to its receivers.
        return false;
    }

private:
    Binder& binder_;
    bool pending_ = false;
};

// form_ is built with the binder as its host. context_ does not exist until connect_focus_tracking
// runs in the body.
Binder::Binder()
    : events_(std::make_unique<Events>(*this)), palette_watch_(std::make_unique<PaletteWatch>(*this)), form_(*this) {
    connect_focus_tracking();
}

// Clearing removes the event filter from widgets that may outlive the binder.
Binder::~Binder() { clear(); }

void Binder::connect_focus_tracking() {
    // Each call gets a fresh receiver, so the focus connection dies together with every connection
    // the bindings made to it.
    context_ = std::make_unique<QObject>();
    QObject::connect(qApp, &QApplication::focusChanged, context_.get(),
                     [this](QWidget* old, QWidget* now) { focus_changed(old, now); });
}

// clear() deletes the receiver, so focus tracking is connected again to keep the binder usable.
void Binder::unbind() {
    clear();
    connect_focus_tracking();
}

void Binder::clear() {
    // Subscriptions go first, so models that change during teardown no longer reach bindings that
    // are about to be destroyed.
    subscriptions_.clear();
    // Deleting the receiver drops its connections; one of them may be running this very call,
    // which Qt allows: its functor is kept alive until it returns.
    context_.reset();
    for (const auto& b : bindings_) {
        if (b->widget() == nullptr) continue;  // gone, and its children with it
        b->widget()->removeEventFilter(events_.get());
        // Extra event sources registered by the binding get the filter removed as well.
        for (QObject* source : b->event_sources()) source->removeEventFilter(events_.get());
    }
    if (QWidget* window = form_.window()) window->removeEventFilter(events_.get());
    form_.clear();
    on_close_request = nullptr;
    by_control_.clear();
    by_widget_.clear();
    // Holds are reset too, so an unbalanced hold_texts does not survive into the next binding.
    held_.clear();
    holding_ = 0;
    // Bindings are destroyed last, after the maps pointing at them are emptied.
    bindings_.clear();
}

Binding& Binder::attach(std::unique_ptr<Binding> binding, const QString& name) {
    Binding& b = *binding;
    // The binding lives behind a unique_ptr, so b stays at the same address when the vector grows;
    // the observer below keeps b as a reference.
    bindings_.push_back(std::move(binding));
    by_control_[&b.control()] = &b;
    if (QWidget* w = b.widget()) {
        // A null name means the model's name is used, while an empty but non-null name is set as
        // it is.
        w->setObjectName(name.isNull() ? QString::fromStdString(b.control().name()) : name);
        track(w, b);
    }
    for (QObject* source : b.event_sources()) track(source, b);
    subscriptions_.push_back(b.control().observe([this, &b](platform::Property p) {
        // While holds are open, Text, StandIn and Selection changes of a held control only set its
        // flag, and other properties sync at once. Three text changes during a hold give a single
        // sync of the latest text at release.
        if (held_.count(&b.control()) != 0 && holding_ > 0 &&
            (p == platform::Property::Text || p == platform::Property::StandIn || p == platform::Property::Selection)) {
            held_[&b.control()] = true;
            return;
        }
        b.sync(p);
    }));
    // The model's state reaches the widget before the user's signals are connected. Those
    // connections go to context_, so they end with unbind().
    b.sync_all();
    b.connect_user(context_.get());
    b.apply_accessible_name();
    return b;
}

void Binder::track(QObject* w, Binding& b) {
    // A later binding for the same object replaces an earlier one.
    by_widget_[w] = &b;
    w->installEventFilter(events_.get());
}

void Binder::bind(platform::TextBox& m, QLineEdit* w) {
    attach(std::make_unique<TextBinding<QLineEdit>>(host(), m, w));
}

void Binder::bind(platform::TextBox& m, QPlainTextEdit* w) {
    attach(std::make_unique<TextBinding<QPlainTextEdit>>(host(), m, w));
}

void Binder::bind(platform::ListBox& m, QListWidget* w) { attach(std::make_unique<ListBinding>(host(), m, w)); }

void Binder::bind(platform::ComboBox& m, QComboBox* w) { attach(std::make_unique<ComboBinding>(host(), m, w)); }

void Binder::bind(platform::CheckBox& m, QCheckBox* w) { attach(std::make_unique<CheckBinding>(host(), m, w)); }

void Binder::bind(platform::OptionButton& m, QRadioButton* w) {
    // Options and lines are named with their array index, so members of one array get distinct
    // object names.
    attach(std::make_unique<OptionBinding>(host(), m, w), indexed_name(m.name(), m.index()));
}

void Binder::bind(platform::CommandButton& m, QPushButton* w) { attach(std::make_unique<ButtonBinding>(host(), m, w)); }

void Binder::bind(platform::Label& m, ClickLabel* w) { attach(std::make_unique<LabelBinding>(host(), m, w)); }

void Binder::bind(platform::Line& m, LineWidget* w) {
    attach(std::make_unique<LineBinding>(host(), m, w), indexed_name(m.name(), m.index()));
}

void Binder::bind(platform::PictureBox& m, PicturePanel* w) { attach(std::make_unique<PictureBinding>(host(), m, w)); }

void Binder::bind(platform::MenuItem& m, QAction* a) { attach(std::make_unique<MenuBinding>(host(), m, a)); }

void Binder::bind_form(platform::Form& m, QWidget* window, FormFrame frame) {
    // The window's events reach handle_event, which passes them wholly to the form binding.
    window->installEventFilter(events_.get());
    form_.bind(m, window, frame);
}

Binding* Binder::find(const platform::Control& m) const {
    const auto it = by_control_.find(&m);
    return it == by_control_.end() ? nullptr : it->second;
}

Binding* Binder::find_focusable(const QWidget* w) const {
    // Walks up from w to the nearest tracked widget, without leaving w's window. The first tracked
    // ancestor decides: if that one takes no focus, the result is null even when a tracked widget
    // further up would take focus.
    for (const QWidget* p = w; p != nullptr; p = p->parentWidget()) {
        const auto it = by_widget_.find(p);
        if (it != by_widget_.end()) return it->second->takes_focus() ? it->second : nullptr;
        if (p->isWindow()) break;
    }
    return nullptr;
}

QWidget* Binder::widget(const platform::Control& m) const {
    Binding* b = find(m);
    return b != nullptr ? b->widget() : nullptr;
}

std::vector<Binder::Bound> Binder::bound() const {
    std::vector<Bound> out;
    out.reserve(bindings_.size());
    for (const auto& b : bindings_) out.push_back({&b->control(), b->widget(), b->action()});
    return out;
}

QRect Binder::stretched(const platform::Control& m, const QRect& designed) const {
    const QSize extra = form_.extra();
    // QSize::isNull is true only when both width and height are zero. An extra of 40 by 0 is not
    // null, so the rule is applied.
    if (!stretch_ || extra.isNull()) return designed;
    return stretch_(m, designed, extra);
}

void Binder::set_stretch(StretchRule rule) {
    stretch_ = std::move(rule);
    // Re-running the resize handling applies the new rule to the window's present size at once.
    form_.window_resized();
}

void Binder::client_resized() {
    for (const auto& b : bindings_)
        if (b->widget() != nullptr) b->follow_resize();
}

void Binder::set_accessible_name(const platform::Control& m, const QString& name) {
    if (Binding* b = find(m)) {
        b->accessible_name = name;
        b->apply_accessible_name();
    }
}

// emplace leaves an existing entry, and its pending flag, as it is.
void Binder::hold_text_of(const platform::Control& m) { held_.emplace(&m, false); }

void Binder::hold_texts() { ++holding_; }

void Binder::release_texts() {
    // Holds nest. For example, two hold_texts calls and then one release leave holding_ at 1 and
    // return; the second release takes it to 0 and flushes.
    if (--holding_ > 0) return;
    for (auto& [control, pending] : held_) {
        if (!pending) continue;
        pending = false;
        if (Binding* b = find(*control)) {
            b->sync(platform::Property::Text);
            // Selection follows Text, so it is applied to the new text.
            b->sync(platform::Property::Selection);
        }
    }
}

void Binder::name_by_caption(const platform::Control& m, const QString& description) {
    if (Binding* b = find(m)) {
        b->accessible_name = description;
        b->named_by_caption = true;
        b->apply_accessible_name();
    }
}

void Binder::set_extra_tool_tip(const platform::Control& m, const QString& text) {
    // The tool tip is rebuilt only when the extra text differs.
    if (Binding* b = find(m); b != nullptr && b->extra_tip != text) {
        b->extra_tip = text;
        b->apply_tool_tip();
    }
}

void Binder::set_placement(const platform::Control& m, std::function<platform::Rect()> place,
                           const platform::Control* tab_like) {
    if (Binding* b = find(m)) {
        b->place = std::move(place);
        b->tab_like = tab_like;
        // The new placement is applied at once, not at the next geometry change.
        b->apply_geometry();
    }
}

void Binder::leave_geometry_to_layout(const platform::Control& m) {
    // Only a flag is set here; no geometry is applied or removed now.
    if (Binding* b = find(m)) b->laid_out = true;
}

void Binder::refresh_geometry(const platform::Control& m) {
    if (Binding* b = find(m)) b->apply_geometry();
}

void Binder::keep_focus_away(const platform::Control& m) {
    if (Binding* b = find(m)) {
        b->model_focus = false;
        // The model stops moving focus to this control, and Qt no longer gives the widget focus
        // either.
        if (QWidget* w = b->widget()) w->setFocusPolicy(Qt::NoFocus);
    }
}

void Binder::repeat_pick_on_click(const platform::ListBox& m) {
    if (Binding* b = find(m)) {
        // The binding may hand back a further object whose mouse events it needs. That object is
        // tracked for the same binding.
        if (QObject* clicked = b->repeat_pick_on_click()) track(clicked, *b);
    }
}

void Binder::apply_tab_order() {
    std::vector<Binding*> chain;
    for (const auto& b : bindings_) {
        // Only widgets that can take focus, and whose binding takes focus, enter the chain.
        if (b->widget() != nullptr && b->widget()->focusPolicy() != Qt::NoFocus && b->takes_focus())
            chain.push_back(b.get());
    }
    // A control with tab_like set sorts by that other control's tab index.
    const auto key = [](const Binding* b) { return (b->tab_like ? b->tab_like : &b->control())->tab_index(); };
    // The sort is stable, so controls with equal tab indexes keep their binding order.
    std::stable_sort(chain.begin(), chain.end(), [&](const Binding* a, const Binding* b) { return key(a) < key(b); });
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1]->widget(), chain[i]->widget());
}

bool Binder::press_default() { return press(ButtonRole::Default); }

bool Binder::press_cancel() { return press(ButtonRole::Cancel); }

bool Binder::press(ButtonRole role) {
    // any_of stops at the first binding that handles the role, so one Enter or Escape presses at
    // most one button.
    return std::any_of(bindings_.begin(), bindings_.end(), [role](const auto& b) { return b->press(role); });
}

void Binder::focus_changed(QWidget* old, QWidget* now) {
    // The control losing focus hears of it before the control gaining it.
    if (Binding* b = find_focusable(old)) b->control().clear_focus();
    if (Binding* b = find_focusable(now)) b->control().set_focus();
}

void Binder::rederive_colours() {
    for (const auto& b : bindings_) {
        if (b->widget() == nullptr) continue;
        b->sync(platform::Property::ForeColor);
        // Foreground colours and pictures are the only properties synced again.
        b->sync(platform::Property::Picture);  // a button's picture is drawn in the palette's ink
    }
}

bool Binder::handle_event(QObject* watched, QEvent* event) {
    // Every event of the bound window goes to the form binding, and its answer decides whether the
    // event stops.
    if (form_.bound() && watched == form_.window()) return form_.handle_event(event);
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
    // Only left-button presses and releases reach the bindings.
    if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
    const auto it = by_widget_.find(watched);
    if (it == by_widget_.end()) return false;
    if (type == QEvent::MouseButtonPress)
        it->second->mouse_pressed();
    else
        it->second->mouse_released();
    // Always returns false: the widget still gets the press or release itself.
    return false;
}

}  // namespace velmora::app
