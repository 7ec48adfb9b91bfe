// What the status line says about the result on show, and the texts the copy commands put
// on the clipboard; read from the record of the last Calculate, never written back.
#pragma once

#include <string>
#include <string_view>

#include "engine/converter.h"
#include "engine/unit_table.h"
#include "engine/wording.h"
#include "reference/shared_values.h"
#include "window/calculation_record.h"

namespace velmora::window {

// One sentence: on success "1 m = 3.28083989501312 ft" (full precision, "." always), with
// "with density 998.2 kg/m^3 (Water)" or "with diameter 0.0508 m" where a derived path used
// one; on failure why, as the explanation of the conversion gives it. Empty before the
// first Calculate.
std::string StatusSentence(const CalculationRecord& record, const engine::UnitTable& table,
                           const reference::SharedValues& shared);

// What the status sentence and the status label's tip need of the engine about the record:
// the reasons of a failure, whether a result converted money. Calculate keeps them in the
// record; the sentences below read them from there.
// The observer, when given, is told of each conversion this runs; the explanation of the
// units alone is taken from kept, when given, and left there.
CalculationFacts DescribeCalculation(const CalculationRecord& record, const engine::UnitTable& table,
                                     engine::ConversionObserver* observer = nullptr,
                                     KeptForUnits<engine::Explanation>* kept = nullptr);

// The kind of failure the record's conversion ended in, and what its words name (when details
// is given); None for a result, a lookup or no Calculate yet.
engine::FailureKind ReadFailure(const CalculationRecord& record, const reference::SharedValues& shared,
                                engine::FailureDetails* details = nullptr);

// Why the last conversion gave no result, in one sentence: a message it showed, a density or
// diameter still to enter, a unit missing or unknown (with the nearest names), units of
// different kinds, no number in the value, a result out of range. Empty when it gave one.
// The status line and the status label's tool tip both say this. Reads the record's facts.
std::string FailureSentence(const CalculationRecord& record, const engine::UnitTable& table,
                            const reference::SharedValues& shared);

// Why from and to give no result whatever density or diameter is entered: a unit name not
// known, or two dimensions that the parameter does not join. Empty when they convert, when
// the parameter is what is missing, when one is blank (nothing to read yet), and for a scale
// (SCFM, psig), which waits for its own.
std::string ReasonBeyondParameter(const engine::UnitTable& table, std::string_view from, std::string_view to,
                                  Parameter parameter);

// "1 m = 3.28083989501312 ft" and its density or diameter; empty when there is no result.
std::string ResultSentence(const CalculationRecord& record, const reference::SharedValues& shared);

// The result at full precision in a form spreadsheets read: "0.0787401574803150",
// "1.5E+20", "-40"; a temperature between scales with the digits its single precision
// holds ("37.77778"); a number format's digits as they are. Empty when there is no result.
std::string SpreadsheetNumber(const CalculationRecord& record);

}  // namespace velmora::window
