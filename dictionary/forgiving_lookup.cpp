/*
 * Answers a typed term from the dictionary in stages and words the outcome for the status line.
 * ForgivingLookup tries the text exactly as typed, then the trimmed text against the term list in
 * any case, then the one term the text begins. Failing those, closest_terms ranks every list term:
 * those that begin with the text, then those that contain it, then those within a few edits.
 * ForgivingNote turns the result into a sentence, and DefineTermForgiving writes it into the two
 * controls.
 */
#include "dictionary/forgiving_lookup.h"

#include <algorithm>
#include <numeric>

#include "dictionary/lookup.h"
#include "dictionary/term_list.h"
#include "engine/ascii_case.h"
#include "engine/text_match.h"

namespace velmora::dictionary {
namespace {

constexpr std::size_t kClosestCount = 5;

// folded_prefix must already be lower case, since only text is folded; the size test keeps substr
// from asking for more than text holds.
bool starts_with_folded(std::string_view text, std::string_view folded_prefix) {
    return text.size() >= folded_prefix.size() &&
           engine::ToLower(text.substr(0, folded_prefix.size())) == folded_prefix;
}

// shown_term is set so that ForgivingNote can say which list term stood in for the text.
ForgivingResult found(std::string_view term) {
    ForgivingResult r;
    r.definition = FindDefinition(term);
    r.shown_term = std::string(term);
    return r;
}

std::vector<std::string> closest_terms(const std::string& key) {
    struct Candidate {
        std::size_t score;  // begins < contains < slips; lower is closer
        std::size_t length;
        std::string_view term;
    };
    std::vector<Candidate> candidates;
    // About one slip per three letters, never fewer than two: an 8-letter key allows 2 and a
    // 9-letter key allows 3.
    const std::size_t allowed = std::max<std::size_t>(2, key.size() / 3);
    for (std::string_view term : DictionaryTerms()) {
        const std::string t = engine::ToLower(term);
        const auto at = t.find(key);
        if (at == 0) {
            // Score 0 when the term begins with the key and 1 when it only contains it; a fuzzy
            // match scores at least 2, so it always ranks after both.
            candidates.push_back({0, t.size(), term});
        } else if (at != std::string::npos) {
            candidates.push_back({1, t.size(), term});
        } else {
            // Compared with the term's beginnings of about the text's length too, so "reynlods"
            // is near "Reynolds number".
            std::size_t s = engine::EditDistance(key, t);
            // n runs from one below to one above the key's length, and only over proper beginnings
            // of the term; for the 8-letter "reynlods" that is beginnings of 7, 8 and 9 letters.
            for (std::size_t n = key.size() > 1 ? key.size() - 1 : 1; n <= key.size() + 1 && n < t.size(); ++n)
                s = std::min(s, engine::EditDistance(key, std::string_view(t).substr(0, n)));
            if (s <= allowed) candidates.push_back({2 + s, t.size(), term});
        }
    }
    // Shorter terms win a tie in score, and stable_sort keeps list order among equal lengths.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.score != b.score ? a.score < b.score : a.length < b.length;
    });
    std::vector<std::string> out;
    for (const Candidate& c : candidates) {
        if (out.size() == kClosestCount) break;
        out.emplace_back(c.term);
    }
    return out;
}

}  // namespace

ForgivingResult ForgivingLookup(std::string_view text) {
    // The raw text comes first, so an exact hit leaves shown_term empty and ForgivingNote says
    // nothing.
    if (const auto exact = FindDefinition(text)) return ForgivingResult{exact, {}, {}};
    const std::string_view t = engine::Trimmed(text);
    if (t.empty()) return {};
    const std::string key = engine::ToLower(t);

    const auto terms = DictionaryTerms();
    // Terms that differ only in case ("G", "g") resolve to whichever the list gives first.
    for (std::string_view term : terms)
        if (engine::EqualIgnoringCase(term, t)) return found(term);

    std::vector<std::string_view> begun;
    for (std::string_view term : terms)
        if (starts_with_folded(term, key)) begun.push_back(term);
    if (!begun.empty()) {
        const auto shortest = *std::min_element(
            begun.begin(), begun.end(), [](std::string_view a, std::string_view b) { return a.size() < b.size(); });
        const std::string head = engine::ToLower(shortest);
        // The shortest term is shown only when it begins every other one: "rey" gathers "Reyn" and
        // both "Reynolds number" terms, and all begin with "reyn", so "Reyn" is shown.
        if (std::all_of(begun.begin(), begun.end(),
                        [&](std::string_view term) { return starts_with_folded(term, head); }))
            return found(shortest);
    }

    ForgivingResult miss;
    miss.closest = closest_terms(key);
    return miss;
}

std::string ForgivingNote(std::string_view text, const ForgivingResult& result) {
    if (result.definition) {
        // A term equal to the untrimmed text needs no note.
        if (result.shown_term.empty() || result.shown_term == text) return {};
        return "Showing \"" + result.shown_term + "\" for \"" + std::string(engine::Trimmed(text)) + "\"";
    }
    if (engine::Trimmed(text).empty()) return {};
    std::string note = "No term \"" + std::string(engine::Trimmed(text)) + "\"";
    // With no candidates at all, the note points to the search for parts of words instead.
    if (result.closest.empty()) return note + "; Find (Ctrl+F) searches parts of words";
    note += ". Closest: ";
    for (std::size_t i = 0; i < result.closest.size(); ++i) {
        if (i > 0) note += ", ";
        note += result.closest[i];
    }
    return note;
}

ForgivingResult DefineTermForgiving(std::string_view term, platform::TextBox& Text3, platform::Label& Label1) {
    // Label1 is hidden before the lookup and shown again only on a miss, and Text3 is emptied on a
    // miss.
    Label1.set_visible(false);
    ForgivingResult r = ForgivingLookup(term);
    Text3.set_text(std::string(r.definition.value_or("")));
    if (!r.definition) Label1.set_visible(true);
    return r;
}

}  // namespace velmora::dictionary
