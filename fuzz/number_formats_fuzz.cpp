// The number-format paths: radix conversion both ways and Roman numerals.
// Input: value text, from radix, to radix, from-unit and to-unit texts, one per line.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/context.h"
#include "engine/grammar.h"
#include "engine/number_formats.h"
#include "engine/number_text.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/result_text.h"

using namespace velmora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto f = fuzz::split_fields(data, size, 5);
    const std::string& value = f[0];
    const double p = engine::LeadingNumber(f[1]);
    const double q = engine::LeadingNumber(f[2]);

    engine::FixedContext context("Number formats");
    context.set_texts(value, f[3], f[4]);
    const auto converted = engine::ConvertNumberFormat(value, p, q, context);
    if (converted) fuzz::require(fuzz::is_digit_text(*converted));
    // A refusal is the only way to a message outside the Roman paths, and it
    // always gives no result.
    if (context.message_count() > 0 && f[3] != "Roman" && f[4] != "Roman") fuzz::require(!converted);

    // Letter digits read alike in either case.
    if (f[3] != "Roman" && f[4] != "Roman") {
        std::string lower = value;
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        engine::FixedContext a("Number formats");
        engine::FixedContext b("Number formats");
        a.set_texts(lower, f[3], f[4]);
        b.set_texts(engine::ToUpper(value), f[3], f[4]);
        fuzz::require(engine::ConvertNumberFormat(lower, p, q, a) ==
                      engine::ConvertNumberFormat(engine::ToUpper(value), p, q, b));
    }

    const double from_digits = engine::BaseToDecimalValue(value, p);
    (void)engine::BaseToDecimal(value, p);
    (void)engine::DecimalToBase(from_digits, q);

    // The radices the digit reader knows give back the whole number they wrote.
    const double x = engine::LeadingNumber(value);
    for (const double radix : {2.0, 8.0, 10.0, 12.0, 16.0}) {
        const std::string digits = engine::DecimalToBase(x, radix);
        if (std::isfinite(x) && x >= 1 && x <= engine::kMaxExactWhole)
            fuzz::require(engine::BaseToDecimalValue(digits, radix) == std::floor(x));
        else if (!(x >= 0 && x <= engine::kMaxExactWhole))
            fuzz::require(digits.empty());
    }

    // Roman numerals: the canonical numeral reads back, and only canonical ones read at all.
    if (const auto n = engine::FromRoman(value)) {
        fuzz::require(*n >= 1 && *n <= 9999);
        const auto numeral = engine::ToRoman(*n, context);
        fuzz::require(numeral && *numeral == engine::ToUpper(value));
    }
    if (std::isfinite(x) && x >= 1 && x <= 9999) {
        const auto numeral = engine::ToRoman(x, context);
        fuzz::require(numeral && engine::FromRoman(*numeral) == static_cast<int>(x));
    }
    return 0;
}
