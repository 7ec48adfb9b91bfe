#include "engine/grammar.h"

#include <algorithm>
#include <span>

namespace velmora::engine {
namespace {

// Scans one part, closing a token at each separator; the end of the text acts
// as one more "-". Returns the position of the "/" that ended the numerator,
// npos otherwise; `stopped` tells that a limit cut the scan short.
std::size_t scan_part(std::string_view text, bool slash_separates, TokenList& list, bool& stopped) {
    stopped = false;
    const std::size_t n = text.size();
    const std::size_t limit = std::min<std::size_t>(n + 1, kMaxScanChars);
    std::size_t start = 0;
    for (std::size_t i = 0; i < limit; ++i) {
        const char c = i < n ? text[i] : '-';
        const bool slash = slash_separates && c == '/';
        if (c != '-' && !slash) continue;
        if (list.count == kMaxTokens) {
            stopped = true;
            return std::string_view::npos;
        }
        list.tokens[list.count++] = text.substr(start, i - start);
        if (slash) return i;
        start = i + 1;
    }
    // Every character read and the closing "-" seen: a normal end.
    if (limit == n + 1) return std::string_view::npos;
    stopped = true;
    return std::string_view::npos;
}

}  // namespace

SplitExpression SplitUnitExpression(std::string_view expression) {
    SplitExpression out;
    bool stopped = false;
    const std::size_t slash = scan_part(expression, true, out.numerator, stopped);
    if (stopped || slash == std::string_view::npos) return out;
    scan_part(expression.substr(slash + 1), false, out.denominator, stopped);
    return out;
}

PrefixMatch FindPrefix(std::string_view token) {
    PrefixMatch m;
    // Every prefix word ends in "_": a token without one holds none.
    const bool may_hold = token.find('_') != std::string_view::npos;
    for (const PrefixWord& p : may_hold ? std::span<const PrefixWord>(kPrefixWords) : std::span<const PrefixWord>()) {
        if (token.find(p.word) != std::string_view::npos) {
            m.found = true;
            m.word = p.word;
            m.value = p.value;
        }
    }
    std::size_t i = m.found ? m.word.size() : 0;
    while (i < token.size() && token[i] != '^' && token[i] != '_' && token[i] != '/') ++i;
    if (i < token.size() && token[i] == '^') {
        const std::size_t begin = i + 1;
        std::size_t end = begin;
        while (end < token.size() && token[end] != '_' && token[end] != '/') ++end;
        m.power = token.substr(begin, end - begin);
    }
    return m;
}

std::string ReplaceFirst(std::string_view text, std::string_view find, std::string_view replacement) {
    std::string t = ToUpper(text);
    const std::string f = ToUpper(find);
    const std::size_t at = t.find(f);
    if (f.empty() || at == std::string::npos) return t;
    t.replace(at, f.size(), ToUpper(replacement));
    return t;
}

int CountOccurrences(std::string_view text, std::string_view pattern) {
    if (pattern.empty() || pattern.size() > text.size()) return 0;
    const std::string t = ToUpper(text);
    const std::string p = ToUpper(pattern);
    int count = 0;
    for (std::size_t at = t.find(p); at != std::string::npos; at = t.find(p, at + 1)) ++count;
    return count;
}

}  // namespace velmora::engine
