// Groups D and E of the definition table: dimensionless numbers and physical constants.
#include "dictionary/definition_groups.h"

#include <iterator>
#include <vector>

namespace velmora::dictionary::detail {
namespace {

// Group D as written: twenty-six dimensionless numbers, all under the upper_case rule. Most carry
// two keys, the full name and the symbol, so "Re", "re" and "REYNOLDS NUMBER" all upper-case to a
// key of the same entry. Five entries carry only the name. Matching is whole-key equality, not a
// prefix test: "Rem" becomes "REM", which equals the second key of the magnetic Reynolds entry and
// neither key of the plain Reynolds entry. Formulas join a quantity's words with underscores, so
// each name reads as one token between the operators.
constexpr Definition kDimensionlessNumbersWritten[] = {
    {{"ALFVEN NUMBER", "AL"},
     kUpper,
     "Alfven number: A dimensionless number for a steady fluid flow past an obstacle in a uniform "
     "magnetic field parallel to the direction of flow. Used in magneto-hydrodynamics. Given by Al = "
     "Velocity * Sqrt(Density * Permeability) / Magnetic_Flux_Density."},
    {{"BIOT NUMBER", "BI"},
     kUpper,
     "Biot number (Bi): A dimensionless number used in unsteady heat conduction, the ratio of internal to "
     "surface resistance to heat flow. Bi = Heat_Transfer_Coefficient * Length / "
     "Thermal_Conductivity_of_Solid"},
    {{"COWLING NUMBER", "CO"},
     kUpper,
     "Cowling number (Co): A dimensionless number used in magneto-hydrodynamics, the ratio of magnetic to "
     "kinetic energy. Co = Magnetic_Flux_Density^2 / (Permeability * Density * Velocity^2)"},
    {{"EULER NUMBER", "EU"},
     kUpper,
     "Euler number (Eu): A dimensionless number used in fluid flow, the ratio of pressure forces to "
     "inertia forces. Eu = Pressure_Drop / (Density * Velocity^2)"},
    {{"FANNING FRICTION FACTOR"},
     kUpper,
     "Fanning friction factor (f): A dimensionless number used for pipe flow. f = Wall_Shear_Stress / "
     "(0.5 * Density * Velocity^2); f = 16 / Reynolds_Number in laminar flow, 1/4 of the Darcy friction "
     "factor"},
    {{"FOURIER NUMBER", "FO"},
     kUpper,
     "Fourier number (Fo): A dimensionless time used in unsteady heat conduction. Fo = "
     "Thermal_Diffusivity * Time / Length^2"},
    {{"FROUDE NUMBER", "FR"},
     kUpper,
     "Froude number (Fr): A dimensionless number used for flows with a free surface, the ratio of inertia "
     "forces to gravity forces. Fr = Velocity / Sqrt(Acceleration_due_to_Gravity * Length)"},
    {{"GRAETZ NUMBER", "GZ"},
     kUpper,
     "Graetz number (Gz): A dimensionless number used for heat transfer to a fluid in laminar flow in a "
     "pipe. Gz = Reynolds_Number * Prandtl_Number * Diameter / Length"},
    {{"GRASHOF NUMBER", "GR"},
     kUpper,
     "Grashof number (Gr): A dimensionless number used in natural convection, the ratio of buoyancy "
     "forces to viscous forces. Gr = Acceleration_due_to_Gravity * Expansion_Coefficient * "
     "Temperature_Difference * Length^3 / Kinematic_Viscosity^2"},
    {{"HARTMANN NUMBER", "HA"},
     kUpper,
     "Hartmann number (Ha): A dimensionless number used in magneto-hydrodynamics, the ratio of magnetic "
     "forces to viscous forces. Ha = Magnetic_Flux_Density * Length * Sqrt(Electrical_Conductivity / "
     "Viscosity)"},
    {{"HEDSTROM NUMBER", "HE"},
     kUpper,
     "Hedstrom number (He): A dimensionless number used for the flow of Bingham plastics. He = "
     "Yield_Stress * Density * Diameter^2 / Plastic_Viscosity^2"},
    {{"KNUDSEN NUMBER"},
     kUpper,
     "Knudsen number (Kn): Used to describe flow of gases at very low pressures. Kn = "
     "Mean_Free_Path_of_Molecules / Length"},
    {{"LEWIS NUMBER", "LE"},
     kUpper,
     "Lewis number (Le): A dimensionless number used for simultaneous heat and mass transfer. Le = "
     "Thermal_Diffusivity / Mass_Diffusivity = Schmidt_Number / Prandtl_Number"},
    {{"MACH NUMBER", "MA"},
     kUpper,
     "Mach number (Ma): The ratio of the speed of a body or a flow to the local speed of sound. Ma = "
     "Velocity / Speed_of_Sound; Ma = 1 is about 331 m/s in air at 0 C"},
    {{"MAGIC NUMBERS"},
     kUpper,
     "Magic numbers : The numbers of protons or neutrons that make an atomic nucleus specially stable: 2, "
     "8, 20, 28, 50, 82 and 126"},
    {{"REYNOLDS NUMBER (MAGNETIC)", "REM"},
     kUpper,
     "Magnetic Reynolds number (Rem): A dimensionless number used in magneto-hydrodynamics, the ratio of "
     "convection to diffusion of a magnetic field. Rem = Permeability * Electrical_Conductivity * "
     "Velocity * Length"},
    {{"NUSSELT NUMBER", "NU"},
     kUpper,
     "Nusselt number (Nu): A dimensionless number used in convective heat transfer. Nu = "
     "Heat_Transfer_Coefficient * Length / Thermal_Conductivity_of_Fluid"},
    {{"PECLET NUMBER", "PE"},
     kUpper,
     "Peclet number (Pe): A dimensionless number used in forced convection, the ratio of heat carried by "
     "the flow to heat conducted. Pe = Velocity * Length / Thermal_Diffusivity = Reynolds_Number * "
     "Prandtl_Number"},
    {{"PRANDTL NUMBER", "PR"},
     kUpper,
     "Prandtl number (Pr): A dimensionless property of a fluid used in heat transfer. Pr = Specific_Heat "
     "* Viscosity / Thermal_Conductivity; about 0.71 for air and 7 for water at 20 C"},
    {{"RAYLEIGH NUMBER", "RA"},
     kUpper,
     "Rayleigh number (Ra): A dimensionless number used in natural convection. Ra = Grashof_Number * "
     "Prandtl_Number"},
    {{"REYNOLDS NUMBER", "RE"},
     kUpper,
     "Reynolds number (Re): A dimensionless number used in fluid mechanics. Re = Density * Velocity * "
     "Length / Viscosity"},
    {{"SCHMIDT NUMBER", "SC"},
     kUpper,
     "Schmidt number (Sc): A dimensionless number used in mass transfer. Sc = Viscosity / (Density * "
     "Mass_Diffusivity)"},
    {{"SHERWOOD NUMBER", "SH"},
     kUpper,
     "Sherwood number (Sh): A dimensionless number used in mass transfer, the counterpart of the Nusselt "
     "number. Sh = Mass_Transfer_Coefficient * Length / Mass_Diffusivity"},
    {{"STANTON NUMBER"},
     kUpper,
     "Stanton number (St): A dimensionless number used in forced convection studies. St = "
     "Heat_Transfer_Coefficient / (Density * Specific_Heat * Velocity) = Nusselt_Number / "
     "(Reynolds_Number * Prandtl_Number)"},
    {{"STROUHAL NUMBER", "SR"},
     kUpper,
     "Strouhal number (Sr): A dimensionless number used for oscillating flows and vortex shedding. Sr = "
     "Frequency * Length / Velocity"},
    {{"WEBER NUMBER"},
     kUpper,
     "Weber number (We): A dimensionless number associated with surface tension waves, the ratio of "
     "inertia forces to surface tension forces. We = Density * Velocity^2 * Length / Surface_Tension"},
};
// Packs group D at compile time into 130 slots, five per entry. The constructor records each
// entry's key count, 2 for the Alfven entry and 1 for the Fanning entry. append_to uses that count
// to choose how many of the first four slots it rebuilds the KeyList from, so empty slots never
// become keys. The keys of an entry keep their written order.
constexpr PackedDefinitions<TotalLength(kDimensionlessNumbersWritten), std::size(kDimensionlessNumbersWritten)>
    kDimensionlessNumbers(kDimensionlessNumbersWritten);

// Group E as written: twenty-four physical constants, all under the upper_case rule, with one to
// three keys each, so no entry fills the fourth key place. Single-letter keys such as "A" and "E"
// therefore catch both cases of the letter: "e" and "E" both reach the electron charge. Keys are
// compared whole, punctuation included, so the gravity entry is reached only by a term with the
// same period and spaces as "ACC. DUE TO GRAVITY". A symbol key may come first, as for the speed
// of sound, or last.
constexpr Definition kPhysicalConstantsWritten[] = {
    {{"ACC. DUE TO GRAVITY"},
     kUpper,
     "Acceleration due to gravity (g): The standard acceleration of free fall, 9.80665 m/s^2, 32.174 "
     "ft/s^2"},
    {{"A", "ACOUSTIC VELOCITY"}, kUpper, "Speed of sound (a): Approximately equal to 331 m/s, 1200 km/hr, 740 mile/hr"},
    {{"AVOGADRO NUMBER"}, kUpper, "Avogadro number (N): 6.022E+23 1/mole"},
    {{"BOLTZMANN CONSTANT"}, kUpper, "Boltzmann constant (k): 1.380649E-23 J/K, the gas constant per molecule"},
    {{"COMPTON WAVELENGTH OF ELECTRON"}, kUpper, "Compton wavelength of electron : h / (Me * c) = 2.42631024E-12 m"},
    {{"COMPTON WAVELENGTH OF PROTON"}, kUpper, "Compton wavelength of proton : h / (Mp * c) = 1.32140986E-15 m"},
    {{"ELECTRON CHARGE", "E"},
     kUpper,
     "Electron charge (e): The elementary charge, 1.602176634E-19 C; the electron carries -e"},
    {{"ME (MASS OF ELECTRON)", "MASS OF ELECTRON", "ME"}, kUpper, "Mass of electron (Me) = 9.109E-31 kg"},
    {{"E.M.U.", "EMU", "ELECTRON MASS UNIT"},
     kUpper,
     "Electron mass unit (e.m.u.): The rest mass of the electron used as a unit of mass. 1 e.m.u. = "
     "9.1093837E-31 kg, 5.48579909E-04 u"},
    {{"FARADAY CONSTANT"}, kUpper, "Faraday constant (F): The charge of one mole of electrons, 96485.33212 C/mole"},
    {{"FIRST BOHR RADIUS OF HYDROGEN"}, kUpper, "First Bohr radius of hydrogen (a0): 5.29177211E-11 m"},
    {{"GRAVITATIONAL CONSTANT"}, kUpper, "Gravitational constant (G): 6.6743E-11 N-m^2/kg^2"},
    {{"BOHR MAGNETON"}, kUpper, "Bohr magneton (uB): e*h/(4*Pi*Me) = 9.2740100783E-24 J/T"},
    {{"ELECTRON MAGNETON"},
     kUpper,
     "Electron magneton : The magnetic moment of the electron, 9.2847647E-24 J/T, 1.00115965 Bohr magneton"},
    {{"PROTON MAGNETON"},
     kUpper,
     "Proton magneton (uN): The nuclear magneton, e*h/(4*Pi*Mp) = 5.0507837461E-27 J/T; the magnetic "
     "moment of the proton is 2.79285 uN"},
    {{"MASS OF NEUTRON"}, kUpper, "Mass of neutron (Mn) = 1.67492750E-27 kg, 1.00866492 u"},
    {{"PERMEABILITY OF FREE SPACE"},
     kUpper,
     "Permeability of free space (u0): 1.25663706212E-06 H/m, very nearly 4*Pi*1E-07 H/m"},
    {{"PERMITTIVITY OF FREE SPACE"}, kUpper, "Permittivity of free space (e0): 1 / (u0 * c^2) = 8.8541878128E-12 F/m"},
    {{"PLANCK'S CONSTANT"}, kUpper, "Planck's constant (h): 6.62607015E-34 J-s, 4.135667697E-15 eV-s"},
    {{"MP (MASS OF PROTON)", "MASS OF PROTON", "MP"}, kUpper, "Mass of proton (Mp) = 1.67262192E-27 kg, 1.00727647 u"},
    {{"RYDBERG CONSTANT"}, kUpper, "Rydberg constant (R): 1.0973731568E+07 1/m"},
    {{"SPEED OF LIGHT"}, kUpper, "Speed of light (c): The speed of light in vacuum, 299792458 m/s, 186282.4 mile/s"},
    {{"STEFAN-BOLTZMANN CONSTANT", "SIGMA"}, kUpper, "Stefan-Boltzmann constant (sigma): 5.670374419E-08 W/m^2-K^4"},
    {{"UNIVERSAL GAS CONSTANT", "GAS CONSTANT"}, kUpper, "Universal gas constant (R): 8.314 J/mole-K"},
};
// Packs group E into 120 slots. Traced for the electron mass entry at index 7: its keys go to
// slots 35, 36 and 37, slot 38 stays empty, and its text goes to slot 39, which is 7 * 5 + 4. The
// recorded count of 3 makes append_to build the KeyList from slots 35 to 37 and take the text from
// slot 39. Chars is the TotalLength of this written table.
constexpr PackedDefinitions<TotalLength(kPhysicalConstantsWritten), std::size(kPhysicalConstantsWritten)>
    kPhysicalConstants(kPhysicalConstantsWritten);

}  // namespace

// Called fourth by definition_table(), after the units group. It pushes the twenty-six entries
// onto the end of out in written order.
void dimensionless_numbers(std::vector<Definition>& out) { kDimensionlessNumbers.append_to(out); }
// Called fifth, straight after the dimensionless numbers, so in the table the constants follow the
// Weber number entry and come before the shared symbols.
void physical_constants(std::vector<Definition>& out) { kPhysicalConstants.append_to(out); }

}  // namespace velmora::dictionary::detail
