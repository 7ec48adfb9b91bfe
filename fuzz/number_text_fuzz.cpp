// The leading-number and strict readings, and the texts numbers are written as.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/number_text.h"
#include "engine/result_format.h"
#include "engine/value_text.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/result_text.h"
#include "platform/display_format.h"

using namespace velmora;

namespace {

bool shows_no_special_value(const std::string& s) {
    return s.find("inf") == std::string::npos && s.find("nan") == std::string::npos &&
           s.find("INF") == std::string::npos && s.find("NAN") == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::as_text(data, size);
    const double leading = engine::LeadingNumber(text);
    fuzz::require(!std::isnan(leading));
    // No number at all and a written zero read alike; only ReadLeadingNumber tells them apart.
    const auto read = engine::ReadLeadingNumber(text);
    fuzz::require(read ? *read == leading : leading == 0);

    // A text that is wholly a number reads the same both ways.
    if (const auto strict = engine::StrictValue(text)) fuzz::require(*strict == leading);

    if (std::isfinite(leading)) {
        const std::string written = engine::NumberText(leading);
        fuzz::require(leading == 0 ? written == " 0" : fuzz::is_number_text(written));
        // 15 significant digits come back within rounding.
        const double back = engine::LeadingNumber(written);
        fuzz::require(std::fabs(back - leading) <= std::fabs(leading) * 1e-14);
    }

    const std::string fixed = engine::FormatResult(leading);
    fuzz::require(shows_no_special_value(fixed));
    // One point, whatever the magnitude; exponent form may close with a second one. The
    // inputs " 100000100000401" and "-55000005000041" once came out with none.
    const auto points = std::count(fixed.begin(), fixed.end(), '.');
    fuzz::require(fixed.find('E') == std::string::npos ? points == 1 : points <= 2);
    fuzz::require(shows_no_special_value(platform::format_scientific(leading)));
    fuzz::require(shows_no_special_value(platform::format_four_decimals(leading)));
    fuzz::require(shows_no_special_value(engine::SingleText(static_cast<float>(leading))));

    // Numbers as written, with either decimal separator: within the text, never NaN, and a
    // refusal always says why.
    for (const bool comma : {false, true}) {
        const engine::WrittenNumber w = engine::ReadWrittenNumber(text, {comma});
        fuzz::require(w.used <= text.size() && !std::isnan(w.value));
        fuzz::require(w.kind != engine::WrittenNumber::Kind::Refused || !w.reason.empty());
        const engine::ValueReading v = engine::ReadValueText(text, {comma});
        fuzz::require(!std::isnan(v.number));
        fuzz::require(v.kind != engine::ValueReading::Kind::Refused || !v.note.empty());
    }
    return 0;
}
