// The two layouts read the same inputs the same way: a table of value-box texts typed into the
// real widgets of each layout, every visible text compared; Swap in both layouts; and what
// assistive tools are told of the result.
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "tests/app/app_fixture.h"

namespace velmora::test {

class BothLayoutsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void value_box_texts_read_alike_in_both_layouts();
    void failures_tell_the_same_reason_in_both_layouts();
    void a_value_on_a_scale_takes_the_from_box_in_both_layouts();
    void swap_makes_the_result_the_value_in_number_formats();
    void swap_exchanges_the_units_in_both_layouts();
    void compact_tab_goes_value_from_to_calculate();
    void dictionary_mode_returns_to_the_layout_it_left_with_its_term();
    void a_calculation_tells_assistive_tools_of_each_changed_result_once();

private:
    // What a user sees of one conversion, whatever the layout.
    struct Seen {
        QString value;
        QString from;
        QString to;
        QString result;
        bool stale = false;
        QString status;
        QString note;
        QString label;
        bool label_shown = false;
        bool operator==(const Seen&) const = default;
    };
    friend QString describe(const Seen& s) {
        return QStringLiteral("value [%1] from [%2] to [%3] result [%4]%5 status [%6] note [%7] label [%8]%9")
            .arg(s.value, s.from, s.to, s.result, s.stale ? QStringLiteral(" (stale)") : QString(), s.status, s.note,
                 s.label, s.label_shown ? QString() : QStringLiteral(" (hidden)"));
    }

    void start() {
        fx_ = std::make_unique<AppFixture>(true);
        QVERIFY(QTest::qWaitForWindowActive(fx_->main()));
    }
    void to_normal() {
        if (fx_->form().compact_layout()) QTest::keyClick(fx_->main(), Qt::Key_F2);
    }
    void to_compact() {
        if (!fx_->form().compact_layout()) QTest::keyClick(fx_->main(), Qt::Key_F2);
    }
    void type_into_combo(QComboBox* combo, const QString& text) {
        combo->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(combo->lineEdit(), text);
    }
    QString text(const char* name) { return fx_->find<QLineEdit>(name)->text(); }
    QString label(const char* name) { return fx_->find<QLabel>(name)->text(); }

    // Category, from-unit and to-unit set in the layout on show.
    void choose(const QString& category, const QString& from, const QString& to) {
        if (fx_->form().compact_layout()) {
            QVERIFY(PickItem(fx_->find<QComboBox>("Combo2"), category));
            type_into_combo(fx_->find<QComboBox>("Combo7"), from);
            type_into_combo(fx_->find<QComboBox>("Combo8"), to);
        } else {
            QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), category));
            TypeInto(fx_->find<QLineEdit>("Text2"), from);
            TypeInto(fx_->find<QLineEdit>("Text4"), to);
        }
    }
    // The value typed into the value box of the layout on show, then Enter.
    void enter_value(const QString& value) {
        auto* box = fx_->find<QLineEdit>(fx_->form().compact_layout() ? "Text5" : "Text1");
        TypeInto(box, value);
        QTest::keyClick(box, Qt::Key_Return);
    }
    Seen seen() {
        Seen s;
        const bool compact = fx_->form().compact_layout();
        s.value = text(compact ? "Text5" : "Text1");
        if (compact) {
            s.from = fx_->find<QComboBox>("Combo7")->currentText();
            s.to = fx_->find<QComboBox>("Combo8")->currentText();
        } else {
            s.from = text("Text2");
            s.to = text("Text4");
        }
        auto* result = fx_->find<QPlainTextEdit>(compact ? "Text6" : "Text3");
        s.result = OnShow(result);
        s.stale = result->property("stale").toBool();
        s.status = label("statusText");
        // The normal layout's note stands in a narrow column, broken before what was not read.
        s.note = fx_->find<QLabel>(compact ? "compactValueHint" : "valueHint")->isVisible()
                     ? label(compact ? "compactValueHint" : "valueHint").replace(QLatin1Char('\n'), QLatin1Char(' '))
                     : QString();
        auto* status_label = fx_->find<QLabel>(compact ? "Label7" : "Label1");
        s.label = status_label->text();
        s.label_shown = status_label->isVisible();
        return s;
    }

    QTemporaryDir settings_dir_;
    std::unique_ptr<AppFixture> fx_;
};

void BothLayoutsTest::initTestCase() {
    QVERIFY(settings_dir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings_dir_.path());
}

void BothLayoutsTest::cleanup() { fx_.reset(); }

void BothLayoutsTest::value_box_texts_read_alike_in_both_layouts() {
    // In sequence: units in the value take the from box's place, and give it back to "m" once
    // the value is a bare number again.
    const std::vector<QString> values = {
        "6 ft 2 in", "2", "5 ft 3 in", "5 ft 3 in", "12.5 kg", "7", "1.5 cm", "3 furlongz", "abc", "1,5", "2 h", "4",
    };
    std::vector<Seen> normal;
    std::vector<Seen> compact;
    for (const bool in_compact : {false, true}) {
        start();
        if (in_compact)
            to_compact();
        else
            to_normal();
        choose("Length", "m", "cm");
        for (const QString& v : values) {
            enter_value(v);
            (in_compact ? compact : normal).push_back(seen());
        }
        fx_.reset();
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QString where = QStringLiteral("\"%1\"\n normal:  %2\n compact: %3")
                                  .arg(values[i], describe(normal[i]), describe(compact[i]));
        QVERIFY2(normal[i] == compact[i], qPrintable(where));
        QVERIFY2(!compact[i].stale, qPrintable(where));
    }
    // 6 ft 2 in = 74 in = 74 x 2.54 cm = 187.96 cm, from the units the value carries.
    QCOMPARE(compact[0].from, QStringLiteral("ft;in"));
    QCOMPARE(Trimmed(compact[0].result), QStringLiteral("187.960"));
    // kg is no length: a failure, told as one.
    QCOMPARE(compact[4].from, QStringLiteral("kg"));
    QVERIFY(compact[4].label_shown);
    QCOMPARE(compact[4].label, QStringLiteral("Error !"));
    // A bare number converts from the from-unit the user chose.
    QCOMPARE(compact[1].from, QStringLiteral("m"));
    QCOMPARE(Trimmed(compact[1].result), QStringLiteral("200.000"));
}

// In the categories with a density or diameter road, the red label names the parameter only
// where the parameter is what is missing; a name not known or two dimensions is a failure like
// any other, and the status line says which.
void BothLayoutsTest::failures_tell_the_same_reason_in_both_layouts() {
    struct Row {
        QString category, value, from, to;
        QString label;   // the red label's text
        QString reason;  // words of the status line
    };
    const QString no_density = QStringLiteral("Density:  0  kg/m^3");
    const std::vector<Row> rows = {
        {"Viscosity", "10", "ft", "furlongz", "Error !", "unknown unit \"furlongz\" (nearest: FURLONG)"},
        {"Viscosity", "10", "ft", "kg", "Error !", "different dimensions"},
        {"Flowrate (Mass or Volume)", "10", "ft", "furlongz", "Error !", "(nearest: FURLONG)"},
        {"Flowrate (Mass or Volume)", "10", "ft", "kg", "Error !", "different dimensions"},
        {"Velocity (Linear or Angular)", "10", "m/s", "kg", "Error !", "different dimensions"},
        // Volume flow to mass flow does want the density.
        {"Flowrate (Mass or Volume)", "10", "Lit/s", "kg/s", no_density, "needs a density"},
        {"Viscosity", "10", "cP", "m^2/s", no_density, "needs a density"},
    };
    std::vector<Seen> normal;
    std::vector<Seen> compact;
    for (const bool in_compact : {false, true}) {
        for (const Row& r : rows) {
            start();
            if (in_compact)
                to_compact();
            else
                to_normal();
            choose(r.category, r.from, r.to);
            enter_value(r.value);
            (in_compact ? compact : normal).push_back(seen());
            fx_.reset();
        }
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const QString where = QStringLiteral("%1: %2 %3 -> %4\n normal:  %5\n compact: %6")
                                  .arg(r.category, r.value, r.from, r.to, describe(normal[i]), describe(compact[i]));
        QVERIFY2(normal[i] == compact[i], qPrintable(where));
        QVERIFY2(compact[i].from == r.from && compact[i].to == r.to, qPrintable(where));
        QVERIFY2(compact[i].label_shown && compact[i].label == r.label, qPrintable(where));
        QVERIFY2(compact[i].status.contains(r.reason), qPrintable(where));
        QCOMPARE(compact[i].result, QStringLiteral("no result"));
    }
}

// A value written with its scale's name puts the scale into the from box, as a value with its
// units does, and converts from it; a bare number afterwards converts from the unit chosen.
void BothLayoutsTest::a_value_on_a_scale_takes_the_from_box_in_both_layouts() {
    struct Row {
        QString category;  // empty: the boxes stay as the row before left them
        QString chosen_from, to, value;
        QString from;     // the from box afterwards
        QString said;     // how the status line begins
        double expected;  // the result
    };
    // AWG: d = 0.005 in x 92^((36 - n)/39), 4/0 (n = -3) being 0.46 in = 11.684 mm, 12 being
    // 2.05253 mm (ASTM B258). API gravity = 141.5 / SG - 131.5 (SG 60/60 degF): 35 API is
    // SG 141.5 / 166.5 = 0.84985. Water at 60 degF, 999.016 kg/m^3, is 999.016 / 16.018463 =
    // 62.366 lb/ft^3: SG 1.
    const std::vector<Row> rows = {
        {"Wire gauge", "in", "mm", "4/0 AWG", "AWG", "4/0 AWG = ", 11.684},
        {"", "", "", "12 AWG", "AWG", "12 AWG = ", 2.05253},
        {"", "", "", "2", "in", "2 in = ", 50.8},
        {"Density scales", "lb/ft^3", "SG", "35 API", "API", "35 API = ", 0.84985},
        {"", "", "", "35 api", "API", "35 API = ", 0.84985},
        {"", "", "", "62.366", "lb/ft^3", "62.366 lb/ft^3 = ", 1.0},
    };
    std::vector<Seen> normal;
    std::vector<Seen> compact;
    for (const bool in_compact : {false, true}) {
        start();
        if (in_compact)
            to_compact();
        else
            to_normal();
        for (const Row& r : rows) {
            if (!r.category.isEmpty()) choose(r.category, r.chosen_from, r.to);
            enter_value(r.value);
            (in_compact ? compact : normal).push_back(seen());
        }
        fx_.reset();
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = rows[i];
        const QString where = QStringLiteral("\"%1\"\n normal:  %2\n compact: %3")
                                  .arg(r.value, describe(normal[i]), describe(compact[i]));
        QVERIFY2(normal[i] == compact[i], qPrintable(where));
        QVERIFY2(compact[i].value == r.value && compact[i].from == r.from, qPrintable(where));
        bool read = false;
        const double shown = Trimmed(compact[i].result).toDouble(&read);
        QVERIFY2(read && std::fabs(shown - r.expected) <= 0.001 * r.expected, qPrintable(where));
        QVERIFY2(!compact[i].stale, qPrintable(where));
        QVERIFY2(compact[i].status.startsWith(r.said), qPrintable(where));
        // The scale reads "4/0" itself: no note that a fraction cannot have 0 below the line.
        QVERIFY2(compact[i].note.isEmpty(), qPrintable(where));
    }
}

void BothLayoutsTest::swap_makes_the_result_the_value_in_number_formats() {
    for (const bool in_compact : {false, true}) {
        start();
        if (in_compact)
            to_compact();
        else
            to_normal();
        choose("Number formats", "Decimal", "Hexadecimal");
        enter_value("255");
        QCOMPARE(Trimmed(seen().result), QStringLiteral("FF"));
        QTest::mouseClick(fx_->find<QPushButton>(in_compact ? "Command3" : "Command5"), Qt::LeftButton);
        Seen s = seen();
        QVERIFY2(s.value == "FF" && s.from == "Hexadecimal" && s.to == "Decimal" && Trimmed(s.result) == "255",
                 qPrintable(describe(s)));
        // Swapped back, the first conversion again.
        QTest::mouseClick(fx_->find<QPushButton>(in_compact ? "Command3" : "Command5"), Qt::LeftButton);
        s = seen();
        QVERIFY2(s.value == "255" && s.from == "Decimal" && Trimmed(s.result) == "FF", qPrintable(describe(s)));
        QVERIFY2(!s.stale && s.label_shown == false, qPrintable(describe(s)));
        fx_.reset();
    }
}

void BothLayoutsTest::swap_exchanges_the_units_in_both_layouts() {
    std::vector<Seen> after;
    for (const bool in_compact : {false, true}) {
        start();
        if (in_compact)
            to_compact();
        else
            to_normal();
        choose("Length", "m", "ft");
        enter_value("3");
        QTest::mouseClick(fx_->find<QPushButton>(in_compact ? "Command3" : "Command5"), Qt::LeftButton);
        after.push_back(seen());
        fx_.reset();
    }
    QVERIFY2(after[0] == after[1], qPrintable(describe(after[0]) + "\n" + describe(after[1])));
    // 3 ft = 3 x 0.3048 m = 0.9144 m; the value stays, only the units change places.
    QCOMPARE(after[1].value, QStringLiteral("3"));
    QCOMPARE(after[1].from, QStringLiteral("ft"));
    QCOMPARE(Trimmed(after[1].result), QStringLiteral(".9144"));
}

void BothLayoutsTest::compact_tab_goes_value_from_to_calculate() {
    start();
    to_compact();
    auto* value = fx_->find<QLineEdit>("Text5");
    value->setFocus(Qt::MouseFocusReason);
    QVERIFY(value->hasFocus());
    // The widget that has the focus, or the combo box whose line edit has it.
    const auto focused = [] {
        QWidget* w = QApplication::focusWidget();
        if (w != nullptr && qobject_cast<QComboBox*>(w->parentWidget()) != nullptr) w = w->parentWidget();
        return w == nullptr ? QString() : w->objectName();
    };
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen.push_back(focused());
    }
    QCOMPARE(seen, (QStringList{"Combo7", "Combo8", "Command4"}));
    // Value, Tab, unit, Tab, unit, Enter: Calculate, not Swap.
    TypeInto(value, QStringLiteral("2"));
    type_into_combo(fx_->find<QComboBox>("Combo7"), QStringLiteral("m"));
    type_into_combo(fx_->find<QComboBox>("Combo8"), QStringLiteral("cm"));
    QTest::keyClick(fx_->find<QComboBox>("Combo8")->lineEdit(), Qt::Key_Return);
    QCOMPARE(fx_->find<QComboBox>("Combo7")->currentText(), QStringLiteral("m"));
    QCOMPARE(Trimmed(OnShow(fx_->find<QPlainTextEdit>("Text6"))), QStringLiteral("200.000"));
}

void BothLayoutsTest::dictionary_mode_returns_to_the_layout_it_left_with_its_term() {
    start();
    to_compact();
    choose("Length", "m", "ft");
    auto* dictionary = fx_->main()->findChild<QAction*>(QStringLiteral("mnuDictionary"));
    QVERIFY(dictionary != nullptr);
    dictionary->trigger();
    QVERIFY(fx_->form().dictionary_mode());
    QVERIFY(!fx_->form().compact_layout());
    // Not the converter's sentence: this mode has looked nothing up yet.
    QCOMPARE(label("statusText"), QString());
    auto* term = fx_->find<QComboBox>("Combo1");
    type_into_combo(term, QStringLiteral("cup"));
    QTest::keyClick(term->lineEdit(), Qt::Key_Return);
    QCOMPARE(label("statusText"), QStringLiteral("Definition of \"cup\""));
    dictionary->trigger();
    QVERIFY(fx_->form().converter_mode());
    QVERIFY(fx_->form().compact_layout());
    QCOMPARE(fx_->find<QComboBox>("Combo7")->currentText(), QStringLiteral("m"));
    dictionary->trigger();
    QCOMPARE(term->currentText(), QStringLiteral("cup"));
    QCOMPARE(label("statusText"), QStringLiteral("Definition of \"cup\""));
}

namespace {

// The changes of text, value or name that assistive tools are told of, by the object told of.
std::map<QObject*, int>& told_changes() {
    static std::map<QObject*, int> told;
    return told;
}

void count_change(QAccessibleEvent* event) {
    switch (event->type()) {
        case QAccessible::TextUpdated:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::ValueChanged:
        case QAccessible::NameChanged: ++told_changes()[event->object()]; break;
        default: break;
    }
}

}  // namespace

// Qt tells of changes only while an accessibility bus is there: ctest runs this case once more
// on a private display and session bus with that bus (accessible_result_test).
void BothLayoutsTest::a_calculation_tells_assistive_tools_of_each_changed_result_once() {
    if (!qEnvironmentVariableIsSet("VELMORA_ACCESSIBILITY_BUS")) QSKIP("needs the accessibility bus");
    const QAccessible::UpdateHandler earlier = QAccessible::installUpdateHandler(count_change);
    struct Restore {
        QAccessible::UpdateHandler handler;
        ~Restore() { QAccessible::installUpdateHandler(handler); }
    } restore{earlier};
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 20000);

    for (const bool in_compact : {false, true}) {
        start();
        if (in_compact)
            to_compact();
        else
            to_normal();
        choose("Length", "m", "ft");
        enter_value("3");
        auto* normal_result = fx_->find<QPlainTextEdit>("Text3");
        auto* compact_result = fx_->find<QPlainTextEdit>("Text6");
        auto* calculate = fx_->find<QPushButton>(in_compact ? "Command4" : "Command1");
        auto* swap = fx_->find<QPushButton>(in_compact ? "Command3" : "Command5");
        auto* value = fx_->find<QLineEdit>(in_compact ? "Text5" : "Text1");

        // Each step, then what every result box held before and after it and how often its
        // change was told.
        struct Step {
            const char* what;
            std::function<void()> act;
        };
        const std::vector<Step> steps = {
            {"Calculate of a new value",
             [&] {
                 TypeInto(value, "4");
                 QTest::mouseClick(calculate, Qt::LeftButton);
             }},
            {"Swap", [&] { QTest::mouseClick(swap, Qt::LeftButton); }},
            {"Swap back", [&] { QTest::mouseClick(swap, Qt::LeftButton); }},
            {"Calculate of a failure",
             [&] {
                 TypeInto(value, "abc");
                 QTest::mouseClick(calculate, Qt::LeftButton);
             }},
            {"Calculate after a failure",
             [&] {
                 TypeInto(value, "2");
                 QTest::mouseClick(calculate, Qt::LeftButton);
             }},
        };
        for (const Step& step : steps) {
            const QString before_normal = normal_result->toPlainText();
            const QString before_compact = compact_result->toPlainText();
            told_changes().clear();
            step.act();
            for (auto* box : {normal_result, compact_result}) {
                const bool changed = box->toPlainText() != (box == normal_result ? before_normal : before_compact);
                const int told = told_changes()[box];
                const QString where =
                    QStringLiteral("%1 layout, %2: %3 [%4] -> [%5] told %6 times")
                        .arg(in_compact ? "compact" : "normal", step.what, box->objectName(),
                             box == normal_result ? before_normal : before_compact, box->toPlainText())
                        .arg(told);
                QVERIFY2(told == (changed ? 1 : 0), qPrintable(where));
                // Every step changes the result of the layout on show.
                if (box == (in_compact ? compact_result : normal_result)) QVERIFY2(changed, qPrintable(where));
            }
        }
        fx_.reset();
    }
}

}  // namespace velmora::test

QTEST_MAIN(velmora::test::BothLayoutsTest)
#include "both_layouts_test.moc"
