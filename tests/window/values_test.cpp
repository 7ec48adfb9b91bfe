// Values written with their units in the value box, results in several units, inch
// fractions and the decimal comma, through the window model.
#include <gtest/gtest.h>

#include "window/status_line.h"
#include "window_fixture.h"

namespace velmora::test {
namespace {

class ValuesTest : public WindowTest {
protected:
    void SetUp() override {
        start();
        normal_layout();
        pick_category("Length");
        pick_units("m", "ft");
    }
    std::string status() { return window::StatusSentence(form->last_calculation(), table, shared); }
};

// 5 ft 3 in = 63 in = 63 x 2.54 cm = 160.02 cm.
TEST_F(ValuesTest, UnitsInTheValueBoxTakeTheFromBoxesPlace) {
    form->Text4.set_text("cm");
    EXPECT_EQ(calculate("5 ft 3 in"), " 160.020");
    EXPECT_EQ(form->Text2.text(), "ft;in");
    EXPECT_EQ(status(), "5 ft 3 in = 160.02 cm");
    EXPECT_FALSE(form->Label1.visible());

    EXPECT_EQ(calculate("5'3\""), " 160.020");
    EXPECT_EQ(form->Text2.text(), "ft;in");

    // Without units the from-unit the user had comes back: no unit shows that was not used.
    EXPECT_EQ(calculate("2"), " 200.000");
    EXPECT_EQ(form->Text2.text(), "m");
    EXPECT_EQ(status(), "2 m = 200 cm");
}

TEST_F(ValuesTest, AMixtureIsRefusedWithItsReason) {
    form->Text4.set_text("cm");
    EXPECT_EQ(calculate("5 ft 3 kg"), "0.000 x E+00");
    EXPECT_TRUE(form->Label1.visible());
    EXPECT_EQ(status(), "No result: 5 ft 3 kg: ft and kg do not convert to one another");
    EXPECT_EQ(form->Text2.text(), "m");
}

TEST_F(ValuesTest, NumbersAsWritten) {
    form->Text2.set_text("in");
    form->Text4.set_text("mm");
    EXPECT_EQ(calculate("3/8"), " 9.525");  // 0.375 x 25.4
    EXPECT_EQ(status(), "0.375 in = 9.525 mm");
    EXPECT_EQ(calculate("1 1/2"), " 38.100");     // 1.5 x 25.4
    EXPECT_EQ(calculate("\u00BE"), " 19.050");    // 0.75 x 25.4
    EXPECT_EQ(calculate("1,000"), " 25400.000");  // 1000 x 25.4
    EXPECT_EQ(calculate("2,5"), "0.000 x E+00");
    EXPECT_EQ(status(), "No result: 2,5: write 2.5, or choose the decimal comma (View > Number format)");
}

TEST_F(ValuesTest, DecimalCommaWhenChosen) {
    form->set_decimal_comma(true);
    form->Text2.set_text("ft");
    form->Text4.set_text("in");
    EXPECT_EQ(calculate("2,5"), " 30.000");
    EXPECT_EQ(status(), "2,5 ft = 30 in");
    form->Text4.set_text("ft");
    form->Text2.set_text("in");
    calculate("1");
    // 1 in = 1/12 ft = 0.0833333333333333 ft; copies carry the comma too.
    EXPECT_EQ(window::SpreadsheetNumber(form->last_calculation()), "0,0833333333333333");
}

TEST_F(ValuesTest, ResultsInSeveralUnitsAndInchFractions) {
    form->Text2.set_text("m");
    form->Text4.set_text("ft;in");
    // The result box keeps a number, in the last unit: 1.75 m = 68.8976377952756 in.
    EXPECT_EQ(calculate("1.75"), " 68.897");
    EXPECT_EQ(status(), "1.75 m = 5 ft 8.8976 in");

    form->set_inch_fraction(64);
    form->Text2.set_text("mm");
    form->Text4.set_text("in");
    calculate("7.5");
    // 7.5 mm = 0.2952756 in; 19/64 in = 0.296875 in, 0.0016 more.
    EXPECT_EQ(status(), "7.5 mm \u2248 19/64 in (+0.0016 in)");
    EXPECT_EQ(window::SpreadsheetNumber(form->last_calculation()), "0.295275590551181");
    calculate("25.4");
    EXPECT_EQ(status(), "25.4 mm = 1 in");
}

}  // namespace
}  // namespace velmora::test
