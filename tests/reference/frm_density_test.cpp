// The density and diameter prompt, driven through its controls as the main window and the
// user drive it.
#include "reference/frm_density.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/number_text.h"
#include "reference/materials.h"
#include "tests/support/fake_services.h"

namespace velmora::reference {
namespace {

using engine::LeadingNumber;

// kVelocity is a category that asks for a diameter, and kFlow one that asks for a density.
// "Velocity" alone is a different category that the prompt ignores.
constexpr const char* kVelocity = "Velocity (Linear or Angular)";
constexpr const char* kFlow = "Flowrate (Mass or Volume)";

class FrmDensityTest : public ::testing::Test {
protected:
    // Command1 on the main window stands for Calculate. Each accepted OK presses it, so
    // `calculations` counts recalculations. The main form geometry (left 2000, width 12000) feeds
    // the first-open placement test.
    FrmDensityTest() {
        calculate.on_click = [this] { ++calculations; };
        main_form.set_geometry({2000, 1000, 12000, 8000});
    }

    std::vector<std::string> unit_list() const { return prompt.Combo1.items(); }

    // The user picks the material called name in the list the last preparation loaded.
    void pick(const std::string& name) {
        const auto& names = prompt.Combo2[0].items();
        const auto it = std::find(names.begin(), names.end(), name);
        ASSERT_NE(it, names.end()) << name;
        prompt.Combo2[0].set_list_index(static_cast<int>(it - names.begin()));
    }

    void type(const std::string& amount, const std::string& unit) {
        prompt.Text1.set_text(amount);
        prompt.Combo1.set_text(unit);
    }

    // The members are initialised in declaration order, and prompt takes references to table,
    // shared, calculate, main_form and screen. Those members must stay declared before it.
    engine::UnitTable table;
    SharedValues shared;
    platform::CommandButton calculate{"Command1"};
    int calculations = 0;
    platform::Form main_form{"Form2"};
    // Screen size in the same units as the form geometry. The placement test takes its vertical
    // position from this height, not from the main form.
    test::FakeScreen screen{19200, 14400};
    platform::Label status{"Label1"};
    frmDensity prompt{table, shared, calculate, main_form, screen};
};

TEST_F(FrmDensityTest, StartsHiddenAskingForADensity) {
    EXPECT_FALSE(prompt.form.visible());
    EXPECT_EQ(prompt.form.caption(), "Specify additional parameter");
    EXPECT_EQ(prompt.Label1.caption(), "Please specify Density and its Units:");
    EXPECT_EQ(prompt.Text1.text(), "0");
    EXPECT_EQ(prompt.Combo1.text(), "<Unspecified>");
    EXPECT_EQ(prompt.Combo2[0].text(), "<Unspecified>");
    EXPECT_EQ(prompt.Combo2[0].list_count(), 0);
    EXPECT_FALSE(prompt.Combo2[1].visible());
    EXPECT_TRUE(prompt.Command1.is_default());
    EXPECT_TRUE(prompt.Command2.is_cancel());
}

TEST_F(FrmDensityTest, LoadParameterComboOffersTheKindsUnits) {
    struct Case {
        const char* kind;
        const char* prompt_after;
        std::vector<std::string> units;
    };
    // The kind match is exact: lower-case "density" and the empty string load no units. Their
    // prompt text is whatever the previous case left.
    const Case cases[] = {
        {"Diameter", "Please specify Diameter and its Units:", {"cm", "mm", "m", "in", "mil", "ft"}},
        {"Density",
         "Please specify Density and its Units:",
         {"kg/m^3", "g/m^3", "oz/in^3", "kg/cm^3", "lb/in^3", "lb/ft^3", "g/cm^3", "g/mm^3", "slug/cm^3", "slug/mm^3"}},
        // Any other kind empties the list and keeps the prompt text of the case before.
        {"", "Please specify Density and its Units:", {}},
        {"density", "Please specify Density and its Units:", {}},
    };
    // A non-default amount shows that loading a kind's units leaves the amount field alone.
    prompt.Text1.set_text("7");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        prompt.LoadParameterCombo(c.kind);
        EXPECT_EQ(prompt.Label1.caption(), c.prompt_after);
        EXPECT_EQ(unit_list(), c.units);
        EXPECT_EQ(prompt.Combo1.text(), "<Unspecified>") << "the fields are the caller's";
        EXPECT_EQ(prompt.Text1.text(), "7");
    }
}

// Names and densities are paired by position, in table order, not alphabetically.
TEST_F(FrmDensityTest, MaterialPickPairsByPosition) {
    struct Case {
        bool solids;
        const char* name;
        const char* density;
    };
    // The two oils share 880, and "Carbon tetrachloride" comes before "Carbon dioxide". Only
    // pairing by list position gives each name its own density.
    const Case cases[] = {
        {false, "Hydrogen", "0.0851"},
        {false, "Carbon tetrachloride", "1590"},
        {false, "Carbon dioxide", "1.85"},
        {false, "Oil SAE10W30", "880"},
        {false, "Oil SAE30", "880"},
        {false, "Water", "1000"},
        {true, "Iron", "7860"},
        {true, "Wolfram", "19300"},
        {true, "Aluminum", "2700"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.solids) {
            prompt.LoadSolidDensities();
        } else {
            prompt.LoadFluidDensities();
        }
        EXPECT_EQ(prompt.Combo2[0].text(), "") << "loading empties the material field";
        // A wrong unit is set first, so the check after pick shows that a pick also rewrites the
        // unit to kg/m^3.
        prompt.Combo1.set_text("in");
        pick(c.name);
        EXPECT_EQ(prompt.Text1.text(), c.density);
        EXPECT_EQ(prompt.Combo1.text(), "kg/m^3");
    }
}

TEST_F(FrmDensityTest, LoadingFluidsReplacesSolids) {
    prompt.LoadSolidDensities();
    // The solid and fluid lists have 65 and 17 entries. After loading fluids, both combos hold
    // exactly 17, so no solid remains in either.
    ASSERT_EQ(prompt.Combo2[0].list_count(), 65);
    prompt.LoadFluidDensities();
    ASSERT_EQ(prompt.Combo2[0].list_count(), 17);
    ASSERT_EQ(prompt.Combo2[1].list_count(), 17);
    const auto fluids = FluidDensities();
    for (int i = 0; i < 17; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(prompt.Combo2[0].item(i), fluids[static_cast<std::size_t>(i)].name);
        EXPECT_EQ(prompt.Combo2[1].item(i), fluids[static_cast<std::size_t>(i)].density);
    }
}

TEST_F(FrmDensityTest, OkStoresAPickedDensityAndRecalculates) {
    prompt.Prepare(kFlow, status);
    prompt.Open(status.caption(), kFlow);
    pick("Water");
    prompt.Command1.press();

    EXPECT_FALSE(prompt.form.visible());
    EXPECT_EQ(LeadingNumber(shared.gDensity), 1000);
    EXPECT_EQ(shared.gParamUnit, "kg/m^3");
    // OK rewrites the amount with two decimals and a leading space. The status caption on the next
    // Prepare is "Density:  " + " 1000.00" + "  " + unit, hence three spaces after the colon.
    EXPECT_EQ(prompt.Text1.text(), " 1000.00");
    EXPECT_EQ(prompt.Combo1.text(), "kg/m^3");
    EXPECT_EQ(calculations, 1);
    EXPECT_TRUE(shared.gDiameter.empty());

    prompt.Prepare(kFlow, status);
    EXPECT_EQ(status.caption(), "Density:   1000.00  kg/m^3");
}

// A density typed in another unit is stored in kg/m^3 and the unit field follows the
// rewritten amount, so pressing OK again leaves the value as it is.
TEST_F(FrmDensityTest, OkConvertsATypedDensityOnce) {
    struct Case {
        const char* amount;
        const char* unit;
        double kg_per_m3;
    };
    // A pound is 0.45359237 kg and a cubic foot is 1728 × 0.0254³ m³. So 62.42796 lb/ft^3 comes to
    // about 1000 kg/m^3. The tolerance is relative, 1e-9 of the expected value.
    const Case cases[] = {
        {"1", "g/cm^3", 1000},
        {"62.42796", "lb/ft^3", 62.42796 * 0.45359237 / (0.0254 * 0.0254 * 0.0254 * 1728)},
        {"2", "kg/m^3", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        prompt.Prepare(kFlow, status);
        type(c.amount, c.unit);
        prompt.Command1.press();
        EXPECT_NEAR(LeadingNumber(shared.gDensity), c.kg_per_m3, c.kg_per_m3 * 1e-9);
        EXPECT_EQ(prompt.Combo1.text(), "kg/m^3");
        EXPECT_EQ(shared.gParamUnit, "kg/m^3");

        // The unit field now says kg/m^3, so the second OK reads the rewritten amount in that unit
        // and the stored value does not change.
        prompt.Command1.press();
        EXPECT_NEAR(LeadingNumber(shared.gDensity), c.kg_per_m3, c.kg_per_m3 * 1e-9);
    }
}

// The amount field shows two decimals; the stored density keeps them all, and so does a
// second OK on the shown text.
TEST_F(FrmDensityTest, OkKeepsTheFullDensity) {
    prompt.Prepare("Viscosity", status);
    pick("Hydrogen");
    prompt.Command1.press();
    EXPECT_DOUBLE_EQ(LeadingNumber(shared.gDensity), 0.0851);
    // 0.0851 is shown as " .08", with no leading zero. A second OK on that unchanged text still
    // stores 0.0851, and only an edited amount is parsed afresh.
    EXPECT_EQ(prompt.Text1.text(), " .08");

    prompt.Command1.press();
    EXPECT_DOUBLE_EQ(LeadingNumber(shared.gDensity), 0.0851);
    EXPECT_EQ(calculations, 2);

    // An edited amount is read again.
    prompt.Text1.set_text(".09");
    prompt.Command1.press();
    EXPECT_DOUBLE_EQ(LeadingNumber(shared.gDensity), 0.09);
}

// 2 in × 0.0254 m = 0.0508 m. Unlike a density, a diameter leaves the amount and unit fields as
// typed, and the stored unit is "in".
TEST_F(FrmDensityTest, OkStoresADiameterInMetres) {
    prompt.Prepare(kVelocity, status);
    type("2", "in");
    prompt.Command1.press();
    EXPECT_DOUBLE_EQ(LeadingNumber(shared.gDiameter), 0.0508);
    EXPECT_EQ(prompt.Text1.text(), "2");
    EXPECT_EQ(prompt.Combo1.text(), "in");
    EXPECT_EQ(shared.gParamUnit, "in");
    EXPECT_TRUE(shared.gDensity.empty());
    EXPECT_EQ(calculations, 1);

    prompt.Prepare(kVelocity, status);
    EXPECT_EQ(status.caption(), "Diameter:  2  in");
}

// The prompt stores whatever the engine makes of bad input, and the label shows it.
TEST_F(FrmDensityTest, BadInputStoresTheEnginesAnswer) {
    struct Case {
        const char* amount;
        const char* unit;
    };
    // The cases are a non-number, an unknown unit, a unit of another dimension and an empty unit.
    // The stored density is preset to " 42" each time, to show that every case overwrites it with
    // a non-empty zero.
    const Case cases[] = {{"abc", "kg/m^3"}, {"5", "furlong/m^3"}, {"5", "kg/s"}, {"5", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.amount) + " " + c.unit);
        shared.gDensity = " 42";
        prompt.Prepare("Corrosion rate", status);
        type(c.amount, c.unit);
        prompt.Command1.press();
        EXPECT_EQ(LeadingNumber(shared.gDensity), 0);
        EXPECT_FALSE(shared.gDensity.empty());
        prompt.Prepare("Corrosion rate", status);
        EXPECT_EQ(status.caption(), "Density:   0.00  kg/m^3");
    }
}

// Density and diameter keep their own amount and unit through a sequence of both kinds.
TEST_F(FrmDensityTest, EachKindKeepsItsOwnAmountAndUnit) {
    struct Step {
        const char* category;
        // Steps with a null amount are only prepared. The others are typed, confirmed with OK and
        // prepared again, so the checks see the caption built from the stored value.
        const char* amount;  // entered and confirmed; null: only prepared
        const char* unit;
        const char* shown_amount;
        const char* shown_unit;
        const char* caption;
    };
    // Defaults are "0" in m for a diameter and "0" in kg/m^3 for a density. The 62.4279605761446
    // lb/ft^3 step comes out as " 1000.00" kg/m^3, and a later diameter step still shows "2 in".
    const Step steps[] = {
        {kVelocity, nullptr, nullptr, "0", "m", "Diameter:  0  m"},
        {"Viscosity", nullptr, nullptr, "0", "kg/m^3", "Density:  0  kg/m^3"},
        {kVelocity, "2", "in", "2", "in", "Diameter:  2  in"},
        {"Viscosity", nullptr, nullptr, "0", "kg/m^3", "Density:  0  kg/m^3"},
        {kFlow, "62.4279605761446", "lb/ft^3", " 1000.00", "kg/m^3", "Density:   1000.00  kg/m^3"},
        {kVelocity, nullptr, nullptr, "2", "in", "Diameter:  2  in"},
        {"Corrosion rate", nullptr, nullptr, " 1000.00", "kg/m^3", "Density:   1000.00  kg/m^3"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.category) + (s.amount ? " entering " : "") + (s.amount ? s.amount : ""));
        prompt.Prepare(s.category, status);
        if (s.amount != nullptr) {
            type(s.amount, s.unit);
            prompt.Command1.press();
            prompt.Prepare(s.category, status);
        }
        EXPECT_EQ(prompt.Text1.text(), s.shown_amount);
        EXPECT_EQ(prompt.Combo1.text(), s.shown_unit);
        EXPECT_EQ(status.caption(), s.caption);
    }
    EXPECT_DOUBLE_EQ(LeadingNumber(shared.gDiameter), 0.0508);
    EXPECT_NEAR(LeadingNumber(shared.gDensity), 1000, 1e-9);
}

// Changing the kind asked for shows that kind's value in use; the stored values stay.
TEST_F(FrmDensityTest, PreparationShowsTheValueInUseOfItsKind) {
    prompt.Prepare(kFlow, status);
    pick("Water");
    prompt.Command1.press();
    prompt.Prepare(kVelocity, status);
    type("3", "cm");
    prompt.Command1.press();
    ASSERT_EQ(calculations, 2);

    struct Case {
        const char* category;
        const char* amount;
        const char* caption;
    };
    // Alternating kinds shows each kind's own value in use: the 3 cm diameter and the Water
    // density of 1000.
    const Case cases[] = {
        {kVelocity, "3", "Diameter:  3  cm"},
        {"Corrosion rate", " 1000.00", "Density:   1000.00  kg/m^3"},
        {"Viscosity", " 1000.00", "Density:   1000.00  kg/m^3"},
        {kVelocity, "3", "Diameter:  3  cm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        // Prepare returns true for every category this prompt handles;
        // PreparationIgnoresOtherCategories shows it returning false for others.
        EXPECT_TRUE(prompt.Prepare(c.category, status));
        EXPECT_EQ(prompt.Text1.text(), c.amount);
        EXPECT_EQ(status.caption(), c.caption);
    }
    EXPECT_EQ(LeadingNumber(shared.gDensity), 1000);
    EXPECT_DOUBLE_EQ(LeadingNumber(shared.gDiameter), 0.03);
    EXPECT_FALSE(prompt.form.visible()) << "preparing never shows the prompt";
}

TEST_F(FrmDensityTest, PreparationLoadsTheCategorysMaterials) {
    struct Case {
        const char* category;
        bool list_shown;
        const char* first_material;
        int count;
    };
    // Corrosion rate loads the solids (65, starting with "Aluminum"); Flowrate and Viscosity load
    // the fluids (17, starting with "Air"). The diameter category hides the list and leaves the
    // fluids from the previous case in it.
    const Case cases[] = {
        {"Corrosion rate", true, "Aluminum", 65},
        {kFlow, true, "Air", 17},
        {kVelocity, false, "Air", 17},  // hidden, left as it was
        {"Viscosity", true, "Air", 17},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        prompt.Prepare(c.category, status);
        EXPECT_EQ(prompt.Combo2[0].visible(), c.list_shown);
        EXPECT_EQ(prompt.Combo2[0].item(0), c.first_material);
        EXPECT_EQ(prompt.Combo2[0].list_count(), c.count);
        EXPECT_EQ(prompt.Combo2[1].list_count(), c.count);
    }
}

TEST_F(FrmDensityTest, PreparationIgnoresOtherCategories) {
    status.set_caption("Error !");
    prompt.Combo1.set_text("x");
    // "Length" and plain "Velocity" are not handled. The status caption, the unit field and the
    // empty material list all stay as they were.
    EXPECT_FALSE(prompt.Prepare("Length", status));
    EXPECT_FALSE(prompt.Prepare("Velocity", status));
    EXPECT_EQ(status.caption(), "Error !");
    EXPECT_EQ(prompt.Combo1.text(), "x");
    EXPECT_EQ(prompt.Combo2[0].list_count(), 0);
}

TEST_F(FrmDensityTest, OpenNeedsADensityOrDiameterCaption) {
    // None of these captions opens the prompt, including a cut-short "Dens" and a lower-case
    // "density:". The form stays hidden and no units are loaded.
    for (const char* caption : {"Error !", "Jan 2024 Rates", "", "Dens", "density:  0  "}) {
        SCOPED_TRACE(caption);
        prompt.Open(caption, "Viscosity");
        EXPECT_FALSE(prompt.form.visible());
        EXPECT_EQ(prompt.Combo1.list_count(), 0);
    }
}

TEST_F(FrmDensityTest, OpenLoadsTheKindOfTheSideListsCategory) {
    struct Case {
        const char* caption;
        const char* category;
        std::size_t units;
        const char* prompt_text;
    };
    // The kind comes from the category, not the caption. A "Density:" caption with kVelocity loads
    // the 6 diameter units. "Length" loads none and keeps the prompt text of the case before.
    const Case cases[] = {
        {"Density:  0  ", kVelocity, 6, "Please specify Diameter and its Units:"},
        {"Diameter:  0  ", "Corrosion rate", 10, "Please specify Density and its Units:"},
        {"Density:  0  ", "Length", 0, "Please specify Density and its Units:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        prompt.form.set_visible(false);
        prompt.Open(c.caption, c.category);
        EXPECT_TRUE(prompt.form.visible());
        EXPECT_EQ(unit_list().size(), c.units);
        EXPECT_EQ(prompt.Label1.caption(), c.prompt_text);
    }
    // Opened on a category of neither kind, OK still goes by the prompt text.
    type("1", "g/cm^3");
    prompt.Command1.press();
    EXPECT_NEAR(LeadingNumber(shared.gDensity), 1000, 1e-9);
}

TEST_F(FrmDensityTest, FirstOpenPlacesThePromptBesideTheMainWindow) {
    prompt.Open("Density:  0  ", kFlow);
    // The left edge is 2000 + 0.15 × 12000 = 3800. The top is centred on the 14400-high screen and
    // then raised by 500.
    const int left = 2000 + static_cast<int>(0.15 * 12000);
    const int top = (14400 - prompt.form.height()) / 2 - 500;
    EXPECT_EQ(prompt.form.left(), left);
    EXPECT_EQ(prompt.form.top(), top);

    // Later showings keep where the user left it.
    prompt.Command2.press();
    // The main window and the prompt are moved after Cancel. Reopening keeps the prompt where it
    // was, not beside the main window.
    main_form.set_left(100);
    prompt.form.set_left(9000);
    prompt.Open("Density:  0  ", kFlow);
    EXPECT_EQ(prompt.form.left(), 9000);
}

TEST_F(FrmDensityTest, PlacementStaysOnASmallScreen) {
    // On a 1000-high screen, (1000 - height) / 2 - 500 is below zero for any positive height, and
    // the placement keeps the top at 0.
    test::FakeScreen tiny{1000, 1000};
    frmDensity small{table, shared, calculate, main_form, tiny};
    small.Open("Density:  0  ", kFlow);
    EXPECT_EQ(small.form.top(), 0);
}

TEST_F(FrmDensityTest, ResetOnlyWhenAskingForThatKind) {
    prompt.Prepare(kFlow, status);
    type("5", "g/cm^3");
    // The prompt is asking for a density, so a diameter reset leaves the typed fields alone.
    prompt.reset_if_asking_for(PromptKind::Diameter);
    EXPECT_EQ(prompt.Text1.text(), "5");
    EXPECT_EQ(prompt.Combo1.text(), "g/cm^3");
    // Back to the density in use: none yet.
    prompt.reset_if_asking_for(PromptKind::Density);
    EXPECT_EQ(prompt.Text1.text(), "0");
    EXPECT_EQ(prompt.Combo1.text(), "kg/m^3");
}

// Entering a value without the window, as a script does, goes through the same OK.
TEST_F(FrmDensityTest, AcceptEntersAndConfirms) {
    // accept takes the kind name, amount and unit, and confirms without showing the form. Each
    // call recalculates, and each kind's stored value survives the other's.
    prompt.accept("Diameter", "2", "in");
    EXPECT_DOUBLE_EQ(LeadingNumber(shared.gDiameter), 0.0508);
    EXPECT_EQ(shared.gParamUnit, "in");
    prompt.accept("Density", "1", "g/cm^3");
    EXPECT_NEAR(LeadingNumber(shared.gDensity), 1000, 1e-9);
    EXPECT_EQ(prompt.Text1.text(), " 1000.00");
    EXPECT_EQ(shared.gParamUnit, "kg/m^3");
    EXPECT_DOUBLE_EQ(LeadingNumber(shared.gDiameter), 0.0508);
    EXPECT_EQ(calculations, 2);
    EXPECT_FALSE(prompt.form.visible());
}

// Cancel stores nothing and puts the fields back to the value in use, so neither the prompt
// nor the status caption ever shows an amount that was not accepted.
TEST_F(FrmDensityTest, CancelRestoresTheValueInUse) {
    // 5 g/cm^3 is stored as 5000 kg/m^3 and becomes the value in use that Cancel restores.
    prompt.accept("Density", "5", "g/cm^3");
    const std::string stored = shared.gDensity;
    prompt.Prepare(kFlow, status);
    prompt.Open(status.caption(), kFlow);
    type("9", "lb/ft^3");
    pick("Water");
    type("850", "kg/m^3");
    // A Calculate while the prompt is open keeps what is being typed, and names the value in use.
    prompt.Prepare(kFlow, status);
    EXPECT_EQ(prompt.Text1.text(), "850");
    EXPECT_EQ(status.caption(), "Density:   5000.00  kg/m^3");
    prompt.Command2.press();
    EXPECT_FALSE(prompt.form.visible());
    EXPECT_EQ(shared.gDensity, stored);
    EXPECT_EQ(shared.gParamUnit, "kg/m^3");
    EXPECT_EQ(calculations, 1);
    EXPECT_EQ(prompt.Text1.text(), " 5000.00");
    EXPECT_EQ(prompt.Combo1.text(), "kg/m^3");
    // The density in use was typed, not picked, so Cancel also puts the material field back to
    // "<Unspecified>".
    EXPECT_EQ(prompt.Combo2[0].text(), "<Unspecified>");
    prompt.Prepare(kFlow, status);
    EXPECT_EQ(status.caption(), "Density:   5000.00  kg/m^3");

    // A diameter prompt cancelled goes back to the diameter in use.
    prompt.Prepare(kVelocity, status);
    prompt.Open(status.caption(), kVelocity);
    type("7", "ft");
    prompt.Command2.press();
    // No diameter has been accepted yet, so Cancel returns to the default "0" in m.
    EXPECT_EQ(prompt.Text1.text(), "0");
    EXPECT_EQ(prompt.Combo1.text(), "m");
}

// The material stays named while its density is the one in use.
TEST_F(FrmDensityTest, TheMaterialInUseIsKept) {
    prompt.Prepare(kFlow, status);
    pick("Water");
    prompt.Command1.press();
    EXPECT_EQ(shared.gDensityMaterial, "Water");
    EXPECT_EQ(prompt.density_in_use().material, "Water");
    // OK again without an edit keeps it.
    prompt.Command1.press();
    EXPECT_EQ(shared.gDensityMaterial, "Water");

    prompt.Open(status.caption(), kFlow);
    pick("Air");
    prompt.Command2.press();
    // Cancel after picking Air brings back Water and its amount, because Water's density is the
    // one in use.
    EXPECT_EQ(prompt.Combo2[0].text(), "Water");
    EXPECT_EQ(prompt.Text1.text(), " 1000.00");

    // A picked density that is then edited is the user's own.
    pick("Air");
    // Editing a picked amount before OK clears the stored material. The typed 1.3 is stored as it
    // stands.
    prompt.Text1.set_text("1.3");
    prompt.Command1.press();
    EXPECT_EQ(shared.gDensityMaterial, "");
    EXPECT_NEAR(LeadingNumber(shared.gDensity), 1.3, 1e-12);
}

TEST_F(FrmDensityTest, CloseRequestIsRefused) {
    prompt.Open("Density:  0  ", kFlow);
    prompt.Text1.set_text("12");
    // Form_QueryUnload answers true here; after unload the prompt is still visible, keeps its
    // typed text, stores nothing and triggers no calculation.
    EXPECT_TRUE(prompt.Form_QueryUnload());
    prompt.form.unload();
    EXPECT_TRUE(prompt.form.visible());
    EXPECT_EQ(prompt.Text1.text(), "12");
    EXPECT_TRUE(shared.gDensity.empty());
    EXPECT_EQ(calculations, 0);
}

TEST_F(FrmDensityTest, AmountIsSelectedWhenFocused) {
    prompt.accept("Density", "1234", "kg/m^3");
    prompt.Open("Density:  0  ", kFlow);
    EXPECT_TRUE(prompt.Text1.has_focus());
    // Opening focuses the amount and selects all of it, the rewritten " 1234.00".
    EXPECT_EQ(prompt.Text1.selected_text(), " 1234.00");
    prompt.Text1.set_text("1234");

    prompt.Combo1.set_focus();
    // The caret is moved away while the amount has no focus. Focusing it again still selects the
    // whole text, and focusing the form passes focus on to the amount.
    prompt.Text1.set_sel_start(2);
    prompt.Text1.set_focus();
    EXPECT_EQ(prompt.Text1.selected_text(), "1234");

    prompt.Command1.set_focus();
    prompt.form.set_focus();
    EXPECT_TRUE(prompt.Text1.has_focus());
    EXPECT_FALSE(prompt.Command1.has_focus());
}

}  // namespace
}  // namespace velmora::reference

namespace velmora::reference {
namespace {

// Signal levels ask for the impedance their power and voltage meet in: the usual ones to
// pick, or one typed in any resistance unit.
TEST_F(FrmDensityTest, SignalLevelsAskForAnImpedance) {
    // Signal levels ask for an impedance, offering three common values to pick and three
    // resistance units. Unlike density and diameter, gImpedance is compared as a number.
    ASSERT_TRUE(prompt.Prepare("Signal level", status));
    EXPECT_EQ(status.caption(), "Impedance:  0  ohm");
    EXPECT_EQ(prompt.Label1.caption(), "Please specify Impedance and its Units:");
    EXPECT_EQ(unit_list(), (std::vector<std::string>{"ohm", "kilo_ohm", "mega_ohm"}));
    EXPECT_EQ(prompt.Combo2[0].items(), (std::vector<std::string>{"50 Ω", "75 Ω", "600 Ω"}));

    pick("75 Ω");
    prompt.Command1.press();
    EXPECT_EQ(shared.gImpedance, 75);
    EXPECT_EQ(calculations, 1);
    prompt.Prepare("Signal level", status);
    EXPECT_EQ(status.caption(), "Impedance:  75  ohm");

    // 1.5 kilo_ohm is stored as 1500. The caption then shows it in ohm, with no decimals.
    type("1.5", "kilo_ohm");
    prompt.Command1.press();
    EXPECT_DOUBLE_EQ(shared.gImpedance, 1500);
    prompt.Prepare("Signal level", status);
    EXPECT_EQ(status.caption(), "Impedance:  1500  ohm");
    // The other kinds keep their own values.
    EXPECT_TRUE(shared.gDensity.empty());
    EXPECT_TRUE(shared.gDiameter.empty());
}

TEST_F(FrmDensityTest, AnImpedanceThatIsNoResistanceAboveZeroIsNone) {
    // A zero, a negative amount, a non-number and a unit that is no resistance each replace the
    // preset 50 with 0. The caption then shows "0 ohm".
    for (const auto& [amount, unit] : {std::pair{"0", "ohm"}, {"-50", "ohm"}, {"abc", "ohm"}, {"5", "kg"}}) {
        SCOPED_TRACE(std::string(amount) + " " + unit);
        shared.gImpedance = 50;
        prompt.Prepare("Signal level", status);
        type(amount, unit);
        prompt.Command1.press();
        EXPECT_EQ(shared.gImpedance, 0);
        prompt.Prepare("Signal level", status);
        EXPECT_EQ(status.caption(), "Impedance:  0  ohm");
    }
}

}  // namespace
}  // namespace velmora::reference
