// Answers to what a person types into the desktop's search: a conversion ("5 ft to m",
// "150 psi") or a dictionary term ("define Reynolds number"). Anything else has no answer,
// so the desktop's other searches keep the field to themselves.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dimensions.h"
#include "engine/unit_table.h"
#include "reference/unit_file.h"

namespace velmora::search {

using reference::UnitCategory;

struct Answer {
    enum class Kind { Conversion, Definition };
    Kind kind = Kind::Conversion;
    // Names the request, so the answer can be found again from it alone.
    std::string id;
    std::string name;         // "1.524 m" (six significant digits), or the term
    std::string description;  // "5 ft = 1.524 m, Length", or the definition's first line
    // What activating the answer copies: the number as Copy number writes it, or the
    // definition's first line.
    std::string copy_text;
    // The conversion as the window would take it; category may be empty.
    std::string value, from, to, category;
    // The result is k / value: the two units measure reciprocal quantities (s and Hz).
    bool reciprocal = false;
    // No result: the name says so and the description why; activating it opens the window
    // on the request, where a density or another value can be entered, and copies nothing.
    bool refused = false;
};

// The words a request is split at, in the order tried: VALUE FROM <word> TO.
inline constexpr std::string_view kSeparators[] = {"to", "in", "as", "->"};

// How many targets "VALUE FROM" alone offers: units of FROM's own quantity, the coherent SI
// unit first, then the most used; those whose results read at a glance before the others.
inline constexpr std::size_t kTargetsOffered = 3;

// Longer queries are no request of ours: conversions and terms take a few words, and every
// way of splitting a query is tried, so a query of thousands would keep the service busy.
inline constexpr std::size_t kLongestQuery = 200;  // bytes
inline constexpr std::size_t kMostWords = 16;

// Bare dictionary terms shorter than this are left to other searches: one or two letters
// are the start of almost anything typed.
inline constexpr std::size_t kShortestBareTerm = 3;

class Answerer {
public:
    // catalog: the unit file, whose categories and listed units the side list shows, the
    // currencies of the table last; table: the unit table to convert with, holding the rates
    // in effect (TableWithRatesInEffect).
    explicit Answerer(const reference::UnitCatalog& catalog, engine::UnitTable table = engine::UnitTable());

    // The answers to a query, best first; none for what is neither a conversion nor a term.
    std::vector<Answer> answer(std::string_view query) const;

    // The answer an id names, computed again; nullopt for an id this never gave.
    std::optional<Answer> resolve(std::string_view id) const;

    const std::vector<UnitCategory>& categories() const { return categories_; }

private:
    // category: the category to name; empty for the one "VALUE FROM" would offer TO in, else
    // the first whose lists hold both units.
    std::optional<Answer> convert(std::string_view value, std::string_view from, std::string_view to,
                                  std::string_view category = {}) const;
    // "VALUE FROM to TO" that gives no result though both sides name units: why, in the
    // words the window's status line uses; nullopt for anything else.
    std::optional<Answer> refusal(std::string_view value, std::string_view from, std::string_view to) const;
    struct Offer {
        std::string category;
        std::vector<std::string> units;
    };
    Offer offer_for(std::string_view unit) const;
    std::vector<Answer> targets(std::string_view value, std::string_view from) const;
    std::vector<Answer> carried(const std::vector<std::string>& words, bool several_only) const;
    std::optional<Answer> define(std::string_view term, bool forgiving) const;
    std::string category_of(std::string_view from, std::string_view to) const;
    std::string category_for(std::string_view from, std::string_view to) const;

    engine::UnitTable table_;
    std::vector<UnitCategory> categories_;
    // The dimension of each row of common units and of each category; nullopt for none.
    std::vector<std::optional<engine::Dimension>> row_dimensions_;
    std::vector<std::optional<engine::Dimension>> category_dimensions_;
};

// The unit file of the data folder; none (the currencies alone) without a folder.
reference::UnitCatalog ReadUnitCatalog(const std::optional<std::string>& data_folder);

// The unit table with the currency rates the window and velmora-cli would use: the user's
// rates file when there is one, else the data folder's, else the built-in rates.
engine::UnitTable TableWithRatesInEffect(const std::string& data_folder);

// The terms a desktop passes, one query: joined by single blanks.
std::string JoinTerms(std::span<const std::string> terms);

}  // namespace velmora::search
