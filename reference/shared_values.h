// Values the density prompt, the rates loader and the main window share for the whole run.
#pragma once

#include <string>

namespace velmora::reference {

// One object, owned by the program and passed by reference. The numbers are kept as the
// number texts GetResult returned them; an empty text counts as 0.
struct SharedValues {
    std::string gDensity;          // kg/m^3, written by the prompt's OK
    std::string gDiameter;         // m, written by the prompt's OK
    std::string gParamUnit;        // the unit last confirmed in the prompt, for both kinds
    std::string gDensityMaterial;  // the material gDensity was picked from; empty when typed
    std::string gRatesCaption;     // the caption field of the last rates file read
    bool gRatesAgeWarned = false;  // the old-rates question has been put in this run
    // Scales: the atmosphere gauge pressures are read against (Pa), and the gas a standard
    // volume converts to a mass with, picked or typed in the density prompt.
    double gAtmosphere = 101325;
    std::string gGas;
    double gGasMolarMass = 0;  // kg/mol; 0 when no gas is picked
    // The impedance a level's power and voltage meet in (ohms); 0 until one is given.
    double gImpedance = 0;
};

}  // namespace velmora::reference
