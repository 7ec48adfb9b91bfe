/*
 * Recognisers for the text forms a result box may hold, used by the soak checks to tell a showable
 * result from a broken one. The number-shape checks scan a string_view by index with no
 * allocation. is_definition_text instead builds, on its first call, one set of every definition
 * the dictionary returns for its own term list, and later calls only look strings up in it.
 */
#include "tests/soak/display_forms.h"

#include <set>
#include <string>

#include "dictionary/lookup.h"
#include "dictionary/term_list.h"

namespace velmora::test {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::size_t skip_digits(std::string_view s, std::size_t i) {
    while (i < s.size() && is_digit(s[i])) ++i;
    return i;
}

}  // namespace

// Trace of " 1.5E+20.": the blank is skipped, "1" gives whole digits, ".5" gives the fraction,
// "E+" is followed by the two exponent digits "20", the closing point is taken and i reaches the
// end, so the text passes. A lone "-" has neither digits nor a point and fails, while a lone "."
// passes.
bool is_fixed_text(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    if (i < s.size() && s[i] == '-') ++i;
    const std::size_t whole = i;
    i = skip_digits(s, i);
    bool digits = i > whole;
    bool point = false;
    if (i < s.size() && s[i] == '.') {
        point = true;
        const std::size_t fraction = ++i;
        i = skip_digits(s, i);
        digits = digits || i > fraction;
    }
    if (i < s.size() && s[i] == 'E') {
        if (!digits) return false;
        ++i;
        if (i >= s.size() || (s[i] != '+' && s[i] != '-')) return false;
        const std::size_t exponent = ++i;
        i = skip_digits(s, i);
        // The exponent needs at least two digits, so "1E+5" is rejected while "1E+05" passes.
        if (i - exponent < 2) return false;
        // FormatResult closes a whole value with a point, exponent form or not: " 1.5E+20."
        if (i < s.size() && s[i] == '.') ++i;
    }
    return i == s.size() && (digits || point);
}

// The layout is fixed by position after an optional "-": "d.ddd" at 0..4, " x E" at 5..8, a sign
// at 9 and digits from 10 on. The shortest accepted text, "1.234 x E+05", is exactly 12 characters
// long, which is the minimum tested below.
bool is_scientific_text(std::string_view s) {
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') ++i;
    const std::string_view rest = s.substr(i);
    if (rest.size() < 12) return false;
    if (!is_digit(rest[0]) || rest[1] != '.' || !is_digit(rest[2]) || !is_digit(rest[3]) || !is_digit(rest[4]))
        return false;
    if (rest.substr(5, 4) != " x E" || (rest[9] != '+' && rest[9] != '-')) return false;
    const std::string_view exponent = rest.substr(10);
    return exponent.size() >= 2 && skip_digits(exponent, 0) == exponent.size();
}

// The empty string passes because the loop never runs. Only ASCII digits and upper-case letters
// are allowed, so "xiv" fails.
bool is_digit_text(std::string_view s) {
    for (char c : s)
        if (!is_digit(c) && !(c >= 'A' && c <= 'Z')) return false;
    return true;
}

bool is_definition_text(std::string_view s) {
    // The set is built once, on first use, from the dictionary's terms. std::less<> lets find take
    // the string_view without first building a std::string.
    static const std::set<std::string, std::less<>> definitions = [] {
        std::set<std::string, std::less<>> all;
        for (std::string_view term : dictionary::DictionaryTerms())
            if (const auto d = dictionary::FindDefinition(term)) all.emplace(*d);
        return all;
    }();
    return definitions.find(s) != definitions.end();
}

}  // namespace velmora::test
