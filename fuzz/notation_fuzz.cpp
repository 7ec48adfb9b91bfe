// The notation and symbol readers on arbitrary unit texts: non-ASCII signs spelled in
// ASCII, the expression split into terms, and the nearest names of what names nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/ascii_case.h"
#include "engine/notation.h"
#include "engine/symbols.h"
#include "engine/text_match.h"
#include "engine/unit_table.h"
#include "fuzz/fuzz_input.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const engine::UnitTable table;
    const std::string_view text = fuzz::as_text(data, size);

    const std::string normalised = engine::NormaliseNotation(text);
    // Spelling in ASCII is done once: a second pass changes nothing.
    fuzz::require(engine::NormaliseNotation(normalised) == normalised);

    const engine::ParsedExpression parsed =
        engine::ParseExpression(normalised, [](std::string_view upper) { return IsKnownName(table, upper); });
    // A text read whole is at most kMaxTerms named terms, each with a small power.
    if (parsed.error.empty()) {
        fuzz::require(parsed.terms.size() <= engine::kMaxTerms);
        for (const engine::Term& t : parsed.terms) {
            fuzz::require(!t.text.empty());
            fuzz::require(std::abs(t.power) <= 9 * static_cast<int>(engine::kMaxTerms));
        }
    }

    // The nearest names: at most as many as asked, each a name of the table, none
    // searched past the bound.
    const std::uint64_t before = engine::NameComparisons();
    const std::vector<std::string> near = engine::NearestNames(table, text, 3);
    fuzz::require(near.size() <= 3);
    fuzz::require(engine::NameComparisons() - before <= engine::kMostComparisons);
    if (text.size() > engine::kLongestSearchedName) fuzz::require(near.empty());
    fuzz::require(engine::QuotedName(text).size() <= engine::kLongestQuotedName + 5);
    (void)engine::ReadValueNotation(text);
    return 0;
}
