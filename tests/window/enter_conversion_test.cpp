// A conversion handed to the main window from outside: typed and calculated as a person would.
#include "window/enter_conversion.h"

#include "engine/number_text.h"
#include "tests/window/window_fixture.h"

namespace velmora::test {
namespace {

// Checks window::EnterConversion, which hands a value, a from unit, a to unit and an optional
// category to the main window. In both layouts it picks the category, fills the inputs and runs
// Calculate; with an empty category the one on show stays, Dictionary mode gives way to the
// converter, and a category that is not listed makes it return false without calculating or
// touching the value box or the category. Expected results are the given value times the foot in
// metres.
constexpr double kFoot = 0.3048;  // m, by definition

class EnterConversionTest : public WindowTest {};

TEST_F(EnterConversionTest, InEitherLayoutTheCategoryIsPickedAndTheConversionCalculated) {
    start();
    // Each pass starts from Mass so the switch to Length is seen; the menu item is clicked only
    // when the layout on show differs from the pass.
    for (const bool compact : {false, true}) {
        if (form->compact_layout() != compact) form->mnuCompact.click();
        pick_category("Mass");
        const int before = form->calculate_count();
        // The category is given in lower case and still selects the listed Length, in the side
        // list and in Combo5 alike.
        ASSERT_TRUE(window::EnterConversion(*form, {"10", "ft", "m", "length"})) << compact;
        EXPECT_GT(form->calculate_count(), before);
        EXPECT_EQ(form->Combo5.text(), "Length");
        EXPECT_EQ(form->List1.item(form->List1.list_index()), "Length");
        const window::CalculationRecord& r = form->last_calculation();
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.from, "ft");
        EXPECT_EQ(r.to, "m");
        EXPECT_NEAR(engine::LeadingNumber(r.raw), 10 * kFoot, 1e-12);
        EXPECT_EQ(form->Text1.text(), "10");
    }
}

TEST_F(EnterConversionTest, WithoutACategoryTheOneOnShowStays) {
    start();
    normal_layout();
    pick_category("Length");
    ASSERT_TRUE(window::EnterConversion(*form, {"5", "ft", "m", ""}));
    EXPECT_EQ(form->Combo5.text(), "Length");
    EXPECT_NEAR(engine::LeadingNumber(form->last_calculation().raw), 5 * kFoot, 1e-12);
}

TEST_F(EnterConversionTest, DictionaryModeGivesWayToTheConverter) {
    start();
    normal_layout();
    form->Option1[1].set_value(true);
    ASSERT_TRUE(window::EnterConversion(*form, {"5", "ft", "m", "Length"}));
    EXPECT_TRUE(form->converter_mode());
    EXPECT_NEAR(engine::LeadingNumber(form->last_calculation().raw), 5 * kFoot, 1e-12);
}

TEST_F(EnterConversionTest, ACategoryNotListedEntersNothing) {
    start();
    normal_layout();
    pick_category("Length");
    form->Text1.set_text("7");
    const int before = form->calculate_count();
    EXPECT_FALSE(window::EnterConversion(*form, {"5", "ft", "m", "No such category"}));
    EXPECT_EQ(form->calculate_count(), before);
    EXPECT_EQ(form->Text1.text(), "7");
    EXPECT_EQ(form->Combo5.text(), "Length");
}

}  // namespace
}  // namespace velmora::test
