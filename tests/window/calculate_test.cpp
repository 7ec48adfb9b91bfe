// The Calculate command driven as a user would: category, units, value, press.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/number_text.h"
#include "tests/window/window_fixture.h"

namespace velmora::test {
namespace {

using engine::LeadingNumber;

// A figure as the result box shows it, plain (" 62.427") or scientific ("1.829 x E-06").
double shown_value(const std::string& text) {
    const std::size_t mark = text.find(" x E");
    if (mark == std::string::npos) return LeadingNumber(text);
    return LeadingNumber(text.substr(0, mark)) * std::pow(10.0, LeadingNumber(text.substr(mark + 4)));
}

class CalculateTest : public WindowTest {
protected:
    void SetUp() override {
        start();
        normal_layout();
    }
};

TEST_F(CalculateTest, DirectConversionFormatsAndMirrors) {
    pick_category("Length");
    pick_units("km", "m");
    EXPECT_EQ(calculate("1"), " 1000.000");
    EXPECT_EQ(form->Text6.text(), " 1000.000");
    EXPECT_FALSE(form->Label1.visible());
    EXPECT_FALSE(form->Label7.visible());
    EXPECT_EQ(form->form.geometry().width, form->Picture2.width());  // normal layout
}

TEST_F(CalculateTest, TrueZeroIsAResultAndFailureIsNot) {
    struct Row {
        const char* category;
        const char* from;
        const char* to;
        const char* value;
        const char* shown;
        bool ok;  // last_result_ok, and the status label is its opposite
    };
    const Row rows[] = {
        {"Length", "m", "ft", "0", "0.000 x E+00", true},
        {"Length", "m", "ft", "-0", "0.000 x E+00", true},
        {"Temperature", "F", "C", "32", "0.000 x E+00", true},
        {"Temperature", "K", "C", "273.15", "0.000 x E+00", true},
        {"Temperature", "C", "K", "-273.15", "0.000 x E+00", true},
        {"Length", "m", "furlongz", "3", "0.000 x E+00", false},         // no such unit
        {"Length", "m", "kg", "3", "0.000 x E+00", false},               // no shared group
        {"Length", "m", "ft-s", "3", "0.000 x E+00", false},             // a to-token left over
        {"Length", "m/s", "ft/kg", "3", "0.000 x E+00", false},          // a denominator that does not cancel
        {"Length", "", "ft", "3", "0.000 x E+00", false},                // no tokens
        {"Length", "kilo_m^3", "m^3", "1E+300", "0.000 x E+00", false},  // beyond the double range
        {"Length", "m", "ft", "", "0.000 x E+00", false},                // nothing typed
        {"Length", "m", "ft", "abc", "0.000 x E+00", false},             // no number at all
        {"Length", "km", "m", "1", " 1000.000", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.category) + ": " + r.value + " " + r.from + " -> " + r.to);
        pick_category(r.category);
        form->Text2.set_text(r.from);
        form->Text4.set_text(r.to);
        EXPECT_EQ(calculate(r.value), r.shown);
        EXPECT_EQ(form->last_result_ok(), r.ok);
        EXPECT_EQ(form->Label1.visible(), !r.ok);
        EXPECT_EQ(form->Label7.visible(), !r.ok);
        EXPECT_EQ(form->Label7.caption(), form->Label1.caption());
        EXPECT_EQ(form->Text6.text(), r.shown);
    }
}

// After a failed direct conversion a bridge over a density or gravity decides,
// and there zero stays the failure signal: 0 through a missing density is no result.
TEST_F(CalculateTest, AfterAFailedDirectConversionOnlyANonZeroResultCounts) {
    struct Row {
        const char* category;
        const char* from;
        const char* to;
        const char* density;
        const char* value;
        bool ok;
    };
    const Row rows[] = {
        {"Flowrate (Mass or Volume)", "Lit/s", "kg/s", " 1000", "1", true},
        {"Flowrate (Mass or Volume)", "Lit/s", "kg/s", "", "1", false},
        {"Flowrate (Mass or Volume)", "Lit/s", "kg/s", " 1000", "0", false},
        {"Flowrate (Mass or Volume)", "kg/s", "kg/s", "", "0", true},  // direct: a true zero
        {"Mass or Weight", "kg", "N", "", "1", true},
        {"Mass or Weight", "kg", "N", "", "0", false},
        {"Mass or Weight", "kg", "lb", "", "0", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.category) + ": " + r.value + " " + r.from + " -> " + r.to);
        pick_category(r.category);
        pick_units(r.from, r.to);
        shared.gDensity = r.density;
        calculate(r.value);
        EXPECT_EQ(form->last_result_ok(), r.ok);
    }
}

TEST_F(CalculateTest, NumberFormatsRefuseForeignDigitsWithAMessage) {
    pick_category("Number formats");
    pick_units("Binary", "Decimal");
    EXPECT_EQ(calculate("101"), "5");
    EXPECT_TRUE(form->last_result_ok());
    const std::size_t before = dialogs.calls.size();
    EXPECT_EQ(calculate("1012"), "");
    EXPECT_FALSE(form->last_result_ok());
    ASSERT_EQ(dialogs.calls.size(), before + 1);
    EXPECT_EQ(dialogs.calls.back().text, "'2' is not a Binary digit");
    EXPECT_EQ(dialogs.calls.back().title, "Velmora");
    EXPECT_TRUE(form->Text1.has_focus());
    // The conversion's verdict tells a number format's failure from its digits.
    EXPECT_TRUE(form->Label1.visible());
    EXPECT_EQ(form->Label1.caption(), "Error !");
    form->Text2.set_text("Hexadecimal");
    EXPECT_EQ(calculate("ff"), "255");
    EXPECT_TRUE(form->last_result_ok());
    form->Text2.set_text("Decimal");
    form->Text4.set_text("Binary");
    EXPECT_EQ(calculate("0"), "");  // zero writes no digits, and is a result
    EXPECT_TRUE(form->last_result_ok());
    EXPECT_EQ(dialogs.calls.size(), before + 1);
}

TEST_F(CalculateTest, ScientificSwitchAndTinyValues) {
    pick_category("Length");
    pick_units("m", "m");
    form->Check1.set_value(platform::CheckBox::Checked);
    EXPECT_EQ(calculate("12345.678"), "1.235 x E+04");
    EXPECT_EQ(form->Check2.value(), platform::CheckBox::Checked);
    form->Check1.set_value(platform::CheckBox::Unchecked);
    EXPECT_EQ(calculate("0.0000005"), "5.000 x E-07");
    EXPECT_EQ(calculate("-12.3456"), "-12.346");
}

TEST_F(CalculateTest, NumberFormatsAreNeverReformatted) {
    pick_category("Number formats");
    pick_units("Decimal", "Binary");
    EXPECT_EQ(calculate("10"), "1010");
    EXPECT_EQ(calculate("0"), "");
    EXPECT_FALSE(form->Label1.visible());
    pick_units("Decimal", "Roman");
    EXPECT_EQ(calculate("14"), "XIV");
    EXPECT_EQ(calculate("12000"), "");
    ASSERT_FALSE(dialogs.calls.empty());
    EXPECT_EQ(dialogs.calls.back().text, "Number should be integer, and less than 9999");
    EXPECT_TRUE(form->Text1.has_focus());
}

TEST_F(CalculateTest, EquivalenceChainsBridgeNamedUnits) {
    pick_category("Density");
    pick_units("kg/m^3", "lb/cft");
    EXPECT_EQ(calculate("1000"), " 62.427");  // not the bare mass ratio
    pick_category("Velocity");
    pick_units("knot", "m/s");
    // The table's knot is a fraction of the speed of light, 299792458 m/s: 1852 m an hour.
    EXPECT_EQ(calculate("1"), " .5144");
    pick_category("Illumination");
    pick_units("phot", "lux");
    EXPECT_EQ(calculate("1"), " 10000.000");
    // Rule 1 gives nothing (m-candle is metre times candle); rule 2 answers and the chain stops.
    form->Text4.set_text("lm/m^2");
    EXPECT_EQ(calculate("1"), " 10000.000");
    form->Text4.set_text("lm/cm^2");
    EXPECT_EQ(calculate("1"), " 1.000");
    // A category that differs only in case runs no chain.
    pick_category("Density");
    pick_units("kg/m^3", "lb/cft");
    form->Combo5.add_item("density");
    form->Combo5.set_list_index(index_of(form->Combo5, "density"));
    form->Text2.set_text("kg/m^3");
    form->Text4.set_text("lb/cft");
    form->Text2.set_text("kg/m^3-s");
    EXPECT_EQ(calculate("1000"), "0.000 x E+00");
}

TEST_F(CalculateTest, WeightPathEndsTheCommandEarly) {
    pick_category("Mass or Weight");
    pick_units("kgf", "kg");
    form->Text6.set_text("untouched");
    // 1 kgf is 9.80665 N, divided by standard gravity: 1 kg.
    EXPECT_EQ(calculate("1"), " 1.000");
    EXPECT_EQ(form->Text6.text(), " 1.000");  // mirrored by the result box's own change
    EXPECT_EQ(form->form.mouse_pointer(), platform::MousePointer::Default);
    pick_units("kg", "N");
    EXPECT_EQ(calculate("1"), " 9.806");
}

// A weight that does not convert is not yet the end: the step by dimension comes last in this
// category too, and only then "Error !".
TEST_F(CalculateTest, AfterTheWeightPathTheStepByDimensionIsTheLastRoad) {
    struct Row {
        const char* from;
        const char* to;
        const char* value;
        const char* shown;
        bool ok;
    };
    const Row rows[] = {
        // 1 kip = 1000 lbf = 1000 x 4.4482216152605 N (NIST SP 811).
        {"kip", "kN", "1", " 4.448", true},
        // 1 L = 0.001 m^3 (SI Brochure).
        {"L", "m^3", "2.5", " .002500", true},
        {"kg", "m", "1", "0.000 x E+00", false},
    };
    pick_category("Mass or Weight");
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.value) + " " + r.from + " -> " + r.to);
        form->Text2.set_text(r.from);
        form->Text4.set_text(r.to);
        EXPECT_EQ(calculate(r.value), r.shown);
        EXPECT_EQ(form->last_result_ok(), r.ok);
        EXPECT_EQ(form->Label1.visible(), !r.ok);
        EXPECT_EQ(form->Label1.caption(), "Error !");
    }
}

TEST_F(CalculateTest, FlowPathUsesTheStoredDensity) {
    pick_category("Flowrate (Mass or Volume)");
    shared.gDensity = " 1000";
    pick_units("Lit/s", "kg/s");
    EXPECT_EQ(calculate("1"), " 1.000");
    EXPECT_TRUE(form->Label1.visible());
    pick_units("kg/s", "m^3/s");
    EXPECT_EQ(calculate("1"), " .001000");
    // Without a density the division fails and the result is zero.
    shared.gDensity.clear();
    EXPECT_EQ(calculate("1"), "0.000 x E+00");
    EXPECT_TRUE(form->Label1.visible());
}

TEST_F(CalculateTest, ViscosityPathBothWays) {
    pick_category("Viscosity");
    shared.gDensity = " 1000";
    pick_units("Pa-s", "m^2/s");
    EXPECT_EQ(calculate("1"), " .001000");  // 1 Pa-s over 1000 kg/m^3
    pick_units("m^2/s", "Pa-s");
    EXPECT_EQ(calculate("0.001"), " 1.000");
    shared.gDensity.clear();
    EXPECT_EQ(calculate("0.001"), "0.000 x E+00");
    EXPECT_TRUE(form->Label1.visible());
}

TEST_F(CalculateTest, RotationPathUsesTheStoredDiameter) {
    pick_category("Velocity (Linear or Angular)");
    shared.gDiameter = " .0508";
    pick_units("m/s", "rad/s");
    EXPECT_EQ(calculate("1"), " 39.370");  // 2 v / d
    pick_units("rpm", "m/s");
    EXPECT_EQ(form->Text2.text(), "rev/min");  // the synonym rule on the pick
    EXPECT_EQ(calculate("1"), " .002659");
    shared.gDiameter.clear();
    pick_units("m/s", "rad/s");
    EXPECT_EQ(calculate("1"), "0.000 x E+00");
}

TEST_F(CalculateTest, CorrosionConvertsHereWhenItsProgramCannotStart) {
    dialogs.script({true});  // OK to the question; the program is not there
    pick_category("Corrosion rate");
    EXPECT_FALSE(form->Label1.tool_tip().empty());
    shared.gDensity = " 7860";
    pick_units("mil/year", "g/m^2-day");
    // 1 mil/year of steel: 0.0254 mm a year times 7860 kg/m^3.
    EXPECT_NEAR(LeadingNumber(calculate("1")), 0.0254e-3 * 7860 * 1000 / 365.25, 0.0002);
    // Small rates keep their digits: 1 g/m^2-day of steel is about 0.0018 mil/year.
    pick_units("g/m^2-day", "mil/year");
    EXPECT_NEAR(LeadingNumber(calculate("1")), 1 / (0.0254e-3 * 7860 * 1000 / 365.25), 0.001);
    form->Text1.set_text("1");
    form->Text2.set_text("milli_g/m^2-day");
    form->Text4.set_text("in/year");
    form->Command1.press();
    // 1 mg a square metre a day over 7860 kg/m^3 is a thickness of 1e-6 / 7860 m a day; a
    // year is 8766 hours and an inch 0.0254 m. Shown cut to four significant digits.
    const double in_per_year = 1e-6 / 7860 * (8766.0 / 24) / 0.0254;
    EXPECT_NEAR(shown_value(form->Text3.text()), in_per_year, in_per_year * 1e-3) << form->Text3.text();
    EXPECT_FALSE(form->Label1.caption().empty());
}

TEST_F(CalculateTest, CompactLayoutTakesItsOwnInputs) {
    form->mnuCompact.click();
    ASSERT_TRUE(form->compact_layout());
    form->Combo7.set_text("gpm");
    form->Combo8.set_text("lit/min");
    form->Text5.set_text("2");
    form->Command4.press();
    EXPECT_EQ(form->Text2.text(), "gal/min");
    EXPECT_EQ(form->Text4.text(), "lit/min");
    EXPECT_EQ(form->Text1.text(), "2");
    EXPECT_EQ(form->Text6.text(), " 7.570");
}

TEST_F(CalculateTest, DictionaryModeOnlyLooksUp) {
    pick_category("Length");
    pick_units("km", "m");
    calculate("1");
    ASSERT_FALSE(form->Label7.visible());
    form->Option1[1].set_value(true);
    form->Command1.press();
    EXPECT_EQ(form->Text3.text(), "");
    EXPECT_TRUE(form->Label1.visible());
    EXPECT_FALSE(form->Label7.visible());  // no mirroring, no display format
}

}  // namespace
}  // namespace velmora::test
