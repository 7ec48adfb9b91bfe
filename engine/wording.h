// Why a conversion gave no result, in words: one table of the kinds of failure, each worded
// once for every reader. The window's status line and its tip, velmora-cli's stderr and the
// warnings of its JSON take their words from here; the engine's explanation gives the reason
// of the units, which each reader places in its own sentence.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace velmora::engine {

enum class FailureKind : unsigned char {
    None,
    Message,           // the conversion showed a message (a number format's limit)
    NoValue,           // nothing to convert
    NoNumber,          // the value has no number at its start
    ValueBeyondRange,  // the value's number leaves the number range
    ValueRefused,      // a way of writing the value that is refused, with its reason
    NoUnitTo,          // no unit to convert to
    NoUnitFrom,        // no unit to convert from
    Quantity,          // arithmetic on quantities that gives none, with its reason
    ParameterNeeded,   // a density or a diameter still to enter
    NumberFormat,      // the value's digits do not convert between the two formats
    Units,             // the units do not convert: a name unknown, two dimensions, ...
    OutOfRange,        // the result leaves the number range
    NoConversion,      // none of these told apart
};

// Who reads the words: the window's status line (its tip says the same, with the
// explanation's details), velmora-cli's stderr and its JSON warnings, or the line under a
// desktop search's answer.
enum class Audience : unsigned char { StatusLine, Cli, Search };

// What a failure's words name.
struct FailureDetails {
    std::string value;       // as typed, trimmed
    std::string from;        // trimmed
    std::string to;          // trimmed
    std::string reason;      // the engine's own words: a refusal, the units' reason, a message
    bool diameter = false;   // ParameterNeeded: a diameter, not a density
    bool too_small = false;  // OutOfRange: the result underflows, not overflows
};

// One row of the table: the kind, its short name, and its words for each audience with the
// details in braces ({value}, {from}, {to}, {reason}, {parameter}, {size}). Empty words: the
// audience says nothing of its own for the kind; the search, empty, says the status line's.
struct FailureWords {
    FailureKind kind;
    std::string_view name;
    std::string_view status_line;
    std::string_view cli;
    std::string_view search = {};
};

std::span<const FailureWords> FailureTable();

// The row of a kind.
const FailureWords& WordsOf(FailureKind kind);

// The failure in the audience's words; empty for None and for words the audience lacks.
std::string WordFailure(FailureKind kind, Audience audience, const FailureDetails& details);

// What the value text alone keeps from a result, before any unit is read: nothing to
// convert, no number at its start, a number beyond the range; None otherwise.
FailureKind ValueFailure(std::string_view value);

// What a reader knows of a conversion that gave no result. The engine tells these of its own
// run; the window adds what only it knows (a message it showed, the density or diameter a
// path of its category took).
struct FailureFacts {
    bool message = false;        // a message was shown (a number format's limit)
    bool value_refused = false;  // the value is written in a way that is refused
    bool no_unit_to = false;
    bool quantity = false;  // arithmetic on quantities that gives none
    bool no_unit_from = false;
    bool beyond_parameter = false;          // the units fail past what a stored density or diameter bridges
    bool parameter_needed = false;          // a density or diameter would bridge the units
    bool number_format = false;             // digits that do not convert between two formats
    FailureKind value = FailureKind::None;  // ValueFailure of the value, or of its number
    bool units = false;                     // the units do not convert
    bool out_of_range = false;              // the result leaves the number range
    bool refused_for_value = false;         // the units convert, but not this value (0 against reciprocals)
};

// The kind of a failure, in the one order every reader tells them: the value's form, the
// units missing, arithmetic, a parameter, digits, the value's number, the units, the range.
FailureKind ClassifyFailure(const FailureFacts& facts);

}  // namespace velmora::engine
