// What the status line says about the result on show, and the texts the copy commands put
// on the clipboard; read from the record of the last Calculate, never written back.
#pragma once

#include <string>
#include <string_view>

#include "engine/unit_table.h"
#include "reference/shared_values.h"
#include "window/calculation_record.h"

namespace velmora::window {

// One sentence: on success "1 m = 3.28083989501312 ft" (full precision, "." always), with
// "with density 998.2 kg/m^3 (Water)" or "with diameter 0.0508 m" where a derived path used
// one; on failure why, as the explanation of the conversion gives it. Empty before the
// first Calculate.
std::string StatusSentence(const CalculationRecord& record, const engine::UnitTable& table,
                           const reference::SharedValues& shared);

// Why the last conversion gave no result, in one sentence: a message it showed, a density or
// diameter still to enter, a unit missing or unknown (with the nearest names), units of
// different kinds, no number in the value, a result out of range. Empty when it gave one.
// The status line and the status label's tool tip both say this.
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

// Whether the conversion of the record converted money: its category is the currencies, or
// one of its units is a currency.
bool UsedCurrencyRates(const CalculationRecord& record, const engine::UnitTable& table);

}  // namespace velmora::window
