// The physical constants the definitions quote, against CODATA 2018 and the exact values of
// the 2019 SI, at the digits each text shows.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "dictionary/lookup.h"

namespace velmora::dictionary {
namespace {

struct Constant {
    const char* key;     // the entry quoting it
    const char* stated;  // the figure as the text writes it
    double value;        // CODATA 2018 (or exact in the 2019 SI; or by definition)
};

// clang-format off
const Constant kConstants[] = {
    // Exact in the 2019 SI
    {"ELECTRON CHARGE", "1.602176634E-19", 1.602176634e-19},
    {"AMPERE", "1.602176634E-19", 1.602176634e-19},
    {"ELECTRON VOLT", "1.602176634E-19", 1.602176634e-19},
    {"BOLTZMANN CONSTANT", "1.380649E-23", 1.380649e-23},
    {"KELVIN", "1.380649E-23", 1.380649e-23},
    {"K", "1.38E-23", 1.380649e-23},
    {"AVOGADRO NUMBER", "6.022E+23", 6.02214076e23},
    {"N", "6.022E+23", 6.02214076e23},
    {"MOLE", "6.02214076E+23", 6.02214076e23},
    {"PLANCK'S CONSTANT", "6.62607015E-34", 6.62607015e-34},
    {"PLANCK'S CONSTANT", "4.135667697E-15", 6.62607015e-34 / 1.602176634e-19},
    {"h", "6.626E-34", 6.62607015e-34},
    {"KILOGRAM", "6.62607015E-34", 6.62607015e-34},
    {"SPEED OF LIGHT", "299792458", 299792458},
    {"SPEED OF LIGHT", "186282.4", 299792458 / 1609.344},
    {"FARADAY CONSTANT", "96485.33212", 6.02214076e23 * 1.602176634e-19},
    {"UNIVERSAL GAS CONSTANT", "8.314", 6.02214076e23 * 1.380649e-23},
    {"R", "8.314", 6.02214076e23 * 1.380649e-23},
    {"STEFAN-BOLTZMANN CONSTANT", "5.670374419E-08", 5.670374419184429e-8},
    {"RADIATION CONSTANT (FIRST)", "3.741771852E-16", 3.741771852192758e-16},
    {"RADIATION CONSTANT (SECOND)", "1.438776878E-02", 1.438776877503933e-2},
    {"WIEN DISPLACEMENT LAW CONSTANT", "2.897771955E-03", 2.897771955185172e-3},
    {"LOSCHMIDT NUMBER", "2.686780112E+25", 101325 / (1.380649e-23 * 273.15)},
    // By definition (CGPM 1901)
    {"ACC. DUE TO GRAVITY", "9.80665", 9.80665},
    {"ACC. DUE TO GRAVITY", "32.174", 9.80665 / 0.3048},
    {"g", "32.174", 9.80665 / 0.3048},
    // Measured, CODATA 2018
    {"GRAVITATIONAL CONSTANT", "6.6743E-11", 6.67430e-11},
    {"G", "6.674E-11", 6.67430e-11},
    {"COMPTON WAVELENGTH OF ELECTRON", "2.42631024E-12", 2.42631023867e-12},
    {"COMPTON WAVELENGTH OF PROTON", "1.32140986E-15", 1.32140985539e-15},
    {"ME (MASS OF ELECTRON)", "9.109E-31", 9.1093837015e-31},
    {"E.M.U.", "9.1093837E-31", 9.1093837015e-31},
    {"E.M.U.", "5.48579909E-04", 5.48579909065e-4},
    {"FIRST BOHR RADIUS OF HYDROGEN", "5.29177211E-11", 5.29177210903e-11},
    {"BOHR MAGNETON", "9.2740100783E-24", 9.2740100783e-24},
    {"MAGNETON", "9.27401E-24", 9.2740100783e-24},
    {"ELECTRON MAGNETON", "9.2847647E-24", 9.2847647043e-24},
    {"ELECTRON MAGNETON", "1.00115965", 1.00115965218128},
    {"PROTON MAGNETON", "5.0507837461E-27", 5.0507837461e-27},
    {"MAGNETON", "5.05078E-27", 5.0507837461e-27},
    {"PROTON MAGNETON", "2.79285", 2.79284734463},
    {"MASS OF NEUTRON", "1.67492750E-27", 1.67492749804e-27},
    {"MASS OF NEUTRON", "1.00866492", 1.00866491595},
    {"MP (MASS OF PROTON)", "1.67262192E-27", 1.67262192369e-27},
    {"MP (MASS OF PROTON)", "1.00727647", 1.007276466621},
    {"PERMEABILITY OF FREE SPACE", "1.25663706212E-06", 1.25663706212e-6},
    {"PERMITTIVITY OF FREE SPACE", "8.8541878128E-12", 8.8541878128e-12},
    {"RYDBERG CONSTANT", "1.0973731568E+07", 10973731.568160},
    {"R", "1.097E+07", 10973731.568160},
    {"PLANCK", "1.616255E-35", 1.616255e-35},
    {"DALTON", "1.66053907E-27", 1.66053906660e-27},
};
// clang-format on

double parse(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);  // an exponent's sign
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << "figure \"" << text << "\"";
    return number;
}

// Half a unit of the last digit written: "6.674E-11" -> 0.0005E-11. A whole number without
// a point is taken as exact to its last digit.
double half_last_digit(std::string_view stated) {
    const std::size_t e = std::min(stated.find('E'), stated.size());
    const std::size_t point = stated.find('.');
    const int decimals = point == std::string_view::npos || point > e ? 0 : static_cast<int>(e - point - 1);
    const int exponent = e < stated.size() ? static_cast<int>(parse(stated.substr(e + 1))) : 0;
    return 0.5 * std::pow(10.0, exponent - decimals);
}

TEST(DictionaryConstants, AgreeWithCodata2018AtTheDigitsShown) {
    for (const Constant& c : kConstants) {
        SCOPED_TRACE(std::string(c.key) + ": " + c.stated);
        const auto text = FindDefinition(c.key);
        ASSERT_TRUE(text.has_value());
        EXPECT_NE(text->find(c.stated), std::string_view::npos) << *text;
        // The figure is the value rounded to its digits: within half a unit of the last one
        // (and a hair over, for the binary forms of both).
        const double stated = parse(c.stated);
        EXPECT_LE(std::abs(stated - c.value), half_last_digit(c.stated) * (1 + 1e-9)) << "CODATA " << c.value;
    }
}

TEST(DictionaryConstants, HalfTheLastDigitReadsTheExponent) {
    EXPECT_DOUBLE_EQ(half_last_digit("6.674E-11"), 0.5e-14);
    EXPECT_DOUBLE_EQ(half_last_digit("299792458"), 0.5);
    EXPECT_DOUBLE_EQ(half_last_digit("186282.4"), 0.05);
    EXPECT_DOUBLE_EQ(half_last_digit("1.0973731568E+07"), 0.5e-3);
}

}  // namespace
}  // namespace velmora::dictionary
