// Requests the unit groups alone cannot convert, typed into the real window over the
// shipped data folder, in the category start-up selects: the conversion by dimension
// answers them, and a refusal still shows "Error !".
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <cmath>

#include "engine/number_text.h"
#include "tests/app/app_fixture.h"
#include "tests/engine/engineer_requests.h"

namespace velmora::test {

class ReachWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fx_ = std::make_unique<AppFixture>(true);
        QVERIFY(QTest::qWaitForWindowActive(fx_->main()));
        QTest::keyClick(fx_->main(), Qt::Key_F2);  // the normal layout, with its three boxes
    }
    void cleanup() { fx_.reset(); }

    void requests_convert_by_dimension() {
        const std::string category = fx_->form().Combo5.text();
        for (const auto& r : requests::kRequests) {
            calculate(r.value, r.from, r.to);
            const QString where =
                QString::fromUtf8(r.value) + " " + QString::fromUtf8(r.from) + " -> " + QString::fromUtf8(r.to);
            const window::CalculationRecord& got = fx_->form().last_calculation();
            QVERIFY2(got.ok, qPrintable(where));
            const double tolerance = r.check == requests::Check::Exact ? 1E-12 : 1E-06;
            QVERIFY2(std::fabs(engine::LeadingNumber(got.raw) - r.want) <= std::fabs(r.want) * tolerance,
                     qPrintable(where + ": " + QString::fromStdString(got.raw)));
            QVERIFY2(!fx_->find<QLabel>("Label1")->isVisible(), qPrintable(where));
        }
        QCOMPARE(fx_->form().Combo5.text(), category);
    }

    void refusals_show_error() {
        for (const auto& r : requests::kRefusals) {
            calculate("1", r.from, r.to);
            const QString where = QString::fromUtf8(r.from) + " -> " + QString::fromUtf8(r.to);
            QVERIFY2(!fx_->form().last_calculation().ok, qPrintable(where));
            QVERIFY2(fx_->find<QLabel>("Label1")->isVisible(), qPrintable(where));
        }
    }

private:
    // Keys for what a keyboard types; signs beyond Latin-1 (s⁻¹, μm, kΩ) arrive as a
    // paste or an input method would put them, through the box's own insert.
    static void enter(QLineEdit* edit, const QString& text) {
        edit->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        bool latin1 = true;
        for (const QChar c : text) latin1 = latin1 && c.unicode() < 0x80;
        if (latin1)
            QTest::keyClicks(edit, text);
        else
            edit->insert(text);
    }
    void calculate(const char* value, const char* from, const char* to) {
        enter(fx_->find<QLineEdit>("Text1"), QString::fromUtf8(value));
        enter(fx_->find<QLineEdit>("Text2"), QString::fromUtf8(from));
        enter(fx_->find<QLineEdit>("Text4"), QString::fromUtf8(to));
        QTest::mouseClick(fx_->find<QPushButton>("Command1"), Qt::LeftButton);
    }

    std::unique_ptr<AppFixture> fx_;
};

}  // namespace velmora::test

QTEST_MAIN(velmora::test::ReachWindowTest)
#include "reach_window_test.moc"
