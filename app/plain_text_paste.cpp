// Plain-text paste and drop for the text boxes.
#include "app/plain_text_paste.h"

#include <algorithm>

#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QValidator>

namespace velmora::app {
namespace {

// Stands before a one-line box or an editable combo box: takes its paste keys and stops drags
// that carry no plain text.
class PlainTextGuard : public QObject {
public:
    explicit PlainTextGuard(QObject* parent) : QObject(parent) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress: {
                if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
                // A combo box hands its keys to its line edit directly, past any filter there.
                auto* edit = qobject_cast<QLineEdit*>(watched);
                if (auto* combo = qobject_cast<QComboBox*>(watched)) edit = combo->lineEdit();
                if (edit == nullptr) return false;
                if (!edit->isReadOnly()) {
                    const QString text = clipboard_text();
                    if (!text.isEmpty()) edit->insert(one_line(text));  // emits textEdited, as the user's own paste
                }
                return true;
            }
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop: {
                auto* drop = static_cast<QDropEvent*>(event);
                if (carries_plain_text(drop->mimeData())) return false;
                drop->ignore();
                return true;
            }
            default: return false;
        }
    }
};

// Keeps a one-line box's text to one line whichever way it was edited; QLineEdit runs it on
// every change and takes the text it returns.
class OneLineValidator : public QValidator {
public:
    explicit OneLineValidator(QObject* parent) : QValidator(parent) {}

    State validate(QString& input, int& pos) const override {
        if (std::any_of(input.cbegin(), input.cend(), [](QChar c) { return breaks_line(c); }))
            input = one_line(input, &pos);
        return Acceptable;
    }

    static bool breaks_line(QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
               c.category() == QChar::Separator_Paragraph;
    }
};

}  // namespace

QString one_line(const QString& text, int* pos) {
    const auto is_break = [](QChar c) { return c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    qsizetype end = text.size();
    while (end > 0 && is_break(text.at(end - 1))) --end;
    QString out;
    out.reserve(end);
    int moved = pos != nullptr ? *pos : 0;
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < end && text.at(i + 1) == QLatin1Char('\n')) {
            if (pos != nullptr && i < *pos) --moved;  // the pair becomes one blank
            continue;
        }
        out.push_back(OneLineValidator::breaks_line(c) ? QLatin1Char(' ') : c);
    }
    if (pos != nullptr) *pos = std::clamp(moved, 0, static_cast<int>(out.size()));
    return out;
}

bool carries_plain_text(const QMimeData* data) {
    // hasText() would also count a list of files, whose text is their addresses.
    return data != nullptr && data->hasFormat(QStringLiteral("text/plain")) && !data->hasUrls();
}

QString plain_text_of(const QMimeData* data) {
    if (!carries_plain_text(data)) return {};
    QString text = data->text();
    if (text.size() > kMaxPastedLength) {
        // Not in the middle of a character that takes two UTF-16 units.
        qsizetype cut = kMaxPastedLength;
        if (text.at(cut - 1).isHighSurrogate()) --cut;
        text.truncate(cut);
    }
    return text;
}

QString clipboard_text(QClipboard::Mode mode) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? plain_text_of(clipboard->mimeData(mode)) : QString();
}

PlainTextEdit::PlainTextEdit(QWidget* parent) : QPlainTextEdit(parent) {}

void PlainTextEdit::make_read_only() {
    setReadOnly(true);
    // setReadOnly leaves selection by mouse only; the keyboard selects (Shift+arrows, Ctrl+A) too.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setAcceptDrops(false);
}

bool PlainTextEdit::canInsertFromMimeData(const QMimeData* source) const {
    return !isReadOnly() && carries_plain_text(source);
}

void PlainTextEdit::insertFromMimeData(const QMimeData* source) {
    if (isReadOnly()) return;
    const QString text = plain_text_of(source);
    if (!text.isEmpty()) insertPlainText(text);
}

void take_plain_text_only(QWidget* w) {
    w->installEventFilter(new PlainTextGuard(w));
    if (auto* edit = qobject_cast<QLineEdit*>(w); edit != nullptr && edit->validator() == nullptr)
        edit->setValidator(new OneLineValidator(edit));
}

}  // namespace velmora::app
