// Dictionary mode through the option button, the side list and the term box.
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tests/app/app_test.h"

namespace velmora::test {

void AppTest::the_dictionary_option_lists_the_terms_and_defines_a_picked_one() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    auto* result = fx_->find<QPlainTextEdit>("Text3");
    const QRect converter_place = result->geometry();
    QVERIFY(!QFontInfo(result->font()).fixedPitch());
    QCOMPARE(result->palette().color(QPalette::Text), QColor(128, 0, 0));

    QTest::mouseClick(fx_->find<QRadioButton>("Option1(1)"), Qt::LeftButton);
    auto* side = fx_->find<QListWidget>("List1");
    QCOMPARE(side->count(), fx_->form().Combo1.list_count());
    QVERIFY(side->count() > 100);
    QVERIFY(side->selectedItems().isEmpty());
    QCOMPARE(fx_->find<QPushButton>("Command1")->text(), QStringLiteral("&Define"));
    QVERIFY(!fx_->find<QListWidget>("List2")->isVisible());
    QVERIFY(!fx_->find<QLineEdit>("Text1")->isVisible());
    QVERIFY(result->toPlainText().isEmpty());
    // A wider box in a fixed-pitch face, in black, so multi-line definitions line up.
    QVERIFY(QFontInfo(result->font()).fixedPitch());
    QCOMPARE(result->palette().color(QPalette::Text), QColor(Qt::black));
    const QRect from_unit = fx_->find<QLineEdit>("Text2")->geometry();
    QCOMPARE(result->x(), from_unit.x());
    QVERIFY(result->width() > 2 * from_unit.width());
    QVERIFY(result->height() > 3 * converter_place.height());

    // Taking the focus is not a pick: nothing is looked up until a term is chosen.
    side->setFocus(Qt::TabFocusReason);
    QVERIFY(side->hasFocus());
    QCOMPARE(fx_->form().List1.list_index(), -1);
    QVERIFY(result->toPlainText().isEmpty());

    QVERIFY(ClickRow(side, "Cup"));
    QCOMPARE(result->toPlainText(), QStringLiteral("Cup : A unit of volume. 1 cup = 8 ozf, 236.6 cc"));

    // Back to Converter mode: categories again, the first picked, the result box as before.
    QTest::mouseClick(fx_->find<QRadioButton>("Option1(0)"), Qt::LeftButton);
    QCOMPARE(side->item(0)->text(), QStringLiteral("Angle"));
    QCOMPARE(side->currentRow(), 0);
    QCOMPARE(result->geometry(), converter_place);
    QVERIFY(!QFontInfo(result->font()).fixedPitch());
    QCOMPARE(fx_->find<QPushButton>("Command1")->text(), QStringLiteral("&Calculate"));
}

void AppTest::a_typed_term_is_defined_by_enter_in_the_term_box() {
    QTest::keyClick(fx_->main(), Qt::Key_F2);
    QTest::mouseClick(fx_->find<QRadioButton>("Option1(1)"), Qt::LeftButton);
    // The term box stands where the value box was, so what is typed can be seen.
    auto* term = fx_->find<QComboBox>("Combo1");
    QVERIFY(term->isVisible());
    QCOMPARE(term->geometry(), fx_->find<QLineEdit>("Text1")->geometry());
    QVERIFY(term->hasFocus());

    auto* result = fx_->find<QPlainTextEdit>("Text3");
    QTest::keyClicks(term, "g");
    QCOMPARE(fx_->form().Combo1.text(), std::string("g"));
    QTest::keyClick(term, Qt::Key_Return);
    QVERIFY2(result->toPlainText().contains(QLatin1String("Gram (g)")), qPrintable(result->toPlainText()));
    QCOMPARE(term->currentText(), QStringLiteral("g"));  // kept as typed: no item matching "G" took over

    QTest::keyClick(term->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(term, "G");
    QTest::keyClick(term, Qt::Key_Return);
    QVERIFY2(result->toPlainText().contains(QLatin1String("ravitational")), qPrintable(result->toPlainText()));

    // A term the dictionary lacks: the status label, and its tip says so.
    QTest::keyClick(term->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(term, "zzq");
    QTest::keyClick(term, Qt::Key_Return);
    QVERIFY(result->toPlainText().isEmpty());
    auto* status = fx_->find<QLabel>("Label1");
    QVERIFY(status->isVisible());
    QCOMPARE(status->toolTip(), QStringLiteral("\"zzq\" is not in the dictionary."));
}

}  // namespace velmora::test
