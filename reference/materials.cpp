/*
 * Holds two fixed lists of materials with their densities in kg/m^3, the solid elements and some
 * gases and liquids. Each row pairs a name with its density written as text. Both lists are stored
 * in the order they are shown and are handed out read-only. Callers fill a list of names and a
 * list of densities from one table, so a row's index picks both its name and its value.
 */
#include "reference/materials.h"

#include <array>

namespace velmora::reference {
namespace {

// Chemical elements, kg/m^3, in the order the list shows them.
constexpr std::array<MaterialDensity, 65> kSolids{{
    {"Aluminum", "2700"},     {"Antimony", "6620"},   {"Arsenic", "5720"},    {"Barium", "3500"},
    {"Beryllium", "1850"},    {"Bismuth", "9800"},    {"Boron", "2340"},      {"Cadmium", "8650"},
    {"Carbon", "2260"},       {"Cerium", "6670"},     {"Cesium", "1900"},     {"Chromium", "7190"},
    {"Cobalt", "8900"},       {"Copper", "8960"},     {"Dysprosium", "8540"}, {"Erbium", "9050"},
    {"Europium", "5260"},     {"Gadolinium", "7890"}, {"Gallium", "5910"},    {"Germanium", "5320"},
    {"Gold", "19300"},        {"Hafnium", "13100"},   {"Holmium", "8800"},    {"Indium", "7310"},
    {"Iron", "7860"},         {"Lanthanum", "6170"},  {"Lead", "11400"},      {"Lithium", "530"},
    {"Lutetium", "9840"},     {"Magnesium", "1740"},  {"Manganese", "7430"},  {"Molybdenum", "10200"},
    {"Neodymium", "7000"},    {"Neptunium", "19500"}, {"Nickel", "8900"},     {"Niobium", "8400"},
    {"Osmium", "22600"},      {"Palladium", "12000"}, {"Platinum", "21400"},  {"Potassium", "860"},
    {"Praseodymium", "6770"}, {"Radium", "5000"},     {"Rhenium", "21000"},   {"Rhodium", "12400"},
    {"Rubidium", "1530"},     {"Ruthenium", "12200"}, {"Samarium", "7540"},   {"Scandium", "3000"},
    {"Selenium", "4790"},     {"Silicon", "2330"},    {"Silver", "10500"},    {"Sodium", "970"},
    {"Tantalum", "16600"},    {"Terbium", "8270"},    {"Thallium", "11850"},  {"Thorium", "11700"},
    {"Thulium", "9330"},      {"Tin", "7300"},        {"Titanium", "4510"},   {"Uranium", "19070"},
    {"Vanadium", "6100"},     {"Wolfram", "19300"},   {"Ytterbium", "6980"},  {"Zinc", "7140"},
    {"Zirconium", "6490"},
}};

// Gases at room conditions and common liquids, kg/m^3, in display order.
constexpr std::array<MaterialDensity, 17> kFluids{{
    {"Air", "1.22"},
    {"Carbon dioxide", "1.85"},
    {"Carbon tetrachloride", "1590"},
    {"Ethyl alcohol", "799"},
    {"Glycerine", "1260"},
    {"Helium", "0.169"},
    {"Hydrogen", "0.0851"},
    {"Kerosene", "814"},
    {"Mercury", "13550"},
    {"Methane", "0.678"},
    {"Nitrogen", "1.18"},
    {"Oil SAE10W", "870"},
    {"Oil SAE10W30", "880"},
    {"Oil SAE30", "880"},
    {"Oxygen", "1.35"},
    {"Seawater", "1026"},
    {"Water", "1000"},
}};

}  // namespace

// The span refers to storage that lasts as long as the program, so it stays valid after the call
// returns. It covers all 65 rows.
std::span<const MaterialDensity> SolidDensities() { return kSolids; }

// All 17 rows. Gas values are small, such as "0.0851" for hydrogen, so a caller that shows them
// rounded to two decimals may lose digits.
std::span<const MaterialDensity> FluidDensities() { return kFluids; }

}  // namespace velmora::reference
