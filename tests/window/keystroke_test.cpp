// How often the window asks the engine to convert, counted through the converter's observer:
// a keystroke that runs Calculate costs one conversion, the status line and the tips read what
// Calculate kept, and a change that does not calculate costs none.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/converter.h"
#include "tests/support/fake_services.h"
#include "tests/window/window_fixture.h"
#include "window/application.h"
#include "window/presenter.h"

namespace velmora::test {
namespace {

struct CountingPort : engine::ConversionObserver {
    void conversion_requested() override { ++runs; }
    int runs = 0;
};

class KeystrokeTest : public ::testing::Test, protected FakeDesktop {
protected:
    void SetUp() override {
        files.add_file("/data/units.txt", std::string(kSmallUnitFile));
        app = std::make_unique<window::Application>(services(), "/data");
        app->start();
        if (f().compact_layout()) f().mnuCompact.click();
        f().observe_conversions(&port);
    }
    window::Form2& f() { return app->main(); }
    window::Presenter& p() { return app->presenter(); }
    int index_of(const platform::ListControl& list, std::string_view text) {
        for (int i = 0; i < list.list_count(); ++i)
            if (list.item(i) == text) return i;
        ADD_FAILURE() << "no item \"" << text << "\" in " << list.name();
        return -1;
    }
    void pick(platform::ListBox& list, std::string_view item) { list.set_list_index(index_of(list, item)); }
    // The conversions one action asked for.
    template <class Action>
    int runs_of(Action act) {
        const int before = port.runs;
        act();
        return port.runs - before;
    }

    CountingPort port;
    std::unique_ptr<window::Application> app;
};

TEST_F(KeystrokeTest, EachKeystrokeThatCalculatesConvertsOnce) {
    pick(f().List1, "Length");
    pick(f().List2, "m");
    pick(f().List4, "ft");
    // Typed key by key, as convert-as-you-type does: the key changes the box, the pause runs
    // Calculate. The presenter reads the box's change without converting; Calculate converts
    // once, and the units it describes were explained when they were picked.
    std::string typed;
    for (const char key : std::string_view("25.4")) {
        typed += key;
        const int calculations = f().calculate_count();
        EXPECT_EQ(runs_of([&] { f().Text1.set_text(typed); }), 0) << typed;
        EXPECT_TRUE(p().stale()) << typed;
        EXPECT_EQ(runs_of([&] { f().Command1.press(); }), 1) << typed;
        EXPECT_EQ(f().calculate_count(), calculations + 1);
        EXPECT_TRUE(p().result_current()) << typed;
        EXPECT_EQ(p().result_tip(), "1 m = 3.28083989501312 ft; 1 ft = 0.3048 m") << typed;
    }
    // Back to 25. with the backspace key: the same.
    f().Text1.set_text("25.");
    EXPECT_EQ(runs_of([&] { f().Command1.press(); }), 1);
    EXPECT_EQ(runs_of([&] { p().refresh(); }), 0);
}

// The compact layout's value box the same: its text goes to the normal one, and Calculate
// reads the compact boxes.
TEST_F(KeystrokeTest, EachKeystrokeInTheCompactLayoutConvertsOnce) {
    pick(f().List1, "Length");
    pick(f().List2, "m");
    pick(f().List4, "ft");
    f().mnuCompact.click();
    ASSERT_TRUE(f().compact_layout());
    std::string typed;
    for (const char key : std::string_view("304.8")) {
        typed += key;
        EXPECT_EQ(runs_of([&] { f().Text5.set_text(typed); }), 0) << typed;
        EXPECT_EQ(runs_of([&] { f().Command1.press(); }), 1) << typed;
        EXPECT_TRUE(p().result_current()) << typed;
    }
    // 304.8 m is 1000 ft: a foot is 0.3048 m.
    EXPECT_EQ(p().StatusText.caption(), "304.8 m = 1000 ft");
}

// A new pair of units costs the conversion and, once, the explanation of the units (which
// the status line reads for money and failures). The result's tip takes the factor of the
// conversion itself. Picking the unit sets the box and calculates in one go: the presenter
// reads the result once it is there.
TEST_F(KeystrokeTest, NewUnitsAreDescribedOnce) {
    pick(f().List1, "Length");
    pick(f().List2, "m");
    pick(f().List4, "ft");
    f().Text1.set_text("3");
    f().Command1.press();
    EXPECT_EQ(runs_of([&] { pick(f().List4, "km"); }), 2);
    EXPECT_EQ(p().result_tip(), "1 m = 0.001 km; 1 km = 1000 m");
    EXPECT_EQ(runs_of([&] { f().Command1.press(); }), 1);
}

// The result's tip tells the path the result took: units the table's walk does not join,
// converted by their dimensions, have their factor there too (a mile is 1609.344 m: 1 mph is
// 1.609344 km/h, and 1 km/h is 1 / 1.609344 = 0.621371192237334 mph).
TEST_F(KeystrokeTest, TheResultTipIsThePathTaken) {
    pick(f().List1, "Length");
    f().Text1.set_text("10");
    f().Text2.set_text("mph");
    f().Text4.set_text("km/h");
    EXPECT_EQ(runs_of([&] { f().Command1.press(); }), 2);
    EXPECT_EQ(f().last_calculation().road, engine::Road::Dimension);
    EXPECT_EQ(p().StatusText.caption(), "10 mph = 16.09344 km/h");
    EXPECT_EQ(p().result_tip(), "1 mph = 1.609344 km/h; 1 km/h = 0.621371192237334 mph");
}

// A failure is described once too: its reasons are read when Calculate ends, and the status
// line and its tip only read them.
TEST_F(KeystrokeTest, AFailureIsDescribedWhenCalculateEnds) {
    pick(f().List1, "Length");
    pick(f().List2, "m");
    pick(f().List4, "ft");
    f().Text4.set_text("kg");
    f().Command1.press();
    const std::string sentence = p().StatusText.caption();
    EXPECT_NE(sentence.find("No conversion from \"m\" to \"kg\""), std::string::npos) << sentence;
    EXPECT_EQ(runs_of([&] { p().refresh(); }), 0);
    EXPECT_EQ(p().StatusText.caption(), sentence);
    f().Text1.set_text("2");
    // Calculate's request runs every step in one pass, the step by dimension among them; the
    // units' explanation is the one kept.
    EXPECT_EQ(runs_of([&] { f().Command1.press(); }), 1);
    EXPECT_EQ(p().StatusText.caption(), sentence);
}

// Changes the presenter watches cost no conversion of their own: one that runs no Calculate
// costs none, and the layout's switch costs its Calculate's one.
TEST_F(KeystrokeTest, WatchedChangesConvertOnlyInCalculate) {
    pick(f().List1, "Length");
    pick(f().List2, "m");
    pick(f().List4, "ft");
    f().Text1.set_text("7");
    f().Command1.press();
    int calculations = f().calculate_count();
    EXPECT_EQ(runs_of([&] { f().mnuCompact.click(); }), 1);
    EXPECT_EQ(runs_of([&] { f().mnuCompact.click(); }), 1);
    EXPECT_EQ(f().calculate_count(), calculations + 2);
    calculations = f().calculate_count();
    EXPECT_EQ(runs_of([&] { f().List2.highlight(index_of(f().List2, "km")); }), 0);
    EXPECT_EQ(runs_of([&] { f().Text1.set_text("70"); }), 0);
    EXPECT_EQ(runs_of([&] { p().copy_number(); }), 0);
    EXPECT_EQ(f().calculate_count(), calculations);
}

// The value's note and the result's tip follow what is typed before Calculate runs: the note
// reads the value again (no conversion), the tip converts one unit of a unit box edited since.
TEST_F(KeystrokeTest, TipsFollowTheTypingBeforeCalculate) {
    pick(f().List1, "Length");
    pick(f().List2, "m");
    pick(f().List4, "ft");
    f().Text1.set_text("3");
    f().Command1.press();
    EXPECT_EQ(p().value_tip(), "");
    EXPECT_EQ(runs_of([&] { f().Text1.set_text("abc"); }), 0);
    EXPECT_EQ(p().value_tip(), "No number at the start: read as 0");
    EXPECT_EQ(runs_of([&] { f().Text1.set_text("3"); }), 0);
    EXPECT_EQ(p().value_tip(), "");
    EXPECT_EQ(runs_of([&] { f().Text4.set_text("km"); }), 1);
    EXPECT_EQ(p().result_tip(), "1 m = 0.001 km; 1 km = 1000 m");
}

}  // namespace
}  // namespace velmora::test
