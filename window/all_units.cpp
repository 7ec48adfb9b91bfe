// One value in every unit of its category.
#include "window/all_units.h"

#include <cmath>

#include "engine/ascii_case.h"
#include "engine/context.h"
#include "engine/converter.h"
#include "engine/number_text.h"
#include "engine/result_format.h"
#include "engine/text_match.h"
#include "platform/display_format.h"
#include "reference/compared_texts.h"
#include "window/substitution.h"
#include "window/unit_lists.h"

namespace velmora::window {
namespace {

// The result box's display rule, as Calculate applies it.
std::string display(double v, int digits, bool scientific) {
    if (digits == 0)
        return scientific || std::fabs(v) < 0.000001 ? platform::format_scientific(v) : engine::FormatResult(v);
    return scientific ? engine::FormatScientificDigits(v, digits) : engine::FormatSignificant(v, digits);
}

// "- Miscellaneous -" lists every unit: the value's unit tells which category to show, the
// first block that lists it (its exact name first, then in any letter case).
const UnitBlock* block_of(std::string_view unit) {
    const std::string wanted(engine::Trimmed(unit));
    if (wanted.empty()) return nullptr;
    for (const bool exact : {true, false})
        for (const UnitBlock& block : BuiltInUnitBlocks()) {
            if (block.name == reference::kNumberFormats || block.name == reference::kCurrencies) continue;
            for (std::string_view u : block.units)
                if (exact ? u == wanted : engine::ToUpper(u) == engine::ToUpper(wanted)) return &block;
        }
    return nullptr;
}

}  // namespace

AllUnitsTable BuildAllUnits(const engine::UnitTable& table, const AllUnitsRequest& request) {
    AllUnitsTable t;
    t.category = request.category;
    t.value = request.value;
    t.from = request.from;
    // Its own context: no message box and no status label of the window's is touched.
    engine::FixedContext context(request.category);
    engine::Converter converter(table, context);
    const bool number_formats = request.category == reference::kNumberFormats;
    // As Calculate: a failed walk tries the category's equivalence chain, which ends at its
    // first non-zero result, then the scale and the dimensions, in the engine's one order.
    std::string_view unit_now;
    engine::FrontSteps steps;
    steps.add(engine::RequestStep::Chain, [&](const engine::StepRequest&, engine::ConversionResult& r) {
        for (const EquivalenceRule& rule : EquivalenceChain(request.category)) {
            r.text = converter.GetResult2(request.value, request.from, rule.named, rule.factor, rule.compound, unit_now,
                                          rule.marker);
            if (engine::LeadingNumber(r.text) != 0) return engine::StepOutcome::Answered;
        }
        return engine::StepOutcome::Pass;
    });
    for (const std::string& unit : request.units) {
        context.set_texts(request.value, request.from, unit);
        unit_now = unit;
        engine::ConversionResult r = converter.Run(steps, request.value, request.from, unit);
        AllUnitsRow row;
        row.unit = unit;
        row.ok = r.ok;
        if (r.ok) {
            row.full = r.text;
            row.shown = number_formats || r.digits
                            ? r.text
                            : display(engine::LeadingNumber(r.text), request.digits, request.scientific);
        }
        t.rows.push_back(std::move(row));
    }
    return t;
}

AllUnitsTable AllUnitsForWindow(Application& app) {
    Form2& f = app.main();
    if (f.dictionary_mode()) {
        AllUnitsTable t;
        t.note = "Dictionary mode looks up terms; switch to Converter to see a value in every unit.";
        return t;
    }
    AllUnitsRequest req;
    req.category = f.Combo5.text();
    if (f.compact_layout()) {
        req.value = f.Text5.text();
        req.from = ApplyUnitSynonym(f.Combo7.text());
    } else {
        req.value = f.Text1.text();
        req.from = f.Text2.text();
    }
    req.units = f.List2.items();
    if (req.category == reference::kMiscellaneous) {
        if (const UnitBlock* block = block_of(req.from)) {
            req.category = std::string(block->name);
            req.units.assign(block->units.begin(), block->units.end());
        }
    }
    req.digits = f.digits();
    req.scientific = f.Check1.value() == platform::CheckBox::Checked;
    AllUnitsTable t = BuildAllUnits(app.table(), req);
    if (req.category == reference::kCurrencies && !app.shared().gRatesCaption.empty())
        t.note = "Rates: " + app.shared().gRatesCaption;
    return t;
}

std::string AllUnitsRowText(const AllUnitsRow& row) {
    return row.unit + '\t' + std::string(engine::TrimmedStart(row.shown, engine::kSpaces)) + '\n';
}

std::string AllUnitsText(const AllUnitsTable& t) {
    std::string out;
    if (!t.note.empty()) out += t.note + '\n';
    out += "Unit\tResult\n";
    for (const AllUnitsRow& row : t.rows) out += AllUnitsRowText(row);
    return out;
}

}  // namespace velmora::window
