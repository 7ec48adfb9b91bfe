// The main window: start-up, the layout switch, conversions through the real widgets, and
// proof that one user action runs each handler once.
#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>

#include "app/widgets.h"
#include "tests/app/app_test.h"

namespace velmora::test {
namespace {

// Client sizes in pixels at 15 twips per pixel: 5475 / 15 = 365 and 2295 / 15 = 153, and the
// normal layout's 8055 x 4575 twips give 537 x 305 the same way.
constexpr QSize kCompactClient(365, 153);  // Picture1: 5475 x 2295 twips
constexpr QSize kNormalClient(537, 305);   // Picture2: 8055 x 4575 twips

// Collects the row texts in list order, so a whole list can be compared with one QCOMPARE; an
// empty list gives an empty QStringList.
QStringList rows(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text());
    return out;
}

// Linear search of the model's list by exact text, returning the first matching index or -1 when
// no row matches.
int index_of(const platform::ListControl& list, const std::string& text) {
    for (int i = 0; i < list.list_count(); ++i)
        if (list.item(i) == text) return i;
    return -1;
}

}  // namespace

// Each test starts from a fresh fixture. Waiting for the window to become active makes key clicks
// such as F2 reach it, and a window that never activates fails the test before its body runs.
void AppTest::init() {
    fx_ = std::make_unique<AppFixture>();
    QVERIFY(QTest::qWaitForWindowActive(fx_->main()));
}

// Destroys the fixture after each test, so no window, layout or count carries over into the next
// one.
void AppTest::cleanup() { fx_.reset(); }

void AppTest::start_up_shows_the_compact_layout_with_the_categories() {
    // At start-up the client area has the compact size, not the normal one.
    QCOMPARE(fx_->main()->centralWidget()->size(), kCompactClient);
    auto* compact = fx_->find<QWidget>("Picture1");
    QCOMPARE(compact->pos(), QPoint(0, 0));
    QVERIFY(compact->isVisible());
    QVERIFY(!fx_->find<QWidget>("Picture2")->isVisible());
    // Both panels show the background picture of the data folder.
    QVERIFY(fx_->find<app::PicturePanel>("Picture1")->has_picture());
    QVERIFY(fx_->find<app::PicturePanel>("Picture2")->has_picture());
    // The checked mnuCompact action marks the compact layout as the one in use.
    QVERIFY(fx_->main()->findChild<QAction*>("mnuCompact")->isChecked());

    const QStringList categories{"Angle",          "Currencies",  "Flowrate (Mass or Volume)",   "Length", "Mass",
                                 "Number formats", "Temperature", "Velocity (Linear or Angular)"};
    auto* side = fx_->find<QListWidget>("List1");
    QCOMPARE(rows(side), categories);
    QCOMPARE(side->currentItem()->text(), QStringLiteral("Angle"));
    auto* category = fx_->find<QComboBox>("Combo2");
    // The compact layout shows the category in use, as the side list does.
    QCOMPARE(category->currentText(), QStringLiteral("Angle"));
    // The compact category box holds one entry more than the side list.
    QCOMPARE(category->count(), categories.size() + 1);
    // The window title is taken from the model form's caption.
    QCOMPARE(fx_->main()->windowTitle(), QString::fromStdString(fx_->form().form.caption()));
    QVERIFY(fx_->find<QLabel>("Label1")->font().underline());
}

void AppTest::f2_switches_to_the_normal_layout_and_back() {
    auto* compact = fx_->find<QWidget>("Picture1");
    auto* normal = fx_->find<QWidget>("Picture2");
    // The menu bar above the client area and the status line under it.
    const int bars = fx_->main()->menuBar()->height() + fx_->main()->statusBar()->height();

    // F2 switches the layout. The window grows to the client size plus the bar heights measured
    // before the switch, so 537 x 305 becomes 537 x (305 + bars).
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QCOMPARE(fx_->main()->centralWidget()->size(), kNormalClient);
    QCOMPARE(fx_->main()->size(), kNormalClient + QSize(0, bars));
    QCOMPARE(normal->pos(), QPoint(0, 0));
    QVERIFY(normal->isVisible());
    QVERIFY(!compact->isVisible());
    QVERIFY(!fx_->main()->findChild<QAction*>("mnuCompact")->isChecked());

    // A second F2 returns to the compact layout and checks the menu action again.
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QCOMPARE(fx_->main()->centralWidget()->size(), kCompactClient);
    QVERIFY(compact->isVisible());
    QVERIFY(!normal->isVisible());
    QVERIFY(fx_->main()->findChild<QAction*>("mnuCompact")->isChecked());
}

void AppTest::picking_length_km_m_shows_1000() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    QCOMPARE(rows(fx_->find<QListWidget>("List2")), QStringList({"km", "m", "ft", "in"}));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List2"), "km"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "m"));
    // Clicking a unit row copies its name into the matching unit box.
    QCOMPARE(fx_->find<QLineEdit>("Text2")->text(), QStringLiteral("km"));
    QCOMPARE(fx_->find<QLineEdit>("Text4")->text(), QStringLiteral("m"));
    // 1 km = 1000 m, so a result of 1000.000 with the value box untouched means that the box holds
    // 1.
    QCOMPARE(Trimmed(fx_->find<QPlainTextEdit>("Text3")->toPlainText()), QStringLiteral("1000.000"));
    // The status label stays hidden for ordinary length units; the wire-gauge case shows it.
    QVERIFY(!fx_->find<QLabel>("Label1")->isVisible());
}

void AppTest::typing_a_value_and_pressing_calculate() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "m"));
    TypeInto(fx_->find<QLineEdit>("Text1"), "2.5");
    // The model's value box follows the widget as soon as the text is typed.
    QCOMPARE(fx_->form().Text1.text(), std::string("2.5"));
    // No from-unit is clicked, so the 2.5 x 1000 = 2500 result shows that km remains the from-unit
    // after Length is picked.
    QTest::mouseClick(fx_->find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(Trimmed(fx_->find<QPlainTextEdit>("Text3")->toPlainText()), QStringLiteral("2500.000"));
}

// A figure wider than the one-line result box is drawn smaller, whole on the line: wrapped,
// 1E308 pm in ft (3.28E+296) would show without its exponent. A figure that fits keeps the
// box's font.
void AppTest::a_long_figure_stays_whole_on_the_result_line() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    auto* result = fx_->find<QPlainTextEdit>("Text3");
    const auto fits = [result] {
        // The width left for text is the viewport width minus the document margin on both sides.
        const qreal room = result->viewport()->width() - 2 * result->document()->documentMargin();
        // Measures the result with the document's own default font, which is the font the text is
        // drawn in.
        return QFontMetricsF(result->document()->defaultFont()).horizontalAdvance(result->toPlainText()) <= room;
    };
    TypeInto(fx_->find<QLineEdit>("Text2"), "pm");
    TypeInto(fx_->find<QLineEdit>("Text4"), "ft");
    TypeInto(fx_->find<QLineEdit>("Text1"), "1E308");
    QTest::mouseClick(fx_->find<QPushButton>("Command1"), Qt::LeftButton);
    // The exponent is still present, so the figure was not cut at a wrap.
    QVERIFY(result->toPlainText().contains(QStringLiteral("E+296")));
    QVERIFY(fits());
    // The document font is now smaller than the widget's font, which is how the long figure fits.
    QVERIFY(result->document()->defaultFont().pointSizeF() < result->font().pointSizeF());

    TypeInto(fx_->find<QLineEdit>("Text1"), "12");
    TypeInto(fx_->find<QLineEdit>("Text2"), "m");
    QTest::mouseClick(fx_->find<QPushButton>("Command1"), Qt::LeftButton);
    // 12 m / 0.3048 m per ft = 39.370 ft.
    QCOMPARE(Trimmed(result->toPlainText()), QStringLiteral("39.370"));
    QVERIFY(fits());
    // A figure that fits brings the document back to the widget's own font.
    QCOMPARE(result->document()->defaultFont(), result->font());
}

// The style's overflow icons, read from their picture files only when painted, look as the
// style's own.
void AppTest::style_icons_read_when_painted_are_the_styles_own() {
    // Records the style name, both to build an unwrapped copy for comparison and to restore the
    // style at the end.
    const QString chosen = QApplication::style()->name();
    app::DeferStyleIcons();
    const std::unique_ptr<QStyle> own(QStyleFactory::create(chosen));
    QVERIFY(own != nullptr);
    // After DeferStyleIcons the application style is a proxy, and its base style is the style
    // chosen before.
    const auto* wrapped = qobject_cast<QProxyStyle*>(QApplication::style());
    QVERIFY(wrapped != nullptr);
    QCOMPARE(wrapped->baseStyle()->name(), chosen);
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        const QIcon deferred = QApplication::style()->standardIcon(which);
        const QIcon expected = own->standardIcon(which);
        QVERIFY(!expected.isNull());
        // The icons must match both in size at 32 x 32 and pixel for pixel at 16 x 16, in the
        // normal and the disabled mode.
        QCOMPARE(deferred.actualSize(QSize(32, 32)), expected.actualSize(QSize(32, 32)));
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            QCOMPARE(deferred.pixmap(QSize(16, 16), mode).toImage(), expected.pixmap(QSize(16, 16), mode).toImage());
    }
    // Sets the plain style again, so later tests do not run under the proxy.
    QApplication::setStyle(chosen);
}

// 4/0 AWG is 0.46 in by definition: pi/4 (11.684 mm)^2 = 107.219 mm^2.
void AppTest::a_wire_gauge_converts_and_the_status_label_states_its_basis() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    TypeInto(fx_->find<QLineEdit>("Text2"), "AWG");
    TypeInto(fx_->find<QLineEdit>("Text4"), "mm^2");
    // 4/0 counts as n = -3, so the exponent is (36 + 3) / 39 = 1 and d = 0.005 x 92 = 0.46 in.
    TypeInto(fx_->find<QLineEdit>("Text1"), "4/0");
    QTest::mouseClick(fx_->find<QPushButton>("Command1"), Qt::LeftButton);
    QCOMPARE(Trimmed(fx_->find<QPlainTextEdit>("Text3")->toPlainText()), QStringLiteral("107.219"));
    auto* status = fx_->find<QLabel>("Label1");
    QVERIFY(status->isVisible());
    // The label states the formula the conversion used.
    QCOMPARE(status->text(), QStringLiteral("AWG: d = 0.005 in x 92^((36 - n)/39)"));
}

void AppTest::the_compact_layout_converts_through_its_own_boxes() {
    // In the compact layout, Combo2 picks the category, Combo7 and Combo8 hold the units, Text5
    // holds the value, Text6 shows the result and Command4 calculates.
    QVERIFY(PickItem(fx_->find<QComboBox>("Combo2"), "Length"));
    auto* from = fx_->find<QComboBox>("Combo7");
    auto* to = fx_->find<QComboBox>("Combo8");
    // The from-unit box lists the same four Length units as the side unit list.
    QCOMPARE(from->count(), 4);
    QVERIFY(PickItem(to, "m"));
    QCOMPARE(Trimmed(fx_->find<QPlainTextEdit>("Text6")->toPlainText()), QStringLiteral("1000.000"));

    TypeInto(fx_->find<QLineEdit>("Text5"), "3");
    QCOMPARE(fx_->form().Text1.text(), std::string("3"));  // the value box follows its mirror
    QTest::mouseClick(fx_->find<QPushButton>("Command4"), Qt::LeftButton);
    QCOMPARE(Trimmed(fx_->find<QPlainTextEdit>("Text6")->toPlainText()), QStringLiteral("3000.000"));

    // A typed unit counts as well as a picked one.
    from->setFocus();
    // Ctrl+A selects the combo box's text, so the typed letters replace it instead of being
    // appended.
    QTest::keyClick(from->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(from->lineEdit(), "ft");
    QCOMPARE(fx_->form().Combo7.text(), std::string("ft"));
    QTest::mouseClick(fx_->find<QPushButton>("Command4"), Qt::LeftButton);
    // 3 ft x 0.3048 = 0.9144 m, shown without the leading zero.
    QCOMPARE(Trimmed(fx_->find<QPlainTextEdit>("Text6")->toPlainText()), QStringLiteral(".9144"));
}

// Each case does one thing twice, in two fresh programs: once through the model's setter, as
// code would, and once on the widget, as a user would. An echo from the widget back into the
// model would run the handlers again and show in the count of Calculate runs.
void AppTest::one_user_action_runs_each_handler_once() {
    // Pairs two routes to the same action. The name is used in failure messages.
    struct Case {
        const char* name;
        std::function<void(AppFixture&)> by_code;
        std::function<void(AppFixture&)> by_user;
    };
    // Picks Length through the model alone, by its index in the category list.
    const auto length = [](AppFixture& fx) { fx.form().List1.set_list_index(index_of(fx.form().List1, "Length")); };
    const Case cases[] = {
        {"pick a category", length, [](AppFixture& fx) { ClickRow(fx.find<QListWidget>("List1"), "Length"); }},
        {"pick a to-unit",
         [&](AppFixture& fx) {
             length(fx);
             // Index 1 is meant to be the same "m" row that the user route clicks; the compared
             // outcomes show whether the two routes agree.
             fx.form().List4.set_list_index(1);
         },
         [](AppFixture& fx) {
             ClickRow(fx.find<QListWidget>("List1"), "Length");
             ClickRow(fx.find<QListWidget>("List4"), "m");
         }},
        {"check Sci", [](AppFixture& fx) { fx.form().Check1.set_value(platform::CheckBox::Checked); },
         [](AppFixture& fx) { QTest::mouseClick(fx.find<QCheckBox>("Check1"), Qt::LeftButton); }},
        {"click the Sci label", [](AppFixture& fx) { fx.form().Label3.click(); },
         [](AppFixture& fx) { QTest::mouseClick(fx.find<QLabel>("Label3"), Qt::LeftButton); }},
        {"press Calculate", [](AppFixture& fx) { fx.form().Command1.press(); },
         [](AppFixture& fx) { QTest::mouseClick(fx.find<QPushButton>("Command1"), Qt::LeftButton); }},
        {"press Swap", [](AppFixture& fx) { fx.form().Command5.press(); },
         [](AppFixture& fx) { QTest::mouseClick(fx.find<QPushButton>("Command5"), Qt::LeftButton); }},
        {"click the from-unit box", [](AppFixture& fx) { fx.form().Text2.click(); },
         [](AppFixture& fx) { QTest::mouseClick(fx.find<QLineEdit>("Text2"), Qt::LeftButton); }},
        {"switch the layout", [](AppFixture& fx) { fx.form().mnuCompact.click(); },
         [](AppFixture& fx) { QTest::keyClick(fx.main(), Qt::Key_F2); }},
        {"choose Dictionary", [](AppFixture& fx) { fx.form().Option1[1].set_value(true); },
         [](AppFixture& fx) { QTest::mouseClick(fx.find<QRadioButton>("Option1(1)"), Qt::LeftButton); }},
    };
    // Releases the shared fixture, because each run below builds its own program.
    fx_.reset();
    for (const Case& c : cases) {
        const auto run = [&](const std::function<void(AppFixture&)>& act) {
            AppFixture fx;
            // A window that never activates gives -1, which fails the check on the code route. It
            // also makes the two counts differ unless both routes failed.
            if (!QTest::qWaitForWindowActive(fx.main())) return std::make_pair(-1, std::string("not shown"));
            QTest::keyClick(fx.main(), Qt::Key_F2);  // the normal layout
            // Every action starts from the normal layout with the Calculate count read just before
            // it runs.
            const int before = fx.form().calculate_count();
            act(fx);
            // Returns how many Calculate runs the action caused, together with the result text and
            // layout. All three must agree between the routes.
            return std::make_pair(fx.form().calculate_count() - before,
                                  fx.form().Text3.text() + "|" + (fx.form().compact_layout() ? "compact" : "normal"));
        };
        const auto by_code = run(c.by_code);
        const auto by_user = run(c.by_user);
        QVERIFY2(by_code.first >= 0, c.name);
        QVERIFY2(by_user.first == by_code.first,
                 qPrintable(QStringLiteral("%1: %2 Calculate runs by the user, %3 by code")
                                .arg(QString::fromUtf8(c.name))
                                .arg(by_user.first)
                                .arg(by_code.first)));
        QVERIFY2(by_user.second == by_code.second, c.name);
    }
}

void AppTest::model_changes_reach_the_widgets_without_echo() {
    window::Form2& f = fx_->form();
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    int changes = 0;
    // Counts the model's change events, to prove that the widget update does not feed a second one
    // back.
    f.Text1.on_change = [&changes] { ++changes; };
    const int calculated = f.calculate_count();

    f.Text1.set_text("42");
    QCOMPARE(fx_->find<QLineEdit>("Text1")->text(), QStringLiteral("42"));
    // Exactly one change: the widget took "42" without echoing it back into the model.
    QCOMPARE(changes, 1);

    f.Text3.set_text(" 7");
    QCOMPARE(fx_->find<QPlainTextEdit>("Text3")->toPlainText(), QStringLiteral(" 7"));
    QCOMPARE(fx_->find<QPlainTextEdit>("Text6")->toPlainText(), QStringLiteral(" 7"));  // its Change handler

    f.Combo7.set_text("ft");
    QCOMPARE(fx_->find<QComboBox>("Combo7")->currentText(), QStringLiteral("ft"));
    // Setting the combo's text also updates the from-unit box it mirrors.
    QCOMPARE(fx_->find<QLineEdit>("Text2")->text(), QStringLiteral("ft"));

    // Nothing above has a Calculate in its handlers, and no widget echoed one.
    QCOMPARE(f.calculate_count(), calculated);

    f.Option1[1].set_value(true);
    // The option buttons are exclusive, so setting one in the model clears the other on screen.
    QVERIFY(fx_->find<QRadioButton>("Option1(1)")->isChecked());
    QVERIFY(!fx_->find<QRadioButton>("Option1(0)")->isChecked());
    f.Option1[0].set_value(true);
    QVERIFY(fx_->find<QRadioButton>("Option1(0)")->isChecked());
    QVERIFY(!fx_->find<QRadioButton>("Option1(1)")->isChecked());

    f.List1.set_list_index(index_of(f.List1, "Mass"));
    QCOMPARE(fx_->find<QListWidget>("List1")->currentItem()->text(), QStringLiteral("Mass"));
    // Picking a category through the model refills the from-unit list with that category's units.
    QCOMPARE(rows(fx_->find<QListWidget>("List2")), QStringList({"kg", "lb"}));
    const int before_check = f.calculate_count();
    f.Check1.set_value(platform::CheckBox::Checked);
    QVERIFY(fx_->find<QCheckBox>("Check1")->isChecked());
    // Check2 follows Check1.
    QVERIFY(fx_->find<QCheckBox>("Check2")->isChecked());
    // Checking Sci runs Calculate exactly once, with no echo from either check box.
    QCOMPARE(f.calculate_count(), before_check + 1);
}

void AppTest::enter_presses_the_default_button() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Length"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "m"));
    auto* value = fx_->find<QLineEdit>("Text1");
    TypeInto(value, "4");
    const int before = fx_->form().calculate_count();
    // Return in the value box presses the default button, Calculate, once: 4 km = 4000 m.
    QTest::keyClick(value, Qt::Key_Return);
    QCOMPARE(fx_->form().calculate_count(), before + 1);
    QCOMPARE(Trimmed(fx_->find<QPlainTextEdit>("Text3")->toPlainText()), QStringLiteral("4000.000"));

    // A focused command button takes Enter itself.
    auto* swap = fx_->find<QPushButton>("Command5");
    swap->setFocus();
    QTest::keyClick(swap, Qt::Key_Return);
    // Swap exchanges the units, so km becomes m, and the new result 4 m = .004000 km comes out in
    // a different number format.
    QCOMPARE(fx_->find<QLineEdit>("Text2")->text(), QStringLiteral("m"));
    QCOMPARE(Trimmed(fx_->find<QPlainTextEdit>("Text3")->toPlainText()), QStringLiteral(".004000"));
}

void AppTest::closing_the_main_window_ends_the_program() {
    // end_count counts how many times the program ended. Closing the main window must end it
    // exactly once.
    QCOMPARE(fx_->process.end_count, 0);
    fx_->main()->close();
    QCOMPARE(fx_->process.end_count, 1);
}

void AppTest::the_busy_pointer_follows_the_window() {
    fx_->form().form.set_mouse_pointer(platform::MousePointer::Busy);
    QVERIFY(QGuiApplication::overrideCursor() != nullptr);
    // The busy pointer is applied as an application-wide override cursor with the wait shape.
    QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    fx_->form().form.set_mouse_pointer(platform::MousePointer::Default);
    // Returning to the default pointer removes the override entirely instead of leaving one on the
    // stack.
    QVERIFY(QGuiApplication::overrideCursor() == nullptr);
}

}  // namespace velmora::test
