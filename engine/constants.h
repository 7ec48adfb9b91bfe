// Constants exact by definition that the unit table and the bridges are built from.
#pragma once

namespace velmora::engine {

inline constexpr double kStandardGravity = 9.80665;  // m/s^2
inline constexpr double kSpeedOfLight = 299792458;   // m/s
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kPound = 0.45359237;                  // kg, the international pound
inline constexpr double kElementaryCharge = 1.602176634E-19;  // C
inline constexpr double kAvogadro = 6.02214076E+23;           // 1/mol

}  // namespace velmora::engine
