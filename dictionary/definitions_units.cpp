// Group C of the definition table: units and a few other quantities, mostly in alphabetical order.
#include "dictionary/definition_groups.h"

#include <iterator>
#include <vector>

namespace velmora::dictionary::detail {
namespace {

// Each entry lists its keys, the match mode kUpper and the text shown for them. Every key is
// written in capitals and may hold blanks, dots, hyphens, parentheses or an apostrophe, as in
// "A.U.", "AMPERE-TURN", "MILE (NAUTICAL)" and "LUDOLF'S NUMBER". An entry may carry several
// aliases: "AMPERE-TURN" has four, and "PSIG" shares its text with "GAUGE PRESSURE", "BARG" and
// "KPAG". Single letters such as "C", "F", "M", "S", "T", "V" and "W" appear as keys or aliases
// here. A text with several meanings numbers them "(1)", "(2)", "(3)", and those meanings are
// joined by "\r\n".
constexpr Definition kUnitsWritten[] = {
    {{"ABAMPERE", "ABAMP"}, kUpper, "Abampere (abamp): The unit of current in the CGS electromagnetic system."},
    {{"ACRE"}, kUpper, "Acre : A unit of land area. 1 acre = 43560 sq ft, 4840 sq yard, 4046.86 m^2"},
    {{"AMERICAN WIRE GAUGE", "AWG"},
     kUpper,
     "American wire gauge (AWG): The wire size scale of North America, defined by d = 0.005 in x "
     "92^((36 - n)/39) for gauge n (ASTM B258): 36 AWG is 0.005 in and 4/0 (0000, also written -3) "
     "0.46 in, each gauge about 11 % thinner than the one before. 12 AWG = 2.053 mm, 3.309 mm^2; "
     "4/0 AWG = 11.684 mm, 211.6 kcmil. Sizes above 4/0 are given in kcmil"},
    {{"AMPERE", "AMP"},
     kUpper,
     "Ampere (A): The SI base unit of electric current, defined by fixing the elementary charge at "
     "1.602176634E-19 C. 1 A = 1 C/s, 0.1 abampere"},
    {{"AMPERE-TURN", "AMPTURN", "AT", "AMPTURNS"},
     kUpper,
     "Ampere-turn (At): A unit of magneto-motive force, it is defined as the product of the total number "
     "of turns and the current flowing through it."},
    {{"AMPHR"},
     kUpper,
     "Ampere-hour (Ah): A unit of electric charge, the charge carried by a current of 1 A in one hour. 1 "
     "Ah = 3600 C"},
    {{"ANGSTROM", "ANG"},
     kUpper,
     "Angstrom (ang): A unit of length used for atomic distances and wavelengths. 1 ang = 1E-10 m, 0.1 nm"},
    {{"API GRAVITY", "API"},
     kUpper,
     "API gravity (deg API): The petroleum industry's density scale, deg API = 141.5/SG - 131.5, "
     "with SG the specific gravity at 60/60 F (water at 60 F = 999.016 kg/m^3, API MPMS 11.1). "
     "Water is 10 deg API; 35 deg API = SG 0.8498, 849.01 kg/m^3"},
    {{"APOSTILB", "ASB"},
     kUpper,
     "Apostilb (asb): A unit of luminance. 1 asb = 1/Pi cd/m^2, 0.31831 cd/m^2, 1E-04 lambert"},
    {{"ARE"}, kUpper, "Are (a): A metric unit of land area. 1 are = 100 m^2, 0.01 hectare"},
    {{"ASTRONOMICAL UNIT", "A.U.", "AU"},
     kUpper,
     "Astronomical unit (au): Approximately equal to the distance between Sun and Earth (1.496E+11 m), it "
     "is used for describing planetary distances."},
    {{"ATOMIC MASS UNIT", "A.M.U.", "AMU"},
     kUpper,
     "Atomic mass unit: The mass of 1 atom of Hydrogen. 1 a.m.u. = 1.66E-27 kg"},
    {{"ATM"},
     kUpper,
     "Atmosphere (atm): The standard atmospheric pressure. 1 atm = 101325 Pa, 1.01325 bar, 14.6959 psi, "
     "760 mmHg"},
    {{"BAR"}, kUpper, "Bar (bar): A metric unit of pressure. 1 bar = 1E+05 Pa, 0.986923 atm, 14.5038 psi"},
    {{"BARREL"},
     kUpper,
     "Barrel (bbl): A unit of volume for crude oil and its products. 1 bbl = 42 US gal, 158.987 litre"},
    {{"BARN"}, kUpper, "Barn (b): A unit of area used for nuclear cross sections. 1 b = 1E-28 m^2, 1E-24 cm^2"},
    {{"BAUD"},
     kUpper,
     "Baud (Bd): A unit of signalling speed in data transmission, one symbol per second. For a two-level "
     "signal 1 baud = 1 bit/s"},
    {{"BAUME", "BAUME HEAVY", "BAUME LIGHT"},
     kUpper,
     "Baume degree (deg Be): A hydrometer scale of density. For liquids heavier than water (US): "
     "deg Be = 145 - 145/SG; for liquids lighter than water: deg Be = 140/SG - 130; SG at 60/60 F. "
     "20 deg Be heavy = SG 1.16"},
    {{"BECQUEREL", "BQ"},
     kUpper,
     "Becquerel (Bq): The SI unit of radioactivity, one disintegration per second. 1 Bq = 1 1/s, "
     "2.7027E-11 Ci"},
    {{"BREWSTER"},
     kUpper,
     "Brewster (B): A unit of the stress-optical coefficient used in photoelasticity. 1 brewster = 1E-12 "
     "m^2/N"},
    {{"BRIX"},
     kUpper,
     "Degree Brix (deg Bx): The mass percentage of sucrose in a sugar solution, read as its "
     "density by NIST Circular 440 (1942) Table 114: specific gravity 20/20 C from 0 to 95 deg Bx, "
     "density = SG x 997.17 kg/m^3. 12 deg Bx = SG 1.04837, 1045.40 kg/m^3"},
    {{"BTU", "BRITISH THERMAL UNIT"},
     kUpper,
     "British thermal unit (Btu): The heat needed to raise 1 lb of water by 1 F. 1 Btu = 1055.06 J, 252 "
     "cal, 778.17 ft-lbf"},
    {{"BUSHEL"},
     kUpper,
     "Bushel (bu): A unit of dry volume. 1 US bushel = 35.2391 litre, 1.24446 cu ft; 1 imperial bushel = "
     "36.3687 litre"},
    {{"BYTE"},
     kUpper,
     "Byte (B): A unit of digital information, a group of 8 bits. 1 KiB = 1024 byte, 1 kB = 1000 byte"},
    {{"C"},
     kUpper,
     "(1)Coulomb (C): The SI unit of electric charge. 1 C = 1 A-s, 0.1 abcoulomb\r\n"
     "(2)Celsius (C): The temperature scale with ice point at 0 C and steam point at 100 C. K = C + "
     "273.15, F = C * 1.8 + 32\r\n"
     "(3)Speed of light (c): 299792458 m/s"},
    {{"CC"}, kUpper, "Cubic centimetre (cc): A unit of volume. 1 cc = 1 ml, 1E-06 m^3, 0.0610237 cu in"},
    {{"CABLE"},
     kUpper,
     "(1)Cable (long): A nautical unit of length, 120 fathoms. 1 cable = 720 ft, 219.456 m\r\n"
     "(2)Cable (short): The British cable, 1/10 nautical mile. 1 cable = 608 ft, 185.318 m"},
    {{"CALORIE", "CAL"},
     kUpper,
     "Calorie (cal): The heat needed to raise 1 g of water by 1 C. 1 cal = 4.1868 J (international "
     "table), 4.184 J (thermochemical); 1 kcal = 1000 cal"},
    {{"CANDELA", "CD", "CANDLE"},
     kUpper,
     "Candela (cd): The SI base unit of luminous intensity, the intensity of a source emitting 1/683 W/sr "
     "at 540E+12 Hz. 1 cd = 1 lm/sr; the older candle is nearly the same"},
    {{"CARAT", "CT"}, kUpper, "Carat (ct): A unit of mass for gems. 1 ct = 200 mg, 0.2 g"},
    {{"CENTIMETRE", "CM"}, kUpper, "Centimetre (cm): A unit of length. 1 cm = 0.01 m, 0.393701 in"},
    {{"CENTIGRADE"},
     kUpper,
     "Centigrade (C): The former name of the Celsius temperature scale, 100 degrees from ice point (0 C) "
     "to steam point (100 C). F = C * 1.8 + 32"},
    {{"CELSIUS"},
     kUpper,
     "Celsius (C): The temperature scale with ice point at 0 C and steam point at 100 C. K = C + 273.15, "
     "F = C * 1.8 + 32"},
    {{"CENTRAD"},
     kUpper,
     "Centrad : A unit of the angular deviation of a prism, 0.01 radian. 1 centrad = 0.572958 deg"},
    {{"CETANE NUMBER"},
     kUpper,
     "Cetane number : A measure of the ignition quality of diesel fuel, the percentage by volume of "
     "cetane in a blend with alpha-methylnaphthalene that has the same ignition delay"},
    {{"NORMAL CUBIC METRE"},
     kUpper,
     "Normal cubic metre (Nm^3): The amount of gas that fills 1 m^3 at 0 C and 101.325 kPa, as an "
     "ideal gas 44.6150 mol. 1 Nm^3 = 37.326 SCF"},
    {{"NOMINAL PIPE SIZE", "NPS", "PIPE SCHEDULE"},
     kUpper,
     "Nominal pipe size (NPS): The size of a steel pipe in inches, with its metric name DN in "
     "millimetres (NPS 2 = DN 50); the schedule (5 to 160, STD, XS, XXS; 5S to 80S for stainless) "
     "sets the wall. ASME B36.10M and B36.19M give outside diameter and wall; NPS 2 Sch 40 = 60.3 "
     "mm outside, 3.91 mm wall, 52.48 mm inside"},
    {{"KCMIL", "MCM"},
     kUpper,
     "kcmil (MCM): A unit of cross-section for large conductors, 1000 circular mils. 1 kcmil = "
     "0.506707 mm^2; 4/0 AWG = 211.6 kcmil"},
    {{"DBUV"},
     kUpper,
     "dBuV (dB microvolt): A voltage level in decibels relative to 1 microvolt, L = 20 lg(U / 1 "
     "uV). 60 dBuV = 1 mV, 120 dBuV = 1 V"},
    {{"DBMV"}, kUpper, "dBmV : A voltage level in decibels relative to 1 mV, L = 20 lg(U / 1 mV). 60 dBmV = 1 V"},
    {{"DBU"},
     kUpper,
     "dBu : A voltage level in decibels relative to the square root of 0.6 V (0.774597 V, which "
     "gives 1 mW in 600 ohm), L = 20 lg(U / 0.774597 V). 0 dBu = 0.774597 V, -2.2185 dBV"},
    {{"DBV"},
     kUpper,
     "dBV : A voltage level in decibels relative to 1 V, L = 20 lg(U / 1 V). 0 dBV = 1 V = 2.2185 "
     "dBu"},
    {{"DBW"}, kUpper, "dBW : A power level in decibels relative to 1 W, L = 10 lg(P / 1 W). 0 dBW = 1 W = 30 dBm"},
    {{"DBM"},
     kUpper,
     "dBm : A power level in decibels relative to 1 mW, L = 10 lg(P / 1 mW). 0 dBm = 1 mW, 20 dBm "
     "= 100 mW, 30 dBm = 1 W = 0 dBW"},
    {{"OCTANE NUMBER"},
     kUpper,
     "Octane number : A measure of the knock resistance of petrol, the percentage by volume of iso-octane "
     "in a blend with n-heptane that knocks like the fuel"},
    {{"CHAIN"},
     kUpper,
     "Chain (ch): A unit of length used in land surveying (Gunter's chain), 100 links. 1 chain = 66 ft, "
     "22 yard, 20.1168 m"},
    {{"CLUSEC"},
     kUpper,
     "Clusec : A unit of power used to rate vacuum pumps, 1/100 lusec. 1 clusec = 1E-05 litre-mmHg/s, "
     "1.33322E-06 W"},
    {{"COULOUMB", "COUL"},
     kUpper,
     "Coulomb (C): The SI unit of electric charge, the charge carried by a current of 1 A in 1 s. 1 C = "
     "0.1 abcoulomb, 2.99792458E+09 statcoulomb"},
    {{"CUBIT"},
     kUpper,
     "Cubit : An ancient unit of length, the length of the forearm from the elbow to the finger tip. 1 "
     "cubit = about 20 in, 0.508 m; the English cubit is 18 in"},
    {{"CUMEC"}, kUpper, "Cumec : A unit of flow rate, one cubic metre per second. 1 cumec = 1 m^3/s, 35.3147 cusec"},
    {{"CURIE", "CI"},
     kUpper,
     "Curie (Ci): A unit of radioactivity, about the activity of 1 g of radium-226. 1 Ci = 3.7E+10 Bq"},
    {{"CUSEC"},
     kUpper,
     "Cusec : A unit of flow rate, one cubic foot per second. 1 cusec = 0.0283168 m^3/s, 28.3168 litre/s"},
    {{"DALTON"},
     kUpper,
     "Dalton (Da): A unit of mass for atoms and molecules, the same as the unified atomic mass unit. 1 Da "
     "= 1.66053907E-27 kg"},
    {{"DARCY"},
     kUpper,
     "Darcy (D): A unit of the permeability of porous media. 1 darcy = 9.869233E-13 m^2, 0.986923 um^2"},
    {{"DAY"}, kUpper, "Day (d): A unit of time. 1 day = 24 hr, 1440 min, 86400 s"},
    {{"DEBYE", "D"},
     kUpper,
     "Debye (D): A unit of electric dipole moment. 1 D = 1E-18 statcoulomb-cm, 3.33564E-30 C-m"},
    {{"DECIBEL", "DB"},
     kUpper,
     "Decibel (dB): A logarithmic measure of a ratio, 1/10 bel. Power ratio in dB = 10 * Log10(P2 / P1); "
     "field ratio in dB = 20 * Log10(V2 / V1)"},
    {{"DEGREE", "DEG"},
     kUpper,
     "(1)Degree (deg): A unit of plane angle, 1/360 of a full circle. 1 deg = 60 min, 3600 s, 0.0174533 "
     "rad\r\n"
     "(2)Degree of temperature : A temperature interval. 1 degree C = 1 K = 1.8 degree F = 1.8 degree R"},
    {{"DIOPTRE"},
     kUpper,
     "Dioptre (D): A unit of the power of a lens, the reciprocal of its focal length in metres. 1 dioptre "
     "= 1 1/m"},
    {{"DRAM"},
     kUpper,
     "Dram (dr): A unit of mass. 1 dram (avoirdupois) = 1/16 oz, 27.34375 grain, 1.77185 g; 1 dram "
     "(apothecaries') = 60 grain, 3.88793 g"},
    {{"DYNE"},
     kUpper,
     "Dyne (dyn): The unit of force in the CGS system, the force that accelerates 1 g by 1 cm/s^2. 1 dyn "
     "= 1E-05 N"},
    {{"ELECTRON VOLT", "EV"},
     kUpper,
     "Electron volt (eV): A unit of energy, the energy gained by an electron moving through a potential "
     "difference of 1 V. 1 eV = 1.602176634E-19 J"},
    {{"EM"},
     kUpper,
     "Em : A unit of length in printing, the width of the letter M; the pica em is 12 points. 1 em = 1/6 "
     "in, 4.2333 mm"},
    {{"EON"}, kUpper, "Eon : A very long span of geological time, 1E+09 years"},
    {{"ERG"}, kUpper, "Erg : The unit of energy in the CGS system. 1 erg = 1 dyn-cm, 1E-07 J"},
    {{"F"},
     kUpper,
     "(1)Farad (F): The SI unit of capacitance. 1 F = 1 C/V, 1E-09 abfarad\r\n"
     "(2)Fahrenheit (F): The temperature scale with ice point at 32 F and steam point at 212 F. F = C * "
     "1.8 + 32\r\n"
     "(3)Faraday constant (F): 96485.33 C/mole"},
    {{"FARAD"},
     kUpper,
     "Farad (F): The SI unit of capacitance, the capacitance that holds 1 C at 1 V. 1 F = 1E-09 abfarad, "
     "8.98755E+11 statfarad"},
    {{"FARADAY"},
     kUpper,
     "Faraday : A unit of electric charge, the charge of one mole of electrons. 1 faraday = 96485.33 C"},
    {{"FATHOM"}, kUpper, "Fathom (ftm): A nautical unit of depth. 1 fathom = 6 ft, 1.8288 m"},
    {{"FERMI"},
     kUpper,
     "Fermi (fm): A unit of length used in nuclear physics, the same as the femtometre. 1 fermi = 1E-15 m"},
    {{"FOOT", "FT"}, kUpper, "Foot (ft): A unit of length. 1 ft = 12 in, 0.3048 m"},
    {{"FOOTCANDLE", "FC"},
     kUpper,
     "Footcandle (fc): A unit of illuminance, one lumen per square foot. 1 fc = 10.7639 lux"},
    {{"FRESNEL"}, kUpper, "Fresnel : A unit of frequency used in spectroscopy. 1 fresnel = 1E+12 Hz"},
    {{"FURLONG"}, kUpper, "Furlong (fur): A unit of length, 1/8 mile. 1 furlong = 220 yard, 660 ft, 201.168 m"},
    {{"GALILEO"}, kUpper, "Galileo (Gal): The unit of acceleration in the CGS system. 1 Gal = 1 cm/s^2, 0.01 m/s^2"},
    {{"GALLON", "GAL"},
     kUpper,
     "(1)US gallon (gal): A unit of volume. 1 gal = 231 cu in, 128 ozf, 3.785412 litre\r\n"
     "(2)Imperial gallon (UK gal): A unit of volume. 1 UK gal = 4.54609 litre, 1.20095 gal"},
    {{"GAMMA"},
     kUpper,
     "(1)Gamma : A unit of magnetic flux density. 1 gamma = 1E-09 T, 1E-05 gauss\r\n"
     "(2)Gamma : A unit of mass, the microgram. 1 gamma = 1E-06 g"},
    {{"GAUSS", "GS"},
     kUpper,
     "Gauss (Gs): The unit of magnetic flux density in the CGS system. 1 Gs = 1 maxwell/cm^2, 1E-04 T"},
    {{"GILBERT", "GB"},
     kUpper,
     "Gilbert (Gb): The unit of magneto-motive force in the CGS system. 1 Gb = 10/(4*Pi) ampere-turn, "
     "0.795775 At"},
    {{"GRADE", "GRAD"},
     kUpper,
     "Grade (grad): A unit of plane angle, 1/400 of a full circle, the same as the gon. 1 grad = 0.9 deg, "
     "0.015708 rad"},
    {{"GRAIN"},
     kUpper,
     "Grain (gr): A unit of mass, the same in the avoirdupois, troy and apothecaries' systems. 1 grain = "
     "64.79891 mg; 7000 grain = 1 lb"},
    {{"GRAM"}, kUpper, "Gram (g): The unit of mass in the CGS system. 1 g = 1/1000 kg, 0.035274 oz, 15.4324 grain"},
    {{"GRAY", "GY"}, kUpper, "Gray (Gy): The SI unit of absorbed dose of ionising radiation. 1 Gy = 1 J/kg, 100 rad"},
    {{"HECTARE"}, kUpper, "Hectare (ha): A metric unit of land area. 1 ha = 10000 m^2, 100 are, 2.47105 acre"},
    {{"HENRY"}, kUpper, "Henry (H): The SI unit of inductance. 1 H = 1 Wb/A, 1 V-s/A, 1E+09 abhenry"},
    {{"HERTZ", "HZ"}, kUpper, "Hertz (Hz): The SI unit of frequency, one cycle per second. 1 Hz = 1 1/s"},
    {{"HORSEPOWER", "HP"},
     kUpper,
     "Horsepower (hp): A unit of power. 1 hp = 550 ft-lbf/s, 745.7 W; 1 metric hp = 735.499 W"},
    {{"HOUR", "HR"}, kUpper, "Hour (hr): A unit of time. 1 hr = 60 min, 3600 s"},
    {{"INCH", "IN"}, kUpper, "Inch (in): A unit of length. 1 in = 1/12 ft, 2.54 cm, 25.4 mm"},
    {{"JAR"}, kUpper, "Jar : An old unit of capacitance used for Leyden jars. 1 jar = 1/900 microfarad, 1.111E-09 F"},
    {{"JOULE", "J"},
     kUpper,
     "Joule (J): The SI unit of energy, the work done by a force of 1 N moving through 1 m. 1 J = 1 N-m, "
     "1 W-s, 1E+07 erg, 0.239 cal"},
    {{"KELVIN"},
     kUpper,
     "Kelvin (K): The SI base unit of thermodynamic temperature, defined by fixing the Boltzmann constant "
     "at 1.380649E-23 J/K. K = C + 273.15"},
    {{"KGF"}, kUpper, "Kilogram-force (kgf): The force of gravity on a mass of 1 kg. 1 kgf = 9.80665 N, 2.20462 lbf"},
    {{"KILOGRAM", "KG"},
     kUpper,
     "Kilogram (kg): The SI base unit of mass, defined by fixing Planck's constant at 6.62607015E-34 J-s. "
     "1 kg = 1000 g, 2.20462 lb"},
    {{"KILOLINE"}, kUpper, "Kiloline : A unit of magnetic flux. 1 kiloline = 1000 maxwell, 1E-05 Wb"},
    {{"KILOMETRE", "KM"}, kUpper, "Kilometre (km): A unit of length. 1 km = 1000 m, 0.621371 mile, 3280.84 ft"},
    {{"KWH"},
     kUpper,
     "Kilowatt hour (kWh): A unit of energy, the work done by 1 kW in one hour. 1 kWh = 3.6E+06 J, "
     "3412.14 Btu"},
    {{"KILOWATT HOUR"},
     kUpper,
     "Kilowatt hour (kWh): The unit in which electrical energy is sold. 1 kWh = 1000 W-hr, 3.6E+06 J, "
     "859.845 kcal"},
    {{"KIP"}, kUpper, "Kip (kip): A unit of force, 1000 pound-force. 1 kip = 1000 lbf, 4448.22 N"},
    {{"KILOWATT", "KW"}, kUpper, "KiloWatt (kW): A unit of power. 1 kW = 1000 W, 1000 J/s"},
    {{"KNOT"},
     kUpper,
     "Knot (kn): A unit of speed, one nautical mile per hour. 1 kn = 1.852 km/hr, 1.15078 mile/hr, "
     "0.514444 m/s"},
    {{"LAMBERT", "L"}, kUpper, "Lambert (L): A unit of luminance. 1 L = 1/Pi cd/cm^2, 3183.1 cd/m^2"},
    {{"LBF"}, kUpper, "Pound-force (lbf): The force of gravity on a mass of 1 lb. 1 lbf = 4.44822 N, 32.174 poundal"},
    {{"LEAGUE"}, kUpper, "League : An old unit of length, commonly 3 miles. 1 league = 3 mile, 4.828 km"},
    {{"LIGHT YEAR", "LY"},
     kUpper,
     "Light year (ly): The distance light travels in vacuum in one Julian year. 1 ly = 9.4607E+15 m, "
     "63241 au, 0.306601 pc"},
    {{"LINE"}, kUpper, "Line : A unit of magnetic flux, the same as the maxwell. 1 line = 1 maxwell, 1E-08 Wb"},
    {{"LITRE", "LIT"},
     kUpper,
     "Litre (l): A unit of volume. 1 litre = 1000 cc, 1E-03 m^3, 0.264172 US gal, 0.219969 UK gal"},
    {{"LITREATMOSPHERE"},
     kUpper,
     "Litre-atmosphere (l-atm): A unit of energy, the work of a pressure of 1 atm on a volume of 1 litre. "
     "1 l-atm = 101.325 J"},
    {{"LUMEN", "LM"},
     kUpper,
     "Lumen (lm): The SI unit of luminous flux, the flux emitted into 1 steradian by a source of 1 cd. 1 "
     "lm = 1 cd-sr"},
    {{"LUSEC"},
     kUpper,
     "Lusec : A unit of power used to rate vacuum pumps, a flow of 1 litre per second at a pressure of 1 "
     "micron of mercury. 1 lusec = 1E-03 litre-mmHg/s, 1.33322E-04 W"},
    {{"LUX", "LX"},
     kUpper,
     "Lux (lx): The SI unit of illuminance, one lumen per square metre. 1 lx = 1 lm/m^2, 0.092903 fc"},
    {{"MAGNETON"},
     kUpper,
     "Magneton : A unit of magnetic moment for atomic particles; the Bohr magneton is 9.27401E-24 J/T and "
     "the nuclear magneton 5.05078E-27 J/T"},
    {{"MAXWELL", "MX"},
     kUpper,
     "Maxwell (Mx): The unit of magnetic flux in the CGS system. 1 Mx = 1 gauss-cm^2, 1E-08 Wb"},
    {{"METRE", "M"},
     kUpper,
     "Metre (m): The SI base unit of length, the distance light travels in vacuum in 1/299792458 s. 1 m = "
     "100 cm, 39.3701 in, 3.28084 ft"},
    {{"MEV"},
     kUpper,
     "Mega electron volt (MeV): A unit of energy used in nuclear physics. 1 MeV = 1E+06 eV, 1.602177E-13 J"},
    {{"MICRON"}, kUpper, "Micron (um): A unit of length, the micrometre. 1 micron = 1E-06 m, 1E-04 cm, 3.937E-05 in"},
    {{"MIL"},
     kUpper,
     "Mil (mil): A unit of length, one thousandth of an inch, used for wire and sheet thickness. 1 mil = "
     "0.001 in, 0.0254 mm"},
    {{"MILE"}, kUpper, "Mile (mi): A unit of length, the statute mile. 1 mile = 5280 ft, 1760 yard, 1.609344 km"},
    {{"MILE (NAUTICAL)", "NAUTICAL MILE"},
     kUpper,
     "Nautical mile (nmi): A unit of length used at sea and in the air. 1 nmi = 1852 m, 6076.12 ft, "
     "1.15078 mile"},
    {{"MINUTE", "MIN"},
     kUpper,
     "(1)Minute (min): A unit of time. 1 min = 60 s, 1/60 hr\r\n"
     "(2)Minute of arc (min): A unit of plane angle. 1 min = 1/60 deg, 60 s of arc, 2.90888E-04 rad"},
    {{"ML", "MILLILITRE"}, kUpper, "Millilitre (ml): A unit of volume. 1 ml = 1/1000 litre, 1 cc, 1E-06 m^3"},
    {{"MM"}, kUpper, "Millimetre (mm): A unit of length. 1 mm = 1/1000 m, 0.0393701 in"},
    {{"MMHG"},
     kUpper,
     "Millimetre of mercury (mmHg): A unit of pressure, within 1 part in 7 million of the torr. 1 mmHg = "
     "133.322 Pa, 1/760 atm"},
    {{"MMWATER"},
     kUpper,
     "Millimetre of water (mmH2O): A unit of pressure, the pressure of a water column 1 mm high. 1 mmH2O "
     "= 9.80665 Pa, 0.0735559 mmHg"},
    {{"MOLE", "MOL"},
     kUpper,
     "Mole (mol): The SI base unit of amount of substance. 1 mol holds 6.02214076E+23 elementary entities "
     "(the Avogadro number)"},
    {{"MW"}, kUpper, "Megawatt (MW): A unit of power. 1 MW = 1E+06 W, 1000 kW"},
    {{"NEPER", "NP"},
     kUpper,
     "Neper (Np): A logarithmic unit of a ratio of field quantities, the natural logarithm of the ratio. "
     "1 Np = 8.685889 dB"},
    {{"NEWTON"},
     kUpper,
     "Newton (N): The SI unit of force, the force that accelerates a mass of 1 kg by 1 m/s^2. 1 N = 1E+05 "
     "dyn, 0.224809 lbf"},
    {{"NIT", "NT"},
     kUpper,
     "Nit (nt): A unit of luminance, one candela per square metre. 1 nt = 1 cd/m^2, 1E-04 stilb"},
    {{"OERSTED", "OE"},
     kUpper,
     "Oersted (Oe): The unit of magnetic field strength in the CGS system. 1 Oe = 1000/(4*Pi) A/m, "
     "79.5775 A/m"},
    {{"OHM"},
     kUpper,
     "Ohm : The SI unit of electric resistance, the resistance that passes 1 A at 1 V. 1 ohm = 1 V/A, "
     "1E+09 abohm"},
    {{"OUNCE", "OZ"},
     kUpper,
     "Ounce (oz): A unit of mass. 1 oz (avoirdupois) = 1/16 lb, 437.5 grain, 28.3495 g; 1 troy oz = 480 "
     "grain, 31.1035 g"},
    {{"OZF"},
     kUpper,
     "Fluid ounce (ozf): A unit of volume. 1 US ozf = 1/128 US gal, 29.5735 ml; 1 UK ozf = 28.4131 ml"},
    {{"PARSEC", "PC"},
     kUpper,
     "Parsec (pc): The distance at which 1 au subtends an angle of one second of arc. 1 pc = 3.08568E+16 "
     "m, 3.26156 ly, 206265 au"},
    {{"PASCAL", "PA"},
     kUpper,
     "Pascal (Pa): The SI unit of pressure, one newton per square metre. 1 Pa = 1 N/m^2, 1E-05 bar, "
     "1.45038E-04 psi"},
    {{"PECK"},
     kUpper,
     "Peck (pk): A unit of dry volume, 1/4 bushel. 1 US peck = 8.80977 litre; 1 imperial peck = 9.09218 "
     "litre"},
    {{"PERCH"},
     kUpper,
     "Perch : A unit of length, the same as the rod and the pole. 1 perch = 5.5 yard, 16.5 ft, 5.0292 m"},
    {{"PH VALUE"},
     kUpper,
     "pH value : A measure of acidity, the negative common logarithm of the hydrogen ion activity. pH = "
     "-Log10(H+ in mole/litre); pure water at 25 C has pH 7"},
    {{"PHOT"},
     kUpper,
     "Phot (ph): The unit of illuminance in the CGS system, one lumen per square centimetre. 1 ph = 1E+04 "
     "lux"},
    {{"PI", "LUDOLF'S NUMBER"},
     kUpper,
     "Pi : The ratio of the circumference of a circle to its diameter, also called Ludolf's number. Pi = "
     "3.14159265358979"},
    {{"PINT"},
     kUpper,
     "Pint (pt): A unit of volume. 1 US pint = 1/8 US gal, 16 ozf, 0.473176 litre; 1 UK pint = 0.568261 "
     "litre"},
    {{"POINT", "PT"},
     kUpper,
     "(1)Point (pt): A unit of length in printing. 1 pt = 1/72 in, 0.352778 mm\r\n"
     "(2)Point : A unit of plane angle, one point of the compass, 1/32 of a full circle. 1 point = 11.25 "
     "deg"},
    {{"POISE"},
     kUpper,
     "Poise (P): The unit of dynamic viscosity in the CGS system. 1 P = 1 dyn-s/cm^2, 0.1 Pa-s, 100 cp"},
    {{"POISUELLE"},
     kUpper,
     "Poiseuille (Pl): A unit of dynamic viscosity, the same as the pascal second. 1 Pl = 1 Pa-s, 10 poise"},
    {{"POLE"},
     kUpper,
     "Pole : A unit of length, the same as the rod and the perch. 1 pole = 5.5 yard, 16.5 ft, 5.0292 m"},
    {{"POUND", "LB"},
     kUpper,
     "Pound (lb): A unit of mass, the avoirdupois pound. 1 lb = 16 oz, 7000 grain, 0.45359237 kg"},
    {{"POUNDAL", "PDL"},
     kUpper,
     "Poundal (pdl): The force that accelerates a mass of 1 lb by 1 ft/s^2. 1 pdl = 0.138255 N, 0.031081 "
     "lbf"},
    {{"PPM"}, kUpper, "Parts per million (ppm): A ratio of 1 part in 1E+06. 1 ppm = 1E-04 %, 1 mg/kg"},
    {{"PSI"}, kUpper, "Pound per square inch (psi): A unit of pressure. 1 psi = 1 lbf/in^2, 6894.76 Pa, 0.068046 atm"},
    {{"KSI"}, kUpper, "Kilopound per square inch (ksi): A unit of stress. 1 ksi = 1000 psi, 6.89476E+06 Pa"},
    {{"PSIG", "GAUGE PRESSURE", "BARG", "KPAG"},
     kUpper,
     "Gauge pressure (psig, barg, kPag, kg/cm^2 g): Pressure above the atmosphere around, as a "
     "gauge reads it: absolute pressure = gauge pressure + atmospheric pressure (standard 101.325 "
     "kPa, 14.696 psi). 100 psig = 790.80 kPa absolute; psia and bara are absolute"},
    {{"QUART", "QRT"},
     kUpper,
     "Quart (qt): A unit of volume. 1 US quart = 1/4 US gal, 2 pints, 0.946353 litre; 1 UK quart = "
     "1.13652 litre"},
    {{"QUINTAL"}, kUpper, "Quintal (q): A metric unit of mass. 1 quintal = 100 kg, 220.462 lb"},
    {{"RADIAN", "RAD"},
     kUpper,
     "Radian (rad): The SI unit of plane angle, the angle at the centre of a circle cut by an arc as long "
     "as the radius. 1 rad = 57.2958 deg"},
    {{"RANKINE"},
     kUpper,
     "Rankine (R): An absolute temperature scale with degrees of the size of Fahrenheit degrees. R = F + "
     "459.67, 1 K = 1.8 R"},
    {{"REV"}, kUpper, "Revolution (rev): A unit of plane angle, one full turn. 1 rev = 360 deg, 2*Pi rad"},
    {{"RHE"},
     kUpper,
     "Rhe : The unit of fluidity in the CGS system, the reciprocal of the poise. 1 rhe = 1 1/poise, 10 "
     "1/(Pa-s)"},
    {{"ROD"}, kUpper, "Rod (rd): A unit of length. 1 rod = 5.5 yard, 16.5 ft, 5.0292 m; 1 square rod = 272.25 sq ft"},
    {{"ROENTGEN"}, kUpper, "Roentgen (R): A unit of exposure to X rays and gamma rays. 1 R = 2.58E-04 C/kg of air"},
    {{"RUTHERFORD"}, kUpper, "Rutherford (rd): A unit of radioactivity. 1 rd = 1E+06 Bq, 1/37000 Ci"},
    {{"SAYBOLT FUROL SECOND", "SFS", "SSF"},
     kUpper,
     "Saybolt Furol second (SFS): The efflux time of the Saybolt Furol viscometer, for heavy oils, "
     "at 122 F. From kinematic viscosity v in cSt by ASTM D2161: SFS = 0.4717 v + 13924/(v^2 - "
     "72.59 v + 6816), from 48 cSt (25 SFS) up. 100 SFS = 211.2 cSt"},
    {{"SAYBOLT UNIVERSAL SECOND", "SUS", "SSU"},
     kUpper,
     "Saybolt Universal second (SUS): The time in seconds 60 mL of oil takes to flow out of the "
     "Saybolt Universal viscometer at 100 F. From kinematic viscosity v in cSt by ASTM D2161: SUS "
     "= 4.6324 v + (1 + 0.03264 v)/((3930.2 + 262.7 v + 23.97 v^2 + 1.646 v^3) x 1E-05), from 1.81 "
     "cSt (32 SUS) up. 100 SUS = 20.52 cSt"},
    {{"SECOND", "SEC", "S"},
     kUpper,
     "(1)Second (s): The SI base unit of time, 9192631770 periods of the radiation of the caesium-133 "
     "atom. 1 s = 1/60 min\r\n"
     "(2)Second of arc (s): A unit of plane angle. 1 s = 1/60 min of arc, 1/3600 deg, 4.84814E-06 rad"},
    {{"SIEVERT", "SV"},
     kUpper,
     "Sievert (Sv): The SI unit of dose equivalent of ionising radiation. 1 Sv = 1 J/kg, 100 rem"},
    {{"SLUG"},
     kUpper,
     "Slug : The unit of mass in the British gravitational system, the mass that 1 lbf accelerates by 1 "
     "ft/s^2. 1 slug = 32.174 lb, 14.5939 kg"},
    {{"STANDARD WIRE GAUGE", "SWG"},
     kUpper,
     "Standard wire gauge (SWG): The British legal wire gauge of 1884 (BS 3737), a table from 7/0 "
     "(0.5 in) to 50 (0.001 in). 10 SWG = 0.128 in, 3.251 mm"},
    {{"STANDARD LITRE PER MINUTE", "SLPM", "SCCM"},
     kUpper,
     "Standard litre per minute (SLPM): A gas flow of 1 litre a minute at 0 C and 101.325 kPa, as "
     "an ideal gas 0.743584 mmol/s; sccm is the standard cm^3 a minute, 1/1000 SLPM"},
    {{"STANDARD CUBIC METRE"},
     kUpper,
     "Standard cubic metre (Sm^3): The amount of gas that fills 1 m^3 at 15 C and 101.325 kPa, as "
     "an ideal gas 42.2925 mol, 0.947943 Nm^3"},
    {{"STANDARD CUBIC FOOT", "SCF", "SCFM", "MMSCFD"},
     kUpper,
     "Standard cubic foot (SCF): The amount of gas that fills 1 ft^3 at 60 F and 14.696 psia, as "
     "an ideal gas 1.19529 mol, 0.0267912 Nm^3. SCFM, SCFH and SCFD are SCF a minute, an hour and "
     "a day; MMSCFD a million SCF a day, 26791.2 Nm^3 a day. With a gas (air 28.9647 g/mol) it is "
     "a mass"},
    {{"STERADIAN"},
     kUpper,
     "Steradian (sr): The SI unit of solid angle, the solid angle that cuts from a sphere an area equal "
     "to the square of its radius. A whole sphere is 4*Pi sr"},
    {{"STERE"}, kUpper, "Stere (st): A unit of volume used for firewood. 1 stere = 1 m^3, 35.3147 cu ft"},
    {{"STILB", "SLB"},
     kUpper,
     "Stilb (sb): The unit of luminance in the CGS system, one candela per square centimetre. 1 sb = "
     "1E+04 cd/m^2"},
    {{"STOKE"},
     kUpper,
     "Stoke (St): The unit of kinematic viscosity in the CGS system. 1 St = 1 cm^2/s, 1E-04 m^2/s, 100 cSt"},
    {{"TESLA", "T"}, kUpper, "Tesla (T): The SI unit of magnetic flux density. 1 T = 1 Wb/m^2, 1E+04 gauss"},
    {{"TON"},
     kUpper,
     "(1)Metric ton (t): A unit of mass, the tonne. 1 t = 1000 kg, 2204.62 lb\r\n"
     "(2)Short ton : 2000 lb, 907.185 kg; long ton : 2240 lb, 1016.05 kg"},
    {{"TON REFRIGERATION", "TR"},
     kUpper,
     "Ton of refrigeration (TR): The rate of heat removal that freezes 1 short ton of water at 0 C in 24 "
     "hours. 1 TR = 12000 Btu/hr, 3516.85 W"},
    {{"TORR"}, kUpper, "Torr : A unit of pressure, 1/760 of a standard atmosphere. 1 torr = 133.322 Pa, about 1 mmHg"},
    {{"TWADDELL"},
     kUpper,
     "Twaddell degree (deg Tw): A hydrometer scale for liquids heavier than water, deg Tw = 200 "
     "(SG - 1), SG at 60/60 F. 100 deg Tw = SG 1.5"},
    {{"VAC"}, kUpper, "Vac : A unit of pressure used in meteorology, the same as the millibar. 1 vac = 1 mbar, 100 Pa"},
    {{"VOLT", "V"},
     kUpper,
     "Volt (V): The SI unit of electric potential, the potential that drives 1 A through 1 ohm. 1 V = 1 "
     "W/A, 1E+08 abvolt"},
    {{"WATT", "W"}, kUpper, "Watt (W): The SI unit of power, one joule per second. 1 W = 1 J/s, 3.41214 Btu/hr"},
    {{"WEBER"}, kUpper, "Weber (Wb): The SI unit of magnetic flux. 1 Wb = 1 V-s, 1E+08 maxwell"},
    {{"YARD"}, kUpper, "Yard (yd): A unit of length. 1 yard = 3 ft, 36 in, 0.9144 m"},
    {{"YEAR"}, kUpper, "Year (yr): A unit of time. 1 year = 365.25 days (Julian year), 8766 hr, 3.15576E+07 s"},
};
// Packs the whole units array into one compile-time object. TotalLength and std::size both read
// kUnitsWritten, the same array passed to the constructor, so adding, removing or editing an entry
// above updates both template arguments with no other edit. Because the object is constexpr, its
// entries are fixed at compile time and every call to units reads the same data.
constexpr PackedDefinitions<TotalLength(kUnitsWritten), std::size(kUnitsWritten)> kUnits(kUnitsWritten);

}  // namespace

// Passes the caller's vector to the packed units group. Nothing here clears out or looks for keys
// already added by other groups, so the caller decides the order in which groups are appended and
// how often.
void units(std::vector<Definition>& out) { kUnits.append_to(out); }

}  // namespace velmora::dictionary::detail
