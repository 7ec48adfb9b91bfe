// Arithmetic in a value text: "150*1.5", "(12+3)/4", "60 mph * 2 h", "20 °C + 5 K".
//
//   sum      := product (("+" | "-") product)*
//   product  := unary (("*" | "/" | "×" | "÷" | "·") unary)*
//   unary    := ("-" | "+") unary | power
//   power    := primary ("^" | "**") unary          right to left: 2^3^2 is 2^9
//   primary  := amount | unit | "pi" | "π" | "sqrt(" sum ")" | "(" sum ")"
//   amount   := number [unit] (["-"] number unit)*  "5 ft 3 in", "4'-8 3/8\"", "2 pi"
//
// A number is read as a value is read alone (fractions, mixed numbers, groups of three
// digits, the decimal comma), so "1 1/2" and "1-1/2" are one number and a difference
// needs blanks or parentheses: "3 - 1/2".
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/dimensions.h"
#include "engine/value_text.h"

namespace velmora::engine {

// Longer texts and deeper nesting are refused before any work: hostile input costs little.
inline constexpr std::size_t kMaxExpressionLength = 256;
inline constexpr int kMaxExpressionDepth = 32;

struct ComputedValue {
    enum class Kind {
        NotArithmetic,  // no operator, or not a text the grammar reads: the value's own reading stands
        Value,
        Refused,  // `reason` says why (division by zero, overflow, unfinished, dimensions)
    };
    Kind kind = Kind::NotArithmetic;
    double value = 0;  // a number; with units, in coherent SI (kelvin for a temperature on a scale)
    bool units = false;
    Dimension dimension;
    char scale = 0;  // an absolute temperature on this scale ('C' or 'F'): value in kelvin
    std::string reason;
};

// Whether the text holds a sign that only arithmetic uses (* × ÷ · ^ + parentheses):
// such a text is read as arithmetic before the trade forms are looked for.
bool HasArithmeticSign(std::string_view text);

// Computes the text. Without a reader no name counts as a unit: numbers only.
ComputedValue ComputeValue(std::string_view text, const NumberOptions& options, const UnitWordReader* units);

// The temperature of a scale letter in kelvin, and back.
double KelvinFrom(double x, char scale);

}  // namespace velmora::engine
