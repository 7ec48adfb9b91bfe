// What one Calculate read and produced, kept for the status line and the copy commands.
#pragma once

#include <optional>
#include <string>

namespace velmora::window {

// The stored value a derived conversion used.
enum class Parameter { None, Density, Diameter };

struct CalculationRecord {
    bool valid = false;       // a Calculate has run
    bool dictionary = false;  // Dictionary mode: a term was looked up
    bool found = false;       // Dictionary mode: the term has a definition
    std::string term;
    std::string category;
    std::string value;  // the value, from-unit and to-unit as Calculate read them
    std::string from;
    std::string to;
    // The result before the display format: the engine's number text, or a number
    // format's digits.
    std::string raw;
    bool ok = false;          // raw is a result, not the failure signal
    bool digits = false;      // raw is a number format's digits though the category is another
    bool reciprocal = false;  // raw is k / value: the dimensions were exact reciprocals
    Parameter parameter = Parameter::None;
    std::string message;  // a message the conversion showed, if any
    // The value as read: its number ("3/8" is 0.375), or nullopt to read `value` by the
    // leading-number rule; "5 ft 3 in" when written with its units; why it was refused.
    std::optional<double> value_number;
    std::string value_written;
    std::string value_refusal;
    // Arithmetic ("150*1.5", "60 mph * 2 h"), as typed: the status shows it before its value
    // (value_number) or, on quantities, for it.
    std::string value_expression;
    // The result in several units or inch fractions ("5 ft 8.8976 in"), empty when none.
    std::string written;
    bool decimal_comma = false;  // results and copies use the comma
    // The result box's text as Calculate left it: a later rewrite (the Sci switch reading a
    // number format's digits as a decimal number) is no longer the result of the inputs.
    std::string shown;
};

}  // namespace velmora::window
