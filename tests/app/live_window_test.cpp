// The window that tells the truth, driven through its real widgets: Enter in both layouts,
// captions of the category, the prompt's Cancel and Escape, the lists that follow their
// boxes, the status line, convert as you type and the stale state, the precision of results
// and the clipboard texts.
#include <functional>
#include <memory>

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/widgets.h"
#include "tests/app/app_fixture.h"

namespace velmora::test {

// Drives the real window through its widgets. Before every test, init clears the remembered
// settings, builds a new window and turns convert-as-you-type off, so no test sees the choices
// left by another.
class LiveWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any window exists, so every QSettings the window opens uses the temporary
    // folder.
    void initTestCase();
    void init();
    void cleanup();

    void enter_calculates_in_both_layouts();
    void captions_belong_to_the_category();
    void cancel_and_escape_restore_the_prompt();
    void density_and_diameter_keep_their_own_units();
    void a_click_on_the_highlighted_row_applies_it_again();
    void the_status_line_tells_success_failure_and_a_true_zero();
    void the_result_follows_a_pause_in_typing();
    void without_convert_as_you_type_a_stale_result_greys();
    void digits_round_the_result_and_are_remembered();
    void copies_paste_into_a_spreadsheet();
    void the_layout_switch_carries_the_inputs();
    void dictionary_mode_and_back_keeps_the_converter();
    void copy_on_a_stale_or_failed_result_copies_nothing();
    void a_cut_message_keeps_its_reason();
    void a_basis_is_a_note_and_the_rates_caption_leaves_with_currencies();

private:
    // Builds a new window and waits until it is active, so key clicks reach it.
    void start();
    // The window over the shipped units, for the categories the test data lacks.
    void shipped_units() {
        // Destroys the old window before building the new one, so the two windows never exist at
        // the same time.
        fx_.reset();
        fx_ = std::make_unique<AppFixture>(true);
        QVERIFY(QTest::qWaitForWindowActive(fx_->main()));
        // The new window gets the same starting state that init gives the test-data window.
        live(false);
    }
    void normal_layout() {
        // F2 toggles the layout, so it is pressed only in the compact layout; pressing it in the
        // normal layout would switch to compact.
        if (fx_->form().compact_layout()) QTest::keyClick(fx_->main(), Qt::Key_F2);
    }
    QAction* action(const char* name) { return fx_->main()->findChild<QAction*>(QString::fromUtf8(name)); }
    void live(bool on) {
        QAction* a = action("convertAsYouType");
        // Triggering a checkable action toggles it, so it is triggered only when its state differs
        // from the one wanted.
        if (a->isChecked() != on) a->trigger();
    }
    QString result() { return fx_->find<QPlainTextEdit>("Text3")->toPlainText(); }
    QString status_line() { return fx_->find<QLabel>("statusText")->text(); }
    QString caption() { return fx_->find<QLabel>("Label1")->text(); }
    // Value, from-unit and to-unit typed into the normal layout, then Enter.
    void convert(const QString& value, const QString& from, const QString& to) {
        type(fx_->find<QLineEdit>("Text1"), value);
        type(fx_->find<QLineEdit>("Text2"), from);
        type(fx_->find<QLineEdit>("Text4"), to);
        // Return in the to-unit box runs a calculation even with convert-as-you-type off.
        QTest::keyClick(fx_->find<QLineEdit>("Text4"), Qt::Key_Return);
    }
    // As TypeInto, and an empty text empties the box.
    void type(QLineEdit* edit, const QString& text) {
        TypeInto(edit, text);
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
    }
    void type_into_combo(QComboBox* combo, const QString& text) {
        combo->setFocus(Qt::MouseFocusReason);
        // Ctrl+A selects the combo's current text, so the typed keys replace it instead of adding
        // to it.
        QTest::keyClick(combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(combo->lineEdit(), text);
    }
    // A kg/s to Lit/s flowrate converts mass to volume, so it needs a density, and the caption
    // label shows that density.
    void ask_for_a_density() {
        normal_layout();
        QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Flowrate (Mass or Volume)"));
        QVERIFY(ClickRow(fx_->find<QListWidget>("List2"), "kg/s"));
        QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "Lit/s"));
    }
    QWidget* open_prompt() {
        // Clicking the caption opens the prompt. The function returns null when no prompt is
        // shown, so callers can check it with QVERIFY.
        QTest::mouseClick(fx_->find<QLabel>("Label1"), Qt::LeftButton);
        QWidget* prompt = fx_->view().density_window();
        return prompt != nullptr && prompt->isVisible() ? prompt : nullptr;
    }

    QTemporaryDir settings_dir_;
    std::unique_ptr<AppFixture> fx_;
};

void LiveWindowTest::initTestCase() {
    QVERIFY(settings_dir_.isValid());
    // The remembered choices go to a folder of this run, never to the user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_dir_.path());
}

void LiveWindowTest::start() {
    fx_ = std::make_unique<AppFixture>();
    QVERIFY(QTest::qWaitForWindowActive(fx_->main()));
}

void LiveWindowTest::init() {
    // Clears the settings before the window starts, so the window reads defaults for digits,
    // layout choices and convert-as-you-type.
    QSettings(QStringLiteral("Velmora"), QStringLiteral("velmora")).clear();
    start();
    live(false);  // each test that wants it turns it on
}

// Destroys the window after each test, so the next init starts with nothing left over.
void LiveWindowTest::cleanup() { fx_.reset(); }

void LiveWindowTest::enter_calculates_in_both_layouts() {
    // Compact, as the program starts: Enter in the value box and in the unit combos.
    QVERIFY(fx_->form().compact_layout());
    // In the compact layout, picking the to-unit converts at once: the start value 1 km gives
    // 1000.000 m.
    QVERIFY(PickItem(fx_->find<QComboBox>("Combo2"), "Length"));
    QVERIFY(PickItem(fx_->find<QComboBox>("Combo8"), "m"));
    auto* text6 = fx_->find<QPlainTextEdit>("Text6");
    QCOMPARE(Trimmed(text6->toPlainText()), QStringLiteral("1000.000"));
    TypeInto(fx_->find<QLineEdit>("Text5"), "5");
    // With convert-as-you-type off, typing 5 leaves the old result in place until Enter is
    // pressed.
    QCOMPARE(Trimmed(text6->toPlainText()), QStringLiteral("1000.000"));
    QTest::keyClick(fx_->find<QLineEdit>("Text5"), Qt::Key_Return);
    QCOMPARE(Trimmed(text6->toPlainText()), QStringLiteral("5000.000"));
    // In the compact layout Command4 is the default button, which is why Return in the value box
    // runs it.
    QVERIFY(fx_->find<QPushButton>("Command4")->isDefault());

    auto* to = fx_->find<QComboBox>("Combo8");
    type_into_combo(to, "ft");
    QTest::keyClick(to->lineEdit(), Qt::Key_Enter, Qt::KeypadModifier);
    // 5 km = 5000 / 0.3048 ft = 16404.199475...
    QCOMPARE(Trimmed(text6->toPlainText()), QStringLiteral("16404.199"));
    auto* from = fx_->find<QComboBox>("Combo7");
    type_into_combo(from, "m");
    QTest::keyClick(from->lineEdit(), Qt::Key_Return);
    // Changing the from-unit to m gives 5 m = 16.404 ft. Like 16404.199 before it, the default
    // format shows three decimals.
    QCOMPARE(Trimmed(text6->toPlainText()), QStringLiteral("16.404"));

    // Normal: the value box and both unit boxes, Return and the keypad's Enter.
    normal_layout();
    // In the normal layout Command1 is the default button.
    QVERIFY(fx_->find<QPushButton>("Command1")->isDefault());
    struct Case {
        const char* box;
        const char* typed;
        Qt::Key key;
        const char* shown;
    };
    // The cases run in order, each on the state left by the one before: 2 m = 6.561 ft, then 2 in
    // = 0.16666 ft, shown as ".1666", then 2 in = 5.080 cm.
    const Case cases[] = {
        {"Text1", "2", Qt::Key_Return, "6.561"},
        {"Text2", "in", Qt::Key_Enter, ".1666"},
        {"Text4", "cm", Qt::Key_Return, "5.080"},
    };
    for (const Case& c : cases) {
        auto* box = fx_->find<QLineEdit>(c.box);
        TypeInto(box, QString::fromUtf8(c.typed));
        // Counting calculations shows that each key press runs exactly one.
        const int before = fx_->form().calculate_count();
        // Qt::Key_Enter is the keypad key, so it is sent with KeypadModifier, as the keypad itself
        // sends it.
        QTest::keyClick(box, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(fx_->form().calculate_count(), before + 1);
        QCOMPARE(Trimmed(result()), QString::fromUtf8(c.shown));
    }
}

void LiveWindowTest::captions_belong_to_the_category() {
    struct Case {
        const char* name;
        std::function<void(LiveWindowTest&)> act;
        const char* caption;
    };
    // Each case builds its state on a new window and then must leave the caption the row names. A
    // fault that is not the density's shows "Error !".
    const Case cases[] = {
        {"a diameter caption, then a bad unit in Length",
         [](LiveWindowTest& t) {
             t.normal_layout();
             QVERIFY(ClickRow(t.fx_->find<QListWidget>("List1"), "Velocity (Linear or Angular)"));
             QVERIFY(ClickRow(t.fx_->find<QListWidget>("List4"), "rad/s"));
             // Converting to rad/s from Velocity needs a diameter, so the caption asks for one,
             // starting at 0 m.
             QCOMPARE(t.caption(), QStringLiteral("Diameter:  0  m"));
             QVERIFY(ClickRow(t.fx_->find<QListWidget>("List1"), "Length"));
             t.convert("1", "furlongz", "m");
         },
         "Error !"},
        {"a density caption, then a bad unit in the compact layout",
         [](LiveWindowTest& t) {
             t.ask_for_a_density();
             // ask_for_a_density left the normal layout, so F2 moves to the compact one.
             QTest::keyClick(t.fx_->main(), Qt::Key_F2);
             QVERIFY(PickItem(t.fx_->find<QComboBox>("Combo2"), "Mass"));
             t.type_into_combo(t.fx_->find<QComboBox>("Combo7"), "furlongz");
             QTest::keyClick(t.fx_->find<QComboBox>("Combo7")->lineEdit(), Qt::Key_Return);
         },
         "Error !"},
        {"a density caption, then a term the dictionary lacks",
         [](LiveWindowTest& t) {
             t.ask_for_a_density();
             // Option1(1) switches to Dictionary mode, where Combo1 takes the term.
             QTest::mouseClick(t.fx_->find<QRadioButton>("Option1(1)"), Qt::LeftButton);
             auto* term = t.fx_->find<QComboBox>("Combo1");
             t.type_into_combo(term, "no such term");
             QTest::keyClick(term->lineEdit(), Qt::Key_Return);
         },
         "Error !"},
        // No density would mend an unknown name: "Density: 0" would name the wrong cause.
        {"a name not known in a density category, no density entered",
         [](LiveWindowTest& t) {
             t.ask_for_a_density();
             t.convert("1", "furlongz", "Lit/s");
         },
         "Error !"},
        {"a failure in a density category names the density in use",
         [](LiveWindowTest& t) {
             t.ask_for_a_density();
             QWidget* prompt = t.open_prompt();
             QVERIFY(prompt != nullptr);
             // Choosing Water in the prompt sets the density to 1000 kg/m^3. Command1 accepts it.
             QVERIFY(PickItem(prompt->findChild<QComboBox*>("Combo2(0)"), "Water"));
             QTest::mouseClick(prompt->findChild<QPushButton*>("Command1"), Qt::LeftButton);
             t.convert("1", "furlongz", "Lit/s");
         },
         "Density:   1000.00  kg/m^3"},
    };
    for (const Case& c : cases) {
        // Resetting before start destroys the old window first, so each case begins with no
        // density and no caption.
        fx_.reset();
        start();
        live(false);
        c.act(*this);
        // The caption label is Label7 in the compact layout and Label1 in the normal one.
        QVERIFY2(fx_->find<QLabel>(fx_->form().compact_layout() ? "Label7" : "Label1")->isVisible(), c.name);
        QCOMPARE(caption(), QString::fromUtf8(c.caption));
        // A failed conversion shows no number in the result box on show, only the stand-in.
        if (fx_->form().converter_mode()) {
            auto* box = fx_->find<QPlainTextEdit>(fx_->form().compact_layout() ? "Text6" : "Text3");
            QVERIFY2(box->toPlainText().isEmpty(), c.name);
            QCOMPARE(box->placeholderText(), QStringLiteral("no result"));
        }
    }
}

void LiveWindowTest::cancel_and_escape_restore_the_prompt() {
    ask_for_a_density();
    QWidget* prompt = open_prompt();
    QVERIFY(prompt != nullptr);
    QVERIFY(PickItem(prompt->findChild<QComboBox*>("Combo2(0)"), "Water"));
    QTest::mouseClick(prompt->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QCOMPARE(caption(), QStringLiteral("Density:   1000.00  kg/m^3"));

    auto* amount = prompt->findChild<QLineEdit*>("Text1");
    auto* unit = prompt->findChild<QComboBox*>("Combo1");
    auto* material = prompt->findChild<QComboBox*>("Combo2(0)");
    // Opens the prompt, changes all three fields, then cancels. The fields must return to the
    // accepted Water values, and a new calculation must still use them: 1 kg/s at 1000 kg/m^3 =
    // 0.001 m^3/s = 1.000 Lit/s.
    const auto cancel_by = [&](const std::function<void()>& cancel) {
        QVERIFY(open_prompt() != nullptr);
        QVERIFY(QTest::qWaitForWindowActive(prompt));
        QVERIFY(PickItem(material, "Air"));
        TypeInto(amount, "850");
        type_into_combo(unit, "lb/ft^3");
        cancel();
        QVERIFY(!prompt->isVisible());
        // The accepted amount is shown with a leading blank.
        QCOMPARE(amount->text(), QStringLiteral(" 1000.00"));
        QCOMPARE(unit->currentText(), QStringLiteral("kg/m^3"));
        QCOMPARE(material->currentText(), QStringLiteral("Water"));
        QTest::mouseClick(fx_->find<QPushButton>("Command1"), Qt::LeftButton);
        QCOMPARE(caption(), QStringLiteral("Density:   1000.00  kg/m^3"));
        QCOMPARE(Trimmed(result()), QStringLiteral("1.000"));
    };
    // The first cancel is Escape in the amount box; the second is the Cancel button, Command2.
    cancel_by([&] { QTest::keyClick(amount, Qt::Key_Escape); });
    cancel_by([&] { QTest::mouseClick(prompt->findChild<QPushButton*>("Command2"), Qt::LeftButton); });
}

void LiveWindowTest::density_and_diameter_keep_their_own_units() {
    ask_for_a_density();
    QWidget* prompt = open_prompt();
    QVERIFY(prompt != nullptr);
    auto* amount = prompt->findChild<QLineEdit*>("Text1");
    auto* unit = prompt->findChild<QComboBox*>("Combo1");
    QCOMPARE(unit->currentText(), QStringLiteral("kg/m^3"));
    // 62.4279605761446 lb/ft^3 equals 1000 kg/m^3. The caption turns the typed amount back into
    // kg/m^3, whatever unit was typed.
    TypeInto(amount, "62.4279605761446");
    type_into_combo(unit, "lb/ft^3");
    QTest::keyClick(amount, Qt::Key_Return);
    QCOMPARE(caption(), QStringLiteral("Density:   1000.00  kg/m^3"));

    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Velocity (Linear or Angular)"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "rad/s"));
    QCOMPARE(caption(), QStringLiteral("Diameter:  0  m"));
    QVERIFY(open_prompt() != nullptr);
    // The same prompt widgets now serve a diameter, and the unit box offers m.
    QCOMPARE(unit->currentText(), QStringLiteral("m"));
    TypeInto(amount, "50");
    QTest::keyClick(amount, Qt::Key_Return);
    QCOMPARE(caption(), QStringLiteral("Diameter:  50  m"));
    // 1 m/s on a 50 m diameter: 2 v / d = 0.04 rad/s.
    QCOMPARE(Trimmed(result()), QStringLiteral(".04000"));

    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Flowrate (Mass or Volume)"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List2"), "kg/s"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "Lit/s"));
    // Coming back to the flowrate brings back the density and its own unit, kg/m^3, not the
    // diameter's m.
    QCOMPARE(caption(), QStringLiteral("Density:   1000.00  kg/m^3"));
    QVERIFY(open_prompt() != nullptr);
    QCOMPARE(unit->currentText(), QStringLiteral("kg/m^3"));
    QCOMPARE(amount->text(), QStringLiteral(" 1000.00"));
}

void LiveWindowTest::a_click_on_the_highlighted_row_applies_it_again() {
    normal_layout();
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    auto* to_list = fx_->find<QListWidget>("List4");
    QVERIFY(ClickRow(to_list, "ft"));
    auto* to = fx_->find<QLineEdit>("Text4");
    TypeInto(to, "yard");
    // "yard" matches no row, so no row is selected.
    QCOMPARE(to_list->selectedItems().size(), 0);  // no row is a yard
    // Typing "M" highlights the row "m", which shows that the match ignores case.
    TypeInto(to, "M");
    QCOMPARE(to_list->currentItem()->text(), QStringLiteral("m"));
    QVERIFY(to_list->currentItem()->isSelected());

    const int before = fx_->form().calculate_count();
    // A click on the row that is already highlighted still calculates once, and it replaces the
    // typed "M" with the row's own "m".
    QVERIFY(ClickRow(to_list, "m"));
    QCOMPARE(to->text(), QStringLiteral("m"));
    QCOMPARE(fx_->form().calculate_count(), before + 1);
    // A click that picks another row runs it once, not twice.
    QVERIFY(ClickRow(to_list, "in"));
    QCOMPARE(fx_->form().calculate_count(), before + 2);

    // Swap: the highlights go with the units.
    QVERIFY(ClickRow(fx_->find<QListWidget>("List2"), "km"));
    // Command5 swaps the units: with km in List2 and in in List4, the two highlights change
    // places.
    QTest::mouseClick(fx_->find<QPushButton>("Command5"), Qt::LeftButton);
    QCOMPARE(fx_->find<QListWidget>("List2")->currentItem()->text(), QStringLiteral("in"));
    QCOMPARE(to_list->currentItem()->text(), QStringLiteral("km"));
}

void LiveWindowTest::the_status_line_tells_success_failure_and_a_true_zero() {
    normal_layout();
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    struct Case {
        const char* value;
        const char* from;
        const char* to;
        const char* says;
    };
    // Success cases give the full-precision factor. Failure cases give the unit-group reason, the
    // nearest known name, or the missing to-unit.
    const Case cases[] = {
        {"1", "m", "ft", "1 m = 3.28083989501312 ft"},
        {"0", "m", "ft", "0 m = 0 ft"},
        {"1", "km", "kg",
         "No conversion from \"km\" to \"kg\": \"KM\" and \"KG\" are in different unit groups (KM: group 1 "
         "(length); KG: group 2 (mass))"},
        {"1", "furlongz", "m",
         "No conversion from \"furlongz\" to \"m\": unknown unit name \"FURLONGZ\"; nearest: FURLONG"},
        {"1", "m", "", "No result: there is no unit to convert to"},
    };
    for (const Case& c : cases) {
        convert(QString::fromUtf8(c.value), QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        QCOMPARE(status_line(), QString::fromUtf8(c.says));
    }
    // A true zero is a result: no error label beside it.
    convert("0", "m", "ft");
    // A zero result is still a result: 0 m = 0 ft must leave the error label hidden.
    QVERIFY(!fx_->find<QLabel>("Label1")->isVisible());
    // The tool tips stay.
    convert("1", "km", "kg");
    QVERIFY(fx_->find<QLabel>("Label1")->toolTip().contains("different unit groups"));
}

void LiveWindowTest::the_result_follows_a_pause_in_typing() {
    normal_layout();
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "m"));
    live(true);
    QVERIFY(action("convertAsYouType")->isChecked());
    // Sets a short 40 ms pause, so QTRY_COMPARE sees the result arrive soon after typing.
    fx_->view().options().set_delay(40);
    TypeInto(fx_->find<QLineEdit>("Text1"), "7");
    // Checked right after typing, before the pause has passed, the result still holds the old
    // value.
    QCOMPARE(Trimmed(result()), QStringLiteral("1000.000"));  // not before the pause
    QTRY_COMPARE(Trimmed(result()), QStringLiteral("7000.000"));
    QCOMPARE(status_line(), QStringLiteral("7 km = 7000 m"));
    TypeInto(fx_->find<QLineEdit>("Text2"), "ft");
    // 7 ft = 2.1336 m, shown as 2.133.
    QTRY_COMPARE(Trimmed(result()), QStringLiteral("2.133"));
    // A result produced by the timer counts as fresh, not stale.
    QVERIFY(!fx_->find<QPlainTextEdit>("Text3")->property("stale").toBool());

    // A Roman numeral out of range while typing says so in the status line, without a box.
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Number formats"));
    TypeInto(fx_->find<QLineEdit>("Text2"), "Decimal");
    TypeInto(fx_->find<QLineEdit>("Text4"), "Roman");
    // Counts the message boxes shown so far, so the line below can check that none was added.
    const auto boxes = fx_->dialogs.calls.size();
    TypeInto(fx_->find<QLineEdit>("Text1"), "12000");
    // 12000 is above the Roman limit, so the reason goes to the status line while typing.
    QTRY_COMPARE(status_line(), QStringLiteral("No result: Number should be integer, and less than 9999"));
    QCOMPARE(fx_->dialogs.calls.size(), boxes);

    // Remembered for the next start.
    QVERIFY(QSettings(QStringLiteral("Velmora"), QStringLiteral("velmora")).value("view/convertAsYouType").toBool());
}

void LiveWindowTest::without_convert_as_you_type_a_stale_result_greys() {
    normal_layout();
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "m"));
    // Off here because init cleared the settings and then turned the action off.
    QVERIFY(!QSettings(QStringLiteral("Velmora"), QStringLiteral("velmora")).value("view/convertAsYouType").toBool());
    auto* box = fx_->find<QPlainTextEdit>("Text3");
    auto* line = fx_->find<QLabel>("statusText");
    // Takes the text colour before any typing, to compare the greyed colour against it.
    const QColor fresh = box->palette().color(QPalette::Active, QPalette::Text);
    QVERIFY(!box->property("stale").toBool());

    TypeInto(fx_->find<QLineEdit>("Text1"), "7");
    // Typing without a calculation marks both the result box and the status line stale, and the
    // text colour changes.
    QVERIFY(box->property("stale").toBool());
    QVERIFY(line->property("stale").toBool());
    QVERIFY(box->palette().color(QPalette::Active, QPalette::Text) != fresh);
    // Even after a pause, nothing is calculated by itself while convert-as-you-type is off.
    QTest::qWait(60);
    QCOMPARE(Trimmed(result()), QStringLiteral("1000.000"));  // nothing ran by itself

    // Typed back to what produced the result: fresh again.
    TypeInto(fx_->find<QLineEdit>("Text1"), "1");
    QVERIFY(!box->property("stale").toBool());
    TypeInto(fx_->find<QLineEdit>("Text4"), "ft");
    QVERIFY(box->property("stale").toBool());
    QTest::keyClick(fx_->find<QLineEdit>("Text4"), Qt::Key_Return);
    QVERIFY(!box->property("stale").toBool());
    QVERIFY(!line->property("stale").toBool());
    QCOMPARE(box->palette().color(QPalette::Active, QPalette::Text), fresh);
    // Return calculates the new to-unit: 1 km = 3280.839 ft.
    QCOMPARE(Trimmed(result()), QStringLiteral("3280.839"));
}

void LiveWindowTest::digits_round_the_result_and_are_remembered() {
    normal_layout();
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    struct Case {
        const char* digits;  // the menu item
        const char* value;
        const char* from;
        const char* to;
        const char* shown;
    };
    // digits0 keeps the default format, with its leading blank and three decimals. The other
    // settings keep that many significant digits, and very large or very small values switch to E
    // notation: 1 mm = 6.21371E-07 mile.
    const Case cases[] = {
        {"digits0", "1", "m", "ft", " 3.280"},
        {"digits4", "1", "m", "ft", "3.281"},
        {"digits6", "1", "m", "ft", "3.28084"},
        {"digits8", "1", "m", "ft", "3.2808399"},
        {"digits10", "1", "m", "ft", "3.280839895"},
        {"digits15", "1", "m", "ft", "3.28083989501312"},
        {"digits6", "-2.5", "in", "cm", "-6.35"},
        {"digits6", "1", "mm", "mile", "6.21371E-07"},
        {"digits8", "1E-7", "m", "m", "1E-07"},
        {"digits15", "123456789012345", "m", "m", "1.23456789012345E+14"},
        {"digits4", "123456789012345", "m", "m", "1.235E+14"},
        {"digits0", "123456789012345", "m", "m", " 123456789012345.000"},
    };
    for (const Case& c : cases) {
        action(c.digits)->trigger();
        convert(QString::fromUtf8(c.value), QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        QCOMPARE(result(), QString::fromUtf8(c.shown));
        // The compact layout's box, Text6, must show the same text.
        QCOMPARE(fx_->find<QPlainTextEdit>("Text6")->toPlainText(), QString::fromUtf8(c.shown));
    }
    // Sci with digits: the mantissa has that many.
    action("digits6")->trigger();
    convert("2", "mm", "in");
    // Check1 turns on Sci: 2 mm = 0.0787401574 in becomes a six-digit mantissa, 7.87402, with the
    // exponent -02.
    QTest::mouseClick(fx_->find<QCheckBox>("Check1"), Qt::LeftButton);
    QCOMPARE(result(), QStringLiteral("7.87402 x E-02"));
    // Turns Sci off again, so the next check starts in the plain format.
    QTest::mouseClick(fx_->find<QCheckBox>("Check1"), Qt::LeftButton);

    // The choice applies at once and is there at the next start.
    action("digits10")->trigger();
    // Choosing digits10 reformats the shown result at once, with no new calculation.
    QCOMPARE(result(), QStringLiteral("0.07874015748"));
    fx_.reset();
    start();
    // After a restart, the digits choice comes back from the settings, and its menu item is
    // checked.
    QCOMPARE(fx_->form().digits(), 10);
    QVERIFY(action("digits10")->isChecked());
}

void LiveWindowTest::copies_paste_into_a_spreadsheet() {
    normal_layout();
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    QClipboard* clipboard = QGuiApplication::clipboard();
    struct Case {
        const char* value;
        const char* from;
        const char* to;
        const char* as_shown;  // Ctrl+C
        const char* number;    // Ctrl+Shift+C
        const char* text;      // Edit > Copy as text
    };
    // Ctrl+C copies the text as shown, Ctrl+Shift+C copies the full number, and Copy as text
    // copies the whole sentence. The default format cuts rather than rounds: 37.7777… shows as
    // 37.777.
    const Case cases[] = {
        {"1", "m", "ft", "3.280", "3.28083989501312", "1 m = 3.28083989501312 ft"},
        {"2", "mm", "in", "7.874 x E-02", "0.078740157480315", "2 mm = 0.078740157480315 in"},
        {"1.5E+20", "m", "m", "1.500 x E+20", "1.5E+20", "1.5E+20 m = 1.5E+20 m"},
        {"-40", "m", "m", "-40.000", "-40", "-40 m = -40 m"},
        // A temperature holds seven digits, (100 - 32) / 1.8; a currency by its code, at the
        // irrevocable 1.95583 DEM to the euro.
        {"100", "F", "C", "37.777", "37.77778", "100 F = 37.77778 C"},
        {"100", "dem", "EUR", "51.129", "51.1291881196219", "100 dem = 51.1291881196219 EUR"},
    };
    auto* box = fx_->find<QPlainTextEdit>("Text3");
    for (const Case& c : cases) {
        convert(QString::fromUtf8(c.value), QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        // Turns Sci on only for cases whose shown text is in Sci form.
        if (QString::fromUtf8(c.as_shown).contains(" x E"))
            QTest::mouseClick(fx_->find<QCheckBox>("Check1"), Qt::LeftButton);
        box->setFocus();
        clipboard->clear();
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QString::fromUtf8(c.as_shown));
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(clipboard->text(), QString::fromUtf8(c.number));
        action("copyAsText")->trigger();
        QCOMPARE(clipboard->text(), QString::fromUtf8(c.text));
        // Turns Sci back off, so the next case starts in the plain format.
        if (fx_->find<QCheckBox>("Check1")->isChecked())
            QTest::mouseClick(fx_->find<QCheckBox>("Check1"), Qt::LeftButton);
    }
    // A failure copies nothing in place of a number.
    convert("1", "km", "kg");
    // Puts a known text in the clipboard, so a failed copy shows as that text left in place.
    clipboard->setText(QStringLiteral("kept"));
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("kept"));
    // The result box is read-only.
    QVERIFY(box->isReadOnly());
}

void LiveWindowTest::the_layout_switch_carries_the_inputs() {
    normal_layout();
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    convert("7", "in", "ft");
    const QString seven_inches = result();
    // F2 carries the category, value, units and result into the compact widgets, and the copied
    // result is not stale.
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QVERIFY(fx_->form().compact_layout());
    QCOMPARE(fx_->find<QComboBox>("Combo2")->currentText(), QStringLiteral("Length"));
    QCOMPARE(fx_->find<QLineEdit>("Text5")->text(), QStringLiteral("7"));
    QCOMPARE(fx_->find<QComboBox>("Combo7")->currentText(), QStringLiteral("in"));
    QCOMPARE(fx_->find<QComboBox>("Combo8")->currentText(), QStringLiteral("ft"));
    QCOMPARE(fx_->find<QPlainTextEdit>("Text6")->toPlainText(), seven_inches);
    QVERIFY(!fx_->find<QPlainTextEdit>("Text6")->property("stale").toBool());

    // 2.5 in -> mm typed in the compact layout goes back with F2: 63.5 mm by definition.
    TypeInto(fx_->find<QLineEdit>("Text5"), "2.5");
    type_into_combo(fx_->find<QComboBox>("Combo8"), "mm");
    // Return in the to-unit combo calculates in the compact layout before F2 switches back.
    QTest::keyClick(fx_->find<QComboBox>("Combo8")->lineEdit(), Qt::Key_Return);
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QVERIFY(!fx_->form().compact_layout());
    QCOMPARE(fx_->find<QLineEdit>("Text1")->text(), QStringLiteral("2.5"));
    QCOMPARE(fx_->find<QLineEdit>("Text4")->text(), QStringLiteral("mm"));
    QCOMPARE(Trimmed(result()), QStringLiteral("63.500"));
    QCOMPARE(status_line(), QStringLiteral("2.5 in = 63.5 mm"));
    QCOMPARE(fx_->find<QLabel>("Label2")->text(), QStringLiteral("Sci"));
    // The compact layout's picture button says what it does.
    QCOMPARE(fx_->find<QPushButton>("Command4")->toolTip(), QStringLiteral("Calculate"));
    // The picture button, which has no text, gets its name from its accessible name and its tip.
    QCOMPARE(fx_->find<QPushButton>("Command4")->accessibleName(), QStringLiteral("Calculate"));
}

void LiveWindowTest::dictionary_mode_and_back_keeps_the_converter() {
    normal_layout();
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    convert("7", "in", "ft");
    const QString seven_inches = result();
    // Option1(1) selects Dictionary mode and Option1(0) selects the converter again. The
    // converter's inputs and result come back unchanged.
    QTest::mouseClick(fx_->find<QRadioButton>("Option1(1)"), Qt::LeftButton);
    QVERIFY(fx_->form().dictionary_mode());
    QTest::mouseClick(fx_->find<QRadioButton>("Option1(0)"), Qt::LeftButton);
    QVERIFY(fx_->form().converter_mode());
    QCOMPARE(fx_->find<QListWidget>("List1")->currentItem()->text(), QStringLiteral("Length"));
    QCOMPARE(fx_->find<QLineEdit>("Text1")->text(), QStringLiteral("7"));
    QCOMPARE(fx_->find<QLineEdit>("Text2")->text(), QStringLiteral("in"));
    QCOMPARE(fx_->find<QLineEdit>("Text4")->text(), QStringLiteral("ft"));
    QCOMPARE(result(), seven_inches);

    // From the compact layout the menu item leads to Dictionary mode in the normal one.
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    // Starting in the compact layout, the menu item switches to Dictionary mode and also leaves
    // the compact layout.
    action("mnuDictionary")->trigger();
    QVERIFY(fx_->form().dictionary_mode());
    QVERIFY(!fx_->form().compact_layout());
    QCOMPARE(fx_->find<QLabel>("Label2")->text(), QStringLiteral("Sci"));
    action("mnuDictionary")->trigger();
    QVERIFY(fx_->form().converter_mode());
    QCOMPARE(result(), seven_inches);
}

void LiveWindowTest::copy_on_a_stale_or_failed_result_copies_nothing() {
    normal_layout();
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    convert("1", "km", "m");
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    TypeInto(fx_->find<QLineEdit>("Text1"), "7");  // not calculated: convert as you type is off
    // The result no longer matches the inputs, so the copy is refused with a reason, and the
    // clipboard keeps "before".
    action("copyNumber")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(status_line(), QStringLiteral("Nothing copied: the result does not match the inputs"));
    // A failed conversion has no result to copy, so Copy as text also leaves the clipboard alone.
    convert("1", "km", "kg");
    action("copyAsText")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QCOMPARE(status_line(), QStringLiteral("Nothing copied: the conversion gave no result"));
    // A fresh success makes the copy work again.
    convert("1", "km", "m");
    action("copyAsText")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1 km = 1000 m"));
}

// At the compact width the status line drops its lead-in before the reason's key words; the
// tool tip keeps the whole sentence.
void LiveWindowTest::a_cut_message_keeps_its_reason() {
    // Viscosity and Currencies come only with the shipped units.
    shipped_units();
    QVERIFY(fx_->form().compact_layout());
    // The status line is a FittedLabel, so it can report whether its text fits and what it
    // actually shows.
    auto* status = qobject_cast<app::FittedLabel*>(fx_->find<QLabel>("statusText"));
    QVERIFY(status != nullptr);
    struct Case {
        const char* category;
        const char* from;
        const char* to;
        const char* value;
        QRegularExpression kept;  // what must show though the sentence is cut
    };
    const Case cases[] = {
        {"Viscosity", "ft", "furlongz", "10", QRegularExpression(QStringLiteral("unknown unit.*nearest: FURLONG"))},
        {"Currencies", "USD", "EUR", "100", QRegularExpression(QStringLiteral("rates of .*\\d+ years old"))},
    };
    for (const Case& c : cases) {
        QVERIFY(PickItem(fx_->find<QComboBox>("Combo2"), QString::fromUtf8(c.category)));
        type_into_combo(fx_->find<QComboBox>("Combo7"), QString::fromUtf8(c.from));
        type_into_combo(fx_->find<QComboBox>("Combo8"), QString::fromUtf8(c.to));
        type(fx_->find<QLineEdit>("Text5"), QString::fromUtf8(c.value));
        QTest::keyClick(fx_->find<QLineEdit>("Text5"), Qt::Key_Return);
        // A case counts only if the text really is cut; otherwise keeping the reason would prove
        // nothing.
        QVERIFY2(!status->text_fits(), qPrintable(status->text()));  // the case shows a cut
        QVERIFY2(c.kept.match(status->shown_text()).hasMatch(), qPrintable(status->shown_text()));
        // The tool tip holds the whole sentence, even though the label shows only part of it.
        QCOMPARE(status->toolTip(), status->text());
    }
}

// A wire gauge's basis under its result is a note, not an error: the text colour, no
// underline; a failure after it is red and underlined again. A conversion in another category
// after Currencies shows no rates caption.
void LiveWindowTest::a_basis_is_a_note_and_the_rates_caption_leaves_with_currencies() {
    shipped_units();
    normal_layout();
    auto* label = fx_->find<QLabel>("Label1");
    // Before any conversion the label has the error colour and the underline, so that colour is
    // taken as the red to compare against.
    const QColor error_red = label->palette().color(QPalette::WindowText);
    QVERIFY(label->font().underline());
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    convert(QStringLiteral("4/0"), QStringLiteral("AWG"), QStringLiteral("mm^2"));
    // The AWG basis is a note: its caption uses the normal text colour, without the underline.
    QCOMPARE(caption(), QStringLiteral("AWG: d = 0.005 in x 92^((36 - n)/39)"));
    QVERIFY(!label->font().underline());
    QVERIFY(label->palette().color(QPalette::WindowText) != error_red);
    // A failure after the note brings back the red colour and the underline.
    convert(QStringLiteral("1"), QStringLiteral("m"), QStringLiteral("kg"));
    QCOMPARE(caption(), QStringLiteral("Error !"));
    QVERIFY(label->font().underline());
    QCOMPARE(label->palette().color(QPalette::WindowText), error_red);

    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Currencies"));
    convert(QStringLiteral("100"), QStringLiteral("USD"), QStringLiteral("EUR"));
    QVERIFY(label->isVisible() && caption() != QStringLiteral("Error !"));
    // Keeps the currency caption, to check that it does not outlast the category.
    const QString rates = caption();
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Pressure"));
    convert(QStringLiteral("100"), QStringLiteral("psi"), QStringLiteral("bar"));
    // 100 psi = 100 x 0.45359237 kg x 9.80665 m/s^2 / (0.0254 m)^2 = 689 475.7 Pa = 6.894757 bar.
    QCOMPARE(result().trimmed(), QStringLiteral("6.894"));
    // After a pressure conversion the rates caption is gone: the label is either hidden or shows
    // only the error text.
    QVERIFY(caption() != rates);
    QVERIFY(!label->isVisible() || caption() == QStringLiteral("Error !"));
}

}  // namespace velmora::test

QTEST_MAIN(velmora::test::LiveWindowTest)
#include "live_window_test.moc"
