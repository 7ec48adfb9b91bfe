// Selections between a text box's model and its widget: the model counts bytes of UTF-8, the
// widget UTF-16 units, so text with µ, °, é and a character beyond 16 bits maps both ways
// onto the same characters.
#include <memory>
#include <string>

#include <QLineEdit>

#include "tests/app/app_fixture.h"

namespace velmora::test {
namespace {

// µ, ° and é take two bytes and one UTF-16 unit; 𝜇 (U+1D707) four bytes and two units.
const std::string kText =
    "1 \xC2\xB5m/\xC2\xB0"
    "C \xC3\xA9t\xC3\xA9 \xF0\x9D\x9C\x87x";
// The same characters as the widget holds them. Every expected UTF-16 position below is derived
// from this string.
const QString kWidgetText = QString::fromUtf8(kText.data(), static_cast<qsizetype>(kText.size()));

// A selection given in model bytes; what names the case in failure messages.
struct Piece {
    const char* what;
    std::string selected;  // the model's bytes
};

// The empty piece is a caret with no selection. "C été" starts at byte 8 but at UTF-16 unit 6,
// because µ and ° each take one byte more than their unit.
const Piece kPieces[] = {
    {"two-byte letter", "\xC2\xB5"},        {"after two-byte letters", "C \xC3\xA9t\xC3\xA9"},
    {"beyond 16 bits", "\xF0\x9D\x9C\x87"}, {"to the end", "\xF0\x9D\x9C\x87x"},
    {"nothing after the degree sign", ""},
};

// Returns the byte offset of the piece's first occurrence in kText. For the empty piece it returns
// the offset just past °: ° fills bytes 6 and 7, giving 8.
int byte_start(const Piece& p) {
    if (p.selected.empty()) return static_cast<int>(kText.find("\xC2\xB0") + 2);
    return static_cast<int>(kText.find(p.selected));
}

}  // namespace

class Utf8SelectionTest : public QObject {
    Q_OBJECT

private slots:
    void init() { fx_ = std::make_unique<AppFixture>(); }
    void cleanup() { fx_.reset(); }

    void model_selection_covers_the_same_characters_in_the_widget() {
        platform::TextBox& model = fx_->form().Text2;
        auto* widget = fx_->find<QLineEdit>("Text2");
        QVERIFY(widget != nullptr);
        model.set_text(kText);
        QCOMPARE(widget->text(), kWidgetText);
        for (const Piece& p : kPieces) {
            // Start and length are both set in bytes. For µ, start 2 and length 2 must select the
            // single unit at position 2 in the widget.
            model.set_sel_start(byte_start(p));
            model.set_sel_length(static_cast<int>(p.selected.size()));
            const QString want = QString::fromUtf8(p.selected.data(), static_cast<qsizetype>(p.selected.size()));
            QVERIFY2(widget->selectedText() == want, p.what);
            // With nothing selected there is no selection start, so the cursor position is
            // compared instead.
            const int start = widget->hasSelectedText() ? widget->selectionStart() : widget->cursorPosition();
            // The widget's start is mapped back to bytes by encoding its prefix. Unit 6 gives "1
            // µm/°", which is 8 bytes.
            QVERIFY2(kWidgetText.left(start).toUtf8().size() == byte_start(p), p.what);
        }
    }

    void widget_selection_reaches_the_model_in_bytes() {
        platform::TextBox& model = fx_->form().Text2;
        auto* widget = fx_->find<QLineEdit>("Text2");
        QVERIFY(widget != nullptr);
        model.set_text(kText);
        for (const Piece& p : kPieces) {
            const QString piece = QString::fromUtf8(p.selected.data(), static_cast<qsizetype>(p.selected.size()));
            // Decodes the first byte_start bytes and counts UTF-16 units. Byte 8 gives 6, and byte
            // 16 (the start of 𝜇) gives 12.
            const int start =
                static_cast<int>(QString::fromUtf8(kText.data(), static_cast<qsizetype>(byte_start(p))).size());
            // Clears the previous piece's selection, so an empty piece leaves only a caret.
            widget->deselect();
            if (piece.isEmpty())
                widget->setCursorPosition(start);
            else
                widget->setSelection(start, static_cast<int>(piece.size()));
            // The model must answer in bytes. Units 12–13 for 𝜇 become start 16 and length 4.
            QVERIFY2(model.sel_start() == byte_start(p), p.what);
            QVERIFY2(model.sel_length() == static_cast<int>(p.selected.size()), p.what);
            QVERIFY2(model.text().substr(static_cast<std::size_t>(model.sel_start()),
                                         static_cast<std::size_t>(model.sel_length())) == p.selected,
                     p.what);
        }
    }

private:
    std::unique_ptr<AppFixture> fx_;
};

}  // namespace velmora::test

QTEST_MAIN(velmora::test::Utf8SelectionTest)
#include "utf8_selection_test.moc"
