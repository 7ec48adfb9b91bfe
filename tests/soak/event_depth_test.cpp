// No chain of handlers runs inside itself without bound: Calculate is pressed from many
// handlers, and the two Sci check boxes mirror each other, yet every chain ends at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "tests/soak/soak_program.h"

namespace velmora::test {
namespace {

class EventDepthTest : public ::testing::Test {
public:
    void SetUp() override {
        program.start();
        if (form().compact_layout()) form().mnuCompact.click();
        select(form().List1, "Length");
    }
    window::Form2& form() { return program.form(); }
    void select(platform::ListControl& list, std::string_view item) {
        for (int i = 0; i < list.list_count(); ++i)
            if (list.item(i) == item) return list.set_list_index(i);
        FAIL() << "no \"" << item << "\" in " << list.name();
    }

    SoakProgram program{1};
};

struct Step {
    const char* name;
    std::function<void(EventDepthTest&)> act;
    long calculations;  // how often the action runs Calculate
    long check1 = 0;    // and each Sci box's handler
    long check2 = 0;
};

TEST_F(EventDepthTest, StartUpRunsCalculateOneLevelDeep) {
    SoakProgram fresh{2};
    fresh.start();
    EXPECT_EQ(fresh.calculate.max_depth, 1);
    EXPECT_EQ(fresh.calculate.runs, 6);  // the last, after the layout switch carried the inputs
    EXPECT_EQ(fresh.check1.runs, 0);
    EXPECT_EQ(fresh.check2.runs, 0);
}

TEST_F(EventDepthTest, EveryPressOfCalculateEndsBeforeTheNext) {
    const Step steps[] = {
        {"category pick", [](EventDepthTest& t) { t.select(t.form().List1, "Mass"); }, 4},
        {"unit pick", [](EventDepthTest& t) { t.form().List4.set_list_index(1); }, 1},
        {"swap", [](EventDepthTest& t) { t.form().Command5.press(); }, 3},
        {"Sci box", [](EventDepthTest& t) { t.form().Check1.set_value(platform::CheckBox::Checked); }, 1, 1, 1},
        {"Sci box off", [](EventDepthTest& t) { t.form().Check1.set_value(platform::CheckBox::Unchecked); }, 1, 1, 1},
        {"Sci label", [](EventDepthTest& t) { t.form().Label3.click(); }, 1, 1, 1},
        {"Sci box greyed", [](EventDepthTest& t) { t.form().Check1.set_value(platform::CheckBox::Grayed); }, 1, 1, 1},
        {"Dictionary mode", [](EventDepthTest& t) { t.form().Option1[1].set_value(true); }, 0},
        {"Converter mode", [](EventDepthTest& t) { t.form().Option1[0].set_value(true); }, 5},
        // The layout switch carries the inputs over and calculates them.
        {"F2", [](EventDepthTest& t) { t.form().mnuCompact.click(); }, 1},
        {"compact Sci box", [](EventDepthTest& t) { t.form().Check2.set_value(platform::CheckBox::Checked); }, 1, 1, 1},
        {"compact swap", [](EventDepthTest& t) { t.form().Command3.press(); }, 1},
        {"compact category", [](EventDepthTest& t) { t.select(t.form().Combo2, "Viscosity"); }, 6},
        {"F2 back", [](EventDepthTest& t) { t.form().mnuCompact.click(); }, 1},
        {"activate", [](EventDepthTest& t) { t.form().form.activate(); }, 1},
        {"search and open",
         [](EventDepthTest& t) {
             t.form().Label4.click();
             reference::Form4* search = t.program.app().search();
             ASSERT_NE(search, nullptr);
             search->Text1.set_text("Mass");
             search->Command2.press();
             search->List1.set_list_index(0);
             search->List1_DblClick();
             EXPECT_EQ(t.program.app().search(), nullptr);
         },
         4},
        {"prompt OK",
         [](EventDepthTest& t) {
             // A volume flow asked as a mass flow needs the density: the status label asks for it.
             t.select(t.form().List1, "Flowrate (Mass or Volume)");
             t.form().Text2.set_text("Lit/s");
             t.form().Text4.set_text("kg/s");
             t.form().Command1.press();
             ASSERT_EQ(t.form().Label1.caption().rfind("Density:", 0), 0u) << t.form().Label1.caption();
             t.program.reset_probes();
             t.form().Label1.click();
             ASSERT_TRUE(t.program.app().prompt().form.visible());
             t.program.app().prompt().Text1.set_text("1000");
             t.program.app().prompt().Command1.press();
         },
         1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        program.reset_probes();
        step.act(*this);
        EXPECT_EQ(program.calculate.max_depth, step.calculations > 0 ? 1 : 0);
        EXPECT_EQ(program.calculate.runs, step.calculations);
        // Each box's handler runs once at most: the mirror stops at the box already set.
        EXPECT_EQ(program.check1.max_depth, step.check1);
        EXPECT_EQ(program.check2.max_depth, step.check2);
        EXPECT_EQ(program.check1.runs, step.check1);
        EXPECT_EQ(program.check2.runs, step.check2);
        for (const std::string& broken : program.broken_invariants()) ADD_FAILURE() << broken;
    }
}

// The probe itself: a handler that presses Calculate from inside Calculate shows as depth 2,
// so the bounds above would catch such a chain.
TEST_F(EventDepthTest, ProbeSeesANestedPress) {
    bool pressed = false;
    auto& text3_change = form().Text3.on_change;
    text3_change = [this, inner = text3_change, &pressed] {
        inner();
        if (!pressed) {
            pressed = true;
            form().Command1.press();
        }
    };
    program.reset_probes();
    form().Text1.set_text("2");
    form().Command1.press();
    EXPECT_EQ(program.calculate.max_depth, 2);
    EXPECT_EQ(program.calculate.runs, 2);
}

}  // namespace
}  // namespace velmora::test
