// Whole numbers between radices 2, 8, 10, 12, 16 and Roman numerals.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/context.h"

namespace velmora::engine {

inline constexpr std::string_view kRomanLimitMessage = "Number should be integer, and less than 9999";

// Largest value converted exactly: beyond 2^53 a double no longer holds every
// whole number, so such values convert to the empty text.
inline constexpr double kMaxExactWhole = 9007199254740992.0;

// Rewrites the value text v from radix p to radix q; "Roman" (exact case) in
// the context's from/to texts selects the Roman paths. nullopt is a failure:
// a character that is no digit of radix p (after a message naming it and the
// format), nothing typed, a value beyond the Roman limit or 2^53, a Roman text
// that is not a canonical numeral. A true 0 gives the empty text.
std::optional<std::string> ConvertNumberFormat(std::string_view v, double p, double q, ConversionContext& ctx);

// The whole number the digits of s spell in radix b, blanks around it allowed;
// any other character that is no digit of b (upper or lower case letters
// count from 10) shows "'2' is not a Binary digit", moves the focus to the
// value box and gives nullopt, as does an empty text (without a message).
std::optional<double> ReadWholeNumber(std::string_view s, double b, ConversionContext& ctx);

// "Binary", "Octal", "Decimal", "Duodecimal", "Hexadecimal" for their radix.
std::string_view FormatName(double b);

// The digits of s in radix b, each character one position (a non-digit is 0).
double BaseToDecimalValue(std::string_view s, double b);
std::string BaseToDecimal(std::string_view s, double b);  // number text, " 255"

// The digits of the whole part of x in radix b, without leading zeros; 0 gives
// the empty text. A radix below 2, a negative, non-finite or inexact (> 2^53)
// x gives the empty text too.
std::string DecimalToBase(double x, double b);

std::string DigitToChar(double d, double b);
// The value of a digit of radix b ("0".."9", then letters of either case);
// nullopt when ch is no digit of b.
std::optional<int> DigitValue(char ch, double b);
// A decimal digit's value in any radix, a letter digit of radix 16 or 12 in
// either case; any other character counts 0.
int CharToDigit(char ch, double b);

// Roman numeral of |n| (thousands as repeated "M"); above 9999 the message is
// shown, the focus goes to the value box and nullopt is returned.
std::optional<std::string> ToRoman(double n, ConversionContext& ctx);
// The canonical numeral's value, 1..9999, or nullopt.
std::optional<int> FromRoman(std::string_view s);

std::string StripBlanks(std::string_view text);

}  // namespace velmora::engine
