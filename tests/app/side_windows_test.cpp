// The density prompt and the search window, opened from the main window as a user would.
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

#include "app/twips.h"
#include "reference/pipe_sizes.h"
#include "tests/app/app_test.h"

namespace velmora::test {
namespace {

// Normal layout, a flow from kg/s to Lit/s: no density yet, so the status label asks for one.
void ask_for_a_density(AppFixture& fx) {
    // F2 toggles between the compact and the normal layout. The clicks then pick a mass-or-volume
    // flow with a volume unit in List4. Their return values go unchecked here, unlike in the tests
    // below.
    QTest::keyClick(fx.main(), Qt::Key_F2);
    ClickRow(fx.find<QListWidget>("List1"), "Flowrate (Mass or Volume)");
    ClickRow(fx.find<QListWidget>("List4"), "Lit/s");
}

}  // namespace

void AppTest::the_status_label_opens_the_density_prompt_and_ok_recalculates() {
    ask_for_a_density(*fx_);
    auto* status = fx_->find<QLabel>("Label1");
    QVERIFY(status->isVisible());
    QVERIFY2(status->text().startsWith(QLatin1String("Density:")), qPrintable(status->text()));
    auto* result = fx_->find<QPlainTextEdit>("Text3");
    QCOMPARE(OnShow(result), QStringLiteral("no result"));

    // The prompt widget already exists while hidden. Only the click on the status label shows it.
    QWidget* prompt = fx_->view().density_window();
    QVERIFY(!prompt->isVisible());
    QTest::mouseClick(status, Qt::LeftButton);
    QVERIFY(prompt->isVisible());
    QCOMPARE(prompt->windowTitle(), QStringLiteral("Specify additional parameter"));
    // Placed beside the main window: 0.15 of its width in from its left edge.
    const platform::Rect main = fx_->form().form.geometry();
    // The expected x is worked out in the model's units from the main form's geometry, then
    // converted with app::to_pixels. For example, left 1200 and width 6000 give 1200 + 900 = 2100
    // before conversion. The int cast truncates 0.15 × width.
    QCOMPARE(prompt->x(), app::to_pixels(main.left + static_cast<int>(0.15 * main.width)));

    // Picking a substance fills the amount and unit boxes. The next two lines check that Water
    // gives 1000 in kg/m^3.
    QVERIFY(PickItem(prompt->findChild<QComboBox*>("Combo2(0)"), "Water"));
    QCOMPARE(prompt->findChild<QLineEdit*>("Text1")->text(), QStringLiteral("1000"));
    QCOMPARE(prompt->findChild<QComboBox*>("Combo1")->currentText(), QStringLiteral("kg/m^3"));
    // Only an increase is asserted, so the check holds however many Calculate runs the OK click
    // causes.
    const int before = fx_->form().calculate_count();
    QTest::mouseClick(prompt->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(!prompt->isVisible());
    QVERIFY(fx_->form().calculate_count() > before);
    // 1 kg/s of water is 1 litre a second.
    QCOMPARE(Trimmed(result->toPlainText()), QStringLiteral("1.000"));
    // After OK the status label shows the stored density with two decimals, followed by its unit.
    QVERIFY2(status->text().contains(QLatin1String("1000.00")) && status->text().endsWith(QLatin1String("kg/m^3")),
             qPrintable(status->text()));
}

// Linear to angular velocity needs a diameter, so the status label reads "Diameter:". The same
// prompt window then carries a visible Pipe size... button.
void AppTest::the_diameter_prompt_offers_pipe_sizes() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QVERIFY(ClickRow(fx_->find<QListWidget>("List1"), "Velocity (Linear or Angular)"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List2"), "m/s"));
    QVERIFY(ClickRow(fx_->find<QListWidget>("List4"), "rad/s"));
    auto* status = fx_->find<QLabel>("Label1");
    QVERIFY2(status->text().startsWith(QLatin1String("Diameter:")), qPrintable(status->text()));
    QTest::mouseClick(status, Qt::LeftButton);
    QWidget* prompt = fx_->view().density_window();
    QVERIFY(prompt->isVisible());
    auto* pipe = prompt->findChild<QPushButton*>("Command3");
    QVERIFY(pipe != nullptr);
    QVERIFY(pipe->isVisible());
    QCOMPARE(pipe->text(), QStringLiteral("Pipe size..."));
    // The dialog's choice, as its OK returns it: NPS 2 Sch 40, 52.48 mm inside (ASME B36.10M).
    const auto chosen = reference::PipeTable::Load(VELMORA_SHIPPED_DATA_DIR).Find("NPS 2 Sch 40");
    QVERIFY(chosen.has_value());
    // choose_pipe is set to return the loaded row, so the click on the button receives that row as
    // the choice. The prompt then closes and the status label shows the bore.
    fx_->app().prompt().choose_pipe = [chosen] { return chosen; };
    QTest::mouseClick(pipe, Qt::LeftButton);
    QVERIFY(!prompt->isVisible());
    QVERIFY2(status->text().contains(QLatin1String("52.48")), qPrintable(status->text()));
    // 1 m/s at the rim of a 52.48 mm bore: 2 / 0.05248 rad/s.
    QCOMPARE(Trimmed(fx_->find<QPlainTextEdit>("Text3")->toPlainText()), QStringLiteral("38.109"));
}

void AppTest::the_density_prompt_refuses_the_frame_close_and_escape_cancels() {
    ask_for_a_density(*fx_);
    QTest::mouseClick(fx_->find<QLabel>("Label1"), Qt::LeftButton);
    QWidget* prompt = fx_->view().density_window();
    QVERIFY(prompt->isVisible());
    // Waits until the prompt is the active window, so the close and the key events below reach it.
    QVERIFY(QTest::qWaitForWindowActive(prompt));

    // close() returns false when the widget ignores its close event. The prompt stays open, as the
    // next line checks.
    QVERIFY(!prompt->close());
    QVERIFY(prompt->isVisible());

    auto* amount = prompt->findChild<QLineEdit*>("Text1");
    // A digit is typed first, so the empty gDensity afterwards shows that Escape dropped an edited
    // value.
    TypeInto(amount, "5");
    QTest::keyClick(amount, Qt::Key_Escape);
    QVERIFY(!prompt->isVisible());
    QVERIFY(fx_->app().shared().gDensity.empty());  // Cancel stores nothing
}

void AppTest::the_search_window_finds_and_a_double_click_selects() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    auto* side = fx_->find<QListWidget>("List1");
    QVERIFY(ClickRow(side, "Length"));
    // The search window exists only once opened. Before that the view holds a null pointer.
    QVERIFY(fx_->view().search_window() == nullptr);

    QWidget* search = OpenSearchWindow(*fx_);
    QVERIFY(search != nullptr);
    QVERIFY(search->isVisible());
    QCOMPARE(search->windowTitle(), QStringLiteral("Search for category"));
    // Centred over the main window.
    const QRect main = fx_->main()->frameGeometry();
    // Allows 8 px of slack in the centring for rounding and frame sizes.
    QVERIFY(qAbs(search->frameGeometry().center().x() - main.center().x()) <= 8);

    auto* fragment = search->findChild<QLineEdit*>("Text1");
    QTest::keyClicks(fragment, "ang");
    QTest::keyClick(fragment, Qt::Key_Return);  // Find is the default button
    auto* matches = search->findChild<QListWidget*>("List1");
    QStringList found;
    for (int i = 0; i < matches->count(); ++i) found.push_back(matches->item(i)->text());
    // "ang" matches both "Angle" and "Angular", so the search ignores case and matches anywhere in
    // a name. The order of the list is part of the check.
    QCOMPARE(found, QStringList({"Angle", "Velocity (Linear or Angular)"}));

    // The double click selects the category and disposes of the search window. Both the app and
    // the view hold null afterwards, while the side list, the model's Combo5 and the from box
    // follow the choice.
    QVERIFY(DoubleClickRow(matches, "Angle"));
    QVERIFY(fx_->app().search() == nullptr);
    QVERIFY(fx_->view().search_window() == nullptr);
    QCOMPARE(side->currentItem()->text(), QStringLiteral("Angle"));
    QCOMPARE(fx_->form().Combo5.text(), std::string("Angle"));
    QCOMPARE(fx_->find<QLineEdit>("Text2")->text(), QStringLiteral("deg"));

    // A second showing starts empty.
    search = OpenSearchWindow(*fx_);
    QVERIFY(search != nullptr);
    QVERIFY(search->findChild<QLineEdit*>("Text1")->text().isEmpty());
    QCOMPARE(search->findChild<QListWidget*>("List1")->count(), 0);
    QTest::keyClick(search->findChild<QLineEdit*>("Text1"), Qt::Key_Escape);  // Close
    QVERIFY(fx_->view().search_window() == nullptr);
}

// Activation is asynchronous, so each focus change is awaited with QTRY_COMPARE before the count
// is read.
void AppTest::coming_back_from_a_small_window_recalculates() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QWidget* search = OpenSearchWindow(*fx_);
    QVERIFY(search != nullptr);
    search->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), search->windowHandle());
    // The count is taken after the search window has focus, so only the return to the main window
    // is measured. That return must add exactly one Calculate.
    const int before = fx_->form().calculate_count();
    QTest::keyClick(search->findChild<QLineEdit*>("Text1"), Qt::Key_Escape);
    fx_->main()->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), fx_->main()->windowHandle());
    QCOMPARE(fx_->form().calculate_count(), before + 1);

    // A message box is not one of the program's windows: no Calculate after it.
    QWidget box(fx_->main(), Qt::Dialog);
    box.show();
    box.activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), box.windowHandle());
    box.close();
    fx_->main()->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), fx_->main()->windowHandle());
    QCOMPARE(fx_->form().calculate_count(), before + 1);
}

}  // namespace velmora::test
