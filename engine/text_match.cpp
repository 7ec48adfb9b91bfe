#include "engine/text_match.h"

#include <algorithm>
#include <unordered_set>

#include "engine/ascii_case.h"

namespace velmora::engine {
namespace {

std::vector<std::string> nearest(std::string_view wanted, const std::vector<std::string>& candidates, std::size_t most,
                                 std::size_t max_edits, bool holding_is_nearest) {
    const std::string key = ToLower(wanted);
    std::vector<std::pair<std::size_t, const std::string*>> ranked;
    std::unordered_set<std::string> seen;
    for (const std::string& c : candidates) {
        if (c.empty()) continue;
        std::string l = ToLower(c);
        const std::size_t d =
            holding_is_nearest && !key.empty() && l.find(key) != std::string::npos ? 0 : EditDistance(key, l);
        // A repeat has the same distance as its first: it passes or fails the limit with it.
        if (d <= max_edits && seen.insert(std::move(l)).second) ranked.emplace_back(d, &c);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (std::size_t i = 0; i < ranked.size() && i < most; ++i) out.push_back(*ranked[i].second);
    return out;
}

}  // namespace

std::string_view Trimmed(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string_view TrimmedStart(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::size_t EditDistance(std::string_view a, std::string_view b) {
    const std::size_t n = a.size(), m = b.size();
    // Three rows suffice: the swap looks two rows back.
    std::vector<std::size_t> before(m + 1), last(m + 1), row(m + 1);
    for (std::size_t j = 0; j <= m; ++j) last[j] = j;
    for (std::size_t i = 1; i <= n; ++i) {
        row[0] = i;
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[m];
}

std::vector<std::string> NearestByEdits(std::string_view wanted, const std::vector<std::string>& candidates,
                                        std::size_t most, std::size_t max_edits) {
    return nearest(wanted, candidates, most, max_edits, false);
}

std::vector<std::string> NearestNames(std::string_view wanted, const std::vector<std::string>& candidates,
                                      std::size_t most, std::size_t max_edits) {
    return nearest(wanted, candidates, most, max_edits, true);
}

}  // namespace velmora::engine
