// The prompt's new ways in: a density written on a scale, a gas, and a pipe by its
// nominal size and schedule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/number_text.h"
#include "reference/frm_density.h"
#include "reference/pipe_sizes.h"
#include "tests/support/fake_services.h"

namespace velmora::reference {
namespace {

using engine::LeadingNumber;

// Every test gets a fresh prompt wired to a unit table, the shared values it writes its answers
// into, a button, a form and a fake screen.
class ScalePromptTest : public ::testing::Test {
protected:
    engine::UnitTable table;
    SharedValues shared;
    platform::CommandButton calculate{"Command1"};
    platform::Form main_form{"Form2"};
    test::FakeScreen screen{19200, 14400};
    frmDensity prompt{table, shared, calculate, main_form, screen};
};

TEST_F(ScalePromptTest, ADensityOnAScaleInTheAmountOrTheUnitBox) {
    // SG = 141.5 / (API + 131.5) and 999.016 kg/m^3 water; Brix 12 is SG 20/20 1.04837 of
    // 997.17 kg/m^3 water (NIST C440).
    struct Case {
        const char* amount;
        const char* unit;
        double density;
    };
    // Worked example: API 35 gives SG 141.5 / (35 + 131.5) = 141.5 / 166.5 ≈ 0.8498, and × 999.016
    // ≈ 849.0 kg/m^3. The scale may be written after the amount or typed in the unit box, Brix is
    // accepted as "Brix" or "°Bx", and a plain 850 kg/m^3 passes unchanged.
    for (const Case& c : {Case{"35 API", "kg/m^3", 141.5 / 166.5 * 999.016}, Case{"35", "API", 141.5 / 166.5 * 999.016},
                          Case{"0.85 SG", "kg/m^3", 0.85 * 999.016}, Case{"12 Brix", "g/cm^3", 1.04837 * 997.17},
                          Case{"12 °Bx", "kg/m^3", 1.04837 * 997.17}, Case{"850", "kg/m^3", 850}}) {
        prompt.accept("Density", c.amount, c.unit);
        // The density is stored as text, so its leading number is read back and compared within a
        // relative tolerance of 1E-9.
        EXPECT_NEAR(LeadingNumber(shared.gDensity), c.density, 1E-9 * c.density) << c.amount << " " << c.unit;
    }
}

TEST_F(ScalePromptTest, AGasTypedOrPickedBecomesTheGasOfStandardVolumes) {
    // Typed: the gas at 0 degC and 101.325 kPa, rho = p M / (R T).
    prompt.accept("Density", "carbon dioxide", "kg/m^3");
    EXPECT_EQ(shared.gGas, "carbon dioxide");
    EXPECT_DOUBLE_EQ(shared.gGasMolarMass, 44.0095E-03);
    // Worked example: 101325 × 0.0440095 / (8.314462618 × 273.15) ≈ 4459.3 / 2271.1 ≈ 1.9635
    // kg/m^3.
    EXPECT_NEAR(LeadingNumber(shared.gDensity), 101325 * 44.0095E-03 / (8.314462618 * 273.15), 1E-9);
    prompt.accept("Density", "natural gas 0.65", "kg/m^3");
    // Natural gas given a relative density of 0.65 gets 0.65 × 28.9647 g/mol ≈ 18.83 g/mol.
    EXPECT_NEAR(shared.gGasMolarMass, 0.65 * 28.9647E-03, 1E-15);
    // Picked from the fluids: the table's density stays, the gas is set.
    platform::Label status{"Label1"};
    // Preparing for flowrate fills Combo2[0] with fluid names. Choosing Air and pressing Command1
    // stores the gas name in lower case and keeps the table's 1.22 kg/m^3 rather than computing
    // one.
    prompt.Prepare("Flowrate (Mass or Volume)", status);
    const auto& names = prompt.Combo2[0].items();
    const auto air = std::find(names.begin(), names.end(), "Air");
    ASSERT_NE(air, names.end());
    prompt.Combo2[0].set_list_index(static_cast<int>(air - names.begin()));
    prompt.Command1.press();
    EXPECT_EQ(shared.gGas, "air");
    EXPECT_DOUBLE_EQ(LeadingNumber(shared.gDensity), 1.22);
    // A bare number stays a density.
    prompt.accept("Density", "0.65", "kg/m^3");
    // A bare number is not taken as a gas relative density but stored as the density itself.
    EXPECT_DOUBLE_EQ(LeadingNumber(shared.gDensity), 0.65);
}

TEST(PipeTable, GivesTheInsideDiameterOfTheStandardsRows) {
    const PipeTable pipes = PipeTable::Load(VELMORA_SHIPPED_DATA_DIR);
    // VELMORA_SHIPPED_DATA_DIR points at the shipped data folder, and more than 300 rows shows the
    // whole table was read.
    ASSERT_GT(pipes.rows().size(), 300u);
    // Rows of ASME B36.10M and B36.19M as pipe-sizes.tsv gives them: outside, wall, inside.
    struct Case {
        const char* designation;
        double outside, wall, inside;
        const char* statement;
    };
    // Find accepts NPS or DN designations, any letter case, and a schedule with or without "Sch".
    // PipeStatement always names the pipe by NPS with the schedule in upper case, so DN 100 reads
    // back as NPS 4.
    for (const Case& c : {Case{"NPS 2 Sch 40", 60.3, 3.91, 52.48, "NPS 2 Sch 40, inside 52.48 mm"},
                          Case{"DN 100 Sch 80", 114.3, 8.56, 97.18, "NPS 4 Sch 80, inside 97.18 mm"},
                          Case{"nps 1-1/2 sch 10s", 48.3, 2.77, 42.76, "NPS 1-1/2 Sch 10S, inside 42.76 mm"},
                          Case{"6 XS", 168.3, 10.97, 146.36, "NPS 6 XS, inside 146.36 mm"}}) {
        const std::optional<PipeSize> p = pipes.Find(c.designation);
        ASSERT_TRUE(p) << c.designation;
        EXPECT_DOUBLE_EQ(p->outside_mm, c.outside) << c.designation;
        EXPECT_DOUBLE_EQ(p->wall_mm, c.wall) << c.designation;
        EXPECT_DOUBLE_EQ(p->inside_mm, c.inside) << c.designation;
        // For example, 60.3 − 2 × 3.91 = 52.48 mm.
        EXPECT_NEAR(p->inside_mm, c.outside - 2 * c.wall, 1E-9) << c.designation;
        EXPECT_EQ(PipeStatement(*p), c.statement);
    }
    // An unknown schedule, a size with no schedule and empty text all return no pipe.
    EXPECT_FALSE(pipes.Find("NPS 2 Sch 41"));
    EXPECT_FALSE(pipes.Find("NPS 2"));
    EXPECT_FALSE(pipes.Find(""));
}

TEST(PipeTable, EveryRowIsOutsideLessTwoWalls) {
    const PipeTable pipes = PipeTable::Load(VELMORA_SHIPPED_DATA_DIR);
    ASSERT_FALSE(pipes.rows().empty());
    for (const PipeSize& p : pipes.rows())
        EXPECT_NEAR(p.inside_mm, p.outside_mm - 2 * p.wall_mm, 0.011) << p.nps << " " << p.schedule;
}

TEST_F(ScalePromptTest, APipeBecomesTheDiameterAndIsNamed) {
    const std::optional<PipeSize> p = PipeTable::Load(VELMORA_SHIPPED_DATA_DIR).Find("NPS 2 Sch 40");
    ASSERT_TRUE(p);
    prompt.accept_pipe(*p);
    // 52.48 mm is stored as 0.05248, so the shared diameter is in metres, while the prompt keeps
    // the amount in millimetres and the pipe's statement as its material.
    EXPECT_NEAR(LeadingNumber(shared.gDiameter), 0.05248, 1E-15);
    EXPECT_EQ(prompt.diameter_in_use().amount, "52.48");
    EXPECT_EQ(prompt.diameter_in_use().unit, "mm");
    EXPECT_EQ(prompt.diameter_in_use().material, "NPS 2 Sch 40, inside 52.48 mm");
}

}  // namespace
}  // namespace velmora::reference

namespace velmora::reference {
namespace {

TEST_F(ScalePromptTest, PipeSizeShowsForADiameterAndEntersThePipeChosen) {
    platform::Label status{"Label1"};
    prompt.Prepare("Flowrate (Mass or Volume)", status);
    // The pipe-size button shows only for a category that takes a diameter; it stays hidden for
    // flowrate here.
    EXPECT_FALSE(prompt.Command3.visible());
    prompt.Prepare("Velocity (Linear or Angular)", status);
    EXPECT_TRUE(prompt.Command3.visible());
    EXPECT_EQ(prompt.Command3.caption(), "Pipe size...");

    const PipeTable pipes = PipeTable::Load(VELMORA_SHIPPED_DATA_DIR);
    int asked = 0;
    // The first ask stands for a cancelled dialog and returns no pipe; the second returns DN 100
    // Sch 80.
    prompt.choose_pipe = [&]() -> std::optional<PipeSize> {
        ++asked;
        return asked == 1 ? std::nullopt : pipes.Find("DN 100 Sch 80");
    };
    prompt.Command3.press();  // cancelled: nothing changes
    EXPECT_EQ(prompt.diameter_in_use().amount, "0");
    prompt.Command3.press();
    EXPECT_EQ(asked, 2);
    // 97.18 mm becomes 0.09718 m.
    EXPECT_NEAR(LeadingNumber(shared.gDiameter), 0.09718, 1E-15);
    EXPECT_EQ(prompt.diameter_in_use().material, "NPS 4 Sch 80, inside 97.18 mm");
}

}  // namespace
}  // namespace velmora::reference
