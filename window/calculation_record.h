// What one Calculate read and produced, kept for the status line and the copy commands.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/converter.h"

namespace velmora::window {

// The stored value a derived conversion used.
enum class Parameter { None, Density, Diameter };

// What the status line and the tool tips say of one Calculate as far as the engine tells it,
// worked out once when Calculate finishes: describing the result again costs no conversion.
// The sentences are put together from these and the window's state when shown.
struct CalculationFacts {
    // Why a failure failed, each where the status sentence asks for it (empty otherwise):
    // arithmetic on quantities, the units beyond the parameter a derived path used, the first
    // part of the units that does not convert (with the nearest names of an unknown one), a
    // result out of range (too large, or too small for a value not 0).
    std::string quantity_reason;
    std::string beyond_parameter;
    bool units_convert = false;  // the units convert by their dimensions without the parameter
    std::string unit_reason;
    bool out_of_range = false;
    bool too_small = false;
    // The units convert by their dimensions, but not this value (0 against reciprocals).
    std::string value_reason;
    // The explanation's lines on the parts that did not convert, each after a line break.
    std::string details;
    bool used_rates = false;  // the conversion converted money
    // The result box's tip: one from-unit in the to-unit, for the category and unit boxes as
    // Calculate left them; nullopt where no single factor describes the conversion.
    std::string tip_category;
    std::string tip_from;
    std::string tip_to;
    bool tip_read = false;  // one_unit was worked out for these
    std::optional<double> one_unit;
    // The value's note, for the category, value, from box and decimal comma it was read with.
    std::string note_category;
    std::string note_value;
    std::string note_from;
    bool note_comma = false;
    bool note_read = false;  // the note below was read for these
    std::string value_note;
};

// What the engine said of a category's two unit texts alone, kept while they and the table
// stay: Calculate after a keystroke in the value box does not ask it again.
template <class T>
class KeptForUnits {
public:
    const T* find(std::uint64_t revision, std::string_view category, std::string_view from, std::string_view to) const {
        if (!value_ || revision != revision_ || category != category_ || from != from_ || to != to_) return nullptr;
        return &*value_;
    }
    const T& keep(std::uint64_t revision, std::string_view category, std::string_view from, std::string_view to,
                  T value) {
        revision_ = revision;
        category_ = category;
        from_ = from;
        to_ = to;
        value_ = std::move(value);
        return *value_;
    }

private:
    std::uint64_t revision_ = 0;
    std::string category_;
    std::string from_;
    std::string to_;
    std::optional<T> value_;
};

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
    bool ok = false;  // raw is a result, not the failure signal
    // What the request's steps reported: the road, how the value read, the failure's kind.
    engine::ConversionResult outcome;
    engine::Road road = engine::Road::None;  // the step of the request that answered
    bool digits = false;                     // raw is a number format's digits though the category is another
    bool reciprocal = false;                 // raw is k / value: the dimensions were exact reciprocals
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
    CalculationFacts facts;
};

}  // namespace velmora::window
