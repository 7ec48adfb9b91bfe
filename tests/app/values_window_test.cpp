// Values written with their units, results in several units, inch fractions and the decimal
// comma, through the real widgets and the View menu.
#include <memory>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "tests/app/app_fixture.h"

namespace velmora::test {

class ValuesWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void units_in_the_value_box_take_the_from_boxs_place();
    void a_list_of_units_and_inch_fractions_show_in_the_status_line();
    void the_decimal_comma_is_a_choice_of_the_view_menu();
    void arithmetic_in_the_value_box_in_both_layouts();

private:
    // Finds a menu action by object name, or returns null.
    QAction* action(const char* name) { return fx_->main()->findChild<QAction*>(QString::fromUtf8(name)); }
    QString result() { return OnShow(fx_->find<QPlainTextEdit>("Text3")); }
    QString status_line() { return fx_->find<QLabel>("statusText")->text(); }
    // Return in the to box converts. Convert-as-you-type is switched off in init, so nothing
    // happens before it.
    void convert(const QString& value, const QString& from, const QString& to) {
        TypeInto(fx_->find<QLineEdit>("Text1"), value);
        TypeInto(fx_->find<QLineEdit>("Text2"), from);
        TypeInto(fx_->find<QLineEdit>("Text4"), to);
        QTest::keyClick(fx_->find<QLineEdit>("Text4"), Qt::Key_Return);
    }
    // Ctrl+A selects the combo's edit text, so the typed unit replaces it.
    void type_into_combo(QComboBox* combo, const QString& text) {
        combo->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(combo->lineEdit(), text);
    }
    // The value alone, then Enter: the units stay as they are.
    void enter_value(const QString& value) {
        TypeInto(fx_->find<QLineEdit>("Text1"), value);
        QTest::keyClick(fx_->find<QLineEdit>("Text1"), Qt::Key_Return);
    }

    QTemporaryDir settings_dir_;
    std::unique_ptr<AppFixture> fx_;
};

void ValuesWindowTest::initTestCase() {
    QVERIFY(settings_dir_.isValid());
    // Settings for the whole run go to the temporary directory.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_dir_.path());
}

void ValuesWindowTest::init() {
    // Clearing makes each test start from defaults. Settings a test writes last until the next
    // init.
    QSettings(QStringLiteral("Velmora"), QStringLiteral("velmora")).clear();
    fx_ = std::make_unique<AppFixture>();
    QVERIFY(QTest::qWaitForWindowActive(fx_->main()));
    // The tests work in the normal layout, so F2 leaves the compact one when the fixture opens in
    // it.
    if (fx_->form().compact_layout()) QTest::keyClick(fx_->main(), Qt::Key_F2);
    QAction* live = action("convertAsYouType");
    // With convert-as-you-type off, results change only on Return.
    if (live->isChecked()) live->trigger();
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
}

void ValuesWindowTest::cleanup() { fx_.reset(); }

// 5 ft 3 in = 63 in; 63 x 0.0254 m = 1.6002 m.
void ValuesWindowTest::units_in_the_value_box_take_the_from_boxs_place() {
    convert("2", "km", "m");
    QCOMPARE(Trimmed(result()), QStringLiteral("2000.000"));
    enter_value("5 ft 3 in");
    // Units written with the value replace km in the from box as the list "ft;in". The result,
    // 1.6002 m, shows as 1.600.
    QCOMPARE(fx_->find<QLineEdit>("Text2")->text(), QStringLiteral("ft;in"));
    QCOMPARE(Trimmed(result()), QStringLiteral("1.600"));
    QCOMPARE(status_line(), QStringLiteral("5 ft 3 in = 1.6002 m"));
    // With a result, the status label stays hidden.
    QVERIFY(!fx_->find<QLabel>("Label1")->isVisible());

    // The foot and inch marks read the same as ft and in.
    enter_value("5'3\"");
    QCOMPARE(status_line(), QStringLiteral("5 ft 3 in = 1.6002 m"));

    // Units of different kinds: no result, and the reason.
    enter_value("5 ft 3 kg");
    QCOMPARE(result(), QStringLiteral("no result"));
    QCOMPARE(status_line(), QStringLiteral("No result: 5 ft 3 kg: ft and kg do not convert to one another"));

    // A plain value again: the from-unit chosen before comes back.
    enter_value("3");
    QCOMPARE(fx_->find<QLineEdit>("Text2")->text(), QStringLiteral("km"));
    QCOMPARE(Trimmed(result()), QStringLiteral("3000.000"));

    // Numbers as written: 3/8 and 1,000.
    enter_value("3/8");
    // The from box is km again, so 3/8 km = 375 m.
    QCOMPARE(Trimmed(result()), QStringLiteral("375.000"));
    enter_value("1,000");
    // With the point format, the comma groups thousands: 1,000 km = 1000000 m.
    QCOMPARE(Trimmed(result()), QStringLiteral("1000000.000"));
    // A comma with one digit after it is refused while the point format is chosen.
    enter_value("2,5");
    QCOMPARE(status_line(),
             QStringLiteral("No result: 2,5: write 2.5, or choose the decimal comma (View > Number format)"));
}

// 1.75 m = 68.8976377952756 in = 5 ft 8.8976 in; to the nearest 1/16 in: 68 14/16 = 68 7/8 in,
// 0.0226 in below the true value.
void ValuesWindowTest::a_list_of_units_and_inch_fractions_show_in_the_status_line() {
    convert("1.75", "m", "ft;in");
    // With "ft;in" as the to unit, the result box holds the total in inches, 68.8976, cut to
    // 68.897.
    QCOMPARE(Trimmed(result()), QStringLiteral("68.897"));
    QCOMPARE(status_line(), QStringLiteral("1.75 m = 5 ft 8.8976 in"));

    QVERIFY(action("inchFraction16") != nullptr);
    // 68.8976 × 16 = 1102.36, which rounds to 1102 sixteenths = 68 14/16 in, reduced to 7/8.
    // 68.875 − 68.8976 = −0.0226.
    action("inchFraction16")->trigger();
    QCOMPARE(status_line(), QStringLiteral("1.75 m \u2248 5 ft 8 7/8 in (-0.0226 in)"));
    QCOMPARE(Trimmed(result()), QStringLiteral("68.897"));  // the result box keeps the decimal

    QClipboard* clipboard = QGuiApplication::clipboard();
    // copyNumber copies the full-precision inches. copyAsText copies the status line as shown.
    action("copyNumber")->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("68.8976377952756"));
    action("copyAsText")->trigger();
    QCOMPARE(clipboard->text(), QStringLiteral("1.75 m \u2248 5 ft 8 7/8 in (-0.0226 in)"));

    // Remembered for the next start.
    fx_.reset();
    fx_ = std::make_unique<AppFixture>();
    QCOMPARE(fx_->form().inch_fraction_chosen(), 16);
    QVERIFY(action("inchFraction16")->isChecked());
}

void ValuesWindowTest::the_decimal_comma_is_a_choice_of_the_view_menu() {
    QVERIFY(action("numberFormat_comma") != nullptr);
    action("numberFormat_comma")->trigger();
    convert("2,5", "ft", "in");
    QCOMPARE(Trimmed(result()), QStringLiteral("30,000"));  // shown with the comma
    // The model's Text3 keeps the point; only the widget shows the comma.
    QCOMPARE(Trimmed(QString::fromStdString(fx_->form().Text3.text())), QStringLiteral("30.000"));
    // 2.5 ft × 12 = 30 in.
    QCOMPARE(status_line(), QStringLiteral("2,5 ft = 30 in"));
    convert("1", "in", "ft");
    action("copyNumber")->trigger();
    // The copied number follows the chosen format too: 1/12 ft with a comma.
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0,0833333333333333"));

    // Switching back recalculates, so the status line shows the point again.
    action("numberFormat_point")->trigger();
    QCOMPARE(Trimmed(result()), QStringLiteral(".08333"));
    QCOMPARE(status_line(), QStringLiteral("1 in = 0.0833333333333333 ft"));  // recalculated with the point
    // With the point format back, the comma input is refused again.
    enter_value("2,5");
    QCOMPARE(status_line(),
             QStringLiteral("No result: 2,5: write 2.5, or choose the decimal comma (View > Number format)"));
}

// (12 + 3) / 4 = 3.75 in = 3.75 x 25.4 mm = 95.25 mm. 60 mph x 2 h = 120 miles = 120 x 1.609344 km
// = 193.12128 km. 2 x 4 in = 8 in = 203.2 mm. 1 1/2 x 2 = 3 m = 3000 mm.
void ValuesWindowTest::arithmetic_in_the_value_box_in_both_layouts() {
    convert("(12+3)/4", "in", "mm");
    QCOMPARE(Trimmed(result()), QStringLiteral("95.250"));
    // The expression is worked out first, and its value in inches appears in the status line
    // before the conversion.
    QCOMPARE(status_line(), QStringLiteral("(12+3)/4 in = 3.75 in = 95.25 mm"));

    // Quantities carry their units: the from box is not used and keeps what it holds.
    convert("60 mph * 2 h", "m", "km");
    QCOMPARE(Trimmed(result()), QStringLiteral("193.121"));
    QCOMPARE(status_line(), QStringLiteral("60 mph * 2 h = 193.12128 km"));
    QCOMPARE(fx_->find<QLineEdit>("Text2")->text(), QStringLiteral("m"));

    // A trailing operator leaves no result, and the status line gives the reason.
    enter_value("150*");
    QCOMPARE(result(), QStringLiteral("no result"));
    QCOMPARE(status_line(), QStringLiteral("No result: 150*: the expression is unfinished"));

    // The compact layout's value box reads the same.
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QVERIFY(fx_->form().compact_layout());
    // In the compact layout Combo8 takes the to unit and Combo7 the from unit, as the two status
    // lines show.
    type_into_combo(fx_->find<QComboBox>("Combo8"), "mm");
    auto* value = fx_->find<QLineEdit>("Text5");
    // The value carries its own unit, so no from unit is needed for this line.
    TypeInto(value, "2 * 4 in");
    QTest::keyClick(value, Qt::Key_Return);
    auto* text6 = fx_->find<QPlainTextEdit>("Text6");
    QCOMPARE(Trimmed(text6->toPlainText()), QStringLiteral("203.200"));
    QCOMPARE(status_line(), QStringLiteral("2 * 4 in = 203.2 mm"));

    type_into_combo(fx_->find<QComboBox>("Combo7"), "m");
    // "1 1/2" is read as the mixed number 1.5, then multiplied by 2 in the from unit m.
    TypeInto(value, "1 1/2 * 2");
    QTest::keyClick(value, Qt::Key_Return);
    QCOMPARE(Trimmed(text6->toPlainText()), QStringLiteral("3000.000"));
    QCOMPARE(status_line(), QStringLiteral("1 1/2 * 2 m = 3 m = 3000 mm"));
}

}  // namespace velmora::test

QTEST_MAIN(velmora::test::ValuesWindowTest)
#include "values_window_test.moc"
