// Paste and drop into the text boxes: plain text only, whatever the clipboard or a drag holds.
#pragma once

#include <QClipboard>
#include <QPlainTextEdit>
#include <QString>

class QMimeData;
class QWidget;

namespace velmora::app {

// Pasted or dropped text past this length is cut: a one-line box holds no more either.
inline constexpr qsizetype kMaxPastedLength = 32767;

// Whether data holds plain text and is not a list of files; false for null data, data with no
// format at all, an image or rich text alone.
bool carries_plain_text(const QMimeData* data);

// The plain text data holds, cut to kMaxPastedLength; empty when carries_plain_text is false.
QString plain_text_of(const QMimeData* data);

// The text as one line: line breaks, tabs and other control characters become blanks (a CR LF
// pair one blank) and line breaks at the very end go. pos, a place in text, is moved along.
QString one_line(const QString& text, int* pos = nullptr);

// The clipboard's plain text as above; empty when no program owns the clipboard.
QString clipboard_text(QClipboard::Mode mode = QClipboard::Clipboard);

// A several-line text box whose paste and drop take plain text only. Qt's own insert reads
// every format the data offers and, in Qt 6.4, the first of its formats without asking whether
// there is one: an empty clipboard crashed it. Nothing here reaches that insert.
class PlainTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PlainTextEdit(QWidget* parent = nullptr);

    // Read-only, yet the text can be selected with the mouse and the keyboard and copied.
    void make_read_only();

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

// For a one-line box (QLineEdit) or an editable combo box: paste keys insert clipboard_text(),
// and nothing at all when it is empty, so the selection stays; drags go through only when they
// carry plain text, so a dropped file no longer inserts its address; and whatever the user puts
// in by any way (paste, drop, the edit menu, the middle button) is kept to one_line().
void take_plain_text_only(QWidget* w);

}  // namespace velmora::app
