// The unit lists ("ft;in", "h+min+s") and the results written in several units on
// arbitrary texts. Input: the value, then the to-expression, one per line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/number_text.h"
#include "engine/unit_list.h"
#include "fuzz/fuzz_input.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> f = fuzz::split_fields(data, size, 2);
    const std::vector<engine::ListedUnit> units = engine::ParseUnitList(f[1]);
    for (const engine::ListedUnit& u : units) {
        // A member is what stands between the separators.
        fuzz::require(u.label.find(';') == std::string::npos && u.label.find('+') == std::string::npos);
    }
    if (units.empty()) return 0;

    // Sizes of a list as the converter gives them: each a whole number of the next.
    std::vector<double> sizes;
    std::vector<std::string> labels;
    double size_of = 1;
    for (std::size_t i = units.size(); i-- > 0;) {
        sizes.insert(sizes.begin(), size_of);
        labels.insert(labels.begin(), units[i].label);
        size_of *= 12;
    }
    const double value = engine::LeadingNumber(f[0]);
    if (!std::isfinite(value) || std::fabs(value) > 1e15) return 0;
    for (const int fraction : {0, 64}) {
        engine::ListOptions options;
        options.inch_fraction = fraction;
        const std::string text = engine::FormatInUnits(value, sizes, labels, options);
        fuzz::require(!text.empty());
        // No special value is written, unless a label itself holds those letters.
        bool labels_spell = false;
        for (const std::string& l : labels)
            labels_spell = labels_spell || l.find("nan") != std::string::npos || l.find("inf") != std::string::npos;
        if (!labels_spell)
            fuzz::require(text.find("nan") == std::string::npos && text.find("inf") == std::string::npos);
    }
    return 0;
}
