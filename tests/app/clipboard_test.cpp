// Paste and drop into every text box of the three windows, with every kind of clipboard content:
// one table of what each box holds afterwards.
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QUrl>

#include "app/plain_text_paste.h"
#include "tests/app/app_fixture.h"

namespace velmora::test {
namespace {

const QString kBefore = QStringLiteral("7");

// What a clipboard or a drag may hold. Each makes fresh data, as both take ownership.
struct Content {
    const char* name;
    std::function<QMimeData*()> make;  // null: nothing owns the clipboard
    // The text a box that takes it holds afterwards; null: the box keeps what it had.
    QString pasted;
};

QString big_text() {
    QString text;
    text.reserve(10 * 1024 * 1024);
    while (text.size() < 10 * 1024 * 1024) text += QStringLiteral("1234567890");
    return text;
}

std::vector<Content> contents() {
    static const QString big = big_text();
    const auto text = [](const QString& t) {
        return [t] {
            auto* data = new QMimeData;
            data->setText(t);
            return data;
        };
    };
    return {
        {"nothing", nullptr, QString()},
        // What an X11 clipboard without an owner gives: data without a single format.
        {"no format", [] { return new QMimeData; }, QString()},
        {"text", text(QStringLiteral("2.5")), QStringLiteral("2.5")},
        {"text beyond ASCII", text(QStringLiteral("20 \u00b0C \u00b5m \u00e9")),
         QStringLiteral("20 \u00b0C \u00b5m \u00e9")},
        // A one-line box keeps one line: breaks and control characters become blanks.
        {"lines and control characters", text(QStringLiteral("1\t2\r\n3\x01") + QChar(0) + QStringLiteral("4\n")),
         QStringLiteral("1 2 3  4")},
        {"10 MB of text", text(big), big.left(app::kMaxPastedLength)},
        {"image",
         [] {
             auto* data = new QMimeData;
             QImage image(8, 8, QImage::Format_RGB32);
             image.fill(Qt::red);
             data->setImageData(image);
             return data;
         },
         QString()},
        {"rich text with its plain text",
         [] {
             auto* data = new QMimeData;
             data->setHtml(QStringLiteral("<b>3</b> kg"));
             data->setText(QStringLiteral("3 kg"));
             return data;
         },
         QStringLiteral("3 kg")},
        {"rich text alone",
         [] {
             auto* data = new QMimeData;
             data->setHtml(QStringLiteral("<b>3</b> kg"));
             return data;
         },
         QString()},
        {"files",
         [] {
             auto* data = new QMimeData;
             data->setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/units.txt"))});
             data->setText(QStringLiteral("/tmp/units.txt"));
             return data;
         },
         QString()},
    };
}

// Where a box is shown: the window and what brings it up.
enum class Place { Compact, Normal, Dictionary, Prompt, Search };

struct Box {
    Place place;
    const char* name;
    bool read_only;
};

constexpr Box kBoxes[] = {
    {Place::Compact, "Text5", false}, {Place::Compact, "Combo7", false}, {Place::Compact, "Combo8", false},
    {Place::Compact, "Text6", true},  {Place::Normal, "Text1", false},   {Place::Normal, "Text2", false},
    {Place::Normal, "Text4", false},  {Place::Normal, "Text3", true},    {Place::Dictionary, "Combo1", false},
    {Place::Prompt, "Text1", false},  {Place::Prompt, "Combo1", false},  {Place::Prompt, "Combo2(0)", false},
    {Place::Search, "Text1", false},
};

QWidget* bring_up(AppFixture& fx, Place place) {
    switch (place) {
        case Place::Compact: return fx.main();
        case Place::Normal: QTest::keyClick(fx.main(), Qt::Key_F2); return fx.main();
        case Place::Dictionary:
            QTest::keyClick(fx.main(), Qt::Key_F2);
            QTest::mouseClick(fx.find<QRadioButton>("Option1(1)"), Qt::LeftButton);
            return fx.main();
        case Place::Prompt: fx.app().prompt().form.set_visible(true); return fx.view().density_window();
        case Place::Search: QTest::keyClick(fx.main(), Qt::Key_F2); return OpenSearchWindow(fx);
    }
    return nullptr;
}

QString text_of(QWidget* w) {
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText();
    if (auto* box = qobject_cast<QPlainTextEdit*>(w)) return box->toPlainText();
    return QString();
}

// The text of the control bound to w, as the window logic sees it.
std::optional<QString> model_text_of(AppFixture& fx, QWidget* w) {
    for (const app::Binder* binder : fx.view().binders()) {
        for (const app::Binder::Bound& b : binder->bound()) {
            if (b.widget != w) continue;
            if (auto* t = dynamic_cast<platform::TextBox*>(b.control)) return QString::fromStdString(t->text());
            if (auto* c = dynamic_cast<platform::ComboBox*>(b.control)) return QString::fromStdString(c->text());
        }
    }
    return std::nullopt;
}

// Where a drop onto w lands: the line edit of a combo box, the viewport of a text area.
QWidget* drop_target(QWidget* w) {
    if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->lineEdit();
    if (auto* area = qobject_cast<QPlainTextEdit*>(w)) return area->viewport();
    return w;
}

void set_clipboard(const Content& c) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (c.make)
        clipboard->setMimeData(c.make());
    else
        clipboard->clear();
}

// A drag entering w, moving over its middle and dropped there, as a user's drop arrives.
void drop_onto(QWidget* w, const QMimeData* data) {
    const QPoint at = w->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    if (!enter.isAccepted()) return;
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    if (!move.isAccepted()) return;
    QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
}

}  // namespace

class ClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void every_box_takes_plain_text_only_by_paste_and_by_drop();
    void the_result_box_is_read_only_yet_selectable();
    void no_several_line_box_takes_what_is_not_plain_text();
};

void ClipboardTest::every_box_takes_plain_text_only_by_paste_and_by_drop() {
    for (const Box& box : kBoxes) {
        AppFixture fx;
        QVERIFY(QTest::qWaitForWindowActive(fx.main()));
        QWidget* window = bring_up(fx, box.place);
        QVERIFY2(window != nullptr && window->isVisible(), box.name);
        QWidget* w = window->findChild<QWidget*>(QString::fromUtf8(box.name));
        QVERIFY2(w != nullptr && w->isVisible(), box.name);
        window->activateWindow();
        // A small window counts as active while its main window is: wait for the focus itself.
        QTRY_VERIFY2(QGuiApplication::focusWindow() == window->windowHandle(), box.name);
        for (const char* how : {"paste", "drop"}) {
            const bool paste = how == std::string_view("paste");
            for (const Content& c : contents()) {
                const QString where =
                    QStringLiteral("%1 %2, %3 of %4").arg(window->objectName(), box.name, how, c.name);
                // Before a paste the box holds "7", all selected, as a user leaves it before
                // Ctrl+V; before a drop it is empty, as a drop lands where it is let go.
                w->setFocus(Qt::MouseFocusReason);
                QWidget* keys = QApplication::focusWidget();
                QVERIFY2(keys == w || w->isAncestorOf(keys), qPrintable(where));
                if (!box.read_only) {
                    QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
                    if (paste)
                        QTest::keyClicks(keys, kBefore);
                    else
                        QTest::keyClick(keys, Qt::Key_Delete);
                    QCOMPARE(text_of(w), paste ? kBefore : QString());
                }
                QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
                const QString before = text_of(w);
                if (paste) {
                    set_clipboard(c);
                    QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
                } else if (c.make) {
                    const std::unique_ptr<QMimeData> data(c.make());
                    drop_onto(drop_target(w), data.get());
                }
                const QString want = box.read_only || c.pasted.isNull() ? before : c.pasted;
                const QString got = text_of(w);
                QVERIFY2(got == want,
                         qPrintable(QStringLiteral("%1: \"%2\", not \"%3\"").arg(where, got.left(40), want.left(40))));
                QVERIFY2(model_text_of(fx, w) == got, qPrintable(where));
            }
        }
        QGuiApplication::clipboard()->clear();
    }
}

void ClipboardTest::the_result_box_is_read_only_yet_selectable() {
    AppFixture fx;
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    QTest::keyClick(fx.main(), Qt::Key_F2);
    auto* result = fx.find<QPlainTextEdit>("Text3");
    const QString shown = result->toPlainText();
    QVERIFY(!shown.isEmpty());
    result->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(result, QStringLiteral("12"));
    QTest::keyClick(result, Qt::Key_Backspace);
    QCOMPARE(result->toPlainText(), shown);
    QTest::keyClick(result, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(result->textCursor().selectedText(), shown);
    QTest::keyClick(result, Qt::Key_End);
    QTest::keyClick(result, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(result->textCursor().selectedText(), shown.right(1));
}

// Qt's own several-line boxes hand pasted and dropped data to its rich-text insert: every one
// of ours, in every window, is read-only or takes plain text only.
void ClipboardTest::no_several_line_box_takes_what_is_not_plain_text() {
    AppFixture fx;
    QVERIFY(QTest::qWaitForWindowActive(fx.main()));
    QTest::keyClick(fx.main(), Qt::Key_F2);
    QVERIFY(OpenSearchWindow(fx) != nullptr);
    int boxes = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QAbstractScrollArea* area : window->findChildren<QAbstractScrollArea*>()) {
            auto* plain = qobject_cast<QPlainTextEdit*>(area);
            auto* rich = qobject_cast<QTextEdit*>(area);
            if (plain == nullptr && rich == nullptr) continue;
            ++boxes;
            const bool read_only = plain != nullptr ? plain->isReadOnly() : rich->isReadOnly();
            QVERIFY2(read_only || qobject_cast<app::PlainTextEdit*>(area) != nullptr, qPrintable(area->objectName()));
        }
    }
    QVERIFY(boxes >= 2);
}

}  // namespace velmora::test

QTEST_MAIN(velmora::test::ClipboardTest)
#include "clipboard_test.moc"
