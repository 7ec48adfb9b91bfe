// Why a conversion gave what it gave: one line per token pair. Kept apart
// from GetResult so the conversion path stays lean.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/converter.h"
#include "engine/unit_table.h"

namespace velmora::engine {

struct PairExplanation {
    bool denominator = false;
    int position = 1;  // 1-based within its list
    std::string from_token;
    std::string to_token;
    PairReading reading;
    bool cancelled = false;  // an unresolved denominator written alike on both sides
};

struct Explanation {
    std::vector<PairExplanation> pairs;
    std::vector<std::string> notes;  // whole-expression remarks (temperature, surplus tokens)
    bool ok = true;                  // whether the factor path converts
};

Explanation ExplainConversion(const UnitTable& table, std::string_view category,
                              std::string_view from, std::string_view to);

// Human-readable lines, e.g. "numerator 1: KG -> LB in group 2 (mass), factor 2.20462247603796".
std::vector<std::string> ExplanationLines(const UnitTable& table, const Explanation& explanation);

// The short description of a unit group ("length"), empty for unknown groups.
std::string_view GroupDescription(int group);

}  // namespace velmora::engine
