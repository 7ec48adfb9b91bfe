// Values as people write them: fractions, mixed numbers, thousands separators,
// the decimal comma, and a value with its own units ("5 ft 3 in", "1:30:00").
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dimensions.h"

namespace velmora::engine {

struct NumberOptions {
    bool decimal_comma = false;  // "2,5" is 2.5 and "1.234,5" is 1234.5
};

// One number at the start of a text.
struct WrittenNumber {
    enum class Kind {
        None,     // no number at the start
        Number,   // a number; `used` characters of the text
        Refused,  // a form that must not be guessed ("2,5" with the point chosen); `reason` says why
    };
    Kind kind = Kind::None;
    double value = 0;
    std::size_t used = 0;
    std::string reason;
};

// Reads the number a text starts with. Fractions ("3/8"), mixed numbers ("1 1/2",
// "1-1/2", with a no-break space too), vulgar fractions ("½", "1½"), groups of three
// digits ("1,000", "12,500.75", "1 000 000" with blanks, no-break or thin spaces,
// "1'000") and the decimal comma when chosen read as written; everything else reads
// by the leading-number rule, as it always has. A comma that cannot separate
// thousands is refused when the point is the decimal separator, and a point that
// cannot separate thousands when the comma is. With sign_allowed false a sign is
// no part of the number (the later parts of "5 ft 3 in").
WrittenNumber ReadWrittenNumber(std::string_view text, const NumberOptions& options, bool sign_allowed = true);

// The text as a number when it is one and nothing else (blanks around it allowed),
// as ReadWrittenNumber reads it; nullopt otherwise. The quick test for the usual value.
std::optional<double> PlainValue(std::string_view text, const NumberOptions& options);

// What a unit's name written in a value stands for, as the caller's table reads it.
struct UnitWord {
    std::optional<Quantity> quantity;  // its size in coherent SI and its dimension
    char scale = 0;                    // 'C' or 'F': a temperature on a scale with an offset
    std::string reason;                // neither: why not (unknown, a scale such as dBm)
    bool scale_named = false;          // a scale such as dBm: known, but no arithmetic
};
using UnitWordReader = std::function<UnitWord(std::string_view name)>;

// What a reading needs to know about units; the converter supplies it.
struct UnitChecks {
    std::function<bool(std::string_view unit)> is_unit;  // the engine reads it
    // The amount converted from one unit to another; nullopt when they do not convert.
    std::function<std::optional<double>(double amount, std::string_view from, std::string_view to)> convert;
    UnitWordReader unit_word;  // a name in arithmetic ("60 mph * 2 h"); none: numbers only
};

// One part of a value with units: "3 in" of "5 ft 3 in".
struct ValuePart {
    double amount = 0;
    std::string unit;   // the unit as the engine reads it ("ft", "stone", "deg")
    std::string label;  // as shown to people ("ft", "st", "°")
};

struct ValueReading {
    enum class Kind {
        Number,     // the whole text is a number
        Partial,    // a leading number followed by text that is no unit; `note` says what was ignored
        NoNumber,   // no number at the start (the empty text too): reads as 0, no result
        Refused,    // `note` gives the reason
        WithUnits,  // `parts`, in the order written
        Quantity,   // arithmetic on quantities ("60 mph * 2 h"): `si`, `dimension`, `scale`
    };
    Kind kind = Kind::NoNumber;
    double number = 0;  // Number and Partial: the number; WithUnits: the sum in the last part's unit
    std::vector<ValuePart> parts;
    // Partial, NoNumber, Refused: what people are told. WithUnits of one part: what the
    // leading-number rule would say, for a from-unit that differs ("Read as 12.5 ("kg" ignored)").
    std::string note;
    bool clock = false;  // WithUnits written as a clock reads, "1:30:00"
    // Number or Quantity computed from arithmetic ("150*1.5"): the text is an expression.
    bool computed = false;
    // Quantity: the amount in coherent SI and its dimension; for a temperature on a scale
    // (`scale` 'C' or 'F'), the absolute temperature in kelvin.
    double si = 0;
    Dimension dimension;
    char scale = 0;

    // WithUnits: the units as read, "ft;in"; empty otherwise.
    std::string units() const;
    // WithUnits: "5 ft 3 in"; otherwise empty.
    std::string written() const;
};

// Reads a value text. `from` is the unit the value would be converted from; it
// tells "1:30:00" (hours, minutes and seconds when it is a time) from a leading
// number. Without checks, no text counts as a unit.
ValueReading ReadValueText(std::string_view text, const NumberOptions& options, const UnitChecks* checks = nullptr,
                           std::string_view from = {});

// Whether two unit texts name the same units in the same order: "ft;in" and "FT+in"
// do, "km" and "m" do not.
bool SameUnits(std::string_view a, std::string_view b);

// What the value text's reading says to people: empty for a plain number or blank
// text, "Read as 1 ("abc" ignored)", "No number at the start: read as 0", or the
// reason for a refusal.
std::string ValueNote(const ValueReading& reading);

// The unit the engine reads for a name people write in a value or a list of
// units: "st" is the stone, "arcmin" and "arcsec" the minute and second of arc,
// "°" the degree; any other name as it is.
std::string_view UnitForName(std::string_view name);

// "1.5" or, with the decimal comma, "1,5": a plain number's text with the chosen separator.
std::string WithDecimalSeparator(std::string text, const NumberOptions& options);

}  // namespace velmora::engine
