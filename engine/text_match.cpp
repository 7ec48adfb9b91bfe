#include "engine/text_match.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_set>

#include "engine/ascii_case.h"

namespace velmora::engine {
namespace {

thread_local std::uint64_t comparisons = 0;

// One bit per byte value modulo 64: a letter the one text has and the other lacks needs
// an edit of its own, so the bits one side alone has count edits no search can avoid.
std::uint64_t letter_bits(std::string_view lower) {
    std::uint64_t bits = 0;
    for (const char c : lower) bits |= std::uint64_t{1} << (static_cast<unsigned char>(c) & 63U);
    return bits;
}

// Bits set, without the library call the baseline instruction set needs for std::popcount:
// the search counts them for every candidate within reach of a length.
constexpr int bits_set(std::uint64_t x) {
    x = x - ((x >> 1U) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2U) & 0x3333333333333333ULL);
    x = (x + (x >> 4U)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56U);
}
static_assert(bits_set(0) == 0 && bits_set(~std::uint64_t{0}) == 64 && bits_set(0x8000000000000101ULL) == 3);

std::size_t fewest_edits(std::uint64_t a, std::uint64_t b) {
    return static_cast<std::size_t>(std::max(bits_set(a & ~b), bits_set(b & ~a)));
}

// fewest_edits(a, b) <= most, told from one side when that side alone is too far.
bool within_edits(std::uint64_t a, std::uint64_t b, std::size_t most) {
    return static_cast<std::size_t>(bits_set(a & ~b)) <= most && static_cast<std::size_t>(bits_set(b & ~a)) <= most;
}

// 64 slots a word, two words a vector: the letter counts of 128 slots at once.
using Lanes = std::uint64_t __attribute__((vector_size(16)));
constexpr std::size_t kLanesWords = sizeof(Lanes) / sizeof(std::uint64_t);

// Words of slots per length, a whole number of vectors.
std::size_t padded_words(std::size_t slots) {
    const std::size_t words = (slots + 63) / 64;
    return (words + kLanesWords - 1) / kLanesWords * kLanesWords;
}

std::size_t length_gap(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

// EditDistance, or any number above `limit` once two rows in a row exceed it (no later
// cell can come back below: each reads the two rows before it).
std::size_t edits_within(std::string_view a, std::string_view b, std::size_t limit) {
    const std::size_t n = a.size(), m = b.size();
    // Rows on the stack for the names a search compares (at most kLongestSearchedName and
    // the edits allowed); a longer candidate takes the heap.
    constexpr std::size_t kRow = 2 * kLongestSearchedName + 2;
    std::size_t rows[3][kRow];
    std::vector<std::size_t> heap;
    std::size_t* before = rows[0];
    std::size_t* last = rows[1];
    std::size_t* row = rows[2];
    if (m + 1 > kRow) {
        heap.resize(3 * (m + 1));
        before = heap.data();
        last = before + (m + 1);
        row = last + (m + 1);
    }
    for (std::size_t j = 0; j <= m; ++j) last[j] = j;
    bool last_over = false;
    for (std::size_t i = 1; i <= n; ++i) {
        row[0] = i;
        std::size_t least = row[0];
        for (std::size_t j = 1; j <= m; ++j) {
            const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
            least = std::min(least, row[j]);
        }
        if (least > limit && last_over) return limit + 1;
        last_over = least > limit;
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[m];
}

}  // namespace

std::string QuotedName(std::string_view name) {
    if (name.size() <= kLongestQuotedName) return "\"" + std::string(name) + "\"";
    std::size_t cut = kLongestQuotedName;
    // Not inside a UTF-8 sequence: back up over continuation bytes.
    while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0U) == 0x80U) --cut;
    return "\"" + std::string(name.substr(0, cut)) + "\u2026\"";
}

std::uint64_t NameComparisons() { return comparisons; }

NameIndex::NameIndex(const std::vector<std::string>& candidates) {
    std::unordered_set<std::string> seen;
    entries_.reserve(candidates.size());
    for (const std::string& c : candidates) {
        if (c.empty()) continue;
        std::string lower = ToLower(c);
        if (!seen.insert(lower).second) continue;
        const std::uint64_t bits = letter_bits(lower);
        if (lower.size() >= by_length_.size()) by_length_.resize(lower.size() + 1);
        by_length_[lower.size()].push_back({bits, static_cast<std::uint32_t>(entries_.size())});
        entries_.push_back({c, std::move(lower), bits});
    }
    holding_.resize(by_length_.size());
    for (std::size_t n = 0; n < by_length_.size(); ++n) {
        const std::size_t words = padded_words(by_length_[n].size());
        holding_[n].assign(64 * words, 0);
        for (std::size_t i = 0; i < by_length_[n].size(); ++i)
            for (int b = 0; b < 64; ++b)
                if ((by_length_[n][i].letters >> b) & 1U)
                    holding_[n][static_cast<std::size_t>(b) * words + i / 64] |= std::uint64_t{1} << (i % 64);
    }
}

std::vector<std::string> NameIndex::nearest(std::string_view wanted, std::size_t most, std::size_t max_edits,
                                            bool holding_is_nearest) const {
    std::vector<std::string> out;
    if (wanted.size() > kLongestSearchedName || most == 0) return out;
    const std::string key = ToLower(wanted);
    const std::uint64_t key_bits = letter_bits(key);
    // Those within reach, in the given order: a name holding the text (when that counts),
    // else one whose length and letters leave it no more than max_edits away.
    // Scratch kept per thread: a search over unknown names on every line allocates nothing.
    thread_local std::vector<std::uint32_t> reach;
    reach.clear();
    if (holding_is_nearest && !key.empty()) {
        for (std::uint32_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].lower.find(key) != std::string::npos ||
                (length_gap(key.size(), entries_[i].lower.size()) <= max_edits &&
                 fewest_edits(key_bits, entries_[i].letters) <= max_edits))
                reach.push_back(i);
    } else {
        const std::size_t shortest = key.size() > max_edits ? key.size() - max_edits : 0;
        const std::size_t longest =
            std::min(by_length_.size() - 1, key.size() + std::min(max_edits, by_length_.size()));
        for (std::size_t n = shortest; n < by_length_.size() && n <= longest; ++n)
            within_reach(n, key_bits, max_edits, reach);
        std::sort(reach.begin(), reach.end());
    }
    thread_local std::vector<std::pair<std::size_t, const Entry*>> ranked;
    ranked.clear();
    std::size_t compared = 0;
    for (const std::uint32_t i : reach) {
        const Entry& e = entries_[i];
        if (holding_is_nearest && !key.empty() && e.lower.find(key) != std::string::npos) {
            ranked.emplace_back(0, &e);
            continue;
        }
        if (compared == kMostComparisons) continue;
        ++compared;
        ++comparisons;
        const std::size_t d = edits_within(key, e.lower, max_edits);
        if (d <= max_edits) ranked.emplace_back(d, &e);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < ranked.size() && i < most; ++i) out.push_back(ranked[i].second->name);
    return out;
}

namespace {

// Lanes whose slots lack more than `most` of the key's letters, for the vector of words at
// `at`: a counter per lane in Planes bit planes, saturating into `over`.
template <int Planes>
Lanes lacking_too_many(const std::uint64_t* at, std::size_t words, std::uint64_t key_bits, std::size_t most) {
    Lanes count[Planes] = {};
    Lanes over{};
    for (std::uint64_t rest = key_bits; rest != 0; rest &= rest - 1) {
        Lanes carry;
        std::memcpy(&carry, at + static_cast<std::size_t>(std::countr_zero(rest)) * words, sizeof carry);
        carry = ~carry;
        for (int p = 0; p < Planes; ++p) {
            const Lanes next = count[p] & carry;
            count[p] ^= carry;
            carry = next;
        }
        over |= carry;
    }
    // Compared with `most` plane by plane from the top.
    Lanes above = over;
    Lanes equal = ~over;
    for (int p = Planes - 1; p >= 0; --p) {
        const std::uint64_t bit = (most >> p) & 1U ? ~std::uint64_t{0} : 0;
        const Lanes m = {bit, bit};
        above |= equal & count[p] & ~m;
        equal &= ~(count[p] ^ m);
    }
    return above;
}

}  // namespace

void NameIndex::within_reach(std::size_t n, std::uint64_t key_bits, std::size_t most,
                             std::vector<std::uint32_t>& reach) const {
    const std::vector<Slot>& slots = by_length_[n];
    const std::size_t words = padded_words(slots.size());
    const std::uint64_t* holding = holding_[n].data();
    // Only a key of more letters than `most` can lack too many (then most < 64): planes
    // enough to count to `most`, one more saturating.
    const std::size_t key_letters = static_cast<std::size_t>(bits_set(key_bits));
    int planes = 0;
    while (key_letters > most && (std::size_t{1} << planes) <= most) ++planes;
    for (std::size_t w = 0; w < words; w += kLanesWords) {
        Lanes above{};
        switch (planes) {
            case 0: break;
            case 1: above = lacking_too_many<1>(holding + w, words, key_bits, most); break;
            case 2: above = lacking_too_many<2>(holding + w, words, key_bits, most); break;
            case 3: above = lacking_too_many<3>(holding + w, words, key_bits, most); break;
            case 4: above = lacking_too_many<4>(holding + w, words, key_bits, most); break;
            case 5: above = lacking_too_many<5>(holding + w, words, key_bits, most); break;
            default: above = lacking_too_many<6>(holding + w, words, key_bits, most); break;
        }
        for (std::size_t k = 0; k < kLanesWords; ++k) {
            const std::size_t first = (w + k) * 64;
            if (first >= slots.size()) break;
            const std::size_t in_word = std::min<std::size_t>(64, slots.size() - first);
            std::uint64_t near = in_word == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << in_word) - 1;
            near &= ~above[k];
            for (; near != 0; near &= near - 1) {
                const Slot& slot = slots[first + static_cast<std::size_t>(std::countr_zero(near))];
                if (within_edits(key_bits, slot.letters, most)) reach.push_back(slot.entry);
            }
        }
    }
}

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
    return NameIndex(candidates).nearest(wanted, most, max_edits, false);
}

std::vector<std::string> NearestNames(std::string_view wanted, const std::vector<std::string>& candidates,
                                      std::size_t most, std::size_t max_edits) {
    return NameIndex(candidates).nearest(wanted, most, max_edits, true);
}

}  // namespace velmora::engine
