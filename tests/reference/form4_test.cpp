// The search window over a side list of categories or of dictionary terms.
#include "reference/form4.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora::reference {
namespace {

// Side-list categories for the search tests. The first entry's leading spaces and dashes make " -
// " match it alone. "Velocity" and "Angular" appear in several entries and in mixed case, so the
// searches can test case-insensitive containment and the order of results.
const std::vector<std::string> kCategories{"   - General Category -",
                                           "Acceleration",
                                           "Angle",
                                           "Angular momentum",
                                           "Velocity (Linear or Angular)",
                                           "Area",
                                           "Length",
                                           "Angular Velocity",
                                           "Velocity",
                                           "Currencies"};

// Dictionary terms. "number" appears in three entries with different capitals, "Bar" is a prefix
// of "Barn", and "mega_" is the only entry holding "_".
const std::vector<std::string> kTerms{"Ampere",          "Bar",           "Barn", "Mach number", "mega_",
                                      "Reynolds number", "Nusselt number"};

class Form4Test : public ::testing::Test {
protected:
    // The main form geometry (left 1000, top 500, width 12000, height 9000) is the frame that
    // StartsEmptyAndCentred measures the window against.
    Form4Test() {
        main_form.set_geometry({1000, 500, 12000, 9000});
        fill(kCategories);
        // Records the side list's current text at each click, so a test can see which entry the
        // window selected and how often.
        side_list.on_click = [this] { clicked.push_back(side_list.text()); };
    }

    // Clears before adding, so each case sees exactly the given items and nothing left from an
    // earlier case.
    void fill(const std::vector<std::string>& items) {
        side_list.clear();
        for (const auto& item : items) side_list.add_item(item);
    }

    // Types the fragment and presses Command2, which the first test shows is the default button.
    // It returns whatever the result list then holds.
    std::vector<std::string> find(Form4& window, const std::string& fragment) {
        window.Text1.set_text(fragment);
        window.Command2.press();
        return window.List1.items();
    }

    platform::ListBox side_list{"List1"};
    platform::Form main_form{"Form2"};
    std::vector<std::string> clicked;  // side-list items the window selected, in order
};

// With width w, the expected left is 1000 + (12000 - w) / 2. For example, w = 4000 gives 5000,
// which puts the window in the middle of the main form rather than the screen.
TEST_F(Form4Test, StartsEmptyAndCentred) {
    Form4 window(side_list, main_form);
    EXPECT_TRUE(window.form.visible());
    EXPECT_EQ(window.form.caption(), "Search for category");
    EXPECT_EQ(window.Text1.text(), "");
    EXPECT_EQ(window.List1.list_count(), 0);
    EXPECT_TRUE(window.Command2.is_default());
    EXPECT_TRUE(window.Command1.is_cancel());
    EXPECT_EQ(window.form.left(), 1000 + (12000 - window.form.width()) / 2);
    EXPECT_EQ(window.form.top(), 500 + (9000 - window.form.height()) / 2);
}

TEST_F(Form4Test, FindListsEveryEntryContainingTheFragment) {
    struct Case {
        const std::vector<std::string>* side;
        const char* fragment;
        std::vector<std::string> matches;
    };
    const Case cases[] = {
        {&kCategories, "ang", {"Angle", "Angular momentum", "Velocity (Linear or Angular)", "Angular Velocity"}},
        {&kCategories, "VELOCITY", {"Velocity (Linear or Angular)", "Angular Velocity", "Velocity"}},
        {&kCategories, " - ", {"   - General Category -"}},
        {&kCategories, "xyz", {}},
        {&kCategories, "", {}},
        {&kTerms, "NUMBER", {"Mach number", "Reynolds number", "Nusselt number"}},
        {&kTerms, "bar", {"Bar", "Barn"}},
        {&kTerms, "_", {"mega_"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fragment);
        fill(*c.side);
        Form4 window(side_list, main_form);
        // A leftover row is added before searching, so each case also checks that a search
        // replaces the result list instead of appending to it. An empty fragment therefore yields
        // an empty list, not the stale row.
        window.List1.add_item("stale match");
        EXPECT_EQ(find(window, c.fragment), c.matches);
    }
}

// The match is opened by its exact text in any letter case, not by the first entry that
// merely contains it.
TEST_F(Form4Test, DoubleClickSelectsTheEqualEntryAndCloses) {
    struct Case {
        const std::vector<std::string>* side;
        const char* fragment;
        int match;
        const char* selected;
    };
    // The match index points into the search results. For "velocity" they are {"Velocity (Linear
    // or Angular)", "Angular Velocity", "Velocity"}, so index 2 must click "Velocity" itself, even
    // though earlier entries also contain the word.
    const Case cases[] = {
        {&kCategories, "velocity", 2, "Velocity"},
        {&kCategories, "velocity", 1, "Angular Velocity"},
        {&kCategories, "ang", 0, "Angle"},
        {&kTerms, "number", 2, "Nusselt number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fragment) + " #" + std::to_string(c.match));
        fill(*c.side);
        clicked.clear();
        int closings = 0;
        Form4 window(side_list, main_form);
        // Counts close notifications; each double-click on a match must close the window exactly
        // once.
        window.on_closed = [&] { ++closings; };
        find(window, c.fragment);
        window.List1.set_list_index(c.match);
        window.List1_DblClick();
        EXPECT_EQ(clicked, std::vector<std::string>{c.selected});
        EXPECT_TRUE(window.closed());
        EXPECT_FALSE(window.form.visible());
        EXPECT_EQ(closings, 1);
    }
}

// The side list is replaced between the search and the double-click. The chosen result "Area" is
// then looked up again in the new list.
TEST_F(Form4Test, SideListChangedMeanwhile) {
    Form4 window(side_list, main_form);
    find(window, "area");
    window.List1.set_list_index(0);

    // Spelled differently now: still found.
    fill({"Length", "AREA"});
    window.List1_DblClick();
    EXPECT_EQ(clicked, std::vector<std::string>{"AREA"});

    // Gone: the first entry is selected.
    Form4 again(side_list, main_form);
    fill(kCategories);
    find(again, "area");
    again.List1.set_list_index(0);
    fill({"Length", "Mass"});
    clicked.clear();
    again.List1_DblClick();
    EXPECT_EQ(clicked, std::vector<std::string>{"Length"});
}

// The first double-click comes with an empty result list, the second after a search that picked no
// row. Neither may click the side list or close the window.
TEST_F(Form4Test, DoubleClickWithoutASelectionDoesNothing) {
    Form4 window(side_list, main_form);
    window.List1_DblClick();
    find(window, "ang");
    window.List1_DblClick();
    EXPECT_TRUE(clicked.empty());
    EXPECT_FALSE(window.closed());
    EXPECT_TRUE(window.form.visible());
}

}  // namespace
}  // namespace velmora::reference
