// What the view adds: why a conversion failed, the factor behind a result, how the value was
// read, and copying a result without its leading blank.
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>

#include "tests/app/app_test.h"

namespace velmora::test {
namespace {

// Types the value, from-unit and to-unit into the normal layout's boxes, then clicks Command1 to
// calculate. The tests call it only after F2 has put the window in the layout that holds these
// boxes.
void calculate(AppFixture& fx, const QString& value, const QString& from, const QString& to) {
    TypeInto(fx.find<QLineEdit>("Text1"), value);
    TypeInto(fx.find<QLineEdit>("Text2"), from);
    TypeInto(fx.find<QLineEdit>("Text4"), to);
    QTest::mouseClick(fx.find<QPushButton>("Command1"), Qt::LeftButton);
}

}  // namespace

// Each failing case leaves Label1 visible, and the reason sits in its tool tip. Every listed
// phrase must appear in the tip, so one case can check a reason in several parts, as kg/qq does
// with two.
void AppTest::the_status_tip_says_why_a_conversion_failed() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    struct Case {
        const char* from;
        const char* to;
        QStringList says;
    };
    const Case cases[] = {
        {"km", "kg", {"\"KM\" and \"KG\" are in different unit groups"}},
        {"km", "furlongx", {"unknown unit name \"FURLONGX\""}},
        {"m^12", "ft^12", {"power outside 2..9"}},
        {"kg/qq", "m/qq", {"different unit groups", "skipped, the same text on both sides cancels"}},
        {"m-s", "ft", {"no to-token at this position"}},
    };
    // Label1 is both the error label and the holder of the reason, so its visibility and its tip
    // are checked together.
    auto* status = fx_->find<QLabel>("Label1");
    for (const Case& c : cases) {
        calculate(*fx_, "1", QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        // Names the case in each failure message, so a broken row can be told apart from the
        // others.
        const QString where = QStringLiteral("%1 -> %2").arg(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        QVERIFY2(status->isVisible(), qPrintable(where));
        // Uses contains, not equality, because the tip may add detail around each phrase.
        for (const QString& part : c.says)
            QVERIFY2(status->toolTip().contains(part), qPrintable(where + ": " + status->toolTip()));
    }
    // A conversion that works takes the explanation away with the label.
    calculate(*fx_, "1", "km", "m");
    // A success must hide the label and also empty its tip; an old reason left in the tip would
    // describe a conversion that no longer applies.
    QVERIFY(!status->isVisible());
    QCOMPARE(status->toolTip(), QString());
}

// Picking m in List4 converts the start value of 1 km at once, so the tip already holds the factor
// both ways: 1 km = 1000 m, and 1 m = 0.001 km.
void AppTest::the_result_tip_shows_the_factor_and_its_inverse() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "m"));
    auto* result = fx_->find<QPlainTextEdit>("Text3");
    QCOMPARE(result->toolTip(), QStringLiteral("1 km = 1000 m; 1 m = 0.001 km"));
    // The compact layout's result box, Text6, carries the same tip as Text3.
    QCOMPARE(fx_->find<QPlainTextEdit>("Text6")->toolTip(), result->toolTip());

    // Temperatures have an offset, so no factor is claimed for them.
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Temperature"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "F"));
    // A Fahrenheit result exists, yet the tip stays empty. This shows that the empty tip comes
    // from the offset, not from a missing result.
    QVERIFY(!Trimmed(result->toPlainText()).isEmpty());
    QCOMPARE(result->toolTip(), QString());
}

void AppTest::a_value_with_trailing_characters_shows_what_was_read() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "m"));
    auto* hint = fx_->find<QLabel>("valueHint");
    auto* result = fx_->find<QPlainTextEdit>("Text3");
    // Before anything is typed, no hint shows.
    QVERIFY(!hint->isVisible());

    struct Case {
        const char* typed;
        const char* hint;    // empty: no hint
        const char* result;  // what the result box shows: the hint never changes it
    };
    const Case cases[] = {
        {"1,5", "1,5: write 1.5, or choose the decimal comma (View > Number format)", "no result"},
        {"12.5 km", "", "12500.000"},  // a value with its unit, the from-unit here
        {"12.5 kmx", "Read as 12.5 (\"kmx\" ignored)", "12500.000"},
        {"abc", "No number at the start: read as 0", "no result"},
        {"1.5", "", "1500.000"},
        {"2E3", "", "2000000.000"},
    };
    for (const Case& c : cases) {
        TypeInto(fx_->find<QLineEdit>("Text1"), QString::fromUtf8(c.typed));
        QTest::mouseClick(fx_->find<QPushButton>("Command1"), Qt::LeftButton);
        // The hint is visible exactly when the case expects a non-empty text.
        QCOMPARE(hint->isVisible(), *c.hint != '\0');
        // The compact hint must give the same words as the normal one.
        QCOMPARE(fx_->find<QLabel>("compactValueHint")->text(), QString::fromUtf8(c.hint));
        // The normal label may break its text across lines, so line breaks become blanks before
        // the compare.
        QCOMPARE(hint->text().replace(QLatin1Char('\n'), QLatin1Char(' ')), QString::fromUtf8(c.hint));
        // A hint never changes the result. "12.5 kmx" is read as 12.5 km and gives the same
        // 12500.000 as "12.5 km", while "abc" is read as 0 and still shows "no result".
        QCOMPARE(Trimmed(OnShow(result)), QString::fromUtf8(c.result));
    }

    // Digits of another radix are not numbers gone wrong.
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Number formats"));
    // The hint is checked right after typing, with no Calculate click. In Number formats, "1010x"
    // raises no hint.
    TypeInto(fx_->find<QLineEdit>("Text1"), "1010x");
    QVERIFY(!hint->isVisible());
}

void AppTest::ctrl_c_copies_the_result_without_its_leading_blank() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "m"));
    auto* result = fx_->find<QPlainTextEdit>("Text3");
    // The box shows a blank in front of the digits, and that blank is what Ctrl+C must leave out.
    QCOMPARE(result->toPlainText(), QStringLiteral(" 1000.000"));
    result->setFocus();
    // Clears the clipboard first, so text left over from earlier cannot make the compare pass.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1000.000"));

    // A part the user selected is copied as it is.
    QTextCursor part = result->textCursor();
    // Selects positions 1 to 4, past the leading blank: the characters "100" of " 1000.000". An
    // explicit selection is copied exactly as selected.
    part.setPosition(1);
    part.setPosition(4, QTextCursor::KeepAnchor);
    result->setTextCursor(part);
    QTest::keyClick(result, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("100"));
}

}  // namespace velmora::test
