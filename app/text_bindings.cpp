// The controls the user types into or picks from: text boxes, lists and combo boxes.
#include <algorithm>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QTextCursor>

#include "app/bindings.h"
#include "app/plain_text_paste.h"
#include "app/qt_text.h"
#include "app/widgets.h"

namespace velmora::app {

using platform::Property;

namespace {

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

// The one-line and the several-line text box show text and selection each in its own way.
QString shown_text(const QLineEdit* w) { return w->text(); }
QString shown_text(const QPlainTextEdit* w) { return w->toPlainText(); }
void show_text(QLineEdit* w, const QString& t) { w->setText(t); }
void show_text(QPlainTextEdit* w, const QString& t) {
    if (auto* result = qobject_cast<ResultBox*>(w))
        result->replace_text(t);
    else
        w->setPlainText(t);
}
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

void remove_item(QListWidget* w, int i) { delete w->takeItem(i); }
void remove_item(QComboBox* w, int i) { w->removeItem(i); }

std::size_t first_difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
}

// Whether longer is shorter with one item inserted at i.
bool one_inserted_at(const std::vector<std::string>& shorter, const std::vector<std::string>& longer, std::size_t i) {
    return std::equal(shorter.begin() + static_cast<std::ptrdiff_t>(i), shorter.end(),
                      longer.begin() + static_cast<std::ptrdiff_t>(i) + 1);
}

// Brings the widget's items, last set to shown, to the wanted ones: one insert or one removal
// when that is the whole difference (a sorted list filled item by item), else a reset.
template <class ItemWidget>
void update_items(ItemWidget* w, std::vector<std::string>& shown, const std::vector<std::string>& wanted) {
    if (shown == wanted) return;
    if (wanted.size() == shown.size() + 1) {
        const std::size_t i = first_difference(shown, wanted);
        if (one_inserted_at(shown, wanted, i)) {
            w->insertItem(static_cast<int>(i), qs(wanted[i]));
            shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(i), wanted[i]);
            return;
        }
    } else if (wanted.size() + 1 == shown.size()) {
        const std::size_t i = first_difference(wanted, shown);
        if (one_inserted_at(wanted, shown, i)) {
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

// The items and the index of a list or combo box; false for the other properties.
template <class ItemWidget, class ApplyIndex>
bool sync_items(Property p, ItemWidget* w, std::vector<std::string>& shown, const platform::ListControl& m,
                const ApplyIndex& apply_index) {
    if (p == Property::Items) {
        const QSignalBlocker block(w);
        update_items(w, shown, m.items());
        apply_index();
        return true;
    }
    if (p != Property::ListIndex) return false;
    apply_index();
    return true;
}

}  // namespace

// --- Text boxes

template <class TextWidget>
TextBinding<TextWidget>::TextBinding(BindingHost& host, platform::TextBox& m, TextWidget* w)
    : Binding(host, m, w), box_(m), text_(w) {}

template <class TextWidget>
void TextBinding<TextWidget>::apply_selection() {
    // A stand-in shows no text to select in.
    if (user_edit_ > 0 || !box_.stand_in().empty()) return;
    const std::string& text = box_.text();
    show_selection(text_, chars_before(text, box_.sel_start()),
                   chars_before(text, box_.sel_start() + box_.sel_length()));
}

template <class TextWidget>
void TextBinding<TextWidget>::sync(Property p) {
    switch (p) {
        case Property::Text:
        case Property::StandIn: {
            const QString stand_in = QString::fromStdString(box_.stand_in());
            QString t = stand_in.isEmpty() ? display_text(box_.text()) : QString();
            if (const auto* result = qobject_cast<const ResultBox*>(text_)) t = result->shown(t);
            if (text_->placeholderText() != stand_in) text_->setPlaceholderText(stand_in);
            if (shown_text(text_) != t) {
                const QSignalBlocker block(text_);
                show_text(text_, t);
            }
            apply_selection();
            break;
        }
        case Property::Selection: apply_selection(); break;
        case Property::Locked: show_locked(text_, box_.locked()); break;
        default: sync_common(p);
    }
}

template <>
TextBinding<QLineEdit>::TextBinding(BindingHost& host, platform::TextBox& m, QLineEdit* w)
    : Binding(host, m, w), box_(m), text_(w) {
    take_plain_text_only(w);
}

template <>
void TextBinding<QLineEdit>::feed_selection() {
    const UserEdit editing(user_edit_);
    const QString t = text_->text();
    const int start = text_->hasSelectedText() ? text_->selectionStart() : text_->cursorPosition();
    const int length = text_->hasSelectedText() ? text_->selectionLength() : 0;
    box_.set_sel_start(bytes_before(t, start));
    box_.set_sel_length(bytes_before(t, start + length) - bytes_before(t, start));
}

template <>
void TextBinding<QLineEdit>::connect_user(QObject* receiver) {
    QObject::connect(text_, &QLineEdit::textEdited, receiver, [this](const QString& t) {
        {
            const UserEdit editing(user_edit_);
            box_.set_text(t.toStdString());
        }
        feed_selection();
    });
    QObject::connect(text_, &QLineEdit::selectionChanged, receiver, [this] { feed_selection(); });
    QObject::connect(text_, &QLineEdit::cursorPositionChanged, receiver, [this] { feed_selection(); });
}

template <>
std::vector<QObject*> TextBinding<QLineEdit>::event_sources() const {
    return {};
}

template <>
void TextBinding<QPlainTextEdit>::connect_user(QObject* receiver) {
    // textChanged is blocked while the model writes, so what arrives here is the user's.
    QObject::connect(text_, &QPlainTextEdit::textChanged, receiver, [this] {
        const UserEdit editing(user_edit_);
        box_.set_text(text_->toPlainText().toStdString());
    });
}

// Clicks land on the viewport.
template <>
std::vector<QObject*> TextBinding<QPlainTextEdit>::event_sources() const {
    return {text_->viewport()};
}

template class TextBinding<QLineEdit>;
template class TextBinding<QPlainTextEdit>;

// --- Lists

ListBinding::ListBinding(BindingHost& host, platform::ListBox& m, QListWidget* w)
    : Binding(host, m, w), list_(m), rows_(w) {
    w->setSelectionMode(QAbstractItemView::SingleSelection);
    w->setUniformItemSizes(true);
}

void ListBinding::apply_index() {
    const QSignalBlocker block(rows_);
    const int row = list_.list_index();
    if (rows_->currentRow() != row) rows_->setCurrentRow(row);
    if (row < 0) {
        rows_->clearSelection();
    } else if (QListWidgetItem* item = rows_->item(row)) {
        item->setSelected(true);
        rows_->scrollToItem(item);
    }
}

void ListBinding::sync(Property p) {
    if (!sync_items(p, rows_, shown_items_, list_, [this] { apply_index(); })) sync_common(p);
}

void ListBinding::connect_user(QObject* receiver) {
    // QListWidget has no user-only signal; the model's own moves arrive here blocked. The
    // selection, not the current row: the list makes its first row current when it takes the
    // focus, which is no pick.
    QObject::connect(rows_, &QListWidget::itemSelectionChanged, receiver, [this] {
        const QList<QListWidgetItem*> selected = rows_->selectedItems();
        ++picks_;
        if (!selected.isEmpty()) list_.set_list_index(rows_->row(selected.first()));
        apply_index();
    });
    QObject::connect(rows_, &QListWidget::itemClicked, receiver, [this](QListWidgetItem* item) {
        const int row = rows_->row(item);
        if (repick_ && picks_ == picks_at_press_ && row == list_.list_index()) list_.set_list_index(row);
    });
}

// Clicks on the rows land on the viewport, watched once a click may pick again.
std::vector<QObject*> ListBinding::event_sources() const {
    if (repick_) return {rows_->viewport()};
    return {};
}

void ListBinding::mouse_pressed() {
    if (repick_) picks_at_press_ = picks_;
}

QObject* ListBinding::repeat_pick_on_click() {
    repick_ = true;
    return rows_->viewport();
}

// --- Combo boxes

ComboBinding::ComboBinding(BindingHost& host, platform::ComboBox& m, QComboBox* w)
    : Binding(host, m, w), combo_(m), box_(w) {
    // The box's items are texts only: held as a list of texts, a thousand terms take a third
    // of what an item model of their own keeps for them.
    w->setModel(new QStringListModel(w));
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
        take_plain_text_only(w);
        take_plain_text_only(edit);
    }
}

std::vector<QObject*> ComboBinding::event_sources() const {
    if (QLineEdit* edit = box_->lineEdit()) return {edit};
    return {};
}

void ComboBinding::apply_text() {
    if (!combo_.editable() || user_edit_ > 0) return;
    const QString t = qs(combo_.text());
    if (box_->currentText() != t) {
        const QSignalBlocker block(box_);
        box_->setEditText(t);
        box_->lineEdit()->setCursorPosition(0);  // a text set by code shows from its start
    }
}

void ComboBinding::apply_index() {
    if (box_->currentIndex() != combo_.list_index()) {
        const QSignalBlocker block(box_);
        QLineEdit* edit = box_->lineEdit();
        const QString typed = edit != nullptr ? edit->text() : QString();
        const int caret = edit != nullptr ? edit->cursorPosition() : 0;
        box_->setCurrentIndex(combo_.list_index());
        // Moving the index rewrites the edit text; what the user is typing stays, and a text
        // the code picked shows from its start, as one it sets.
        if (edit != nullptr && user_edit_ > 0 && edit->text() != typed) {
            edit->setText(typed);
            edit->setCursorPosition(caret);
        } else if (edit != nullptr && user_edit_ == 0) {
            edit->setCursorPosition(0);
        }
    }
    apply_text();
}

void ComboBinding::sync(Property p) {
    if (p == Property::Text)
        apply_text();
    else if (!sync_items(p, box_, shown_items_, combo_, [this] { apply_index(); }))
        sync_common(p);
}

void ComboBinding::connect_user(QObject* receiver) {
    // activated is the user's pick only, also of the item already shown.
    QObject::connect(box_, &QComboBox::activated, receiver, [this](int index) {
        combo_.set_list_index(index);
        apply_index();
    });
    if (QLineEdit* edit = box_->lineEdit()) {
        QObject::connect(edit, &QLineEdit::textEdited, receiver, [this](const QString& t) {
            const UserEdit editing(user_edit_);
            combo_.set_text(t.toStdString());
        });
    }
}

}  // namespace velmora::app
