// Why a conversion gave what it gave, in words: one line per token pair, then
// the remarks and reasons the conversion recorded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/converter.h"
#include "engine/unit_table.h"

namespace velmora::engine {

// The steps of converting the value text from one expression to another in a
// category, as the conversion itself records them (see Converter::Convert).
// An observer, when given, is told of the conversion.
Explanation ExplainConversion(const UnitTable& table, std::string_view category, std::string_view value,
                              std::string_view from, std::string_view to, ConversionObserver* observer = nullptr);

// The same for the value 1: what the unit expressions alone make of it.
Explanation ExplainConversion(const UnitTable& table, std::string_view category, std::string_view from,
                              std::string_view to, ConversionObserver* observer = nullptr);

// Human-readable lines, e.g. "numerator 1: KG -> LB in group 2 (mass), factor 2.20462247603796".
std::vector<std::string> ExplanationLines(const UnitTable& table, const Explanation& explanation);

// One line on why a conversion gave no result: the last reason recorded (the
// conversion by dimension records its own last), else the first failing pair; empty
// for a result.
std::string FailureReason(const UnitTable& table, const Explanation& explanation);

// The short description of a unit group ("length"), empty for unknown groups.
std::string_view GroupDescription(int group);

}  // namespace velmora::engine
