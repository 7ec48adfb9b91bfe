// Constants exact by definition that the unit table and the bridges are built from.
#pragma once

namespace velmora::engine {

inline constexpr double kStandardGravity = 9.80665;  // m/s^2
inline constexpr double kSpeedOfLight = 299792458;   // m/s
// Pi to the fifteen significant digits the unit table's factors were written with.
inline constexpr double kPi = 3.14159265358979;

}  // namespace velmora::engine
