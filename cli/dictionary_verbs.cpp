// define and terms: the built-in dictionary, which needs no data folder.
#include <ostream>
#include <string>

#include "cli/json_output.h"
#include "cli/verbs.h"
#include "dictionary/define_term.h"
#include "dictionary/lookup.h"
#include "platform/combo_box.h"

namespace velmora::cli {

// "define Reynolds number" and "define 'Reynolds number'" both look up the whole term.
int Define(Args args, Io& io) {
    static constexpr OptionSpec kSpecs[] = {{"--json"}};
    const auto p = ParseArgs("define", args, kSpecs, io.err);
    if (!p) return kUsage;
    if (p->positional.empty()) return UsageError("define", "needs a TERM", io.err);
    std::string term;
    for (std::size_t i = 0; i < p->positional.size(); ++i) {
        if (i > 0) term += ' ';
        term += p->positional[i];
    }
    const std::optional<std::string_view> text = dictionary::FindDefinition(term);
    // Definitions keep their CR LF line breaks inside; the terminal gets plain line ends.
    std::string plain;
    if (text)
        for (std::size_t i = 0; i < text->size(); ++i)
            if (!((*text)[i] == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n')) plain += (*text)[i];

    if (p->has("--json")) {
        nlohmann::ordered_json j;
        j["input"] = {{"term", term}};
        j["ok"] = text.has_value();
        j["definition"] = text ? nlohmann::ordered_json(plain) : nlohmann::ordered_json(nullptr);
        WriteJson(j, io.out);
    } else if (text) {
        io.out << plain << '\n';
    }
    if (!text) {
        io.err << "velmora-cli define: no definition for \"" << term << "\"\n";
        return kFailed;
    }
    return kSuccess;
}

int Terms(Args args, Io& io) {
    const auto p = ParseArgs("terms", args, {}, io.err);
    if (!p) return kUsage;
    if (!p->positional.empty()) return UsageError("terms", "takes no arguments", io.err);
    platform::ComboBox box("Combo1", platform::ComboStyle::Editable, platform::Sorting::Sorted);
    dictionary::FillTermList(box);
    for (const std::string& item : box.items()) io.out << item << '\n';
    return kSuccess;
}

}  // namespace velmora::cli
