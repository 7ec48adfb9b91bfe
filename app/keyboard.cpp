// Access keys, the Find link, the option pair and the Tab order.
#include "app/keyboard.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

#include "app/widgets.h"

namespace velmora::app {
namespace {

// The arrow keys on one button of the pair pick the other and move the focus there. Qt's own
// arrow handling needs auto-exclusive buttons, which the model's group does without.
class PairArrows : public QObject {
public:
    PairArrows(QRadioButton* a, QRadioButton* b) : QObject(a), a_(a), b_(b) {
        a->installEventFilter(this);
        b->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() != Qt::NoModifier) return false;
        switch (key->key()) {
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Up:
            case Qt::Key_Down: break;
            default: return false;
        }
        QRadioButton* other = watched == a_ ? b_ : a_;
        if (!other->isEnabled() || !other->isVisible()) return true;
        other->setFocus(Qt::TabFocusReason);
        if (!other->isChecked()) other->click();
        return true;
    }

private:
    QRadioButton* a_;
    QRadioButton* b_;
};

// Of the pair only the checked button takes the focus by Tab; the model says which is checked
// (its changes reach the buttons with their signals blocked).
void one_tab_stop(window::Form2& f, QRadioButton* a, QRadioButton* b, std::vector<platform::Subscription>& watch) {
    const auto follow = [&f, a, b] {
        a->setFocusPolicy(f.Option1[0].value() ? Qt::StrongFocus : Qt::ClickFocus);
        b->setFocusPolicy(f.Option1[1].value() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    for (platform::OptionButton* o : {&f.Option1[0], &f.Option1[1]})
        watch.push_back(o->observe([follow](platform::Property p) {
            if (p == platform::Property::Value) follow();
        }));
    follow();
    new PairArrows(a, b);
}

// The normal layout reads value, the parameter label, from, to, Calculate, Swap, the unit
// lists, the mode pair and Find, the side list, Sci and the result. The parameter label comes
// next to the value: the unit boxes hide it when they take the focus.
void chain_normal_layout(window::Form2& f, const Binder& b) {
    const platform::Control* order[] = {&f.Text1,      &f.Combo1,   &f.Label1, &f.Text2,  &f.Text4,
                                        &f.Command1,   &f.Command5, &f.List2,  &f.List4,  &f.Option1[0],
                                        &f.Option1[1], &f.Label4,   &f.List1,  &f.Check1, &f.Text3};
    QWidget* previous = nullptr;
    for (const platform::Control* c : order) {
        QWidget* w = b.widget(*c);
        if (w == nullptr) continue;
        if (previous != nullptr) QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

}  // namespace

std::vector<platform::Subscription> ArrangeKeyboard(window::Form2& f, Binder& b) {
    std::vector<platform::Subscription> watch;
    if (auto* find = qobject_cast<ClickLabel*>(b.widget(f.Label4))) find->make_link();
    // The label that names the density or diameter opens their prompt.
    for (const platform::Label* parameter : {&f.Label1, &f.Label7})
        if (auto* label = qobject_cast<ClickLabel*>(b.widget(*parameter))) label->make_keyboard_reachable();
    auto* converter = qobject_cast<QRadioButton*>(b.widget(f.Option1[0]));
    auto* dictionary = qobject_cast<QRadioButton*>(b.widget(f.Option1[1]));
    if (converter != nullptr && dictionary != nullptr) one_tab_stop(f, converter, dictionary, watch);
    chain_normal_layout(f, b);
    return watch;
}

void FocusValueBox(window::Form2& f, const Binder& b) {
    const platform::Control& value = f.compact_layout() ? static_cast<platform::Control&>(f.Text5) : f.Text1;
    auto* edit = qobject_cast<QLineEdit*>(b.widget(value));
    if (edit == nullptr || !edit->isVisibleTo(edit->window())) return;
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

}  // namespace velmora::app
