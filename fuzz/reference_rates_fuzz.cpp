// The reference-rates XML and a rates file, both arbitrary: the XML is read, applied to the
// file and the result written; reading the written text back gives what was written.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_input.h"
#include "reference/rates_file.h"
#include "reference/rates_update.h"

using namespace velmora;

namespace {

// The writer turns a double quote, which the format cannot hold inside a text, into a single one.
std::string as_written(std::string text) {
    std::replace(text.begin(), text.end(), '"', '\'');
    return text;
}

}  // namespace

// Input: the rates file, a NUL byte, the XML.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::as_text(data, size);
    const std::size_t cut = input.find('\0');
    const std::string file(input.substr(0, cut));
    const std::string_view xml = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);

    std::string error;
    const auto rates = reference::ParseReferenceRates(xml, error);
    fuzz::require(rates.has_value() == error.empty());
    const reference::RatesFileContent current = reference::ReadRatesText(file);
    if (!rates) return 0;
    for (const auto& [code, rate] : rates->per_euro) fuzz::require(code.size() == 3 && std::isfinite(rate) && rate > 0);

    const auto applied = reference::ApplyReferenceRates(current, *rates, error);
    if (!applied) {
        // No dollar, or a rate that is not finite and positive or moves more than a factor 100.
        fuzz::require(rates->per_euro.count("USD") == 0 || error.find("look wrong") != std::string::npos);
        return 0;
    }
    fuzz::require(applied->updated.size() + applied->kept.size() == current.entries.size());

    const reference::RatesFileContent back = reference::ReadRatesText(reference::WriteRatesText(applied->content));
    fuzz::require(back.caption == reference::ReferenceCaption(*rates));
    fuzz::require(back.header.size() == 5);
    for (std::size_t i = 0; i < current.header.size(); ++i)
        fuzz::require(back.header[i] == as_written(current.header[i]));
    // The source's currencies the file lacked come after its own.
    fuzz::require(back.entries.size() == current.entries.size() + applied->added.size());
    for (std::size_t i = 0; i < back.entries.size(); ++i) {
        const reference::RatesEntry& want = applied->content.entries[i];
        fuzz::require(back.entries[i].name == as_written(want.name));
        if (want.rate.number) {
            fuzz::require(back.entries[i].rate.number == want.rate.number);
        } else {
            // A kept rate is written as it was read: quoted only when it was.
            fuzz::require(back.entries[i].rate.text ==
                          (want.rate.quoted ? as_written(want.rate.text) : want.rate.text));
        }
    }
    return 0;
}
