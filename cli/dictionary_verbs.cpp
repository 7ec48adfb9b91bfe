// define and terms: the built-in dictionary, which needs no data folder.
#include <algorithm>
#include <string>
#include <vector>

#include "cli/json_output.h"
#include "cli/verbs.h"
#include "dictionary/define_term.h"
#include "dictionary/lookup.h"
#include "dictionary/term_list.h"
#include "engine/ascii_case.h"

namespace velmora::cli {

// "define Reynolds number" and "define 'Reynolds number'" both look up the whole term.
int Define(const ParsedArgs& p, Io& io) {
    if (p.positional.empty()) return UsageError("define", "needs a TERM", io.err);
    std::string term;
    for (std::size_t i = 0; i < p.positional.size(); ++i) {
        if (i > 0) term += ' ';
        term += p.positional[i];
    }
    const std::optional<std::string_view> text = dictionary::FindDefinition(term);
    // Definitions keep their CR LF line breaks inside; the terminal gets plain line ends.
    std::string plain;
    if (text)
        for (std::size_t i = 0; i < text->size(); ++i)
            if (!((*text)[i] == '\r' && i + 1 < text->size() && (*text)[i + 1] == '\n')) plain += (*text)[i];

    if (p.has("--json")) {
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

int Terms(const ParsedArgs& p, Io& io) {
    if (!p.positional.empty()) return UsageError("terms", "takes no arguments", io.err);
    // The order the window's sorted term box shows: letter case aside, equal terms as listed.
    const auto listed = dictionary::DictionaryTerms();
    std::vector<std::string_view> terms(listed.begin(), listed.end());
    std::stable_sort(terms.begin(), terms.end(), engine::LessIgnoringCase);
    for (const std::string_view term : terms) io.out << term << '\n';
    return kSuccess;
}

}  // namespace velmora::cli
