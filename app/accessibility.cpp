// The view's accessible interfaces, on Qt's public accessibility classes.
#include "app/accessibility.h"

#include <algorithm>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextCursor>
#include <QVariant>
#include <QWidget>

#include "app/widgets.h"

namespace velmora::app {
namespace {

// Set by ReportAsDialog. factory only reads it on a widget that is a window, so it has no effect
// on a child control.
constexpr char kDialogProperty[] = "velmoraDialog";
// Set by ReportAsUnseen. factory tests it after the ResultBox test and before the radio and combo
// tests, so a marked option or combo box reports as unseen. A marked ResultBox still gets
// ResultAccessible.
constexpr char kUnseenProperty[] = "velmoraUnseen";

// Reports its widget as invisible, offscreen and not focusable, with no children, so assistive
// tools find nothing of it or anything inside it.
class UnseenAccessible : public QAccessibleWidget {
public:
    explicit UnseenAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Client) {}
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.offscreen = true;
        s.focusable = false;
        return s;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

// The result box reads as its result, or as "no result" where the box shows that as a grey
// stand-in; selection and caret are the box's own.
class ResultAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    // The role is editable text, but state() marks it read-only.
    explicit ResultAccessible(ResultBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // Without this cast Qt would not find the text interface, and tools could not read the
    // selection, caret or characters.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    // The value read aloud is shown(), so an empty box reads as its placeholder.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return shown();
        return QAccessibleWidget::text(t);
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override {
        const QTextCursor c = box()->textCursor();
        // Only one selection, index 0, is kept. Any other index, or no selection, answers the
        // empty range 0 to 0.
        if (index != 0 || !c.hasSelection()) {
            *start = *end = 0;
            return;
        }
        *start = c.selectionStart();
        *end = c.selectionEnd();
    }
    int selectionCount() const override { return box()->textCursor().hasSelection() ? 1 : 0; }
    // Adding a selection replaces the one there is.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override {
        QTextCursor c = box()->textCursor();
        c.clearSelection();
        box()->setTextCursor(c);
    }
    void setSelection(int, int start, int end) override {
        // An empty box shows its placeholder, which its document does not hold, so no offset in it
        // can be selected.
        if (box()->toPlainText().isEmpty()) return;
        QTextCursor c = box()->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        box()->setTextCursor(c);
    }
    // For the same reason, the caret of an empty box reads as offset 0.
    int cursorPosition() const override { return box()->toPlainText().isEmpty() ? 0 : box()->textCursor().position(); }
    void setCursorPosition(int position) override { setSelection(0, position, position); }
    // Offsets count into shown(), and a negative end means up to the end. For example, with "12.5
    // m" shown, start 2 and end 4 give ".5".
    QString text(int start, int end) const override { return shown().mid(start, end < 0 ? -1 : end - start); }
    // For an empty box this is the placeholder's length.
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int offset) const override {
        // The caret's rectangle at that offset stands for the character, mapped from viewport to
        // global coordinates.
        const QRect caret = box()->cursorRect(cursor_at(offset));
        return QRect(box()->viewport()->mapToGlobal(caret.topLeft()), caret.size());
    }
    // The point arrives in global coordinates and is mapped into the viewport before the hit test.
    int offsetAtPoint(const QPoint& point) const override {
        return box()->cursorForPosition(box()->viewport()->mapFromGlobal(point)).position();
    }
    // Moves the caret to start, dropping any selection. The end is not used.
    void scrollToSubstring(int start, int) override { box()->setTextCursor(cursor_at(start)); }
    // No text attributes: one run covers every character.
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        (void)offset;
        return {};
    }

private:
    ResultBox* box() const { return static_cast<ResultBox*>(widget()); }
    QString shown() const {
        const QString text = box()->toPlainText();
        return text.isEmpty() ? box()->placeholderText() : text;
    }
    // The offset is clamped to the real text. With a placeholder shown and the text empty, offset
    // 5 lands at 0.
    QTextCursor cursor_at(int offset) const {
        QTextCursor c(box()->document());
        c.setPosition(std::clamp(offset, 0, static_cast<int>(box()->toPlainText().size())));
        return c;
    }
};

// The options keep their group in the model, so Qt takes them for check boxes; they are the
// radio buttons they look like.
class OptionAccessible : public QAccessibleWidget {
public:
    explicit OptionAccessible(QRadioButton* b) : QAccessibleWidget(b, QAccessible::RadioButton) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        // Always checkable, and checked exactly when the button is.
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QString text(QAccessible::Text t) const override {
        const QString said = QAccessibleWidget::text(t);
        // An unnamed option is named by its caption without its access-key mark: "&Metres" reads
        // "Metres".
        return t == QAccessible::Name && said.isEmpty() ? QString(button()->text()).remove(QLatin1Char('&')) : said;
    }
    // The press action comes first, followed by the base class's actions.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override {
        // A click checks the button and emits its signals, as a mouse click would.
        if (name == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QRadioButton* button() const { return static_cast<QRadioButton*>(widget()); }
};

// On this platform Qt names a combo box by its current value; a named box is read by its name
// ("From unit"), the value being its value; an unnamed one keeps Qt's way. Its list and edit field are its children.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* c) : QAccessibleWidget(c, QAccessible::ComboBox) {}

    // The value is always the current text. The name falls back to it only when no accessible name
    // is set.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return combo()->currentText();
        const QString said = QAccessibleWidget::text(t);
        return t == QAccessible::Name && said.isEmpty() ? combo()->currentText() : said;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.editable = combo()->isEditable();
        s.expandable = true;
        // Expanded follows whether the popup list is visible.
        s.expanded = combo()->view()->isVisible();
        return s;
    }
    // The popup list is always child 0. The edit field is child 1 only while the box is editable.
    int childCount() const override { return combo()->lineEdit() != nullptr ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->lineEdit() != nullptr)
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    // The inverse of child(): any other object is not a child.
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr) return -1;
        if (child->object() == combo()->view()) return 0;
        if (combo()->lineEdit() != nullptr && child->object() == combo()->lineEdit()) return 1;
        return -1;
    }
    QStringList actionNames() const override { return QStringList{showMenuAction(), pressAction()}; }
    void doAction(const QString& name) override {
        // Both actions open the popup. No other action is passed on to the base class.
        if (name == showMenuAction() || name == pressAction()) combo()->showPopup();
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// Qt asks with class names as keys, so each test below is tied to one key and makes an interface
// only for that key.
QAccessibleInterface* factory(const QString& key, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    if (w == nullptr) return nullptr;
    // The ResultBox is tested first, so it keeps its text interface even when marked unseen.
    if (auto* box = qobject_cast<ResultBox*>(w); box != nullptr && key == QLatin1String("velmora::app::ResultBox"))
        return new ResultAccessible(box);
    // The key must be the widget's own class name, which limits the match to that one key.
    if (w->property(kUnseenProperty).toBool() && key == QLatin1String(w->metaObject()->className()))
        return new UnseenAccessible(w);
    // Only options that are not auto-exclusive are taken. Auto-exclusive ones keep Qt's own
    // interface.
    if (auto* option = qobject_cast<QRadioButton*>(w);
        option != nullptr && !option->autoExclusive() && key == QLatin1String("QRadioButton"))
        return new OptionAccessible(option);
    if (auto* combo = qobject_cast<QComboBox*>(w); combo != nullptr && key == QLatin1String("QComboBox"))
        return new ComboAccessible(combo);
    if (w->isWindow() && w->property(kDialogProperty).toBool() && key == QLatin1String(w->metaObject()->className()))
        return new QAccessibleWidget(w, QAccessible::Dialog);
    // Null leaves the widget to other factories and to Qt's own interfaces.
    return nullptr;
}

}  // namespace

// The function-local static is initialised only on the first call, so repeated calls install the
// factory once.
void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}

// The property is read when factory is asked for the window's interface.
void ReportAsDialog(QWidget* window) { window->setProperty(kDialogProperty, true); }

void ReportAsUnseen(QWidget* control) { control->setProperty(kUnseenProperty, true); }

}  // namespace velmora::app
