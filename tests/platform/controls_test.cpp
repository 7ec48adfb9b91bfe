// Event rules of the control models: which setter raises which event, once, and when.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "tests/support/fake_services.h"

namespace velmora::platform {
namespace {

using test::PropertyLog;

// Adds in the given order and returns items(), so callers can compare the order a sorted list
// produced.
std::vector<std::string> fill(ListControl& list, std::initializer_list<const char*> items) {
    for (const char* item : items) list.add_item(item);
    return list.items();
}

TEST(ListBoxTest, SelectingRaisesClickOnceBeforeReturningEvenWhenAlreadySelected) {
    ListBox list("List1");
    fill(list, {"Length", "Mass", "Area"});
    std::vector<std::string> seen;
    // The handler reads text(), which shows the click runs after the selection has already moved
    // to the new item.
    list.on_click = [&] { seen.push_back(list.text()); };

    list.set_list_index(1);
    ASSERT_EQ(seen, std::vector<std::string>{"Mass"});
    // Selecting the index that is already selected still clicks a second time.
    list.set_list_index(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Mass", "Mass"}));
    EXPECT_EQ(list.list_index(), 1);
}

TEST(ListBoxTest, IndexOutOfRangeIsIgnoredWithoutEvent) {
    // Out-of-range values on both sides: 3 is the count of the three items, and -1 is left out
    // because it deselects.
    for (const int bad : {-2, 3, 4, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(bad);
        ListBox list("List1");
        fill(list, {"a", "b", "c"});
        list.set_list_index(2);
        int clicks = 0;
        list.on_click = [&] { ++clicks; };
        // PropertyLog records property notifications from the list; staying empty means the bad
        // index changed nothing at all.
        PropertyLog log(list);

        list.set_list_index(bad);
        EXPECT_EQ(clicks, 0);
        EXPECT_EQ(list.list_index(), 2);
        EXPECT_TRUE(log.changes.empty());
        // item() with an index outside the list gives an empty string.
        EXPECT_EQ(list.item(bad), "");
    }
}

TEST(ListBoxTest, MinusOneDeselectsWithoutEvent) {
    ListBox list("List1");
    fill(list, {"a", "b"});
    list.set_list_index(0);
    int clicks = 0;
    list.on_click = [&] { ++clicks; };

    list.set_list_index(-1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list.list_index(), -1);
    // Deselecting empties the text as well as the index.
    EXPECT_EQ(list.text(), "");
}

TEST(ListBoxTest, ClearingEmptiesWithoutEventAndIndexBecomesMinusOne) {
    ListBox list("List1");
    fill(list, {"a", "b"});
    list.set_list_index(1);
    int clicks = 0;
    list.on_click = [&] { ++clicks; };
    PropertyLog log(list);

    list.clear();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(list.list_index(), -1);
    EXPECT_EQ(list.list_count(), 0);
    // clear gives exactly one Items and one ListIndex notification, while on_click stays silent.
    EXPECT_EQ(log.count(Property::Items), 1);
    EXPECT_EQ(log.count(Property::ListIndex), 1);
}

TEST(ListBoxTest, SortedListPlacesItemsAlphabeticallyIgnoringCase) {
    struct Case {
        std::initializer_list<const char*> added;
        std::vector<std::string> want;
    };
    // Ties that differ only in case keep their adding order (A before a, b before B); leading
    // blanks sort before letters; digits compare one by one, so "X10" falls between "x1" and "x2".
    const Case cases[] = {
        {{"mass", "Area", "length"}, {"Area", "length", "mass"}},
        {{"b", "A", "c", "a", "B"}, {"A", "a", "b", "B", "c"}},  // equals keep adding order
        {{"Currencies", "   - General Category -", "Area"}, {"   - General Category -", "Area", "Currencies"}},
        {{"Viscosity", "VELOCITY (Linear or Angular)", "volume"},
         {"VELOCITY (Linear or Angular)", "Viscosity", "volume"}},
        {{"x2", "X10", "x1"}, {"x1", "X10", "x2"}},
    };
    for (const Case& c : cases) {
        ListBox sorted("List1", Sorting::Sorted);
        int clicks = 0;
        sorted.on_click = [&] { ++clicks; };
        EXPECT_EQ(fill(sorted, c.added), c.want);
        // Adding items never raises Click, even when a sort moves them.
        EXPECT_EQ(clicks, 0);
    }
}

TEST(ListBoxTest, AddingManyAtOnceEqualsAddingEachInTurn) {
    const std::vector<std::string> first = {"beta", "Alpha", "gamma"};
    // Includes an empty string and case variants of items already present, to check duplicates and
    // ties in both sortings.
    const std::vector<std::string> more = {"alpha", "Beta", "", "ALPHA", "delta", "beta"};
    for (const Sorting sorting : {Sorting::Sorted, Sorting::Unsorted}) {
        ListBox one_by_one("List1", sorting);
        ListBox at_once("List1", sorting);
        for (const auto& t : first) {
            one_by_one.add_item(t);
            at_once.add_item(t);
        }
        // Selecting index 1 first, so the two lists are also compared on how their selection
        // follows the added items.
        one_by_one.set_list_index(1);
        at_once.set_list_index(1);
        for (const auto& t : more) one_by_one.add_item(t);
        PropertyLog log(at_once);
        at_once.add_items(more);
        EXPECT_EQ(at_once.items(), one_by_one.items());
        EXPECT_EQ(at_once.list_index(), one_by_one.list_index());
        EXPECT_EQ(at_once.text(), one_by_one.text());
        // add_items sends one Items notification for the whole batch.
        EXPECT_EQ(log.count(Property::Items), 1);
    }
}

TEST(ListBoxTest, UnsortedListKeepsAddingOrder) {
    ListBox list("List2");
    EXPECT_EQ(fill(list, {"mass", "Area", "length"}), (std::vector<std::string>{"mass", "Area", "length"}));
}

TEST(ListBoxTest, SelectionFollowsItsItemWhenOthersAreAddedOrRemoved) {
    ListBox list("List1", Sorting::Sorted);
    fill(list, {"b", "d"});
    list.set_list_index(1);  // "d"
    // add_item returns where the item landed: "a" sorts to 0, pushing "d" to 2, and the selection
    // moves with it.
    EXPECT_EQ(list.add_item("a"), 0);
    EXPECT_EQ(list.text(), "d");
    // "e" sorts after "d", landing at 3.
    EXPECT_EQ(list.add_item("e"), 3);
    EXPECT_EQ(list.text(), "d");
    // Removing "a" moves "d" back to 1, and the selection still names it.
    list.remove_item(0);
    EXPECT_EQ(list.text(), "d");
    // Removing the selected item itself leaves no selection.
    list.remove_item(list.list_index());
    EXPECT_EQ(list.list_index(), -1);
    list.remove_item(7);  // nothing there
    EXPECT_EQ(list.items(), (std::vector<std::string>{"b", "e"}));
}

TEST(ListBoxTest, HandlerThatSelectsAgainRunsNestedAndToCompletion) {
    ListBox list("List1");
    fill(list, {"a", "b", "c"});
    std::vector<std::string> trace;
    // The inner set_list_index runs a whole second click before the outer handler goes on, so the
    // outer "leave" already sees "c".
    list.on_click = [&] {
        trace.push_back("enter " + list.text());
        if (list.list_index() == 0) list.set_list_index(2);
        trace.push_back("leave " + list.text());
    };

    list.set_list_index(0);
    trace.push_back("setter returned");
    EXPECT_EQ(trace, (std::vector<std::string>{"enter a", "enter c", "leave c", "leave c", "setter returned"}));
    EXPECT_EQ(list.list_index(), 2);
}

TEST(ListBoxTest, HandlerMayClearTheListItWasCalledFrom) {
    ListBox list("List1");
    fill(list, {"a", "b"});
    int clicks = 0;
    // Clearing and refilling from inside the click it handles must not break the caller; "fresh"
    // is added but not selected, so the index stays -1.
    list.on_click = [&] {
        ++clicks;
        list.clear();
        list.add_item("fresh");
    };

    list.set_list_index(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.list_index(), -1);
    EXPECT_EQ(list.items(), std::vector<std::string>{"fresh"});
}

TEST(ListBoxTest, HandlerMayReplaceItselfWhileRunning) {
    ListBox list("List1");
    fill(list, {"a"});
    std::string seen;
    // The handler alone owns this text, so it would be freed with the handler.
    auto owned = std::make_shared<std::string>("state owned by the handler");
    // owned is captured by value; once the local pointer is reset, the lambda copy is the only
    // owner.
    list.on_click = [&list, &seen, owned] {
        // The handler erases itself before reading owned, so the expected text requires the
        // running handler to stay alive until it returns.
        list.on_click = nullptr;
        seen = *owned + " " + list.text();
    };
    owned.reset();
    list.set_list_index(0);
    EXPECT_EQ(seen, "state owned by the handler a");
    list.set_list_index(0);  // no handler any more: nothing runs
    EXPECT_EQ(seen, "state owned by the handler a");
}

TEST(ListBoxTest, AddingAnItemFromTheListItselfCopiesItSafely) {
    ListBox list("List1");
    list.add_item("first");
    // The argument comes from the list's own items while each add may grow the storage, so the
    // count and the last item check that every copy still read "first".
    for (int i = 0; i < 50; ++i) list.add_item(list.item(0));  // growth reallocates
    EXPECT_EQ(list.list_count(), 51);
    EXPECT_EQ(list.item(50), "first");
}

TEST(ComboBoxTest, SelectingSetsTextWithoutChangeAndRaisesClick) {
    for (const ComboStyle style : {ComboStyle::DropDownList, ComboStyle::Editable}) {
        SCOPED_TRACE(static_cast<int>(style));
        // Sorted, so "Length" lands at 0 and "Mass" at 1, which is why index 1 gives "Mass".
        ComboBox combo("Combo5", style, Sorting::Sorted);
        fill(combo, {"Mass", "Length"});
        std::vector<std::string> clicks;
        int changes = 0;
        combo.on_click = [&] { clicks.push_back(combo.text()); };
        combo.on_change = [&] { ++changes; };

        // Selecting twice clicks twice, and on_change never runs in either style, even though the
        // text changes.
        combo.set_list_index(1);
        combo.set_list_index(1);
        EXPECT_EQ(clicks, (std::vector<std::string>{"Mass", "Mass"}));
        EXPECT_EQ(changes, 0);
        EXPECT_EQ(combo.text(), "Mass");
    }
}

TEST(ComboBoxTest, EditableTextRaisesChangeOnlyWhenDifferent) {
    ComboBox combo("Combo7", ComboStyle::Editable);
    fill(combo, {"kg-m/s", "lb-ft/hr"});
    int changes = 0;
    int clicks = 0;
    combo.on_change = [&] { ++changes; };
    combo.on_click = [&] { ++clicks; };

    // The first set_text changes the initially empty text and so raises on_change; it also selects
    // "kg-m/s" without a Click.
    combo.set_text("kg-m/s");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo.list_index(), 0);  // the list follows a text that names an item
    combo.set_text("kg-m/s");
    EXPECT_EQ(changes, 1);
    combo.set_text("gpm");
    EXPECT_EQ(changes, 2);
    // A text that matches no item leaves the list with nothing selected.
    EXPECT_EQ(combo.list_index(), -1);
    EXPECT_EQ(clicks, 0);
}

TEST(ComboBoxTest, DropDownListTextSelectsAMatchingItemOnly) {
    ComboBox combo("Combo2", ComboStyle::DropDownList);
    fill(combo, {"Length", "Mass"});
    int clicks = 0;
    int changes = 0;
    combo.on_click = [&] { ++clicks; };
    combo.on_change = [&] { ++changes; };

    // Matching ignores case; the text takes the item's own spelling and the selection raises
    // Click, never on_change.
    combo.set_text("mass");
    EXPECT_EQ(combo.list_index(), 1);
    EXPECT_EQ(combo.text(), "Mass");
    EXPECT_EQ(clicks, 1);
    // A drop-down list won't take a text that matches no item: the old text and selection stay.
    combo.set_text("Volume");
    EXPECT_EQ(combo.text(), "Mass");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changes, 0);
}

TEST(ComboBoxTest, ClearingEmptiesItemsAndTextWithoutEvents) {
    for (const ComboStyle style : {ComboStyle::DropDownList, ComboStyle::Editable}) {
        SCOPED_TRACE(static_cast<int>(style));
        ComboBox combo("Combo1", style);
        fill(combo, {"ampere", "bar"});
        combo.set_list_index(1);
        int events = 0;
        combo.on_click = [&] { ++events; };
        combo.on_change = [&] { ++events; };
        PropertyLog log(combo);

        combo.clear();
        EXPECT_EQ(events, 0);
        EXPECT_EQ(combo.text(), "");
        EXPECT_EQ(combo.list_index(), -1);
        // clear notifies Text once for both styles and raises no event.
        EXPECT_EQ(log.count(Property::Text), 1);
    }
}

TEST(ComboBoxTest, RemovingTheSelectedItemEmptiesOnlyADropDownListsText) {
    ComboBox list_style("Combo5", ComboStyle::DropDownList);
    ComboBox editable("Combo7", ComboStyle::Editable);
    for (ComboBox* combo : {&list_style, &editable}) {
        fill(*combo, {"a", "b"});
        combo->set_list_index(0);
        combo->remove_item(0);
        EXPECT_EQ(combo->list_index(), -1);
    }
    // The drop-down list's text follows its selection and so empties; the editable combo keeps "a"
    // as typed text.
    EXPECT_EQ(list_style.text(), "");
    EXPECT_EQ(editable.text(), "a");
}

TEST(TextBoxTest, ChangeOnlyForADifferentText) {
    TextBox box("Text1");
    std::vector<std::string> seen;
    box.on_change = [&] { seen.push_back(box.text()); };

    box.set_text("1");
    box.set_text("1");
    // Going from "1" to "" is a change; "" to "" is not.
    box.set_text("");
    box.set_text("");
    EXPECT_EQ(seen, (std::vector<std::string>{"1", ""}));
}

TEST(TextBoxTest, HandlerThatSetsTheSameBoxRunsNested) {
    TextBox box("Text2");
    std::vector<std::string> seen;
    box.on_change = [&] {
        seen.push_back(box.text());
        // The nested set_text raises a second on_change inside the first, which sees "gal/min"
        // afterwards.
        if (box.text() == "gpm") box.set_text("gal/min");
    };
    box.set_text("gpm");
    EXPECT_EQ(seen, (std::vector<std::string>{"gpm", "gal/min"}));
    EXPECT_EQ(box.text(), "gal/min");
}

TEST(TextBoxTest, SelectionIsClampedToTheText) {
    struct Case {
        int start;
        int length;
        int want_start;
        int want_length;
    };
    const Case cases[] = {
        {0, 5, 0, 5}, {2, 10, 2, 3}, {5, 5, 5, 0}, {9, 1, 5, 0}, {-3, 2, 0, 2}, {1, -4, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "," << c.length);
        TextBox box("Text1");
        box.set_text("12345");
        // The start is set first, and the length is then clamped against it.
        box.set_sel_start(c.start);
        box.set_sel_length(c.length);
        EXPECT_EQ(box.sel_start(), c.want_start);
        EXPECT_EQ(box.sel_length(), c.want_length);
        EXPECT_EQ(box.selected_text(), std::string("12345").substr(c.want_start, c.want_length));
    }
}

TEST(TextBoxTest, NewTextPutsTheCaretAtTheStart) {
    TextBox box("Text1");
    box.set_text("12345");
    box.set_sel_start(2);
    box.set_sel_length(2);
    box.set_text("12345");  // same text: selection kept
    EXPECT_EQ(box.selected_text(), "34");
    // A different text puts the caret at 0 with nothing selected.
    box.set_text("9");
    EXPECT_EQ(box.sel_start(), 0);
    EXPECT_EQ(box.sel_length(), 0);
}

TEST(CheckBoxTest, ClickOnlyWhenTheValueChanges) {
    CheckBox check("Check1");
    std::vector<CheckValue> seen;
    check.on_click = [&] { seen.push_back(check.value()); };

    // Each of the three values clicks once when reached, and setting the same value again clicks
    // nothing.
    check.set_value(CheckBox::Checked);
    check.set_value(CheckBox::Checked);
    check.set_value(CheckBox::Unchecked);
    check.set_value(CheckBox::Unchecked);
    check.set_value(CheckBox::Grayed);
    EXPECT_EQ(seen, (std::vector<CheckValue>{CheckBox::Checked, CheckBox::Unchecked, CheckBox::Grayed}));
    EXPECT_EQ(check.value(), CheckBox::Grayed);
}

TEST(IndexedNameTest, AnArrayMemberCarriesItsIndex) {
    EXPECT_EQ(IndexedName("Option1", 1), "Option1(1)");
    EXPECT_EQ(IndexedName("Combo2", 0), "Combo2(0)");
    // A negative index means the control is not in an array, so the bare name is used.
    EXPECT_EQ(IndexedName("Text1", -1), "Text1");
}

TEST(OptionButtonTest, SettingOneTrueClearsTheOthersAndClicksOnlyIt) {
    OptionArray options("Option1", 3);
    std::vector<std::string> clicks;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // i is captured by value, so each handler reports its own index.
        options[i].on_click = [&, i] {
            // The group is settled before the handler runs.
            clicks.push_back(std::to_string(i) + ":" + std::to_string(options.selected_index()));
        };
    }

    options[0].set_value(true);
    options[2].set_value(true);
    options[2].set_value(true);  // again: Click again
    EXPECT_EQ(clicks, (std::vector<std::string>{"0:0", "2:2", "2:2"}));
    EXPECT_FALSE(options[0].value());
    EXPECT_FALSE(options[1].value());
    EXPECT_TRUE(options[2].value());
    // Every member carries the array's name; only the index tells them apart.
    EXPECT_EQ(options[1].name(), "Option1");
    EXPECT_EQ(options[1].index(), 1);
}

TEST(OptionButtonTest, SettingFalseRaisesNothing) {
    OptionArray options("Option1", 2);
    options[0].set_value(true);
    int clicks = 0;
    options[0].on_click = [&] { ++clicks; };
    options[1].on_click = [&] { ++clicks; };

    options[0].set_value(false);
    EXPECT_EQ(clicks, 0);
    // Unsetting the selected member leaves the group with no selection, so the index is -1.
    EXPECT_EQ(options.selected_index(), -1);
}

TEST(OptionButtonTest, GroupSurvivesMembersLeavingInAnyOrder) {
    OptionButton stays("Option2", 0);
    OptionGroup group;
    group.add(stays);
    {
        OptionButton brief("Option2", 1);
        // The group holds its members by address; brief is destroyed at the end of this block, and
        // the group must drop it then.
        group.add(brief);
        brief.set_value(true);
        EXPECT_EQ(group.selected(), &brief);
        stays.set_value(true);
        EXPECT_FALSE(brief.value());
    }
    EXPECT_EQ(group.selected(), &stays);
    auto late = std::make_unique<OptionGroup>();
    late->add(stays);  // moves it from the first group
    // After the move the first group no longer holds stays, so it has no selection.
    EXPECT_EQ(group.selected(), nullptr);
    late.reset();
    // With its group destroyed, stays still works as a lone button.
    stays.set_value(true);  // alone now
    EXPECT_TRUE(stays.value());
}

TEST(CommandButtonTest, PressAndValueTrueRaiseClickValueFalseDoesNot) {
    CommandButton button("Command1");
    int clicks = 0;
    button.on_click = [&] { ++clicks; };

    // press and set_value(true) each click, set_value(false) does not, and a disabled button still
    // clicks on press: three in total.
    button.press();
    button.set_value(true);
    button.set_value(false);
    button.set_enabled(false);
    button.press();
    EXPECT_EQ(clicks, 3);
    EXPECT_FALSE(button.value());
}

TEST(CommandButtonTest, PressFromAnotherHandlerFinishesBeforeTheCallerGoesOn) {
    ListBox list("List4");
    CommandButton calculate("Command1");
    TextBox result("Text3");
    fill(list, {"ft", "in"});
    std::vector<std::string> trace;
    calculate.on_click = [&] {
        trace.push_back("calculate");
        result.set_text("computed for " + list.text());
    };
    result.on_change = [&] { trace.push_back("result changed"); };
    // Handlers chain synchronously and depth first: the press and the text change it makes both
    // finish before the list handler goes on.
    list.on_click = [&] {
        trace.push_back("list click");
        calculate.set_value(true);
        trace.push_back("after press: " + result.text());
    };

    list.set_list_index(1);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"list click", "calculate", "result changed", "after press: computed for in"}));
}

TEST(FocusTest, GotFocusOncePerGainAndTheScopeMovesIt) {
    FocusScope scope;
    TextBox value("Text1");
    TextBox unit("Text2");
    scope.add(value);
    scope.add(unit);
    std::vector<std::string> gains;
    value.on_got_focus = [&] { gains.push_back("Text1"); };
    unit.on_got_focus = [&] { gains.push_back("Text2"); };

    // A scope holds at most one focused control; moving the focus there clears it from the
    // previous one, and on_got_focus runs only on an actual gain.
    value.set_focus();
    value.set_focus();  // already there: e.g. a view echoing the focus back
    unit.set_focus();
    value.set_focus();
    EXPECT_EQ(gains, (std::vector<std::string>{"Text1", "Text2", "Text1"}));
    EXPECT_TRUE(value.has_focus());
    EXPECT_FALSE(unit.has_focus());
    EXPECT_EQ(scope.focused(), &value);
}

TEST(FocusTest, ControlLeavingTheScopeTakesItsFocusAlong) {
    Form form("Form2");
    auto box = std::make_unique<TextBox>("Text5");
    form.focus_scope().add(*box);
    box->set_focus();
    EXPECT_EQ(form.focus_scope().focused(), box.get());
    // Destroying the focused control clears the scope's pointer, so it never points to a freed
    // control.
    box.reset();
    EXPECT_EQ(form.focus_scope().focused(), nullptr);
}

TEST(FocusTest, FocusCanBeGivenAgainAfterItWasLost) {
    TextBox box("Text1");
    int gains = 0;
    box.on_got_focus = [&] { ++gains; };
    box.set_focus();
    // After losing focus, setting it again counts as a new gain.
    box.clear_focus();
    box.set_focus();
    EXPECT_EQ(gains, 2);
}

TEST(ColorTest, ClassicByteOrderPutsRedLowest) {
    EXPECT_EQ(rgb(128, 0, 0), 128u);  // the dark red of the result box
    // Red sits in the low byte, then green, then blue: rgb(1, 2, 3) is 0x030201.
    EXPECT_EQ(rgb(0, 0, 255), 0xFF0000u);
    const Color c = rgb(1, 2, 3);
    EXPECT_EQ(red_of(c), 1u);
    EXPECT_EQ(green_of(c), 2u);
    EXPECT_EQ(blue_of(c), 3u);
}

}  // namespace
}  // namespace velmora::platform
