// Binding control models to widgets: one bind() per kind of control, and the window itself.
#include "app/binder.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextCursor>

#include "app/plain_text_paste.h"
#include "app/twips.h"
#include "app/widgets.h"

namespace velmora::app {

using platform::Property;

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

// A member of a control array is named with its index, "Option1(1)"; a lone control (-1) by name.
QString indexed_name(const std::string& name, int index) { return qs(platform::IndexedName(name, index)); }

// Definitions end their lines with CR LF; a Qt text box wants LF alone.
QString display_text(const std::string& s) {
    QString text = qs(s);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return text;
}

// Model selections count bytes of UTF-8; widgets count UTF-16 units.
int chars_before(const std::string& text, int bytes) {
    const auto n = static_cast<std::size_t>(std::clamp(bytes, 0, static_cast<int>(text.size())));
    return static_cast<int>(QString::fromUtf8(text.data(), static_cast<qsizetype>(n)).size());
}

int bytes_before(const QString& text, int chars) { return static_cast<int>(text.left(chars).toUtf8().size()); }

QColor to_qcolor(platform::Color c) {
    return QColor(static_cast<int>(platform::red_of(c)), static_cast<int>(platform::green_of(c)),
                  static_cast<int>(platform::blue_of(c)));
}

bool is_fixed_pitch_face(const std::string& name) {
    static const char* const faces[] = {"Courier New", "Courier", "Lucida Console", "Consolas", "Fixedsys", "Terminal"};
    return std::any_of(std::begin(faces), std::end(faces), [&](const char* f) { return name == f; });
}

// Faces of the design's desktop that stand for "the usual window font".
bool is_default_sans_face(const std::string& name) {
    return name == "MS Sans Serif" || name == "MS Shell Dlg" || name == "Microsoft Sans Serif" ||
           name == "Tahoma" || name == "Arial";
}

// The one-line and the several-line text box show text and selection each in its own way.
QString shown_text(const QLineEdit* w) { return w->text(); }
QString shown_text(const QPlainTextEdit* w) { return w->toPlainText(); }
void show_text(QLineEdit* w, const QString& t) { w->setText(t); }
void show_text(QPlainTextEdit* w, const QString& t) { w->setPlainText(t); }
void show_locked(QLineEdit* w, bool locked) { w->setReadOnly(locked); }
// A result box is never typed into, whatever the model says.
void show_locked(QPlainTextEdit* w, bool locked) {
    if (qobject_cast<ResultBox*>(w) == nullptr) w->setReadOnly(locked);
}

// Selects from start to end (characters), or puts the caret at start when they are equal;
// writes nothing when the widget already shows that.
void show_selection(QLineEdit* w, int start, int end) {
    const int length = end - start;
    const QSignalBlocker block(w);
    if (length == 0) {
        if (w->hasSelectedText() || w->cursorPosition() != start) w->setCursorPosition(start);
    } else if (w->selectionStart() != start || w->selectionLength() != length) {
        w->setSelection(start, length);
    }
}

void show_selection(QPlainTextEdit* w, int start, int end) {
    QTextCursor c = w->textCursor();
    if (c.anchor() == start && c.position() == end) return;
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    const QSignalBlocker block(w);
    w->setTextCursor(c);
}

// Where a window of the given outer size placed at pos shows whole on its screen: moved in
// from the edges it crosses, and to the top left corner when it is larger than the screen.
QPoint kept_on_screen(QPoint pos, QSize outer) {
    const QScreen* screen = QGuiApplication::screenAt(pos + QPoint(outer.width() / 2, outer.height() / 2));
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return pos;
    const QRect area = screen->availableGeometry();
    return {std::max(area.left(), std::min(pos.x(), area.right() + 1 - outer.width())),
            std::max(area.top(), std::min(pos.y(), area.bottom() + 1 - outer.height()))};
}

// A panel moved wholly above or left of its window is out of sight: hidden, so the keyboard
// cannot wander into it either.
bool out_of_sight(const QRect& r) { return r.bottom() < 0 || r.right() < 0; }

void remove_item(QListWidget* w, int i) { delete w->takeItem(i); }
void remove_item(QComboBox* w, int i) { w->removeItem(i); }

// Brings the widget's items, last set to shown, to the wanted ones: one insert or one removal
// when that is the whole difference (a sorted list filled item by item), else a reset.
template <class ItemWidget>
void update_items(ItemWidget* w, std::vector<std::string>& shown, const std::vector<std::string>& wanted) {
    if (shown == wanted) return;
    const auto mismatch = [](const std::vector<std::string>& a, const std::vector<std::string>& b) {
        return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
    };
    if (wanted.size() == shown.size() + 1) {
        const std::size_t i = mismatch(shown, wanted);
        if (std::equal(shown.begin() + static_cast<std::ptrdiff_t>(i), shown.end(),
                       wanted.begin() + static_cast<std::ptrdiff_t>(i) + 1)) {
            w->insertItem(static_cast<int>(i), qs(wanted[i]));
            shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(i), wanted[i]);
            return;
        }
    } else if (wanted.size() + 1 == shown.size()) {
        const std::size_t i = mismatch(wanted, shown);
        if (std::equal(wanted.begin() + static_cast<std::ptrdiff_t>(i), wanted.end(),
                       shown.begin() + static_cast<std::ptrdiff_t>(i) + 1)) {
            remove_item(w, static_cast<int>(i));
            shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
    QStringList all;
    all.reserve(static_cast<qsizetype>(wanted.size()));
    for (const std::string& s : wanted) all.push_back(qs(s));
    w->clear();
    w->addItems(all);
    shown = wanted;
}

}  // namespace

QFont to_qfont(const platform::Font& font) {
    QFont f;
    if (font == platform::Font{}) return f;  // nothing set: all inherited
    if (is_fixed_pitch_face(font.name)) {
        f.setFamilies({QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
        f.setStyleHint(QFont::TypeWriter);
        f.setFixedPitch(true);
    } else if (!font.name.empty() && !is_default_sans_face(font.name)) {
        f.setFamilies({qs(font.name)});
    }
    // The design's usual face at its usual 8.25 points is this desktop's usual font.
    const bool usual = (font.name.empty() || is_default_sans_face(font.name)) && font.size == 8.25;
    if (font.size > 0 && !usual) f.setPointSizeF(font.size);
    if (font.bold) f.setBold(true);
    if (font.italic) f.setItalic(true);
    if (font.underline) f.setUnderline(true);
    return f;
}

QString without_mnemonic(const std::string& caption) {
    QString out;
    const QString in = qs(caption);
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in.at(i) == QLatin1Char('&') && i + 1 < in.size()) ++i;
        out.push_back(in.at(i));
    }
    return out;
}

enum class Binder::Kind { LineEdit, TextEdit, List, Combo, Check, Option, Button, Label, Line, Picture, Menu };

struct Binder::Entry {
    platform::Control* control = nullptr;
    QPointer<QWidget> widget;
    QPointer<QAction> action;
    Kind kind = Kind::Label;
    QString accessible_name;
    QString extra_tip;
    std::function<platform::Rect()> place;
    const platform::Control* tab_like = nullptr;
    bool model_focus = true;
    int user_edit = 0;  // a user's edit is being handed to the model: leave the widget alone
    std::vector<std::string> shown_items;
    // Lists whose highlighted row picks again when clicked: the user's picks so far, and that
    // count when the mouse went down, so a click that picked a new row does not pick twice.
    bool repick = false;
    int picks = 0;
    int picks_at_press = -1;

    // Runs hand, which gives the model what the user did, with the widget left alone meanwhile.
    template <class Hand>
    void from_user(Hand hand) {
        ++user_edit;
        hand();
        --user_edit;
    }
};

class Binder::Events : public QObject {
public:
    explicit Events(Binder& binder) : binder_(binder) {}
    bool eventFilter(QObject* watched, QEvent* event) override { return binder_.handle_event(watched, event); }

private:
    Binder& binder_;
};

Binder::Binder() : events_(std::make_unique<Events>(*this)) { connect_focus_tracking(); }

Binder::~Binder() { clear(); }

void Binder::connect_focus_tracking() {
    context_ = std::make_unique<QObject>();
    QObject::connect(qApp, &QApplication::focusChanged, context_.get(),
                     [this](QWidget* old, QWidget* now) { focus_changed(old, now); });
}

void Binder::unbind() {
    clear();
    connect_focus_tracking();
}

void Binder::clear() {
    subscriptions_.clear();
    // Deleting the receiver drops its connections; one of them may be running this very call,
    // which Qt allows: its functor is kept alive until it returns.
    context_.reset();
    for (auto& e : entries_) {
        if (e->widget) e->widget->removeEventFilter(events_.get());
        if (auto* area = qobject_cast<QAbstractScrollArea*>(e->widget.data())) area->viewport()->removeEventFilter(events_.get());
    }
    if (window_) window_->removeEventFilter(events_.get());
    window_ = nullptr;
    on_close_request = nullptr;
    if (busy_cursor_) {
        QGuiApplication::restoreOverrideCursor();
        busy_cursor_ = false;
    }
    entries_.clear();
    by_control_.clear();
    by_widget_.clear();
    form_ = nullptr;
}

Binder::Entry& Binder::add(platform::Control& m, QWidget* w, Kind kind, const QString& name) {
    auto entry = std::make_unique<Entry>();
    entry->control = &m;
    entry->widget = w;
    entry->kind = kind;
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    by_control_[&m] = &e;
    if (w != nullptr) {
        w->setObjectName(name.isNull() ? qs(m.name()) : name);
        by_widget_[w] = &e;
        w->installEventFilter(events_.get());
    }
    return e;
}

Binder::Entry* Binder::find(const platform::Control& m) const {
    const auto it = by_control_.find(&m);
    return it == by_control_.end() ? nullptr : it->second;
}

Binder::Entry* Binder::find_widget(const QWidget* w) const {
    for (const QWidget* p = w; p != nullptr; p = p->parentWidget()) {
        const auto it = by_widget_.find(p);
        if (it != by_widget_.end()) {
            const Kind k = it->second->kind;
            return k == Kind::Picture || k == Kind::Label || k == Kind::Line ? nullptr : it->second;
        }
        if (p->isWindow()) break;
    }
    return nullptr;
}

QWidget* Binder::widget(const platform::Control& m) const {
    Entry* e = find(m);
    return e != nullptr ? e->widget.data() : nullptr;
}

std::vector<Binder::Bound> Binder::bound() const {
    std::vector<Bound> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_) out.push_back({e->control, e->widget.data(), e->action.data()});
    return out;
}

void Binder::watch(Entry& e, std::function<void(Property)> sync) {
    subscriptions_.push_back(e.control->observe(sync));
    // Start from the model's present state.
    for (const Property p : {Property::Visible, Property::Enabled, Property::Geometry, Property::ToolTip,
                             Property::Font, Property::ForeColor, Property::Items, Property::ListIndex,
                             Property::Text, Property::Selection, Property::Locked, Property::Caption,
                             Property::Value, Property::Checked, Property::Picture, Property::DefaultButton,
                             Property::Shortcut, Property::Endpoints})
        sync(p);
}

void Binder::sync_common(Entry& e, Property p) {
    QWidget* w = e.widget;
    if (w == nullptr) return;
    const platform::Control& m = *e.control;
    switch (p) {
        case Property::Visible:
            w->setVisible(m.visible() && !(e.kind == Kind::Picture && out_of_sight(w->geometry())));
            break;
        case Property::Enabled:
            w->setEnabled(m.enabled());
            break;
        case Property::Geometry:
            apply_geometry(e);
            break;
        case Property::ToolTip:
            apply_tool_tip(e);
            break;
        case Property::Font:
            apply_font(e);
            break;
        case Property::ForeColor:
        case Property::BackColor:
            apply_palette(e);
            break;
        case Property::TabIndex:
            apply_tab_order();
            break;
        case Property::Focus:
            if (m.has_focus() && e.model_focus && !w->hasFocus() && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
            break;
        default:
            break;
    }
}

void Binder::apply_geometry(Entry& e) {
    if (e.kind == Kind::Line || e.widget == nullptr) return;  // lines follow their endpoints
    const platform::Rect r = e.place ? e.place() : e.control->geometry();
    const QRect px = stretched(e, to_pixels(r));
    if (e.widget->geometry() != px) e.widget->setGeometry(px);
    if (e.kind == Kind::Picture) e.widget->setVisible(e.control->visible() && !out_of_sight(px));
    if (e.kind == Kind::Label) {
        // Tall labels hold several lines from the top; one-line labels centre their text.
        auto* label = static_cast<QLabel*>(e.widget.data());
        const bool tall = px.height() > 2 * label->fontMetrics().height();
        label->setAlignment(Qt::AlignLeft | (tall ? Qt::AlignTop : Qt::AlignVCenter));
    }
}

QRect Binder::stretched(const Entry& e, const QRect& designed) const {
    if (!stretch_ || extra_.isNull()) return designed;
    return stretch_(*e.control, designed, extra_);
}

void Binder::apply_endpoints(Entry& e) {
    const auto& m = static_cast<const platform::Line&>(*e.control);
    const QPoint from(to_pixels(m.x1()), to_pixels(m.y1()));
    const QPoint to(to_pixels(m.x2()), to_pixels(m.y2()));
    // Stretched as the rectangle between the ends: a level line keeps level.
    const QRect r = stretched(e, QRect(from, to).normalized());
    const auto moved = [&r](QPoint p, QPoint other) {
        return QPoint(p.x() <= other.x() ? r.left() : r.right(), p.y() <= other.y() ? r.top() : r.bottom());
    };
    static_cast<LineWidget*>(e.widget.data())->set_endpoints(moved(from, to), moved(to, from));
}

// A window made narrower while it stood mostly beyond a screen edge could leave nothing of its
// title bar to take hold of: it is moved in then, whole.
void Binder::keep_title_reachable() {
    if (placing_window_ || form_ == nullptr || !window_->isVisible()) return;
    const QScreen* screen = window_->screen();
    if (screen == nullptr) return;
    const QRect frame = window_->frameGeometry();
    const QRect title(frame.left(), frame.top(), frame.width(), 20);
    const QRect seen = title & screen->availableGeometry();
    if (seen.width() >= std::min(50, frame.width()) && seen.height() >= 10) return;
    const QPoint pos = kept_on_screen(window_->pos(), frame.size());
    platform::Rect r = form_->geometry();
    r.left = to_twips(pos.x());
    r.top = to_twips(pos.y());
    form_->set_geometry(r);
}

void Binder::set_stretch(StretchRule rule) {
    stretch_ = std::move(rule);
    window_resized();
}

void Binder::window_resized() {
    if (!window_ || !frame_.resizable || designed_client_.isEmpty()) return;
    keep_title_reachable();
    const QSize extra = (window_->size() - designed_client_).expandedTo(QSize(0, 0));
    if (extra == extra_) return;
    extra_ = extra;
    for (auto& e : entries_) {
        if (e->widget == nullptr) continue;
        if (e->kind == Kind::Line)
            apply_endpoints(*e);
        else
            apply_geometry(*e);
    }
}

void Binder::apply_tool_tip(Entry& e) {
    QString tip = qs(e.control->tool_tip());
    if (!e.extra_tip.isEmpty()) tip = tip.isEmpty() ? e.extra_tip : tip + QLatin1String("\n\n") + e.extra_tip;
    if (e.widget && e.widget->toolTip() != tip) e.widget->setToolTip(tip);
    if (e.action && e.action->toolTip() != tip) e.action->setToolTip(tip);
}

void Binder::apply_font(Entry& e) {
    if (e.widget == nullptr) return;
    const QFont f = to_qfont(e.control->font());
    if (e.widget->font() != f || f.resolveMask() == 0) e.widget->setFont(f);
}

void Binder::apply_palette(Entry& e) {
    if (e.widget == nullptr) return;
    if (e.kind == Kind::Line) {
        const auto c = e.control->fore_color();
        static_cast<LineWidget*>(e.widget.data())->set_color(c ? to_qcolor(*c) : QColor());
        return;
    }
    // Only the set colours are resolved; the rest follows the window. Disabled text keeps the
    // style's own dimmed colour.
    QPalette pal;
    if (const auto c = e.control->fore_color()) {
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
                pal.setColor(group, role, to_qcolor(*c));
    }
    if (const auto c = e.control->back_color()) {
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            for (const auto role : {QPalette::Base, QPalette::Window, QPalette::Button})
                pal.setColor(group, role, to_qcolor(*c));
    }
    e.widget->setPalette(pal);
}

void Binder::apply_accessible_name(Entry& e) {
    QString name = e.accessible_name;
    if (name.isEmpty()) {
        const platform::Control* m = e.control;
        std::string caption;
        if (auto* b = dynamic_cast<const platform::CommandButton*>(m)) caption = b->caption();
        else if (auto* o = dynamic_cast<const platform::OptionButton*>(m)) caption = o->caption();
        else if (auto* c = dynamic_cast<const platform::CheckBox*>(m)) caption = c->caption();
        else if (auto* l = dynamic_cast<const platform::Label*>(m)) caption = l->caption();
        else if (auto* i = dynamic_cast<const platform::MenuItem*>(m)) caption = i->caption();
        name = without_mnemonic(caption);
    }
    if (e.widget && e.widget->accessibleName() != name) e.widget->setAccessibleName(name);
}

void Binder::set_accessible_name(const platform::Control& m, const QString& name) {
    if (Entry* e = find(m)) {
        e->accessible_name = name;
        apply_accessible_name(*e);
    }
}

void Binder::set_extra_tool_tip(const platform::Control& m, const QString& text) {
    if (Entry* e = find(m); e != nullptr && e->extra_tip != text) {
        e->extra_tip = text;
        apply_tool_tip(*e);
    }
}

void Binder::set_placement(const platform::Control& m, std::function<platform::Rect()> place,
                           const platform::Control* tab_like) {
    if (Entry* e = find(m)) {
        e->place = std::move(place);
        e->tab_like = tab_like;
        apply_geometry(*e);
    }
}

void Binder::refresh_geometry(const platform::Control& m) {
    if (Entry* e = find(m)) apply_geometry(*e);
}

void Binder::keep_focus_away(const platform::Control& m) {
    if (Entry* e = find(m)) {
        e->model_focus = false;
        if (e->widget) e->widget->setFocusPolicy(Qt::NoFocus);
    }
}

void Binder::apply_tab_order() {
    std::vector<Entry*> chain;
    for (auto& e : entries_) {
        if (e->widget && e->widget->focusPolicy() != Qt::NoFocus && e->kind != Kind::Label &&
            e->kind != Kind::Line && e->kind != Kind::Picture)
            chain.push_back(e.get());
    }
    const auto key = [](const Entry* e) { return (e->tab_like ? e->tab_like : e->control)->tab_index(); };
    std::stable_sort(chain.begin(), chain.end(), [&](const Entry* a, const Entry* b) { return key(a) < key(b); });
    for (std::size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1]->widget, chain[i]->widget);
}

bool Binder::press_default() { return press_first(&platform::CommandButton::is_default); }

bool Binder::press_cancel() { return press_first(&platform::CommandButton::is_cancel); }

bool Binder::press_first(bool (platform::CommandButton::*role)() const noexcept) {
    for (auto& e : entries_) {
        if (e->kind != Kind::Button) continue;
        auto* b = static_cast<platform::CommandButton*>(e->control);
        auto* w = static_cast<QPushButton*>(e->widget.data());
        if ((b->*role)() && w != nullptr && w->isVisible() && w->isEnabled()) {
            w->click();
            return true;
        }
    }
    return false;
}

void Binder::focus_changed(QWidget* old, QWidget* now) {
    if (Entry* e = find_widget(old)) e->control->clear_focus();
    if (Entry* e = find_widget(now)) e->control->set_focus();
}

bool Binder::handle_event(QObject* watched, QEvent* event) {
    if (watched == window_ && form_ != nullptr) {
        switch (event->type()) {
            case QEvent::Close: {
                // A copy: the request may close a window whose binder is then unbound.
                const auto request = on_close_request;
                if (request && !request()) {
                    event->ignore();
                    return true;
                }
                return false;
            }
            case QEvent::KeyPress: {
                auto* key = static_cast<QKeyEvent*>(event);
                const auto mods = key->modifiers() & ~Qt::KeypadModifier;
                if (mods != Qt::NoModifier) return false;
                if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) return press_default();
                if (key->key() == Qt::Key_Escape) return press_cancel();
                return false;
            }
            case QEvent::Move:
                // The user moved the window: the model keeps where it is, for the windows it places.
                if (!placing_window_) {
                    const QPoint p = window_->pos();
                    platform::Rect r = form_->geometry();
                    if (to_pixels(r.left) != p.x() || to_pixels(r.top) != p.y()) {
                        r.left = to_twips(p.x());
                        r.top = to_twips(p.y());
                        following_user_move_ = true;
                        form_->set_geometry(r);
                        following_user_move_ = false;
                    }
                }
                return false;
            case QEvent::Resize:
                window_resized();
                return false;
            case QEvent::ActivationChange:
                if (window_->isActiveWindow())
                    form_->set_focus();
                else
                    form_->clear_focus();
                return false;
            default:
                return false;
        }
    }
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const auto it = by_widget_.find(watched);
        if (it != by_widget_.end() && it->second->repick) it->second->picks_at_press = it->second->picks;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const auto it = by_widget_.find(watched);
        if (it != by_widget_.end()) {
            if (auto* box = dynamic_cast<platform::TextBox*>(it->second->control)) box->click();
        }
    }
    return false;
}

template <class TextWidget>
void Binder::watch_text(Entry& e, platform::TextBox& m, TextWidget* w) {
    Entry* ep = &e;
    const auto apply_selection = [&m, w, ep] {
        if (ep->user_edit > 0) return;
        const std::string& text = m.text();
        show_selection(w, chars_before(text, m.sel_start()), chars_before(text, m.sel_start() + m.sel_length()));
    };
    watch(e, [this, ep, &m, w, apply_selection](Property p) {
        switch (p) {
            case Property::Text: {
                const QString t = display_text(m.text());
                if (shown_text(w) != t) {
                    const QSignalBlocker block(w);
                    show_text(w, t);
                }
                apply_selection();
                break;
            }
            case Property::Selection:
                apply_selection();
                break;
            case Property::Locked:
                show_locked(w, m.locked());
                break;
            default:
                sync_common(*ep, p);
        }
    });
}

void Binder::bind(platform::TextBox& m, QLineEdit* w) {
    Entry& e = add(m, w, Kind::LineEdit);
    take_plain_text_only(w);
    watch_text(e, m, w);
    Entry* ep = &e;
    // The widget's caret and selection as the model's, so a later "select all" is a change.
    const auto feed_selection = [&m, w, ep] {
        ep->from_user([&m, w] {
            const QString t = w->text();
            const int start = w->hasSelectedText() ? w->selectionStart() : w->cursorPosition();
            const int length = w->hasSelectedText() ? w->selectionLength() : 0;
            m.set_sel_start(bytes_before(t, start));
            m.set_sel_length(bytes_before(t, start + length) - bytes_before(t, start));
        });
    };
    QObject::connect(w, &QLineEdit::textEdited, context_.get(), [&m, ep, feed_selection](const QString& t) {
        ep->from_user([&m, &t] { m.set_text(t.toStdString()); });
        feed_selection();
    });
    QObject::connect(w, &QLineEdit::selectionChanged, context_.get(), feed_selection);
    QObject::connect(w, &QLineEdit::cursorPositionChanged, context_.get(), feed_selection);
    apply_accessible_name(e);
}

void Binder::bind(platform::TextBox& m, QPlainTextEdit* w) {
    Entry& e = add(m, w, Kind::TextEdit);
    // Clicks land on the viewport.
    by_widget_[w->viewport()] = &e;
    w->viewport()->installEventFilter(events_.get());
    watch_text(e, m, w);
    Entry* ep = &e;
    // textChanged is blocked while the model writes, so what arrives here is the user's.
    QObject::connect(w, &QPlainTextEdit::textChanged, context_.get(), [&m, w, ep] {
        ep->from_user([&m, w] { m.set_text(w->toPlainText().toStdString()); });
    });
    apply_accessible_name(e);
}

template <class ItemWidget, class ApplyIndex>
void Binder::sync_list(Entry& e, const platform::ListControl& m, ItemWidget* w, const ApplyIndex& apply_index,
                       Property p) {
    switch (p) {
        case Property::Items: {
            const QSignalBlocker block(w);
            update_items(w, e.shown_items, m.items());
            apply_index();
            break;
        }
        case Property::ListIndex:
            apply_index();
            break;
        default:
            sync_common(e, p);
    }
}

void Binder::bind(platform::ListBox& m, QListWidget* w) {
    Entry& e = add(m, w, Kind::List);
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setUniformItemSizes(true);
    Entry* ep = &e;
    const auto apply_index = [&m, w] {
        const QSignalBlocker block(w);
        const int row = m.list_index();
        if (w->currentRow() != row) w->setCurrentRow(row);
        if (row < 0) {
            w->clearSelection();
        } else if (QListWidgetItem* item = w->item(row)) {
            item->setSelected(true);
            w->scrollToItem(item);
        }
    };
    watch(e, [this, ep, &m, w, apply_index](Property p) { sync_list(*ep, m, w, apply_index, p); });
    // QListWidget has no user-only signal; the model's own moves arrive here blocked. The
    // selection, not the current row: the list makes its first row current when it takes the
    // focus, which is no pick.
    QObject::connect(w, &QListWidget::itemSelectionChanged, context_.get(), [&m, w, ep, apply_index] {
        const QList<QListWidgetItem*> selected = w->selectedItems();
        ++ep->picks;
        if (!selected.isEmpty()) m.set_list_index(w->row(selected.first()));
        apply_index();
    });
    QObject::connect(w, &QListWidget::itemClicked, context_.get(), [&m, w, ep](QListWidgetItem* item) {
        const int row = w->row(item);
        if (ep->repick && ep->picks == ep->picks_at_press && row == m.list_index()) m.set_list_index(row);
    });
    apply_accessible_name(e);
}

void Binder::repeat_pick_on_click(const platform::ListBox& m) {
    Entry* e = find(m);
    auto* list = e != nullptr ? qobject_cast<QListWidget*>(e->widget.data()) : nullptr;
    if (list == nullptr) return;
    e->repick = true;
    by_widget_[list->viewport()] = e;
    list->viewport()->installEventFilter(events_.get());
}

void Binder::bind(platform::ComboBox& m, QComboBox* w) {
    Entry& e = add(m, w, Kind::Combo);
    w->setEditable(m.editable());
    w->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    w->setMaxVisibleItems(16);
    if (QLineEdit* edit = w->lineEdit()) {
        // What the user types stays as typed: no completion, no insertion, and no silent pick
        // of a matching item when the box loses the focus.
        w->setCompleter(nullptr);
        w->setInsertPolicy(QComboBox::NoInsert);
        QObject::disconnect(edit, &QLineEdit::editingFinished, w, nullptr);
        QObject::disconnect(edit, &QLineEdit::returnPressed, w, nullptr);
        by_widget_[edit] = &e;
        edit->installEventFilter(events_.get());
        take_plain_text_only(w);
        take_plain_text_only(edit);
    }
    Entry* ep = &e;
    const auto apply_text = [&m, w, ep] {
        if (!m.editable() || ep->user_edit > 0) return;
        const QString t = qs(m.text());
        if (w->currentText() != t) {
            const QSignalBlocker block(w);
            w->setEditText(t);
            w->lineEdit()->setCursorPosition(0);  // a text set by code shows from its start
        }
    };
    const auto apply_index = [&m, w, ep, apply_text] {
        if (w->currentIndex() != m.list_index()) {
            const QSignalBlocker block(w);
            QLineEdit* edit = w->lineEdit();
            const QString typed = edit != nullptr ? edit->text() : QString();
            const int caret = edit != nullptr ? edit->cursorPosition() : 0;
            w->setCurrentIndex(m.list_index());
            // Moving the index rewrites the edit text; what the user is typing stays.
            if (edit != nullptr && ep->user_edit > 0 && edit->text() != typed) {
                edit->setText(typed);
                edit->setCursorPosition(caret);
            }
        }
        apply_text();
    };
    watch(e, [this, ep, &m, w, apply_index, apply_text](Property p) {
        if (p == Property::Text)
            apply_text();
        else
            sync_list(*ep, m, w, apply_index, p);
    });
    // activated is the user's pick only, also of the item already shown.
    QObject::connect(w, &QComboBox::activated, context_.get(), [&m, apply_index](int index) {
        m.set_list_index(index);
        apply_index();
    });
    if (QLineEdit* edit = w->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, context_.get(), [&m, ep](const QString& t) {
            ep->from_user([&m, &t] { m.set_text(t.toStdString()); });
        });
    }
    apply_accessible_name(e);
}

template <class Toggle, class ApplyValue>
void Binder::watch_toggle(Entry& e, const Toggle& m, QAbstractButton* w, const ApplyValue& apply_value) {
    Entry* ep = &e;
    watch(e, [this, ep, &m, w, apply_value](Property p) {
        switch (p) {
            case Property::Value:
                apply_value();
                break;
            case Property::Caption:
                w->setText(qs(m.caption()));
                apply_accessible_name(*ep);
                break;
            default:
                sync_common(*ep, p);
        }
    });
}

void Binder::bind(platform::CheckBox& m, QCheckBox* w) {
    Entry& e = add(m, w, Kind::Check);
    const auto apply_value = [&m, w] {
        const Qt::CheckState s = m.value() == platform::CheckBox::Checked   ? Qt::Checked
                                 : m.value() == platform::CheckBox::Grayed ? Qt::PartiallyChecked
                                                                           : Qt::Unchecked;
        if (w->checkState() != s) {
            const QSignalBlocker block(w);
            w->setCheckState(s);
        }
    };
    watch_toggle(e, m, w, apply_value);
    QObject::connect(w, &QCheckBox::clicked, context_.get(), [&m, apply_value](bool checked) {
        m.set_value(checked ? platform::CheckBox::Checked : platform::CheckBox::Unchecked);
        apply_value();
    });
}

void Binder::bind(platform::OptionButton& m, QRadioButton* w) {
    Entry& e = add(m, w, Kind::Option, indexed_name(m.name(), m.index()));
    // The model keeps the group: Qt's own exclusivity would refuse to clear a checked option.
    w->setAutoExclusive(false);
    const auto apply_value = [&m, w] {
        if (w->isChecked() != m.value()) {
            const QSignalBlocker block(w);
            w->setChecked(m.value());
        }
    };
    watch_toggle(e, m, w, apply_value);
    // Clicking the option already chosen changes nothing, so it runs nothing either.
    QObject::connect(w, &QRadioButton::clicked, context_.get(), [&m, apply_value] {
        if (!m.value()) m.set_value(true);
        apply_value();
    });
}

void Binder::bind(platform::CommandButton& m, QPushButton* w) {
    Entry& e = add(m, w, Kind::Button);
    // Enter on a focused button presses it; elsewhere Enter goes to the default button.
    w->setAutoDefault(true);
    Entry* ep = &e;
    const auto apply_face = [&m, w] {
        w->setText(qs(m.caption()));
        w->setIcon(m.caption().empty() ? picture_icon(qs(m.picture())) : QIcon());
    };
    watch(e, [this, ep, &m, w, apply_face](Property p) {
        switch (p) {
            case Property::Caption:
                apply_face();
                apply_accessible_name(*ep);
                break;
            case Property::Picture:
                apply_face();
                break;
            case Property::DefaultButton:
                w->setDefault(m.is_default());
                break;
            default:
                sync_common(*ep, p);
        }
    });
    QObject::connect(w, &QPushButton::clicked, context_.get(), [&m] { m.press(); });
}

void Binder::bind(platform::Label& m, ClickLabel* w) {
    Entry& e = add(m, w, Kind::Label);
    w->setTextFormat(Qt::PlainText);
    w->setWordWrap(true);
    if (m.on_click) w->setCursor(Qt::PointingHandCursor);
    Entry* ep = &e;
    watch(e, [this, ep, &m, w](Property p) {
        if (p == Property::Caption) {
            const QString t = qs(m.caption());
            if (w->text() != t) w->setText(t);
            apply_accessible_name(*ep);
            return;
        }
        sync_common(*ep, p);
    });
    QObject::connect(w, &ClickLabel::clicked, context_.get(), [&m] { m.click(); });
}

void Binder::bind(platform::Line& m, LineWidget* w) {
    Entry& e = add(m, w, Kind::Line, indexed_name(m.name(), m.index()));
    Entry* ep = &e;
    watch(e, [this, ep](Property p) {
        if (p == Property::Endpoints) {
            apply_endpoints(*ep);
            return;
        }
        sync_common(*ep, p);
    });
}

void Binder::bind(platform::PictureBox& m, PicturePanel* w) {
    Entry& e = add(m, w, Kind::Picture);
    Entry* ep = &e;
    watch(e, [this, ep, &m, w](Property p) {
        if (p == Property::Picture) {
            w->set_picture_file(qs(m.picture()));
            return;
        }
        sync_common(*ep, p);
    });
    QObject::connect(w, &PicturePanel::clicked, context_.get(), [&m] { m.click(); });
}

void Binder::bind(platform::MenuItem& m, QAction* a) {
    Entry& e = add(m, nullptr, Kind::Menu);
    e.action = a;
    a->setObjectName(qs(m.name()));
    Entry* ep = &e;
    const auto apply_check = [&m, a] {
        // An item shows a check box once the model has checked it.
        if (m.checked() && !a->isCheckable()) a->setCheckable(true);
        if (a->isChecked() != m.checked()) {
            const QSignalBlocker block(a);
            a->setChecked(m.checked());
        }
    };
    watch(e, [this, ep, &m, a, apply_check](Property p) {
        switch (p) {
            case Property::Caption:
                a->setSeparator(m.separator());
                if (!m.separator()) a->setText(qs(m.caption()));
                break;
            case Property::Shortcut:
                a->setShortcut(QKeySequence::fromString(qs(m.shortcut())));
                break;
            case Property::Checked:
                apply_check();
                break;
            case Property::Visible:
                a->setVisible(m.visible());
                break;
            case Property::Enabled:
                a->setEnabled(m.enabled());
                break;
            case Property::ToolTip:
                apply_tool_tip(*ep);
                break;
            default:
                break;
        }
    });
    QObject::connect(a, &QAction::triggered, context_.get(), [&m, apply_check] {
        m.click();
        apply_check();  // the action flips itself; the model says what holds
    });
}

void Binder::bind_form(platform::Form& m, QWidget* window, FormFrame frame) {
    form_ = &m;
    window_ = window;
    frame_ = frame;
    window->setObjectName(qs(m.name()));
    window->installEventFilter(events_.get());
    const auto apply_geometry_of_window = [this] {
        placing_window_ = true;
        const platform::Rect r = form_->geometry();
        QSize client(to_pixels(r.width - frame_.width), to_pixels(r.height - frame_.height));
        if (frame_.menu_bar != nullptr) client.rheight() += frame_.menu_bar->sizeHint().height();
        if (frame_.status_bar != nullptr) client.rheight() += frame_.status_bar->sizeHint().height();
        if (!frame_.resizable) {
            if (window_->size() != client || window_->minimumSize() != client) window_->setFixedSize(client);
        } else {
            // A new designed size (the other layout) is taken as it is; a move keeps the user's size.
            const bool redesigned = client != designed_client_;
            designed_client_ = client;
            window_->setMinimumSize(client);
            const bool fixed_height = frame_.fixed_height_when != nullptr && frame_.fixed_height_when->checked();
            window_->setMaximumSize(QWIDGETSIZE_MAX, fixed_height ? client.height() : QWIDGETSIZE_MAX);
            if (redesigned) {
                const QSize chosen = size_choice_ ? size_choice_(client) : client;
                window_->resize(chosen.expandedTo(client).boundedTo(window_->maximumSize()));
            }
            window_resized();
        }
        QPoint pos(to_pixels(r.left), to_pixels(r.top));
        if (!following_user_move_) pos = kept_on_screen(pos, window_->frameGeometry().size());
        if (window_->pos() != pos) window_->move(pos);
        placing_window_ = false;
        // The model learns where the window went, as after a user's move.
        if (pos != QPoint(to_pixels(r.left), to_pixels(r.top))) {
            platform::Rect placed = r;
            placed.left = to_twips(pos.x());
            placed.top = to_twips(pos.y());
            form_->set_geometry(placed);
        }
    };
    const auto apply_visible = [this, apply_geometry_of_window] {
        if (!frame_.follow_visibility) return;
        if (form_->visible()) {
            window_->show();
            // Its frame is known once it shows: placed again, so that the frame fits too.
            apply_geometry_of_window();
            window_->raise();
            window_->activateWindow();
        } else {
            window_->hide();
        }
    };
    const auto apply_pointer = [this] {
        const bool busy = form_->mouse_pointer() == platform::MousePointer::Busy;
        if (busy == busy_cursor_) return;
        busy_cursor_ = busy;
        if (busy)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QGuiApplication::restoreOverrideCursor();
    };
    const auto sync = [this, apply_geometry_of_window, apply_visible, apply_pointer](Property p) {
        switch (p) {
            case Property::Caption:
                window_->setWindowTitle(qs(form_->caption()));
                window_->setAccessibleName(qs(form_->caption()));
                break;
            case Property::Geometry:
                apply_geometry_of_window();
                break;
            case Property::Visible:
                apply_visible();
                break;
            case Property::MousePointer:
                apply_pointer();
                break;
            default:
                break;
        }
    };
    subscriptions_.push_back(m.observe(sync));
    for (const Property p : {Property::Caption, Property::Geometry, Property::MousePointer, Property::Visible}) sync(p);
}

}  // namespace velmora::app
