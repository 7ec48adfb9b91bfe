/*
 * Tests DefineTerm and FillTermList against real platform controls. The fixture builds the result
 * box and the error label the way the main window does: the label captioned "Error !" and hidden.
 * On every change of the box it records whether the label was visible at that moment, which lets
 * the tests check the order of steps inside DefineTerm as well as its end state. FillTermList is
 * checked to replace a combo box's items with DictionaryTerms without firing its click or change
 * handlers.
 */
#include "dictionary/define_term.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/lookup.h"
#include "dictionary/term_list.h"
#include "platform/combo_box.h"
#include "platform/static_controls.h"
#include "platform/text_box.h"

namespace velmora::dictionary {
namespace {

// The two controls of the main window a lookup touches, as the window creates them.
class DefineTermTest : public ::testing::Test {
protected:
    DefineTermTest() {
        Label1.set_caption("Error !");
        Label1.set_visible(false);
        // The handler runs on each change event of Text3, so label_visible_at_change holds one
        // entry per change, in order. A vector of just {false} means the box changed exactly once,
        // and the label was hidden when it did.
        Text3.on_change = [this] { label_visible_at_change.push_back(Label1.visible()); };
    }

    platform::TextBox Text3{"Text3"};
    platform::Label Label1{"Label1"};
    std::vector<bool> label_visible_at_change;
};

TEST_F(DefineTermTest, ShowsTheDefinitionWithTheLabelHidden) {
    // The label is made visible first, so the test shows that DefineTerm hides it rather than just
    // finding it already hidden.
    Label1.set_visible(true);
    DefineTerm("Cup", Text3, Label1);
    EXPECT_EQ(Text3.text(), *FindDefinition("CUP"));
    EXPECT_FALSE(Label1.visible());
    EXPECT_EQ(label_visible_at_change, std::vector<bool>{false});
}

// The label is hidden before the box changes and shown after it; its caption stays whatever
// the window last put there.
TEST_F(DefineTermTest, FailedLookupEmptiesTheBoxAndShowsTheLabelWithItsCaption) {
    const char* captions[] = {"Error !", "Rates of Jan 2024"};
    for (const char* caption : captions) {
        SCOPED_TRACE(caption);
        Label1.set_caption(caption);
        DefineTerm("kip", Text3, Label1);
        Label1.set_visible(true);  // as a zero result of the converter leaves it
        // The record is cleared after the first lookup, so only the changes made by the second
        // lookup are compared.
        label_visible_at_change.clear();

        // The leading blank makes the lookup miss, because FindDefinition does no trimming. The
        // box is emptied while the label is hidden, and the label is shown only after that.
        DefineTerm(" kip", Text3, Label1);
        EXPECT_EQ(Text3.text(), "");
        EXPECT_TRUE(Label1.visible());
        EXPECT_EQ(Label1.caption(), caption);
        EXPECT_EQ(label_visible_at_change, std::vector<bool>{false});
    }
}

TEST_F(DefineTermTest, EmptyTermIsAMiss) {
    DefineTerm("", Text3, Label1);
    EXPECT_EQ(Text3.text(), "");
    EXPECT_TRUE(Label1.visible());
}

TEST_F(DefineTermTest, SuccessAfterAFailureHidesTheLabelAgain) {
    DefineTerm("no such term", Text3, Label1);
    ASSERT_TRUE(Label1.visible());
    // "g" and "G" are case-sensitive keys with different entries, so the box must switch text
    // between the two calls.
    DefineTerm("g", Text3, Label1);
    EXPECT_FALSE(Label1.visible());
    EXPECT_EQ(Text3.text(), *FindDefinition("g"));
    DefineTerm("G", Text3, Label1);
    EXPECT_EQ(Text3.text(), *FindDefinition("G"));
    EXPECT_NE(Text3.text(), *FindDefinition("g"));
}

TEST(FillTermList, ReplacesWhateverTheBoxHeldWithTheSortedTerms) {
    // The box sorts its items, but "Zetta" still ends up last and "a" first, in the order
    // DictionaryTerms gives.
    platform::ComboBox Combo1{"Combo1", platform::ComboStyle::Editable, platform::Sorting::Sorted};
    Combo1.add_item("stale item");
    Combo1.add_item("Zetta");
    Combo1.set_list_index(0);
    Combo1.set_text("typed text");
    int events = 0;
    // Any click or change event fired during the refill would raise the count. The zero checked
    // below shows that FillTermList fills the box silently and leaves no selection.
    Combo1.on_click = [&events] { ++events; };
    Combo1.on_change = [&events] { ++events; };

    FillTermList(Combo1);

    const auto terms = DictionaryTerms();
    EXPECT_EQ(Combo1.items(), std::vector<std::string>(terms.begin(), terms.end()));
    EXPECT_EQ(Combo1.item(0), "a");
    EXPECT_EQ(Combo1.item(Combo1.list_count() - 1), "Zetta");
    EXPECT_EQ(Combo1.text(), "");
    EXPECT_EQ(Combo1.list_index(), -1);
    EXPECT_EQ(events, 0);
}

}  // namespace
}  // namespace velmora::dictionary
