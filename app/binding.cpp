// What every binding does alike: visibility, geometry, colours, font, tool tip, accessible
// name and focus; and the model's fonts and captions as Qt wants them.
#include <algorithm>
#include <functional>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "app/binder.h"
#include "app/bindings.h"
#include "app/qt_text.h"
#include "app/theme.h"
#include "app/twips.h"
#include "app/widgets.h"

namespace velmora::app {

using platform::Property;

namespace {

bool is_fixed_pitch_face(const std::string& name) {
    static const char* const faces[] = {"Courier New", "Courier", "Lucida Console", "Consolas", "Fixedsys", "Terminal"};
    return std::any_of(std::begin(faces), std::end(faces), [&](const char* f) { return name == f; });
}

// Faces of the design's desktop that stand for "the usual window font".
bool is_default_sans_face(const std::string& name) {
    return name == "MS Sans Serif" || name == "MS Shell Dlg" || name == "Microsoft Sans Serif" || name == "Tahoma" ||
           name == "Arial";
}

// The desktop's fixed font, unless the font database does not count it as fixed pitch (a
// monospaced design with some glyphs of other widths, such as Noto Sans Mono): then the usual
// monospaced families first, in the order given, without reading the whole font database.
QStringList fixed_pitch_families() {
    static const QStringList families = [] {
        const QString system = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
        QFont probe(system);
        probe.setStyleHint(QFont::TypeWriter);
        if (QFontInfo(probe).fixedPitch()) return QStringList{system};
        return QStringList{QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                           QStringLiteral("Noto Mono"), system};
    }();
    return families;
}

// Runs an action once, when the widget it watches is next shown, and goes.
class OnFirstShow : public QObject {
public:
    OnFirstShow(QWidget* widget, std::function<void()> action) : QObject(widget), action_(std::move(action)) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            deleteLater();
            action_();
        }
        return false;
    }

private:
    std::function<void()> action_;
};

}  // namespace

QFont to_qfont(const platform::Font& font) {
    QFont f;
    if (font == platform::Font{}) return f;  // nothing set: all inherited
    if (is_fixed_pitch_face(font.name)) {
        f.setFamilies(fixed_pitch_families());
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

QColor to_qcolor(platform::Color c) {
    return QColor(static_cast<int>(platform::red_of(c)), static_cast<int>(platform::green_of(c)),
                  static_cast<int>(platform::blue_of(c)));
}

Binding::Binding(BindingHost& host, platform::Control& m, QWidget* w, const platform::Captioned* captioned)
    : host_(host), control_(m), widget_(w), captioned_(captioned) {}

Binding::~Binding() { delete font_on_show_.data(); }

void Binding::sync(Property p) { sync_common(p); }

void Binding::sync_all() {
    for (const Property p :
         {Property::Visible, Property::Enabled, Property::Geometry, Property::ToolTip, Property::Font,
          Property::ForeColor, Property::Items, Property::ListIndex, Property::Text, Property::Selection,
          Property::Locked, Property::Caption, Property::Value, Property::Checked, Property::Picture,
          Property::DefaultButton, Property::Shortcut, Property::Endpoints, Property::Dimmed})
        sync(p);
}

void Binding::sync_common(Property p) {
    QWidget* w = widget_;
    if (w == nullptr) return;
    switch (p) {
        case Property::Visible: w->setVisible(control_.visible()); break;
        case Property::Enabled: w->setEnabled(control_.enabled()); break;
        case Property::Geometry: apply_geometry(); break;
        case Property::ToolTip: apply_tool_tip(); break;
        case Property::Font: apply_font(); break;
        case Property::ForeColor:
        case Property::BackColor:
        case Property::Dimmed: apply_palette(); break;
        case Property::TabIndex: host_.apply_tab_order(); break;
        case Property::Focus:
            if (control_.has_focus() && model_focus && !w->hasFocus() && w->isVisible())
                w->setFocus(Qt::OtherFocusReason);
            break;
        default: break;
    }
}

QRect Binding::placed_rect() const {
    const platform::Rect r = place ? place() : control_.geometry();
    return host_.stretched(control_, to_pixels(r));
}

void Binding::apply_geometry() {
    if (widget_ == nullptr || laid_out) return;
    const QRect px = placed_rect();
    if (widget_->geometry() != px) widget_->setGeometry(px);
}

void Binding::apply_tool_tip() {
    QString tip = qs(control_.tool_tip());
    if (!extra_tip.isEmpty()) tip = tip.isEmpty() ? extra_tip : tip + QLatin1String("\n\n") + extra_tip;
    if (widget_ && widget_->toolTip() != tip) widget_->setToolTip(tip);
    if (QAction* a = action(); a != nullptr && a->toolTip() != tip) a->setToolTip(tip);
}

void Binding::apply_font() {
    if (widget_ == nullptr) return;
    QFont f = to_qfont(control_.font());
    // A bold face is a font file of its own, read with its glyphs once the box lays out its
    // text: a box not shown (the normal layout's result while the compact layout is) is bold
    // from when it is next shown, and until then of its window's weight.
    if (f.bold() && !widget_->isVisible()) {
        if (font_on_show_ == nullptr) font_on_show_ = new OnFirstShow(widget_, [this] { apply_font(); });
        f.setBold(false);
        f.setResolveMask(f.resolveMask() & ~QFont::WeightResolved);
    }
    if (widget_->font() != f || f.resolveMask() == 0) widget_->setFont(f);
}

void Binding::apply_palette() {
    if (widget_ == nullptr) return;
    // The text colour is derived from the application's palette for what lies behind the text;
    // the rest of the palette follows the window.
    QPalette pal = QApplication::palette(widget_);
    pal.setResolveMask(0);  // only what is set here overrides the window's palette
    if (const auto c = control_.back_color()) {
        for (const auto group : {QPalette::Active, QPalette::Inactive})
            for (const auto role : {QPalette::Base, QPalette::Window, QPalette::Button})
                pal.setColor(group, role, to_qcolor(*c));
    }
    const QColor behind = control_.back_color() ? to_qcolor(*control_.back_color()) : Backdrop(widget_);
    const QColor designed = control_.fore_color() ? to_qcolor(*control_.fore_color()) : QColor();
    // Dimmed text is fainter than current text; the widget tells it for tests and styles.
    const QColor ink = ThemeColor(pal, control_.dimmed() ? Ink::Stale : Ink::Text, behind, designed);
    // The stand-in ("no result") is fainter than text, as readable.
    const QColor stand_in = ThemeColor(pal, Ink::Text, behind, pal.color(QPalette::PlaceholderText));
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
            pal.setColor(group, role, ink);
        pal.setColor(group, QPalette::PlaceholderText, stand_in);
    }
    // Disabled text looks as stale text does: faint, still readable.
    const QColor faint = control_.dimmed() ? ink : ThemeColor(pal, Ink::Stale, behind, designed);
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, faint);
    widget_->setPalette(pal);
    if (widget_->property("stale").toBool() != control_.dimmed()) widget_->setProperty("stale", control_.dimmed());
    // Heard as well as seen: a reader says a greyed result is out of date.
    if (qobject_cast<ResultBox*>(widget_.data()) != nullptr) {
        const QString said =
            control_.dimmed() ? QStringLiteral("Out of date: the conversion changed since") : QString();
        if (widget_->accessibleDescription() != said) widget_->setAccessibleDescription(said);
    }
}

void Binding::apply_accessible_name() {
    QString name = accessible_name;
    const QString caption = captioned_ != nullptr ? without_mnemonic(captioned_->caption()) : QString();
    // A label that tells a state is read as what it says; the fixed name stands in while it is empty.
    if (name.isEmpty() || (named_by_caption && !caption.trimmed().isEmpty())) name = caption;
    if (widget_ == nullptr) return;
    if (widget_->accessibleName() != name) widget_->setAccessibleName(name);
    if (named_by_caption && widget_->accessibleDescription() != accessible_name)
        widget_->setAccessibleDescription(accessible_name);
    // The edit field of a combo box takes the focus: it is named as the box.
    if (auto* combo = qobject_cast<QComboBox*>(widget_.data()); combo != nullptr && combo->lineEdit() != nullptr)
        if (combo->lineEdit()->accessibleName() != name) combo->lineEdit()->setAccessibleName(name);
}

}  // namespace velmora::app
