// The side list, swaps, the scientific switch, the compact category pick and focus.
#include <gtest/gtest.h>

#include "tests/window/window_fixture.h"

namespace velmora::test {
namespace {

// Each test starts the window and switches it to the normal layout first, so the side list and the
// boxes Text1 to Text4 are the ones in use.
class CommandsTest : public WindowTest {
protected:
    void SetUp() override {
        start();
        normal_layout();
    }
};

// Command5 exchanges the from-box and the to-box but leaves Text1 alone, so the recalculated Text3
// is 8 mile in km, shown with three decimals.
TEST_F(CommandsTest, SwapExchangesUnitsAndKeepsTheValue) {
    pick_category("Length");
    pick_units("km", "mile");
    calculate("8");
    form->Command5.press();
    EXPECT_EQ(form->Text2.text(), "mile");
    EXPECT_EQ(form->Text4.text(), "km");
    EXPECT_EQ(form->Text1.text(), "8");
    EXPECT_EQ(form->Text3.text(), " 12.874");
    // Typed units in neither list are swapped too.
    form->Text2.set_text("yard");
    form->Text4.set_text("in");
    form->Command5.press();
    EXPECT_EQ(form->Text2.text(), "in");
    EXPECT_EQ(form->Text4.text(), "yard");
}

// In Number formats the swap also carries the result into the value box: "1010" in Binary becomes
// the input, and its decimal, "10", the output.
TEST_F(CommandsTest, SwapInNumberFormatsConvertsBack) {
    pick_category("Number formats");
    pick_units("Decimal", "Binary");
    EXPECT_EQ(calculate("10"), "1010");
    form->Command5.press();
    EXPECT_EQ(form->Text1.text(), "1010");
    EXPECT_EQ(form->Text2.text(), "Binary");
    EXPECT_EQ(form->Text3.text(), "10");
    // Checking Sci rewrites a number-format result until the next Calculate.
    form->Check1.set_value(platform::CheckBox::Checked);
    // 10 in the scientific form is mantissa 1.000 times 10 to the power +01.
    EXPECT_EQ(form->Text3.text(), "1.000 x E+01");
}

// Label3 turns Sci on and Label2 turns it off, and Check1 and Check2 mirror each other. Each flip
// adds exactly one calculation, not two, so the mirrored box changing does not calculate again;
// setting Check2 directly also moves Check1.
TEST_F(CommandsTest, SciLabelsFlipTheCheckBoxAndRecalculateOnce) {
    pick_category("Length");
    pick_units("km", "m");
    const int before = form->calculate_count();
    form->Label3.click();
    EXPECT_EQ(form->Check1.value(), platform::CheckBox::Checked);
    EXPECT_EQ(form->Check2.value(), platform::CheckBox::Checked);
    form->Label2.click();
    EXPECT_EQ(form->Check1.value(), platform::CheckBox::Unchecked);
    EXPECT_EQ(form->Check2.value(), platform::CheckBox::Unchecked);
    EXPECT_EQ(form->calculate_count(), before + 2);  // the mirrors do not echo
    form->Check2.set_value(platform::CheckBox::Checked);
    EXPECT_EQ(form->Check1.value(), platform::CheckBox::Checked);
    EXPECT_EQ(form->calculate_count(), before + 3);
}

// The scripted false declines the question. The compact unit box Combo7 is then emptied, while the
// side list and Combo5 keep the previous category.
TEST_F(CommandsTest, CorrosionPickAsksFirst) {
    pick_category("Length");
    const int units = form->List2.list_count();
    const std::size_t asked = dialogs.calls.size();
    dialogs.script({false});
    pick_category("Corrosion rate");
    ASSERT_EQ(dialogs.calls.size(), asked + 1);
    EXPECT_EQ(dialogs.calls.back().text, "Corrosion Rate units will be handled in a new window.");
    EXPECT_EQ(form->Combo7.list_count(), 0);
    EXPECT_EQ(form->Combo7.text(), "");
    EXPECT_EQ(form->List2.list_count(), units);  // the previous category's units stay
    EXPECT_EQ(form->Combo5.text(), "Length");
}

// The indented heading in Combo2 is not a category: picking it changes neither Combo5 nor the
// calculation count. Picking Mass fills both compact unit boxes with the side list's items and
// shows kg in each.
TEST_F(CommandsTest, CompactCategoryPick) {
    pick_category("Length");
    const int calculations = form->calculate_count();
    form->Combo2.set_list_index(index_of(form->Combo2, "   - General Category -"));
    EXPECT_EQ(form->Combo5.text(), "Length") << "the heading changes nothing";
    EXPECT_EQ(form->calculate_count(), calculations);
    form->Combo2.set_list_index(index_of(form->Combo2, "Mass"));
    EXPECT_EQ(form->Combo5.text(), "Mass");
    EXPECT_EQ(form->Combo7.items(), form->List2.items());
    EXPECT_EQ(form->Combo8.items(), form->List2.items());
    EXPECT_EQ(form->Combo7.text(), "kg");
    EXPECT_EQ(form->Combo8.text(), "kg");
}

// Focus selects the whole text: one character for "m" and four for "12.5". Text typed in Text5
// also appears in Text1.
TEST_F(CommandsTest, FocusHidesTheStatusLabelAndSelectsTheText) {
    pick_category("Length");
    pick_units("m", "ft");
    calculate("no number");
    ASSERT_TRUE(form->Label1.visible());
    form->Text2.set_focus();
    EXPECT_FALSE(form->Label1.visible());
    EXPECT_EQ(form->Text2.sel_length(), 1);
    form->Text5.set_text("12.5");
    EXPECT_EQ(form->Text1.text(), "12.5");
    form->Text5.set_focus();
    EXPECT_EQ(form->Text5.sel_length(), 4);
}

// Each of the two unit-box clicks and the Command4 press adds one calculation, three in all.
TEST_F(CommandsTest, ClickingAUnitBoxRecalculates) {
    const int before = form->calculate_count();
    form->Text2.click();
    form->Text4.click();
    form->Command4.press();
    EXPECT_EQ(form->calculate_count(), before + 3);
}

// The hidden mnuAC item does nothing on click, neither ending the process nor asking. Exit and
// unloading the form each add one to end_count.
TEST_F(CommandsTest, MenusAndProcessEnd) {
    EXPECT_FALSE(form->mnuAC.visible());
    EXPECT_EQ(form->mnuAC.shortcut(), "") << "a hidden item has no key";
    EXPECT_FALSE(form->mnuSettings.visible());
    EXPECT_TRUE(form->mnuExit.visible());
    const std::size_t asked = dialogs.calls.size();
    form->mnuAC.click();
    EXPECT_EQ(process.end_count, 0);
    EXPECT_EQ(dialogs.calls.size(), asked);
    form->mnuExit.click();
    EXPECT_EQ(process.end_count, 1);
    form->form.unload();
    EXPECT_EQ(process.end_count, 2);
}

// In dictionary mode Text3 takes Text2's left edge, two and a half times its width, and List1's
// height less 300. It must still fit inside Picture2.
TEST_F(CommandsTest, DictionaryModeArrangesTheWindowAndBack) {
    form->Option1[1].set_value(true);
    EXPECT_EQ(form->Command1.caption(), "&Define");
    EXPECT_FALSE(form->List2.visible());
    EXPECT_FALSE(form->Text1.visible());
    EXPECT_TRUE(form->Combo1.visible());
    EXPECT_TRUE(form->Combo1.has_focus());
    EXPECT_EQ(form->Text3.font().name, "Courier New");
    EXPECT_EQ(form->Text3.left(), form->Text2.left());
    EXPECT_EQ(form->Text3.width(), form->Text2.width() * 5 / 2);
    EXPECT_EQ(form->Text3.height(), form->List1.height() - 300);
    EXPECT_LE(form->Text3.left() + form->Text3.width(), form->Picture2.width());
    EXPECT_LE(form->Text3.top() + form->Text3.height(), form->Picture2.height());
    EXPECT_EQ(form->Label2.caption(), "Sci");  // the compact layout's, not this mode's
    EXPECT_EQ(form->Text3.text(), "");

    // Going back to the converter restores the value "1", Text3's font and colour, and the first
    // list entry. It then calculates at least once.
    const int before = form->calculate_count();
    form->Option1[0].set_value(true);
    EXPECT_EQ(form->Command1.caption(), "&Calculate");
    EXPECT_TRUE(form->List2.visible());
    EXPECT_EQ(form->Text1.text(), "1");
    EXPECT_EQ(form->Text3.font().name, "MS Sans Serif");
    EXPECT_EQ(form->Text3.fore_color(), 128u);
    EXPECT_EQ(form->List1.list_index(), 0);
    EXPECT_EQ(form->Label2.caption(), "Sci");
    EXPECT_GT(form->calculate_count(), before);
}

}  // namespace
}  // namespace velmora::test
