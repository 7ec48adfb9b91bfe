// What the window claims: status captions that belong to the category, unit lists that
// follow their boxes, and the record of each Calculate the status line reads.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/explain.h"
#include "engine/number_text.h"
#include "tests/support/fake_services.h"
#include "tests/window/window_fixture.h"
#include "window/application.h"
#include "window/status_line.h"

namespace velmora::test {
namespace {

class TruthfulWindowTest : public ::testing::Test, protected FakeDesktop {
public:  // the case tables act through a reference to the fixture
    void SetUp() override {
        files.add_file("/data/units.txt", std::string(kSmallUnitFile));
        launcher.succeed = false;  // no corrosion program: corrosion rates convert here
        dialogs.default_answer = true;
        app = std::make_unique<window::Application>(services(), "/data");
        app->start();
        if (f().compact_layout()) f().mnuCompact.click();
    }
    window::Form2& f() { return app->main(); }
    int index_of(const platform::ListControl& list, std::string_view text) {
        for (int i = 0; i < list.list_count(); ++i)
            if (list.item(i) == text) return i;
        ADD_FAILURE() << "no item \"" << text << "\" in " << list.name();
        return -1;
    }
    void category(std::string_view c) { f().List1.set_list_index(index_of(f().List1, c)); }
    void units(std::string_view from, std::string_view to) {
        f().List2.set_list_index(index_of(f().List2, from));
        f().List4.set_list_index(index_of(f().List4, to));
    }
    void type(platform::TextBox& box, std::string_view text) { box.set_text(std::string(text)); }
    void calculate() { f().Command1.press(); }
    void compact_category(std::string_view c) { f().Combo2.set_list_index(index_of(f().Combo2, c)); }

    std::unique_ptr<window::Application> app;
};

// A failed conversion shows "Error !" unless its own category uses the density, diameter or
// rates the caption names.
TEST_F(TruthfulWindowTest, CaptionsBelongToTheCategory) {
    struct Case {
        const char* name;
        std::function<void(TruthfulWindowTest&)> act;
        const char* caption;  // of the visible status label after the last Calculate
    };
    const Case cases[] = {
        {"steel density, then a bad unit in Length",
         [](TruthfulWindowTest& t) {
             t.category("Corrosion rate");
             t.units("mil/year", "g/m^2-day");
             t.app->prompt().accept("Density", "7860", "kg/m^3");
             t.category("Length");
             t.type(t.f().Text2, "furlongz");
             t.calculate();
         },
         "Error !"},
        {"steel density, then a bad unit in the compact layout",
         [](TruthfulWindowTest& t) {
             t.f().mnuCompact.click();
             t.compact_category("Corrosion rate");
             t.app->prompt().accept("Density", "7860", "kg/m^3");
             t.compact_category("Length");
             t.f().Combo7.set_text("furlongz");
             t.f().Command4.press();
         },
         "Error !"},
        {"a diameter caption, then Flowrate without a to-unit",
         [](TruthfulWindowTest& t) {
             t.category("Velocity (Linear or Angular)");
             t.units("m/s", "rad/s");
             t.category("Flowrate (Mass or Volume)");
             t.type(t.f().Text2, "kg/s");
             t.type(t.f().Text4, "");
             t.calculate();
         },
         "Density:  0  kg/m^3"},
        {"a density caption, then a term the dictionary lacks",
         [](TruthfulWindowTest& t) {
             t.category("Flowrate (Mass or Volume)");
             t.units("kg/s", "Lit/s");
             t.f().Option1[1].set_value(true);
             t.f().Combo1.set_text("no such term");
             t.calculate();
         },
         "Error !"},
        // With nothing entered, a density or diameter would name the wrong cause of these.
        {"a name not known in Viscosity, no density entered",
         [](TruthfulWindowTest& t) {
             t.category("Viscosity");
             t.units("Pa-s", "m^2/s");
             t.type(t.f().Text4, "furlongz");
             t.calculate();
         },
         "Error !"},
        {"two dimensions in Velocity, no diameter entered",
         [](TruthfulWindowTest& t) {
             t.category("Velocity (Linear or Angular)");
             t.units("m/s", "rad/s");
             t.type(t.f().Text4, "kg");
             t.calculate();
         },
         "Error !"},
        {"a failure in a density category keeps naming the density in use",
         [](TruthfulWindowTest& t) {
             t.category("Flowrate (Mass or Volume)");
             t.units("kg/s", "Lit/s");
             t.app->prompt().accept("Density", "998.2", "kg/m^3");
             t.type(t.f().Text2, "furlongz");
             t.calculate();
         },
         "Density:   998.20  kg/m^3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.act(*this);
        EXPECT_TRUE(f().Label1.visible());
        EXPECT_EQ(f().Label1.caption(), c.caption);
        // Dictionary mode leaves the compact mirror alone.
        if (f().converter_mode()) {
            EXPECT_EQ(f().Label7.caption(), c.caption);
        }
    }
}

// The caption shows the value and unit the next Calculate uses, whatever was typed and
// cancelled in the prompt.
TEST_F(TruthfulWindowTest, CancelledTypingNeverReachesTheCaption) {
    category("Flowrate (Mass or Volume)");
    units("kg/s", "Lit/s");
    app->prompt().accept("Density", "1000", "kg/m^3");
    f().Label1.click();
    ASSERT_TRUE(app->prompt().form.visible());
    app->prompt().Text1.set_text("850");
    app->prompt().Command2.press();
    calculate();
    EXPECT_EQ(f().Label1.caption(), "Density:   1000.00  kg/m^3");
    EXPECT_EQ(app->prompt().Text1.text(), " 1000.00");
    // 1 kg/s of a fluid of 1000 kg/m^3 is 1 Lit/s.
    EXPECT_EQ(f().Text3.text(), " 1.000");

    // The diameter prompt opens with the diameter's unit, not the density's.
    category("Velocity (Linear or Angular)");
    units("m/s", "rad/s");
    f().Label1.click();
    EXPECT_EQ(app->prompt().Combo1.text(), "m");
    app->prompt().Text1.set_text("50");
    app->prompt().Command1.press();
    EXPECT_EQ(f().Label1.caption(), "Diameter:  50  m");
    // 1 m/s on a 50 m wheel: 2 v / d = 0.04 rad/s.
    EXPECT_EQ(f().Text3.text(), " .04000");
}

TEST_F(TruthfulWindowTest, UnitListsFollowTheirBoxes) {
    category("Length");
    units("km", "m");
    const int before = f().calculate_count();
    struct Case {
        const char* from;
        const char* to;
        const char* from_row;  // highlighted; empty: none
        const char* to_row;
    };
    const Case cases[] = {
        {"ft", "km", "ft", "km"},
        {"FT", "Mile", "ft", "mile"},  // units ignore letter case
        {"furlong", "m", "", "m"},
        {"", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        type(f().Text2, c.from);
        type(f().Text4, c.to);
        EXPECT_EQ(f().List2.text(), c.from_row);
        EXPECT_EQ(f().List4.text(), c.to_row);
    }
    EXPECT_EQ(f().calculate_count(), before) << "following a box picks nothing";

    // Swap: the rows go with the units, also a typed one that no row shows.
    type(f().Text2, "ft");
    type(f().Text4, "furlong");
    f().Command5.press();
    EXPECT_EQ(f().Text2.text(), "furlong");
    EXPECT_EQ(f().List2.list_index(), -1);
    EXPECT_EQ(f().List4.text(), "ft");

    // A pick of the highlighted row applies it again: the box takes the row's unit back.
    type(f().Text4, "FT");
    f().List4.set_list_index(f().List4.list_index());
    EXPECT_EQ(f().Text4.text(), "ft");

    // A synonym stays on the row it came from ("mil/year" from "mpy").
    category("Corrosion rate");
    f().List2.set_list_index(index_of(f().List2, "mil/year"));
    EXPECT_EQ(f().List2.text(), "mil/year");
}

TEST_F(TruthfulWindowTest, ATypedToUnitStillTakesTheDerivedPath) {
    category("Flowrate (Mass or Volume)");
    units("kg/s", "Lit/s");
    app->prompt().accept("Density", "1000", "kg/m^3");
    type(f().Text4, "m^3/hr");
    calculate();
    EXPECT_EQ(f().List4.list_index(), -1);
    // 1 kg/s at 1000 kg/m^3 is 0.001 m^3/s, 3.6 m^3/hr.
    EXPECT_EQ(f().Text3.text(), " 3.600");
}

// A reciprocal result says so on the status line: 20 ms is a period of 50 Hz.
TEST_F(TruthfulWindowTest, TheStatusLineMarksAReciprocalConversion) {
    category("Length");
    type(f().Text2, "ms");
    type(f().Text4, "Hz");
    type(f().Text1, "20");
    calculate();
    EXPECT_TRUE(f().last_result_ok());
    EXPECT_EQ(window::StatusSentence(f().last_calculation(), app->table(), app->shared()),
              "20 ms = 50 Hz (reciprocal conversion)");
    type(f().Text2, "s");
    type(f().Text4, "ms");
    calculate();
    EXPECT_EQ(window::StatusSentence(f().last_calculation(), app->table(), app->shared()), "20 s = 20000 ms");
}

// Two number formats typed in another category show their digits, not a number.
TEST_F(TruthfulWindowTest, NumberFormatsShowDigitsInAnyCategory) {
    category("Length");
    type(f().Text2, "Decimal");
    type(f().Text4, "Hexadecimal");
    type(f().Text1, "255");
    calculate();
    EXPECT_TRUE(f().last_result_ok());
    EXPECT_EQ(f().Text3.text(), "FF");
    EXPECT_EQ(window::StatusSentence(f().last_calculation(), app->table(), app->shared()),
              "255 Decimal = FF Hexadecimal");
}

TEST_F(TruthfulWindowTest, TheStatusSentenceSaysWhatTheResultIs) {
    const auto sentence = [this] {
        return window::StatusSentence(f().last_calculation(), app->table(), app->shared());
    };
    category("Length");
    type(f().Text2, "m");
    type(f().Text4, "ft");
    type(f().Text1, "1");
    calculate();
    EXPECT_EQ(sentence(), "1 m = 3.28083989501312 ft");
    EXPECT_EQ(window::ResultSentence(f().last_calculation(), app->shared()), "1 m = 3.28083989501312 ft");
    EXPECT_EQ(window::SpreadsheetNumber(f().last_calculation()), "3.28083989501312");

    type(f().Text2, "km");
    type(f().Text4, "kg");
    calculate();
    EXPECT_EQ(sentence(),
              "No conversion from \"km\" to \"kg\": \"KM\" and \"KG\" are in different unit groups "
              "(KM: group 1 (length); KG: group 2 (mass))");
    EXPECT_EQ(window::SpreadsheetNumber(f().last_calculation()), "");

    type(f().Text2, "furlongz");
    type(f().Text4, "m");
    calculate();
    EXPECT_EQ(sentence(), "No conversion from \"furlongz\" to \"m\": unknown unit name \"FURLONGZ\"; nearest: FURLONG");

    type(f().Text2, "m^2");
    type(f().Text4, "ft");
    calculate();
    EXPECT_EQ(sentence(), "No conversion from \"m^2\" to \"ft\": the to-token has no matching power ^2");

    type(f().Text2, "m");
    type(f().Text4, "");
    calculate();
    EXPECT_EQ(sentence(), "No result: there is no unit to convert to");

    category("Flowrate (Mass or Volume)");
    units("kg/s", "Lit/s");
    calculate();
    EXPECT_EQ(sentence(), "No result: this conversion needs a density; click the status label to enter one");
    app->prompt().Combo2[0].set_list_index(index_of(app->prompt().Combo2[0], "Water"));
    app->prompt().Command1.press();
    EXPECT_EQ(sentence(), "1 kg/s = 1 Lit/s with density 1000 kg/m^3 (Water)");

    category("Number formats");
    units("Decimal", "Binary");
    type(f().Text1, "10");
    calculate();
    EXPECT_EQ(sentence(), "10 Decimal = 1010 Binary");
    EXPECT_EQ(window::SpreadsheetNumber(f().last_calculation()), "1010");
}

// A failure the request's own run took past the units, by their dimensions, is told by that
// cause, in velmora-cli's words: never by the walk's reading of a pair, which would call a
// unit the run read unknown.
TEST_F(TruthfulWindowTest, AFailurePastTheUnitsIsToldByItsCause) {
    struct Case {
        const char* value;
        const char* from;
        const char* to;
        // "" for "No conversion from ...: " and convert's own reason; ending in a blank, that
        // beginning and the reason; else the whole sentence.
        const char* sentence;
    };
    const Case cases[] = {
        {"0", "L/100 km", "mpg", "No result: "},
        {"1", "cP", "m^2/s", ""},
        {"1", "kg/s", "Lit/s", ""},
        {"1E308", "m", "pm", "No result: 1E308 m is too large to convert to pm"},
        {"1E-300", "m", "Ym", "No result: 1E-300 m is too small to convert to Ym"},
    };
    category("Length");
    for (const Case& c : cases) {
        type(f().Text2, c.from);
        type(f().Text4, c.to);
        type(f().Text1, c.value);
        calculate();
        const std::string what = std::string(c.value) + " " + c.from + " -> " + c.to;
        ASSERT_FALSE(f().last_result_ok()) << what;
        // As velmora-cli's convert runs it: by dimension after the walk, its steps recorded.
        engine::FixedContext context("Length");
        engine::Converter converter(app->table(), context);
        converter.set_by_dimension(true);
        engine::Explanation steps;
        ASSERT_FALSE(converter.Convert(std::string(c.value), c.from, c.to, &steps).ok) << what;
        const std::string reason = engine::FailureReason(app->table(), steps);
        const std::string_view sentence = c.sentence;
        const std::string expected =
            sentence.empty() ? "No conversion from \"" + std::string(c.from) + "\" to \"" + c.to + "\": " + reason
            : sentence.back() == ' ' ? std::string(sentence) + reason
                                     : std::string(sentence);
        EXPECT_EQ(window::StatusSentence(f().last_calculation(), app->table(), app->shared()), expected) << what;
    }
}

TEST_F(TruthfulWindowTest, SpreadsheetNumbersKeepFullPrecision) {
    category("Length");
    struct Case {
        const char* value;
        const char* from;
        const char* to;
        const char* copied;
    };
    const Case cases[] = {
        {"2", "mm", "in", "0.078740157480315"},  // 2 / 25.4, as few digits as read back the same
        {"5", "ft", "m", "1.524"},               // 5 x 0.3048 exactly: no padding zeros
        {"1.5E+20", "m", "m", "1.5E+20"},
        {"-40", "m", "m", "-40"},
        {"1", "km", "m", "1000"},
        {"1", "mm", "mile", "6.21371192237334E-07"},
        // A temperature is held in single precision: (100 - 32) / 1.8 to seven digits, no more.
        {"100", "F", "C", "37.77778"},
        {"-40", "C", "F", "-40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copied);
        type(f().Text1, c.value);
        type(f().Text2, c.from);
        type(f().Text4, c.to);
        calculate();
        EXPECT_EQ(window::SpreadsheetNumber(f().last_calculation()), c.copied);
    }
}

}  // namespace
}  // namespace velmora::test
