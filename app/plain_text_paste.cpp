// Plain-text paste and drop for the text boxes.
#include "app/plain_text_paste.h"

#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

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
                    if (!text.isEmpty()) edit->insert(text);  // emits textEdited, as the user's own paste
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
            default:
                return false;
        }
    }
};

}  // namespace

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

void take_plain_text_only(QWidget* w) { w->installEventFilter(new PlainTextGuard(w)); }

}  // namespace velmora::app
