// What the window shows after a sequence of actions, over the shipped data: the inputs on
// show in the layout in use, the result, the status line, the status label, and whether the
// result is dimmed as stale. Expected results come from the units' definitions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/number_text.h"
#include "engine/result_format.h"
#include "platform/display_format.h"
#include "platform/std_file_system.h"
#include "tests/support/fake_services.h"
#include "window/application.h"
#include "window/presenter.h"

namespace velmora::test {
namespace {

// Drives the whole application over the shipped data folder as a user would and compares what the
// layout on show displays, plus the status line and its dimming, with values worked from the
// units' definitions. The fixture wires fake dialogs, launcher, screen and process control to a
// real file system, starts in the normal layout, and offers category, convert and switch_layout,
// which act through whichever layout is visible. The table-driven sequences run one after another
// on the same window, each first returning to the normal layout. Other tests cover failure reasons
// under a density road, the age of currency rates, the Sci switch, copying, the density prompt and
// term suggestions.
constexpr double kInch = 0.0254;  // m, exactly
// 12 inches of 0.0254 m, so 0.3048 m; the expected results are ratios of these, such as 7 in / 1
// ft = 7 / 12 = 0.583333333333333.
constexpr double kFoot = 12 * kInch;

class PresenterTest : public ::testing::Test {
public:  // the case tables act through a reference to the fixture
    void SetUp() override {
        launcher.succeed = false;  // no corrosion program: corrosion rates convert here
        // Dialogs that ask a question get true as the answer without a user.
        dialogs.default_answer = true;
        app = std::make_unique<window::Application>(
            window::ApplicationServices{dialogs, launcher, files, screen, process}, VELMORA_SHIPPED_DATA_DIR);
        app->start();
        // Every test starts from the normal layout, whichever layout start() showed.
        if (f().compact_layout()) f().mnuCompact.click();
    }
    window::Form2& f() { return app->main(); }
    window::Presenter& p() { return app->presenter(); }

    // The position of text in the list, or -1 after a failure that lists up to 300 characters of
    // the items, each after a "|".
    int index_of(const platform::ListControl& list, std::string_view text) {
        for (int i = 0; i < list.list_count(); ++i)
            if (list.item(i) == text) return i;
        std::string items;
        for (const std::string& i : list.items()) items += "|" + i;
        ADD_FAILURE() << "no item \"" << text << "\" in " << list.name() << ": " << items.substr(0, 300);
        return -1;
    }
    // As a user does it in the layout on show.
    void category(std::string_view c) {
        // The compact layout holds its categories in Combo2 and the normal one in List1; both are
        // set by index, as a click on the item would.
        if (f().compact_layout())
            f().Combo2.set_list_index(index_of(f().Combo2, c));
        else
            f().List1.set_list_index(index_of(f().List1, c));
    }
    void convert(std::string_view value, std::string_view from, std::string_view to) {
        // Compact: value Text5, units Combo7 and Combo8, button Command4. Normal: value Text1,
        // units Text2 and Text4, button Command1.
        if (f().compact_layout()) {
            f().Text5.set_text(std::string(value));
            f().Combo7.set_text(std::string(from));
            f().Combo8.set_text(std::string(to));
            f().Command4.press();
        } else {
            f().Text1.set_text(std::string(value));
            f().Text2.set_text(std::string(from));
            f().Text4.set_text(std::string(to));
            f().Command1.press();
        }
    }
    void switch_layout() { f().mnuCompact.click(); }

    // What the layout on show shows.
    struct Shown {
        std::string category, value, from, to, result, label;
        bool label_visible = false;
        bool dimmed = false;
        // What the result box shows in place of its text: the no-result wording after a failure,
        // empty for a real result.
        std::string stand_in;
    };
    // Reads the same facts from whichever layout is visible; the normal layout's category is the
    // List1 item at its selected index.
    Shown shown() {
        window::Form2& w = f();
        if (w.compact_layout())
            return {w.Combo2.text(),    w.Text5.text(),     w.Combo7.text(),  w.Combo8.text(),   w.Text6.text(),
                    w.Label7.caption(), w.Label7.visible(), w.Text6.dimmed(), w.Text6.stand_in()};
        return {w.List1.item(w.List1.list_index()),
                w.Text1.text(),
                w.Text2.text(),
                w.Text4.text(),
                w.Text3.text(),
                w.Label1.caption(),
                w.Label1.visible(),
                w.Text3.dimmed(),
                w.Text3.stand_in()};
    }

    RecordingDialogs dialogs;
    FakeLauncher launcher;
    platform::StdFileSystem files;
    FakeScreen screen{19200, 14400};
    FakeProcessControl process;
    std::unique_ptr<window::Application> app;
};

// The result box's text for a value, as the engine formats results.
std::string result_of(double v) { return engine::FormatResult(v); }
// The result box after a failure: zero in scientific form.
const std::string kFailure = platform::format_scientific(0);

struct Expect {
    std::string category, value, from, to, result;
    std::string status;        // the status line
    bool error_label = false;  // "Error !" on show
    // The result box and the status line dimmed as stale.
    bool dimmed = false;
};

struct Sequence {
    const char* name;
    std::function<void(PresenterTest&)> act;
    Expect expect;
};

TEST_F(PresenterTest, WhatTheWindowShowsAfterEachSequence) {
    const Sequence cases[] = {
        {"the layout switch carries the inputs into the compact layout",
         [](PresenterTest& t) {
             // 7 in is 0.583333333333333 ft; the switch carries value, units and result into the
             // compact boxes unchanged.
             t.category("Length");
             t.convert("7", "in", "ft");
             t.switch_layout();
         },
         {"Length", "7", "in", "ft", result_of(7 * kInch / kFoot), "7 in = 0.583333333333333 ft"}},
        {"and back, with what was typed there",
         [](PresenterTest& t) {
             t.category("Length");
             t.switch_layout();
             // Typed and calculated in the compact boxes: 2.5 × 25.4 = 63.5 mm, which the normal
             // layout shows after switching back.
             t.convert("2.5", "in", "mm");
             t.switch_layout();
         },
         {"Length", "2.5", "in", "mm", result_of(2.5 * kInch * 1000), "2.5 in = 63.5 mm"}},
        {"Dictionary mode and back keeps the converter as it was",
         [](PresenterTest& t) {
             t.category("Length");
             t.convert("7", "in", "ft");
             // Option1[1] selects Dictionary mode and Option1[0] the converter; defining Acre in
             // between leaves the converter's inputs and result as they were.
             t.f().Option1[1].set_value(true);
             t.f().Combo1.set_text("Acre");
             t.f().Command1.press();
             t.f().Option1[0].set_value(true);
         },
         {"Length", "7", "in", "ft", result_of(7 * kInch / kFoot), "7 in = 0.583333333333333 ft"}},
        {"the Dictionary menu item from the compact layout, then back and F2",
         [](PresenterTest& t) {
             t.category("Length");
             t.convert("60", "mile", "km");
             t.switch_layout();
             // Clicked twice from the normal layout, the menu item goes to the dictionary and back
             // before the layout switch; 60 mile is 60 × 1.609344 = 96.56064 km.
             t.f().mnuDictionary.click();
             t.f().mnuDictionary.click();
             t.switch_layout();
         },
         {"Length", "60", "mile", "km", result_of(60 * 1.609344), "60 mile = 96.56064 km"}},
        {"a weight that does not convert is a failure",
         [](PresenterTest& t) {
             t.category("Mass or Weight");
             // Picks the first to unit before both unit boxes are typed over; the unknown from
             // unit then fails with its name as the status line spells it.
             t.f().List4.set_list_index(0);
             t.convert("10.5", "xyz", "kg");
         },
         {"Mass or Weight", "10.5", "xyz", "kg", kFailure,
          "No conversion from \"xyz\" to \"kg\": unknown unit name \"XYZ\"", true}},
        {"the heading of the compact categories is the general category, without the weight path",
         [](PresenterTest& t) {
             t.category("Mass or Weight");
             t.f().List4.set_list_index(0);
             t.convert("10.5", "kgf", "kg");
             t.switch_layout();
             // Converted first in Mass or Weight, then again under the compact list's heading,
             // where the status line reports kgf and kg as force and mass in different unit
             // groups.
             t.category(window::kGeneralCategoryHeading);
             t.convert("10.5", "kgf", "kg");
         },
         {"- Miscellaneous -", "10.5", "kgf", "kg", kFailure,
          "No conversion from \"kgf\" to \"kg\": \"KGF\" and \"KG\" are in different unit groups (KGF: group 7 "
          "(force); KG: group 2 (mass))",
          true}},
        {"a temperature with no number",
         [](PresenterTest& t) {
             t.category("Temperature");
             // A value with no leading number fails with its own reason rather than converting 0.
             t.convert("abc", "C", "F");
         },
         {"Temperature", "abc", "C", "F", kFailure, "No result: no number in the value \"abc\"", true}},
        {"an empty value",
         [](PresenterTest& t) {
             t.category("Length");
             t.convert("", "km", "mm");
         },
         {"Length", "", "km", "mm", kFailure, "No result: there is no value to convert", true}},
        {"a value out of range",
         [](PresenterTest& t) {
             t.category("Length");
             // 1E308 m fits in a double but in feet it would be about 3.28E308, above the largest
             // double of about 1.8E308, so the status line says it is too large.
             t.convert("1E308", "m", "ft");
         },
         {"Length", "1E308", "m", "ft", kFailure, "No result: 1E308 m is too large to convert to ft", true}},
        {"an input changed after Calculate dims the result",
         [](PresenterTest& t) {
             t.category("Length");
             t.convert("7", "in", "ft");
             // Typed but not calculated: the value box shows 8 while the result and the status
             // line stay those for 7, dimmed.
             t.f().Text1.set_text("8");
         },
         {"Length", "8", "in", "ft", result_of(7 * kInch / kFoot), "7 in = 0.583333333333333 ft", false, true}},
        {"the layout switch alone does not dim a result that is right",
         [](PresenterTest& t) {
             t.category("Length");
             t.convert("7", "in", "ft");
             t.switch_layout();
             // Two switches and no typing: the result still matches the inputs, so nothing is
             // dimmed.
             t.switch_layout();
         },
         {"Length", "7", "in", "ft", result_of(7 * kInch / kFoot), "7 in = 0.583333333333333 ft"}},
    };
    for (const Sequence& c : cases) {
        SCOPED_TRACE(c.name);
        if (f().compact_layout()) switch_layout();  // each sequence starts in the normal layout
        // Cases share one window, so each case sets its own category and units rather than relying
        // on the last case.
        c.act(*this);
        const Shown s = shown();
        EXPECT_EQ(s.category, c.expect.category);
        EXPECT_EQ(s.value, c.expect.value);
        EXPECT_EQ(s.from, c.expect.from);
        EXPECT_EQ(s.to, c.expect.to);
        EXPECT_EQ(s.result, c.expect.result);
        EXPECT_EQ(p().StatusText.caption(), c.expect.status);
        // The label counts as an error only when it is visible and reads "Error !".
        EXPECT_EQ(s.label_visible && s.label == "Error !", c.expect.error_label);
        EXPECT_EQ(s.dimmed, c.expect.dimmed);
        // A failure's zero shows as "no result", a result as itself.
        EXPECT_EQ(s.stand_in, c.expect.result == kFailure ? std::string(window::kNoResult) : std::string());
        EXPECT_EQ(p().StatusText.dimmed(), c.expect.dimmed);
        // No caption of the other mode or layout.
        EXPECT_EQ(f().Label2.caption(), "Sci");
        // The button's caption follows the mode the window ended in: &Define for Dictionary mode,
        // &Calculate for the converter.
        EXPECT_EQ(f().Command1.caption(), f().dictionary_mode() ? "&Define" : "&Calculate");
    }
}

// The Sci switch reads a number format's digits as a decimal number ("101" shows as
// 1.010 x E+02) until the next Calculate: a number no conversion gave, so it shows as stale.
// In a category with a density road the status line names the true cause of a failure, in
// both layouts and with a density given or not.
TEST_F(PresenterTest, AFailureSaysItsOwnReasonNotTheCategorys) {
    struct Case {
        const char* category;
        const char* from;
        const char* to;
        const char* density;
        const char* status;
    };
    // Only the last case lacks what the density road needs; the others fail on the units
    // themselves, so a density of 1000 does not change their reason.
    const Case cases[] = {
        {"Viscosity", "ft", "furlongz", "",
         "No conversion from \"ft\" to \"furlongz\": unknown unit \"furlongz\" (nearest: FURLONG)"},
        {"Viscosity", "ft", "furlongz", " 1000",
         "No conversion from \"ft\" to \"furlongz\": unknown unit \"furlongz\" (nearest: FURLONG)"},
        {"Viscosity", "ft", "kg", "",
         "No conversion from \"ft\" to \"kg\": \"ft\" is m and \"kg\" is kg: different dimensions"},
        {"Flowrate (Mass or Volume)", "ft", "kg", " 1000",
         "No conversion from \"ft\" to \"kg\": \"ft\" is m and \"kg\" is kg: different dimensions"},
        {"Flowrate (Mass or Volume)", "Lit/s", "kg/s", "",
         "No result: this conversion needs a density; click the status label to enter one"},
    };
    // All cases run in the normal layout, then all again in the compact one, on the same window.
    for (const bool compact : {false, true}) {
        if (f().compact_layout() != compact) switch_layout();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(compact ? "compact: " : "normal: ") + c.category + " " + c.from + " -> " + c.to +
                         " density [" + c.density + "]");
            category(c.category);
            // Set in the shared state before each conversion, so a case without a density follows
            // one with 1000 and clears it.
            app->shared().gDensity = c.density;
            convert("10", c.from, c.to);
            EXPECT_EQ(p().StatusText.caption(), c.status);
        }
    }
}

// A result that used rates more than a week old says how old they are; others say nothing of rates.
TEST_F(PresenterTest, OldRatesSayTheirAgeOnTheStatusLine) {
    category("Currencies");
    convert("100", "USD", "EUR");
    const std::string& status = p().StatusText.caption();
    // rfind at position 0 checks that the line begins with the conversion; the age of the rates
    // follows after a semicolon.
    EXPECT_EQ(status.rfind("100 USD = ", 0), 0u) << status;
    EXPECT_NE(status.find("; rates of about Dec 2001, "), std::string::npos) << status;
    EXPECT_TRUE(status.ends_with(" years old: File > Update currency rates")) << status;
    category("Length");
    // A category without rates: the status line is the conversion alone.
    convert("1", "m", "ft");
    EXPECT_EQ(p().StatusText.caption(), "1 m = 3.28083989501312 ft");
}

TEST_F(PresenterTest, TheSciSwitchOverNumberFormatDigitsIsNoResult) {
    category("Number formats");
    convert("5", "Decimal", "Binary");
    // Decimal 5 is binary 101.
    ASSERT_EQ(f().Text3.text(), "101");
    EXPECT_FALSE(f().Text3.dimmed());
    // With Sci checked the digits 101 are read as the decimal number 101, shown as 1.010 x E+02,
    // dimmed, and copy_number gives nothing for it.
    f().Check1.set_value(platform::CheckBox::Checked);
    EXPECT_EQ(f().Text3.text(), "1.010 x E+02");
    EXPECT_TRUE(f().Text3.dimmed());
    EXPECT_TRUE(p().StatusText.dimmed());
    EXPECT_FALSE(p().copy_number().has_value());
    // A new Calculate shows the binary digits again, undimmed and copyable, although Sci is still
    // checked.
    f().Command1.press();
    EXPECT_EQ(f().Text3.text(), "101");
    EXPECT_FALSE(f().Text3.dimmed());
    EXPECT_EQ(p().copy_number(), "101");
}

TEST_F(PresenterTest, CopyTellsWhatItDid) {
    category("Length");
    convert("7", "in", "ft");
    // copy_number gives the number as text and reports it on the status line; copy_text gives the
    // whole sentence of the conversion.
    const auto number = p().copy_number();
    ASSERT_TRUE(number.has_value());
    EXPECT_NEAR(std::stod(*number), 7 * kInch / kFoot, 1e-15);
    EXPECT_EQ(p().StatusText.caption(), "Copied the number: " + *number);
    EXPECT_EQ(p().copy_text(), "7 in = 0.583333333333333 ft");

    f().Text1.set_text("8");  // not calculated: the result on show is for 7
    EXPECT_EQ(p().copy_number(), std::nullopt);
    EXPECT_EQ(p().StatusText.caption(), "Nothing copied: the result does not match the inputs");
    EXPECT_EQ(p().copy_text(), std::nullopt);

    // km to kg fails, so there is no number or sentence to copy.
    convert("1", "km", "kg");
    EXPECT_EQ(p().copy_number(), std::nullopt);
    EXPECT_EQ(p().StatusText.caption(), "Nothing copied: the conversion gave no result");
    EXPECT_EQ(p().copy_text(), std::nullopt);
}

TEST_F(PresenterTest, ThePromptKeepsAmountAndUnitTogether) {
    category("Viscosity");
    convert("100", "centi_poise", "m^2/s");
    // No density yet: the label asks for one, and its tip says why and what a click does.
    EXPECT_EQ(f().status_kind(), reference::PromptKind::Density);
    EXPECT_EQ(p().StatusText.caption(),
              "No result: this conversion needs a density; click the status label to enter one");
    // The tip is the status line followed by a line on what a click on the label does.
    EXPECT_EQ(p().status_tip(), p().StatusText.caption() +
                                    "\nClick here to enter the density this conversion uses; pick a material or type a "
                                    "value and unit.");
    reference::frmDensity& prompt = app->prompt();
    // Clicking the status label opens the density prompt.
    f().Label1.click();
    ASSERT_TRUE(prompt.form.visible());
    // Picking a material fills its density in kg/m^3; a new unit then converts the shown amount
    // and keeps the material.
    prompt.Combo2[0].set_list_index(index_of(prompt.Combo2[0], "Glycerine"));
    EXPECT_EQ(prompt.Text1.text(), "1260");
    prompt.Combo1.set_text("g/cm^3");
    EXPECT_EQ(prompt.Text1.text(), "1.26");  // 1260 kg/m^3 = 1.26 g/cm^3
    EXPECT_EQ(prompt.Combo2[0].text(), "Glycerine");
    // OK stores the density in kg/m^3 whatever unit the prompt showed, with the material, and the
    // window calculates again with it.
    prompt.Command1.press();
    EXPECT_DOUBLE_EQ(engine::LeadingNumber(app->shared().gDensity), 1260);
    EXPECT_EQ(app->shared().gDensityMaterial, "Glycerine");
    // 100 cP = 0.1 Pa-s; over 1260 kg/m^3, 7.9365E-05 m^2/s.
    EXPECT_EQ(f().Text3.text(), engine::FormatResult(0.1 / 1260));
    // The status label now shows the density in use.
    EXPECT_EQ(f().Label1.caption(), "Density:   1260.00  kg/m^3");

    // A typed amount is the user's own: the material goes.
    f().Label1.click();
    prompt.Combo2[0].set_list_index(index_of(prompt.Combo2[0], "Glycerine"));
    prompt.Text1.set_text("1000");
    // Typing an amount resets the material to <Unspecified>, and OK then stores no material.
    EXPECT_EQ(prompt.Combo2[0].text(), "<Unspecified>");
    prompt.Command1.press();
    EXPECT_EQ(app->shared().gDensityMaterial, "");
    EXPECT_DOUBLE_EQ(engine::LeadingNumber(app->shared().gDensity), 1000);
}

TEST_F(PresenterTest, TheClosestTermsCanBePicked) {
    f().Option1[1].set_value(true);
    // A misspelt term is not found, but the presenter offers the closest terms.
    f().Combo1.set_text("Reynolds numbr");
    f().Command1.press();
    ASSERT_FALSE(f().last_calculation().found);
    ASSERT_FALSE(p().suggestions().empty());
    const std::string first = p().suggestions().front();
    // Picking the first suggestion puts it in the term box and defines it, so the term is found
    // and the suggestions empty.
    p().pick_suggestion(0);
    EXPECT_TRUE(f().last_calculation().found);
    EXPECT_EQ(f().Combo1.text(), first);
    EXPECT_TRUE(p().suggestions().empty());
}

}  // namespace
}  // namespace velmora::test
