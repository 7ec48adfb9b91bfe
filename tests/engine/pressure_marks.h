// Pressures marked absolute or gauge (psia, bara, kPaa, psig, barg) against plain pressure
// units: every front end answers them by the scale, with the same number and note.
#pragma once

#include <array>
#include <string_view>

namespace velmora::test::pressure_marks {

// NIST SP 811: 1 psi = 6.894757293168361 kPa; 1 bar = 1E+05 Pa. A gauge pressure is the
// absolute one less the standard atmosphere, 101.325 kPa.
constexpr double kPsi = 6894.757293168361;
constexpr double kBar = 1E+05;
constexpr double kAtmosphere = 101325;

constexpr std::string_view kGaugeNote = "gauge, against 101.325 kPa";

struct Mark {
    std::string_view name;
    double pascal;          // 10 of it in pascals
    std::string_view note;  // what the status line, --json and scale_note say; none when absolute
    std::string_view path;  // what an explanation says of the road: the note, or the scale
};
constexpr std::array kMarks{
    Mark{"psia", 10 * kPsi, "", "psia absolute"},
    Mark{"bara", 10 * kBar, "", "bara absolute"},
    Mark{"kPaa", 10 * 1E+03, "", "kPaa absolute"},
    Mark{"psig", 10 * kPsi + kAtmosphere, kGaugeNote, kGaugeNote},
    Mark{"barg", 10 * kBar + kAtmosphere, kGaugeNote, kGaugeNote},
};

struct Plain {
    std::string_view name;
    double pascal;  // one of it in pascals
};
constexpr std::array kPlain{Plain{"kPa", 1E+03}, Plain{"psi", kPsi}, Plain{"bar", kBar}};

// Every value is 10 of the marked unit.
constexpr std::string_view kValue = "10";

}  // namespace velmora::test::pressure_marks
