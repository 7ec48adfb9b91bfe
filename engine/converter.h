// Converting a value between two unit expressions, and the flow and viscosity
// bridges built on it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/context.h"
#include "engine/pipeline.h"
#include "engine/scales.h"
#include "engine/unit_table.h"
#include "engine/value.h"
#include "engine/value_text.h"
#include "engine/wording.h"

namespace velmora::engine {

// How one (from token, to token) pair reads: the state shared by the
// conversion and by its explanation.
struct PairReading {
    enum class Status {
        Resolved,
        EmptyFrom,        // the from token is empty
        MissingTo,        // no to token for this position
        BadPower,         // a power text that is not a number
        UnknownFrom,      // the from name is in no group
        UnknownTo,        // the to name is in no group
        DifferentGroups,  // both names exist, never in one group
        ZeroFactor,       // found, but a factor of 0
        OutOfRange,       // the pair factor leaves the double range
    };
    Status status = Status::EmptyFrom;
    std::string from_name;  // the names searched, after prefix and power
    std::string to_name;
    int power = 1;
    PairPlace place;
    double factor = 0;  // mb * (ma * ratio^power); 0 unless Resolved
};

// Reads one pair of upper-case tokens against the table.
PairReading ReadPair(const UnitTable& table, std::string_view a, std::string_view b);

// One pair as the conversion read it.
struct PairExplanation {
    bool denominator = false;
    int position = 1;  // 1-based within its list
    std::string from_token;
    std::string to_token;
    PairReading reading;
    bool cancelled = false;  // an unresolved denominator written alike on both sides
    bool fails = false;      // this pair keeps the conversion from a result
};

// What a conversion did, recorded as it runs when the caller asks for it: every
// pair it read, notes on the path it took, and the reasons it gave no result.
// ok is the conversion's own verdict.
struct Explanation {
    std::vector<PairExplanation> pairs;
    std::vector<std::string> notes;     // the path taken (temperature, number formats)
    std::vector<std::string> failures;  // reasons not tied to one pair (surplus tokens, the value)
    bool ok = true;

    // Whether a failing pair or a reason is recorded: what a reader is told.
    bool gives_failure() const;
    // Empty again, keeping the memory for the next conversion's steps.
    void clear() {
        pairs.clear();
        notes.clear();
        failures.clear();
        ok = true;
    }
};

// The road that answered a conversion.
enum class Road : unsigned char {
    None,          // no result
    Walk,          // the product of the pairs' factors
    Temperature,   // two temperature scales, single precision
    Quantity,      // a value computed from quantities, in coherent SI
    UnitList,      // a result in several units, or in inch fractions
    NumberFormat,  // the "Number formats" category's digits
    Radix,         // two number formats named in another category: digits, or "" when refused
    Scale,         // a gauge, level, density scale, gauge pressure or standard gas
    Dimension,     // both expressions read to coherent SI after the walk failed
    Chain,         // a front end's equivalence chain
    Derived,       // a front end's path through a stored density or diameter
};

// What kept a conversion from a result, as far as a later value could change it.
enum class Failure : unsigned char {
    None,   // a result, or a failure not told apart
    Names,  // the expressions alone: every value fails alike
    Value,  // the value: no number, refused, 0 without a reciprocal
    Range,  // the result leaves the number range
};

// How the value text read, as the conversion took it.
enum class ValueRead : unsigned char {
    Number,     // a number, however written ("1,000", "1 1/2", "2.5x10^5")
    Partial,    // a leading number, the rest of the text not read
    NoNumber,   // no number at all, the empty text too
    Refused,    // a way of writing a number that is refused
    WithUnits,  // a number with units of its own ("5 ft 3 in")
    Quantity,   // arithmetic on quantities ("60 mph * 2 h")
    Digits,     // a number format's digits ("FF", "MCMXCIV")
};

// The parameter a conversion waits for: two dimensions a density or a diameter would bridge.
enum class Needed : unsigned char { None, Density, Diameter };

// A conversion's text and whether it is a result at all: a failed conversion
// and a true zero share the text " 0", only ok tells them apart.
struct ConversionResult {
    std::string text;
    bool ok = false;
    // The result in several units ("5 ft 8.8976 in") when the to-expression lists
    // them, or in inch fractions when they are chosen; text then holds the number in
    // the last unit. Empty otherwise.
    std::string written = {};
    // The text is a number format's digits ("FF", "MCMXCIV"), not a number: two radices
    // converted outside the "Number formats" category.
    bool digits = false;
    // The dimensions were exact reciprocals: the result is k / value (mpg from L/100 km).
    bool reciprocal = false;
    Road road = Road::None;
    Failure failure = Failure::None;
    // The walk's or the dimensions' constant: the result is value x factor (factor / value
    // when reciprocal); 0 on other roads.
    double factor = 0;
    char from_scale = 0;  // Temperature: the letters of the two scales (C, F, K, R)
    char to_scale = 0;
    // The value read as a finite number and nothing else (a number, a power of ten, a plain
    // text): it has no note of its own.
    bool plain_value = false;
    ValueRead value_read = ValueRead::Number;
    // The value text's reading when it was more than one number ("1 1/2", "5 ft 3 in", "12abc"):
    // its note, its parts and units. Null for a plain number or a power of ten, and in the
    // number formats.
    std::shared_ptr<const ValueReading> value_reading = {};
    // No result: what kept it from one, in the kinds every front end words (wording.h); its
    // details (the units' reason, the nearest names) are the explanation's.
    FailureKind failure_kind = FailureKind::None;
    Needed needs = Needed::None;
    // A scale's basis ("gauge, against 101.325 kPa"), or why the scale refused.
    std::string basis_note = {};
    // By dimension: the reading taken of each name that has several ("C as electric charge");
    // null when no name had a choice.
    std::shared_ptr<const std::vector<std::string>> readings = {};
};

class Trace;

// Told of each conversion a caller asks of a Converter, not of the steps it runs inside one:
// the port through which a front end's conversions are counted.
class ConversionObserver {
public:
    virtual ~ConversionObserver() = default;
    virtual void conversion_requested() = 0;
};

// A number no converter's plans have had yet, for Converter::plans_generation.
std::uint64_t NextPlansGeneration();

// The engine's conversion entry points, bound to a table and a window context.
class Converter {
public:
    Converter(const UnitTable& table, ConversionContext& context) : table_(table), ctx_(context) {}

    // Whether Convert goes on by dimension after the described walk fails (see
    // ConvertByDimension); off unless asked for, so paths built on the walk's failures keep them.
    void set_by_dimension(bool on) {
        by_dimension_ = on;
        plans_generation_ = NextPlansGeneration();
    }

    // Who is told of each conversion asked of this converter (Convert, GetResult, GetResult2,
    // the flow and viscosity readings, ConvertByDimensionOnly); none when null.
    void set_observer(ConversionObserver* observer) { observer_ = observer; }

    // Whether Convert keeps what each pair of expressions does to a plain number, so that a
    // pair seen before costs a lookup (on unless turned off, to compare both ways).
    void set_plans(bool on) {
        plans_on_ = on;
        forget_plans();
    }

    // The value converted from one expression to another as number text
    // (" 1000"), the single-precision text of a temperature, or a number
    // format's digits. Failure is the text " 0" (empty for number formats),
    // with ok false: a pair that does not resolve, a denominator that does not
    // cancel, to-tokens left without a from-token, no from-token, a result out
    // of range, a value text with no number at all, a number-format input
    // refused. A value text with no number still converts as 0 for the text
    // (an empty value from C to F writes " 32") but is no result. Given an
    // explanation, the walk records its steps there as it takes them.
    // A value text may carry its own units ("5 ft 3 in", ReadValueText): they take
    // the place of the from-expression, which must then be empty or the same units
    // ("ft;in"). A to-expression may list units ("ft;in", FormatInUnits).
    ConversionResult Convert(Value value, std::string_view from, std::string_view to,
                             Explanation* explanation = nullptr);

    // Convert with a front end's own steps at their places in kStepOrder, and with every
    // engine step (the scale with this converter's settings, the dimensions) whatever the
    // switches say; the switches still govern the conversions the steps run inside.
    ConversionResult Run(const FrontSteps& steps, Value value, std::string_view from, std::string_view to);

    // Convert's result where a plan answers it: a plain value and a pair of expressions
    // converted before; nullopt where only the whole conversion can tell.
    std::optional<ConversionResult> Planned(Value value, std::string_view from, std::string_view to);

    // A number converted as a step inside another conversion reads it: whether Convert gives a
    // result, whether it is a reciprocal one, and the number its text holds. A pair converted
    // before answers from its plan without writing the text.
    struct NumberStep {
        bool ok = false;
        bool reciprocal = false;
        double number = 0;
    };
    NumberStep ConvertNumber(double x, std::string_view from, std::string_view to);

    // What ConvertNumber's plan for a pair does to every plain number: Constant (by
    // `factor`, or factor / x when `reciprocal`), None (no result), or Unknown (no plan yet,
    // or one that depends on the value). Plans off: always Unknown.
    struct PairPlan {
        enum class Kind : unsigned char { Unknown, None, Constant };
        Kind kind = Kind::Unknown;
        double factor = 0;
        bool reciprocal = false;
        bool walk = false;  // Constant: the walk's, not the dimensions'
    };
    PairPlan PlanOf(std::string_view from, std::string_view to);

    // A plain value and a pair whose plan is one constant: the result's number and whether it
    // is a reciprocal one, as Convert would give them, for a caller that writes the number
    // itself; nullopt where Planned or Convert must answer.
    struct PlannedNumber {
        double number = 0;
        bool reciprocal = false;
    };
    std::optional<PlannedNumber> PlanNumber(const Value& value, std::string_view from, std::string_view to);
    // The same with the pair's plan as PlanOf gave it under this plans_generation(), for a
    // value or a value's text (read in place, not copied).
    std::optional<PlannedNumber> PlanNumber(const Value& value, const PairPlan& plan);
    std::optional<PlannedNumber> PlanNumber(std::string_view value, const PairPlan& plan);
    // Changes whenever a plan may no longer hold (the table's rates, the switches, the
    // scale settings): what a caller that keeps PlanOf's answers keys them on. Unique to this
    // converter's state and its table's revision, so that another converter made later at
    // the same address never shares it.
    struct PlansGeneration {
        std::uint64_t plans = 0;
        std::uint64_t table = 0;
        bool operator==(const PlansGeneration&) const = default;
    };
    PlansGeneration plans_generation() const { return {plans_generation_, table_.revision()}; }

    // Convert's text alone.
    std::string GetResult(Value value, std::string_view from, std::string_view to) {
        return Convert(value, from, to).text;
    }

    // The value text as this converter reads it, units included.
    ValueReading ReadValue(std::string_view text, std::string_view from);

    // The value's number as the walk reads it ("1,000" a thousand, "½" a half), for a step
    // that takes a number beside the text; the leading digits when no number reads whole.
    std::optional<double> ReadNumber(const Value& value, std::string_view from);

    // The pair factor of two tokens (upper-cased here); 0 when unresolved.
    double ResolvePair(std::string_view a, std::string_view b);

    // A conversion bridged by 1 cA = cf cB; a from-unit containing cr goes
    // through cB, any other through cA.
    std::string GetResult2(Value t1, std::string_view c2, std::string_view cA, double cf, std::string_view cB,
                           std::string_view c4, std::string_view cr);

    std::string getM3PerS(Value value, std::string_view unit);  // a volume flow in m^3/s
    std::string getmuKgMS(Value value, std::string_view unit);  // a dynamic viscosity in kg/m-s

    // The step after a failed walk alone, for a caller that runs its own roads first (the
    // window's Calculate): the value read as the walk reads it, then converted by dimension.
    ConversionResult ConvertByDimensionOnly(Value value, std::string_view from, std::string_view to);

    const UnitTable& table() const { return table_; }
    ConversionContext& context() { return ctx_; }

    // Scales (gauges, levels, density scales, gauge pressure, standard gas) step in
    // where the walk fails, unless turned off for a caller that runs them itself.
    void set_scale_step(bool on) {
        scale_step_ = on;
        plans_generation_ = NextPlansGeneration();
    }
    void set_scale_settings(ScaleSettings settings) {
        scale_settings_ = std::move(settings);
        forget_plans();
    }
    const ScaleSettings& scale_settings() const { return scale_settings_; }
    // The last conversion's scale: its basis ("gauge, against 101.325 kPa") or why it
    // refused; empty when it named no scale.
    const std::string& scale_note() const { return scale_note_; }

private:
    // Tells the observer of a conversion asked from outside: the outermost entry point only.
    class Request {
    public:
        explicit Request(Converter& c) : c_(c) {
            if (c_.depth_++ == 0 && c_.observer_ != nullptr) c_.observer_->conversion_requested();
        }
        ~Request() { --c_.depth_; }
        Request(const Request&) = delete;
        Request& operator=(const Request&) = delete;

    private:
        Converter& c_;
    };

    // What a pair of expressions does to any plain number, learnt from one whole
    // conversion: the road that answered and its constant, or that the walk fails on the
    // names alone (then the scale step reads the value itself), or that nothing answers.
    struct Plan {
        Road road = Road::None;
        double factor = 0;
        bool reciprocal = false;
        char from_scale = 0;  // Temperature: the two scales' letters
        char to_scale = 0;
        Needed needs = Needed::None;                               // None: the parameter that would bridge the names
        std::shared_ptr<const std::vector<std::string>> readings;  // Dimension: the readings taken
    };
    struct PlanHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };

    // Leaves the converter as a conversion a plan answered leaves it: the status hidden, the
    // walk's unrounded number (none off the walk), no scale's note.
    void leave_as_planned(std::optional<double> walk_result);
    void forget_plans() {
        plans_.clear();
        plans_generation_ = NextPlansGeneration();
    }
    // A number and nothing else, as the walk reads it: a number, a power of ten, a plain text.
    std::optional<double> plain_number(const Value& value) const;
    std::optional<double> plain_number(std::string_view text) const;
    std::optional<PlannedNumber> planned_number(std::optional<double> x, const PairPlan& plan);
    // The key of (from, to) under the present switches in key_; false when not kept.
    bool plan_key(std::string_view from, std::string_view to);
    // The plan's answer for x, or nullopt where only the whole conversion can tell.
    std::optional<ConversionResult> apply_plan(Plan plan, double x, Value value, std::string_view from,
                                               std::string_view to);
    void keep_plan(const ConversionResult& result, double x, bool scale_answered);
    // The steps after a failed walk, on its result in place: the scale step, then by dimension.
    void after_failed_walk(const Value& value, std::string_view from, std::string_view to, Trace& trace,
                           ConversionResult& result, Explanation* explanation, bool& scale_answered);

    // The last conversion's number at double precision when its factor path gave one, else
    // the number its text shows.
    double last_number(const std::string& text) const;

    const UnitTable& table_;
    ConversionContext& ctx_;
    std::optional<double> full_;  // the last Convert's factor-path result, unrounded
    ScaleSettings scale_settings_;
    bool scale_step_ = true;
    bool in_scale_ = false;  // a scale's own legs convert without the step
    std::string scale_note_;
    bool by_dimension_ = false;
    bool plans_on_ = true;
    std::unordered_map<std::string, Plan, PlanHash, std::equal_to<>> plans_;
    std::uint64_t plans_revision_ = 0;
    std::uint64_t plans_generation_ = NextPlansGeneration();
    std::string key_;
    ConversionObserver* observer_ = nullptr;
    int depth_ = 0;                      // entry points under way
    const FrontSteps* front_ = nullptr;  // the steps of the request Run is running
};

// The conversion that follows a failed walk: both expressions read to a factor to
// coherent SI and a dimension, value x factor(from) / factor(to) when the dimensions
// agree; two temperature scales however written convert as absolute temperatures.
// The text is the walk's (" 0" and ok false for none); `reason` receives why not.
ConversionResult ConvertByDimension(const UnitTable& table, Value value, std::string_view from, std::string_view to,
                                    std::string* reason = nullptr);

// The same in two steps, for a caller that reads each pair of expressions once
// (ReadConversion) and converts many values with it.
struct DimensionalReading;
ConversionResult ApplyDimensionalReading(Value value, const DimensionalReading& reading, std::string* reason = nullptr);

// A value text with a power of ten ("2.5x10^5") as its number; the value unchanged otherwise.
Value WithPowerOfTen(Value value);

// What a unit's name written in a value's arithmetic stands for: its size and dimension;
// C and F (however written) a temperature on a scale; K and R a kelvin and a rankine,
// whose zero is absolute; a scale such as dBm or AWG nothing, with the reason.
UnitWord ReadUnitWord(const UnitTable& table, std::string_view name);

}  // namespace velmora::engine
