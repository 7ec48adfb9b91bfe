// The unit file we ship: every listed unit converts to the first unit of its
// category, and conversions between listed units agree with known figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/number_text.h"
#include "engine/result_format.h"
#include "platform/std_file_system.h"
#include "tests/engine/pressure_marks.h"
#include "tests/window/window_fixture.h"

namespace velmora::test {
namespace {

using engine::LeadingNumber;

constexpr double kPi = 3.14159265358979323846;

// The unit table's factors are exact from their definitions; the figures below are written
// to seven or eight digits, so they hold to 1e-6.
constexpr double kTable = 1e-6;

// What the result box can show of x: it is cut, not rounded, after the decimals it keeps.
double display_step(double x) { return 1.01 * std::pow(10.0, -(engine::DecimalMagnitude(x) + 3)); }

class ShippedUnitsTest : public WindowTest {
protected:
    void SetUp() override {
        // What the prompt's OK leaves: 1000 kg/m^3 and a diameter of 0.1 m.
        shared.gDensity = " 1000";
        shared.gDiameter = " .1";
        form = std::make_unique<window::Form2>(table, shared, window::Form2Services{dialogs, screen, process, disk},
                                               VELMORA_SHIPPED_DATA_DIR);
        form->Form_Load();
        normal_layout();
    }

    // "Corrosion rate" asks first; with OK and its own program absent it converts here.
    void choose(std::string_view category) {
        if (category == "Corrosion rate") dialogs.script({true});
        pick_category(category);
    }

    std::vector<std::string> side_list() const {
        std::vector<std::string> items;
        for (int i = 0; i < form->List1.list_count(); ++i) items.push_back(form->List1.item(i));
        return items;
    }

    struct Case {
        const char* category;
        const char* value;
        const char* from;
        const char* to;
        double want;
        double tolerance = kTable;  // relative
    };

    // Values are chosen so that the three decimals shown keep the result's precision.
    void check(std::span<const Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.category) + ": " + c.value + " " + c.from + " to " + c.to);
            choose(c.category);
            pick_units(c.from, c.to);
            const double got = LeadingNumber(calculate(c.value));
            EXPECT_NEAR(got, c.want, std::max(c.want * c.tolerance, display_step(c.want)));
        }
    }

    const platform::StdFileSystem disk;  // the shipped data folder, read from the disk
};

TEST_F(ShippedUnitsTest, ListsTheCategoriesTheCalculateCommandTreatsSpecially) {
    const std::vector<std::string> items = side_list();
    for (const char* category :
         {"Mass or Weight", "Viscosity", "Flowrate (Mass or Volume)", "Velocity (Linear or Angular)", "Corrosion rate",
          "Number formats", "Temperature", "- Miscellaneous -", "Currencies"}) {
        SCOPED_TRACE(category);
        EXPECT_EQ(std::count(items.begin(), items.end(), category), 1);
    }
}

TEST_F(ShippedUnitsTest, EveryListedUnitConvertsToTheFirstUnitOfItsCategory) {
    int categories = 0;
    for (const std::string& category : side_list()) {
        if (category == "Currencies") continue;  // its names come from the rates file
        SCOPED_TRACE(category);
        choose(category);
        ++categories;
        ASSERT_GE(form->List2.list_count(), 2);
        ASSERT_EQ(form->List4.list_count(), form->List2.list_count());
        const bool formats = category == "Number formats";
        // A category of scales holds several quantities (power and voltage levels, gauges
        // and areas): each unit converts to another of its list, not always to the first.
        const bool scales = category == "Wire gauge" || category == "Signal level" || category == "Density scales" ||
                            category == "Gauge pressure" || category == "Standard gas flow" ||
                            category == "Standard gas volume" || category == "Ratio";
        for (int i = 0; i < form->List2.list_count(); ++i) {
            const std::string unit = form->List2.item(i);
            SCOPED_TRACE(unit);
            form->List2.set_list_index(i);
            form->List4.set_list_index(0);
            if (scales) {
                bool converts = false;
                for (int j = 0; j < form->List4.list_count() && !converts; ++j) {
                    if (j == i) continue;
                    form->List4.set_list_index(j);
                    converts = LeadingNumber(calculate("1")) != 0 && form->last_result_ok();
                }
                EXPECT_TRUE(converts);
            } else if (formats) {
                EXPECT_NE(calculate(unit == "Roman" ? "XII" : "11"), "");  // digits of every radix
            } else {
                const std::string result = calculate("1");
                EXPECT_NE(result, "0.000 x E+00");
                EXPECT_NE(LeadingNumber(result), 0);
            }
        }
    }
    EXPECT_GE(categories, 50);
}

TEST_F(ShippedUnitsTest, LengthAreaVolumeAndDischargeAgreeWithKnownFigures) {
    static constexpr Case kCases[] = {
        {"Length", "1000", "ft", "m", 1000 * 0.3048},
        {"Length", "1000", "in", "mm", 1000 * 25.4},
        {"Length", "1000", "mile", "km", 1000 * 1.609344},
        {"Length", "1000", "yard", "m", 1000 * 0.9144},
        {"Length", "1000", "fathom", "m", 1000 * 1.8288},
        {"Length", "1000", "furlong", "m", 1000 * 201.168},
        {"Length", "1000", "mil", "micron", 1000 * 25.4},
        {"Length", "1000", "angstrom", "nano_m", 1000 * 0.1},
        {"Length", "1", "lightyear", "km", 9.4607304725808e12},
        {"Length", "1000", "NauticalMile", "km", 1000 * 1.852},
        {"Length", "1", "AstronomicalUnit", "km", 1.495978707e8},
        {"Area", "1000", "ft^2", "m^2", 1000 * 0.09290304},
        {"Area", "1000", "acre", "m^2", 1000 * 4046.8564224},
        {"Area", "1", "hectare", "m^2", 10000},
        {"Area", "1000", "mile^2", "km^2", 1000 * 2.589988110336},
        {"Volume", "1000", "gal", "lit", 1000 * 3.785411784},
        {"Volume", "1000", "UKgal", "lit", 1000 * 4.54609},
        {"Volume", "1000", "ft^3", "lit", 1000 * 28.316846592},
        {"Volume", "1000", "barrel", "lit", 1000 * 158.987294928},
        {"Volume", "1000", "ozf", "ml", 1000 * 29.5735295625},
        {"Volume", "1", "m^3", "lit", 1000},
        {"Discharge", "1000", "gal/min", "lit/s", 1000 * 3.785411784 / 60},
        {"Discharge", "1000", "ft^3/s", "m^3/hr", 1000 * 0.028316846592 * 3600},
        {"Discharge", "1", "mega_gal/day", "m^3/hr", 3785.411784 / 24},
    };
    check(kCases);
}

TEST_F(ShippedUnitsTest, MassForcePressureAndMomentAgreeWithKnownFigures) {
    static constexpr Case kCases[] = {
        {"Mass", "1000", "lb", "kg", 1000 * 0.45359237},
        {"Mass", "1000", "oz", "g", 1000 * 28.349523125},
        {"Mass", "1000", "slug", "kg", 1000 * 14.593902937},
        {"Mass", "1000", "grain", "mg", 1000 * 64.79891},
        {"Mass", "1000", "stone", "kg", 1000 * 6.35029318},
        {"Force", "1000", "lbf", "N", 1000 * 4.4482216152605},
        {"Force", "1000", "kgf", "N", 1000 * 9.80665},
        {"Force", "1000", "kip", "kilo_N", 1000 * 4.4482216152605},
        {"Force", "1000000", "dyne", "N", 10},
        {"Acceleration", "1000", "g", "m/s^2", 1000 * 9.80665},
        {"Acceleration", "1000", "ft/s^2", "m/s^2", 1000 * 0.3048},
        {"Pressure", "1000", "psi", "Pa", 1000 * 6894.757293168},
        {"Pressure", "1", "atm", "Pa", 101325},
        {"Pressure", "1000", "bar", "kilo_Pa", 1000 * 100},
        {"Pressure", "1000", "mmHg", "Pa", 1000 * 133.322387415},
        {"Pressure", "1000", "inchWater", "Pa", 1000 * 249.08891},
        {"Pressure", "1000", "kgf/cm^2", "Pa", 1000 * 98066.5},
        {"Pressure", "1000", "lbf/in^2", "psi", 1000},
        {"Stress", "1000", "ksi", "mega_Pa", 1000 * 6.894757293168},
        {"Stress", "1000", "kgf/mm^2", "mega_Pa", 1000 * 9.80665},
        {"Moment", "1000", "lbf-ft", "N-m", 1000 * 1.3558179483314},
        {"Moment", "1000", "lbf-in", "N-m", 1000 * 0.1129848290276},
        {"Mass or Weight", "1000", "kgf", "kg", 1000},
        {"Mass or Weight", "1000", "kg", "N", 1000 * 9.80665},
        {"Mass or Weight", "1000", "lbf", "lb", 1000},
    };
    check(kCases);
}

TEST_F(ShippedUnitsTest, EnergyPowerAndHeatAgreeWithKnownFigures) {
    static constexpr Case kCases[] = {
        {"Energy", "1000", "Btu", "J", 1000 * 1055.05585},
        {"Energy", "1", "KWH", "kilo_J", 3600},
        {"Energy", "1000", "lbf-ft", "J", 1000 * 1.3558179483314},
        {"Energy", "1", "therm", "mega_J", 105.505585},
        {"Energy", "1E+22", "eV", "J", 1602.176634},
        {"Energy", "1000", "LitreAtmosphere", "J", 1000 * 101.325},
        {"Power", "1000", "hp", "W", 1000 * 745.69987},
        {"Power", "1000", "TR", "W", 1000 * 3516.8528},
        {"Power", "1000", "Btu/hr", "W", 1000 * 0.29307107},
        {"Heat transfer coefficient", "1000", "Btu/hr-ft^2-F", "J/s-m^2-K", 1000 * 5.678263},
        {"Thermal conductivity", "1000", "Btu/hr-ft-F", "J/s-m-K", 1000 * 1.730735},
        {"Specific heat", "1", "Btu/lb-F", "J/kg-K", 4186.8},
        {"Energy", "1000", "cal", "J", 1000 * 4.1868},
        {"Power", "1000", "kilo_cal/hr", "W", 1000 * 4.1868 / 3.6},
        {"Temperature", "100", "C", "F", 212},
        {"Temperature", "98.6", "F", "C", 37},
        {"Temperature", "0", "C", "K", 273.15},
        {"Temperature", "671.67", "R", "C", 100},
    };
    check(kCases);
}

TEST_F(ShippedUnitsTest, VelocityFlowViscosityAndCorrosionAgreeWithKnownFigures) {
    // With 1000 kg/m^3 and 0.1 m stored, as the fixture does.
    static constexpr Case kCases[] = {
        {"Velocity", "1000", "mile/hr", "km/hr", 1000 * 1.609344},
        {"Velocity", "1000", "km/hr", "m/s", 1000 / 3.6},
        {"Velocity", "1000", "knot", "m/s", 1000 * 1852 / 3600.0},
        {"Velocity", "1", "speed_of_light", "km/s", 299792.458},
        {"Velocity (Linear or Angular)", "1000", "rpm", "rad/s", 1000 * 2 * kPi / 60},
        {"Velocity (Linear or Angular)", "1000", "m/s", "rad/s", 1000 * 2 / 0.1},
        {"Velocity (Linear or Angular)", "100000", "rev/min", "m/s", 100000 * 2 * kPi / 60 * 0.05},
        {"Flowrate (Mass or Volume)", "1000", "lit/s", "kg/s", 1000},
        {"Flowrate (Mass or Volume)", "1000", "gal/min", "kg/hr", 1000 * 3.785411784 * 60},
        {"Flowrate (Mass or Volume)", "1000000", "kg/hr", "m^3/hr", 1000},
        {"Flowrate (Mass or Volume)", "1000", "lb/s", "kg/s", 1000 * 0.45359237},
        {"Viscosity", "1000000", "centi_poise", "Pa-s", 1000},
        {"Viscosity", "1000", "reyn", "Pa-s", 1000 * 6894.757293168},
        {"Viscosity", "1000", "lb/ft-s", "Pa-s", 1000 * 1.488163944},
        {"Viscosity", "10000000", "stoke", "m^2/s", 1000},
        {"Viscosity", "1000000", "centi_stoke", "Pa-s", 1000},
        {"Viscosity", "100", "Pa-s", "cm^2/s", 1000},
        {"Viscosity (dynamic)", "1000", "lbf-s/ft^2", "centi_poise", 1000 * 47880.26},
        {"Viscosity (kinematic)", "1000", "ft^2/s", "m^2/hr", 1000 * 0.09290304 * 3600},
        {"Corrosion rate", "1000", "mil/year", "mm/year", 1000 * 0.0254},
        // 1 mdd is 1E-4 kg/m^2 a day: 1E-7 m a day at 1000 kg/m^3.
        {"Corrosion rate", "1000", "mdd", "mil/year", 1000 * 1e-7 * 365.25 / 25.4e-6},
        {"Corrosion rate", "1000", "mm/year", "g/m^2-day", 1000 * 1000 / 365.25},
    };
    check(kCases);
}

TEST_F(ShippedUnitsTest, ElectricityLightAndCountsAgreeWithKnownFigures) {
    static constexpr Case kCases[] = {
        {"Electric charge", "1", "amp-hr", "coul", 3600},
        {"Electric charge", "1", "faraday", "coul", 96485.33212},
        {"Electric current", "1000", "coul/min", "amp", 1000 / 60.0},
        {"Electric current", "1000", "abamp", "amp", 1000 * 10},
        {"Electric potential", "1000", "statvolt", "volt", 1000 * 299.792458},
        {"Electric capacitance", "1000", "statfarad", "pico_farad", 1000 * 1.112650056},
        {"Electric field", "1000", "volt/mil", "kilo_volt/m", 1000 * 39.37007874},
        {"Magnetomotive force", "1000", "gilbert", "AmpTurn", 1000 * 10 / (4 * kPi)},
        {"Magnetic flux", "1000", "weber", "kilo_line", 1000 * 1e5},
        {"Illumination", "1000", "ftcandle", "lux", 1000 * 10.7639104},
        {"Illumination", "1000", "lm/ft^2", "lux", 1000 * 10.7639104},
        {"Illumination", "1", "phot", "lux", 10000},
        {"Luminance", "1", "lambert", "nit", 10000 / kPi},
        {"Radioactivity", "1", "Curie", "giga_Becquerel", 37},
        {"Time", "1", "year", "day", 365.25},
        {"Time", "1", "week", "hr", 168},
        {"Angle", "1000", "rev", "rad", 1000 * 2 * kPi},
        {"Angle", "1000", "grad", "deg", 900},
        {"Solid angle", "1", "Sphere", "Degree", 4 * kPi * (180 / kPi) * (180 / kPi)},
        {"Amount of substance", "1", "kilo_Mole", "Units", 6.02214076e26},
        {"- Miscellaneous -", "1", "Crore", "Lac", 100},
        {"- Miscellaneous -", "1200", "Score", "Dozen", 2000},
    };
    check(kCases);
}

// The bridges that once carried a speed of light of 299000000 m/s, a gravity of 9.81 m/s^2
// and a nautical mile of 1.15 statute miles.
TEST_F(ShippedUnitsTest, MendedBridgesGiveTheDefinedValues) {
    static constexpr Case kCases[] = {
        {"Velocity", "1", "knot", "m/s", 1852 / 3600.0},
        {"Velocity", "1", "knot", "km/hr", 1.852},
        {"Velocity", "1", "m/s", "knot", 3600 / 1852.0},
        {"Velocity", "1", "Mach", "m/s", 331.46},
        {"Velocity", "1", "NauticalMile/hr", "knot", 1},
        {"Velocity", "1", "speed_of_light", "m/s", 299792458},
        {"Velocity", "299792458", "m/s", "speed_of_light", 1},
        {"Velocity (Linear or Angular)", "1", "knot", "m/s", 1852 / 3600.0},
        {"Mass or Weight", "10.5", "kgf", "kg", 10.5},
        {"Mass or Weight", "1", "kg", "N", 9.80665},
        {"Mass or Weight", "1", "lb", "lbf", 1},
        {"Mass or Weight", "1", "kgf", "lb", 1 / 0.45359237},
        {"Acceleration", "1", "g", "m/s^2", 9.80665},
        {"Acceleration", "1", "m/s^2", "g", 1 / 9.80665},
        {"Length", "1", "NauticalMile", "km", 1.852},
        {"Length", "1", "NauticalMile", "mile", 1852 / 1609.344},
        {"Length", "1", "lightyear", "AstronomicalUnit", 9460730472580800 / 149597870700.0},
    };
    check(kCases);
}

// Units that stand alone in their table group reach their SI compounds through the
// category's rule, both ways.
TEST_F(ShippedUnitsTest, LoneUnitsMeetTheirCompounds) {
    static constexpr Case kCases[] = {
        {"Magnetic field strength", "1", "oersted", "A/m", 1000 / (4 * kPi)},
        {"Magnetic field strength", "1000", "A/m", "oersted", 4 * kPi},
        {"Magnetic field strength", "1", "oersted", "A/cm", 10 / (4 * kPi)},
        {"Viscosity (kinematic)", "1000", "stoke", "m^2/s", 0.1},
        {"Viscosity (kinematic)", "1", "m^2/s", "stoke", 1e4},
        {"Viscosity (kinematic)", "1000", "centi_stoke", "mm^2/s", 1000},
        {"Acceleration", "1", "galileo", "m/s^2", 0.01},
        {"Acceleration", "1", "m/s^2", "galileo", 100},
        {"Acceleration", "1", "g", "m/s^2", 9.80665},
        {"Radiation exposure", "1000", "roentgen", "milli_coul/kg", 258},
        {"Radiation exposure", "1", "coul/kg", "roentgen", 1 / 2.58e-4},
        {"Electric dipole moment", "1E+30", "debye", "coul-m", 1e9 / 299792458},
        {"Electric dipole moment", "1E-29", "coul-m", "debye", 1e-8 * 299792458},
        {"Fluidity", "1", "rhe", "1/poise", 1},
        {"Fluidity", "1", "1/poisuelle", "rhe", 0.1},
        {"Lens power", "1", "dioptre", "1/cm", 0.01},
        {"Lens power", "1", "1/cm", "dioptre", 100},
        {"Frequency", "1", "Hz", "1/min", 60},
        {"Frequency", "1", "1/s", "kHz", 0.001},
        {"Frequency", "1", "GHz", "MHz", 1000},
        {"Absorbed dose", "1", "rad(dose)", "J/kg", 0.01},
        {"Absorbed dose", "1", "J/kg", "Gy", 1},
        {"Dose equivalent", "1", "Sv", "rem", 100},
        {"Dose equivalent", "1", "milli_Sv", "J/kg", 0.001},
        {"Digital information", "1", "kilo_byte", "bit", 8000},
        {"Discharge", "1", "cusec", "lit/s", 28.316846592},
        {"Discharge", "1", "m^3/s", "cumec", 1},
        {"Discharge", "1000", "gal/min", "cusec", 1000 * 3.785411784 / 60 / 28.316846592},
        {"Discharge", "1000", "lit/s", "cusec", 1000 / 28.316846592},
    };
    check(kCases);
}

TEST_F(ShippedUnitsTest, NumberFormatsRewriteWholeNumbers) {
    struct Text {
        const char* value;
        const char* from;
        const char* to;
        const char* want;
    };
    static constexpr Text kCases[] = {
        {"255", "Decimal", "Hexadecimal", "FF"}, {"FF", "Hexadecimal", "Decimal", "255"},
        {"10", "Decimal", "Binary", "1010"},     {"144", "Decimal", "Duodecimal", "100"},
        {"1010", "Binary", "Octal", "12"},       {"1994", "Decimal", "Roman", "MCMXCIV"},
        {"XII", "Roman", "Decimal", "12"},
    };
    choose("Number formats");
    for (const Text& c : kCases) {
        SCOPED_TRACE(std::string(c.value) + " " + c.from + " to " + c.to);
        pick_units(c.from, c.to);
        EXPECT_EQ(calculate(c.value), c.want);
    }
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// The scale categories: values from the definitions (AWG d = 0.005 in x 92^((36 - n)/39),
// SWG from its table, levels re 1 mW and sqrt(0.6) V, SG = 141.5 / (API + 131.5) of
// 999.016 kg/m^3, psi = 0.45359237 x 9.80665 / 0.0254^2 Pa, ideal gas n = pV / RT).
class ShippedScalesTest : public ShippedUnitsTest {};

TEST_F(ShippedScalesTest, ConvertAsTheirDefinitionsGive) {
    constexpr double kPsi = 0.45359237 * 9.80665 / (0.0254 * 0.0254);
    constexpr double kR = 8.314462618;
    const double scf = 14.696 * kPsi * std::pow(0.3048, 3) / (kR * ((60 - 32) / 1.8 + 273.15));
    const double nm3 = 101325 / (kR * 273.15);
    const Case cases[] = {
        {"Wire gauge", "12", "AWG", "mm", 0.127 * std::pow(92, 24.0 / 39), 1e-9},
        {"Wire gauge", "4/0", "AWG", "kcmil", 211.6, 1e-9},
        {"Wire gauge", "10", "SWG", "mm", 0.128 * 25.4, 1e-9},
        {"Signal level", "20", "dBm", "milli_W", 100, 1e-9},
        {"Signal level", "0", "dBu", "V", std::sqrt(0.6), 1e-9},
        {"Density scales", "35", "API", "kg/m^3", 141.5 / 166.5 * 999.016, 1e-9},
        {"Gauge pressure", "100", "psig", "bara", (100 * kPsi + 101325) / 1e5, 1e-9},
        // A number as people write it is read whole by the scale too, not by its first digits.
        {"Gauge pressure", "1,000", "psig", "bara", (1000 * kPsi + 101325) / 1e5, 1e-9},
        {"Gauge pressure", "\u00BD", "psig", "bara", (0.5 * kPsi + 101325) / 1e5, 1e-9},
        {"Standard gas flow", "500", "SCFM", "Nm^3/h", 500 * 60 * scf / nm3, 1e-9},
    };
    check(cases);
}

TEST_F(ShippedScalesTest, TheStatusLineStatesTheBasisOrTheRefusal) {
    choose("Gauge pressure");
    pick_units("psig", "bara");
    calculate("0");
    EXPECT_TRUE(form->Label1.visible());
    EXPECT_EQ(form->Label1.caption(), "gauge, against 101.325 kPa; bara absolute");
    EXPECT_EQ(form->Label7.caption(), form->Label1.caption());
    // Another atmosphere, as the prompt or View sets it.
    shared.gAtmosphere = 95000;
    EXPECT_NEAR(LeadingNumber(calculate("0")), 0.95, 1e-12);
    EXPECT_EQ(form->Label1.caption(), "gauge, against 95 kPa; bara absolute");

    choose("Wire gauge");
    pick_units("AWG", "mm");
    EXPECT_EQ(LeadingNumber(calculate("41")), 0);
    EXPECT_FALSE(form->last_result_ok());
    EXPECT_TRUE(form->Label1.visible());
    EXPECT_EQ(form->Label1.caption(), "AWG runs from 4/0 (also 0000 or -3) to 40; 41 is outside it");

    // With a gas picked in the prompt, a standard flow is a mass flow:
    // 500/60 x 1.19529 mol/s x 28.9647 g/mol = 0.288510 kg/s.
    choose("Flowrate (Mass or Volume)");
    pick_units("kg/s", "kg/s");
    form->Text2.set_text("SCFM");
    shared.gGas = "air";
    shared.gGasMolarMass = 28.9647E-03;
    const double scf = 14.696 * 0.45359237 * 9.80665 / (0.0254 * 0.0254) * std::pow(0.3048, 3) /
                       (8.314462618 * ((60 - 32) / 1.8 + 273.15));
    const double want = 500 / 60.0 * scf * 28.9647E-03;
    EXPECT_NEAR(LeadingNumber(calculate("500")), want, display_step(want));
    EXPECT_EQ(form->Label1.caption(), "SCFM at 60 °F and 14.696 psia, ideal gas; mass with air");

    // A described conversion afterwards shows no scale caption.
    choose("Length");
    pick_units("mm", "in");
    EXPECT_NEAR(LeadingNumber(calculate("25.4")), 1, 1e-12);
    EXPECT_FALSE(form->Label1.visible());
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// Every pair a category's two lists offer converts, with every parameter the window can
// ask for given: a density, a diameter, a gas. A pick that can never convert is a trap.
class ShippedPairsTest : public ShippedUnitsTest {
protected:
    // A value each unit can hold: a digit string of every radix, a numeral, and for the
    // scales a point inside their ranges (SUS and SFS start above 30 s, Brix ends at 95).
    static std::vector<const char*> values_for(std::string_view category, std::string_view unit) {
        if (category == "Number formats") return {unit == "Roman" ? "XII" : "11"};
        // 65 lb/ft^3 and 8.7 lb/gal are sugar syrups; 0.1 in is a wire.
        return {"1", "50", "0.9", "1000", "65", "8.7", "0.1"};
    }
};

TEST_F(ShippedPairsTest, EveryPairOfEveryCategoryConverts) {
    shared.gGas = "air";
    shared.gGasMolarMass = 28.9647E-03;
    shared.gImpedance = 50;
    int pairs = 0;
    std::vector<std::string> traps;
    for (const std::string& category : side_list()) {
        if (category == "Currencies") continue;  // its names come from the rates file
        choose(category);
        const int n = form->List2.list_count();
        for (int i = 0; i < n; ++i) {
            const std::string from = form->List2.item(i);
            for (int j = 0; j < n; ++j) {
                if (j == i) continue;
                choose(category);
                form->List2.set_list_index(i);
                form->List4.set_list_index(j);
                bool converts = false;
                for (const char* value : values_for(category, from)) {
                    calculate(value);
                    if (form->last_result_ok()) {
                        converts = true;
                        break;
                    }
                }
                ++pairs;
                if (!converts) traps.push_back(category + ": " + from + " to " + form->List4.item(j));
            }
        }
    }
    EXPECT_GE(pairs, 5000);
    for (const std::string& trap : traps) ADD_FAILURE() << trap;
}

// The pairs that meet through a parameter, from the definitions: P = V^2 / R, dBu re
// sqrt(0.6) V (1 mW into 600 ohms), a round wire's area pi d^2 / 4, m = n M (dry air
// 28.9647 g/mol), and standard gravity 980.665 Gal.
TEST_F(ShippedPairsTest, PairsThatMeetThroughAParameterConvertByItsDefinition) {
    shared.gGas = "air";
    shared.gGasMolarMass = 28.9647E-03;
    shared.gImpedance = 600;
    const Case at600[] = {
        {"Signal level", "0", "dBm", "dBu", 0, 1e-9},
        {"Signal level", "0", "dBm", "V", std::sqrt(0.6), 1e-9},
        {"Signal level", "1", "V", "milli_W", 1000.0 / 600, 1e-9},
        {"Signal level", "1", "dBV", "dBm", 1 + 10 * std::log10(1000.0 / 600), 1e-9},
        {"Signal level", "100", "milli_V", "dBW", 20 * std::log10(0.1) - 10 * std::log10(600), 1e-9},
        {"Wire gauge", "2", "mm", "mm^2", kPi, 1e-9},
        {"Wire gauge", "1", "kcmil", "mil", std::sqrt(1000), 1e-9},
        {"Standard gas volume", "1000", "mol", "kg", 28.9647, 1e-9},
        {"Standard gas flow", "1", "kg/s", "mol/s", 1 / 28.9647E-03, 1e-9},
        {"Acceleration", "1", "g", "galileo", 980.665, 1e-9},
        {"Acceleration", "980.665", "galileo", "g", 1, 1e-9},
    };
    check(at600);
    shared.gImpedance = 50;
    const Case at50[] = {
        {"Signal level", "0", "dBm", "V", std::sqrt(0.05), 1e-9},
        {"Signal level", "0", "dBm", "dBmV", 20 * std::log10(std::sqrt(0.05) * 1000), 1e-9},
        {"Signal level", "60", "dBuV", "dBm", 20 * std::log10(1e-3) - 10 * std::log10(50 * 1e-3), 1e-9},
    };
    check(at50);
    EXPECT_EQ(form->Label1.caption(), "dBµV: re 1 µV; dBm: re 1 mW; impedance 50 Ω");
}

TEST_F(ShippedPairsTest, APowerAndAVoltageWithoutAnImpedanceAreNoResult) {
    choose("Signal level");
    pick_units("dBm", "V");
    EXPECT_EQ(LeadingNumber(calculate("0")), 0);
    EXPECT_FALSE(form->last_result_ok());
    pick_units("V", "W");
    EXPECT_EQ(LeadingNumber(calculate("1")), 0);
    EXPECT_FALSE(form->last_result_ok());
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// psia and bara, which the dimensions read too, and the other marked pressures: Calculate's
// request is answered by the scale, with the number and note of the engine and the CLI
// (tests/engine/pressure_marks.h), in the category of plain pressures and in that of the marks.
TEST_F(ShippedUnitsTest, MarkedPressuresAreAnsweredByTheScale) {
    for (const char* category : {"Pressure", "Gauge pressure"}) {
        choose(category);
        for (const pressure_marks::Mark& m : pressure_marks::kMarks)
            for (const pressure_marks::Plain& p : pressure_marks::kPlain) {
                SCOPED_TRACE(std::string(category) + ": " + std::string(m.name) + " -> " + std::string(p.name));
                const double want = m.pascal / p.pascal;
                form->Text2.set_text(std::string(m.name));
                form->Text4.set_text(std::string(p.name));
                calculate(pressure_marks::kValue);
                const window::CalculationRecord& got = form->last_calculation();
                ASSERT_TRUE(got.ok) << got.raw;
                EXPECT_EQ(got.road, engine::Road::Scale);
                EXPECT_NEAR(LeadingNumber(got.raw), want, want * 1E-12);
                EXPECT_EQ(form->scale_caption(), m.note);
                // A note is shown; a plain factor leaves the status label hidden.
                EXPECT_EQ(form->Label1.visible(), !m.note.empty());
                if (!m.note.empty()) {
                    EXPECT_EQ(form->Label1.caption(), m.note);
                }
            }
    }
}

}  // namespace
}  // namespace velmora::test
