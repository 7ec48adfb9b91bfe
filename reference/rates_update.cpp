// Reference rates into the rates file.
#include "reference/rates_update.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include <pugixml.hpp>

#include "engine/ascii_case.h"
#include "engine/currency_codes.h"
#include "engine/text_match.h"
#include "reference/text_files.h"

namespace velmora::reference {
namespace {

namespace fs = std::filesystem;

// The file's base currency and its fixed rate to the US dollar.
constexpr std::string_view kBaseCode = "SAR";
// Every rate the file holds is units of a currency per one SAR, and this peg ties the source's
// per-euro rates to that base.
constexpr double kBasePerDollar = 3.75;

// One row of a fixed-rate table; the table it sits in decides which of the two units applies.
struct Fixed {
    std::string_view code;
    double units;  // per euro, or per dollar
};

// Irrevocable conversion rates of the currencies the euro replaced, units per euro.
constexpr std::array<Fixed, 21> kLegacyEuro{{
    {"ATS", 13.7603}, {"BEF", 40.3399}, {"BGN", 1.95583}, {"CYP", 0.585274}, {"DEM", 1.95583},  {"EEK", 15.6466},
    {"ESP", 166.386}, {"FIM", 5.94573}, {"FRF", 6.55957}, {"GRD", 340.750},  {"HRK", 7.53450},  {"IEP", 0.787564},
    {"ITL", 1936.27}, {"LTL", 3.45280}, {"LUF", 40.3399}, {"LVL", 0.702804}, {"MTL", 0.429300}, {"NLG", 2.20371},
    {"PTE", 200.482}, {"SIT", 239.640}, {"SKK", 30.1260},
}};

// Currencies given a new unit since the built-in rates (old units per new). A file's rate
// far above the source's is taken for one in the old unit, which says nothing of the source.
constexpr std::array<Fixed, 2> kRedenominated{{{"TRY", 1e6}, {"RON", 1e4}}};

// Currencies held at a fixed rate to the US dollar, units per dollar.
constexpr std::array<Fixed, 6> kDollarPegs{{
    {"SAR", kBasePerDollar},
    {"AED", 3.6725},
    {"BHD", 0.376},
    {"JOD", 0.709},
    {"OMR", 0.3845},
    {"QAR", 3.64},
}};

// Exactly three ASCII capitals, so "usd" and "US$" are not codes.
bool is_code(std::string_view text) {
    if (text.size() != 3) return false;
    for (char c : text)
        if (c < 'A' || c > 'Z') return false;
    return true;
}

// Drops a namespace prefix, so "x:Cube" is matched as "Cube".
std::string_view local_name(std::string_view name) {
    const auto colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The whole trimmed text must be one number. "1.2abc", "inf", "nan", 0 and negatives are all
// rejected.
std::optional<double> positive_number(std::string_view text) {
    text = engine::Trimmed(text, engine::kWhiteSpace);
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

// "YYYY-MM-DD" naming a real day.
std::optional<std::chrono::year_month_day> iso_date(std::string_view text) {
    text = engine::Trimmed(text, engine::kWhiteSpace);
    // The date parts sit at fixed positions: "2026-1-05" fails on length, and "2026-02-30" reads
    // but fails ok().
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    int parts[3] = {};
    const std::pair<std::size_t, std::size_t> spans[3] = {{0, 4}, {5, 2}, {8, 2}};
    for (int i = 0; i < 3; ++i) {
        const auto [at, length] = spans[i];
        const char* first = text.data() + at;
        const auto [end, ec] = std::from_chars(first, first + length, parts[i]);
        if (ec != std::errc{} || end != first + length) return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year{parts[0]},
                                           std::chrono::month{static_cast<unsigned>(parts[1])},
                                           std::chrono::day{static_cast<unsigned>(parts[2])}};
    if (!date.ok()) return std::nullopt;
    return date;
}

// A Cube with a time attribute is one day's set and is not searched further. Every other element
// is searched, so sets are found at any depth.
void collect_dated_sets(const pugi::xml_node& node, std::vector<pugi::xml_node>& sets) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        if (local_name(child.name()) == "Cube" && child.attribute("time"))
            sets.push_back(child);
        else
            collect_dated_sets(child, sets);
    }
}

std::optional<double> fixed_rate(std::span<const Fixed> table, std::string_view code) {
    for (const Fixed& f : table)
        if (f.code == code) return f.units;
    return std::nullopt;
}

std::string join(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

// Words of text laid into lines of at most width columns (a longer word stands alone).
void wrap(std::string_view text, std::size_t width, std::vector<std::string>& lines) {
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t space = text.find(' ', i);
        const std::size_t end = space == std::string_view::npos ? text.size() : space;
        const std::string_view word = text.substr(i, end - i);
        // A word moves to a new line when adding it with its space would pass width, but a word on
        // an empty line never moves. With width 10, "aaaa bbbb cccc" gives "aaaa bbbb" and "cccc".
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(std::move(line));
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
        i = end + 1;
    }
    if (!line.empty()) lines.push_back(std::move(line));
}

// A rate moving further than this factor from the file's previous one is taken for a fault of
// the source (a misplaced decimal point, a wrong unit), not for a market move.
constexpr double kMostChange = 100;

// A name for a currency added to the file: its common name in title case ("Czech Koruna"),
// else its code, which the file accepts as a name too.
std::string name_of_code(std::string_view code) {
    // Each word of the capitalised name keeps its first letter and lowers the rest, except US and
    // UAE, so "US DOLLAR" becomes "US Dollar".
    const std::string upper = engine::CurrencyNameOf(code);
    if (upper.empty()) return std::string(code);
    std::string name;
    std::size_t i = 0;
    while (i < upper.size()) {
        const std::size_t end = std::min(upper.find(' ', i), upper.size());
        const std::string_view word = std::string_view(upper).substr(i, end - i);
        if (!name.empty()) name += ' ';
        if (word == "US" || word == "UAE")
            name += word;
        else {
            name += word.front();
            for (char c : word.substr(1)) name += engine::AsciiLower(c);
        }
        i = end + 1;
    }
    return name;
}

std::string rate_words(double rate) {
    return std::isfinite(rate) ? RateText(rate) : std::string(std::isnan(rate) ? "not a number" : "infinite");
}

RatesReport failed(std::string why) {
    RatesReport report;
    report.error = std::move(why);
    return report;
}

}  // namespace

std::optional<ReferenceRates> ParseReferenceRates(std::string_view xml, std::string& error) {
    // The size is checked before parsing, so an oversized document never reaches the parser.
    if (xml.size() > kMaxRatesBytes) {
        error = "the rates document is larger than " + std::to_string(kMaxRatesBytes / 1024) + " KiB";
        return std::nullopt;
    }
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("the rates document is not well-formed XML (") + parsed.description() + " at byte " +
                std::to_string(parsed.offset) + ")";
        return std::nullopt;
    }
    std::vector<pugi::xml_node> sets;
    collect_dated_sets(doc, sets);
    std::optional<ReferenceRates> latest;
    // A malformed date or rate rejects the whole document rather than being skipped, so a partly
    // broken source updates nothing.
    for (const pugi::xml_node& set : sets) {
        const auto date = iso_date(set.attribute("time").value());
        if (!date) {
            error = std::string("the rates document has a set dated \"") + set.attribute("time").value() +
                    "\", which is not a day";
            return std::nullopt;
        }
        ReferenceRates rates;
        rates.year = static_cast<int>(date->year());
        rates.month = static_cast<int>(static_cast<unsigned>(date->month()));
        rates.day = static_cast<int>(static_cast<unsigned>(date->day()));
        for (pugi::xml_node cube : set.children()) {
            if (cube.type() != pugi::node_element || local_name(cube.name()) != "Cube") continue;
            const std::string code =
                std::string(engine::Trimmed(cube.attribute("currency").value(), engine::kWhiteSpace));
            const std::string_view rate_text = cube.attribute("rate").value();
            const auto rate = positive_number(rate_text);
            if (!is_code(code) || !rate) {
                error = "the rates document has a rate \"" + std::string(rate_text) + "\" for \"" + code +
                        "\", which is not a currency code with a positive number";
                return std::nullopt;
            }
            // A currency given twice in one set is an error; a later value does not win.
            if (!rates.per_euro.emplace(code, *rate).second) {
                error = "the rates document gives " + code + " twice in one day";
                return std::nullopt;
            }
        }
        if (rates.per_euro.empty()) continue;
        // Dates compare as numbers of the form yyyymmdd, so 11 Dec 2026 gives 20261211. On equal
        // dates the first set read is kept.
        const auto key = [](const ReferenceRates& r) { return r.year * 10000 + r.month * 100 + r.day; };
        if (!latest || key(rates) > key(*latest)) latest = std::move(rates);
    }
    if (!latest) {
        error = "the rates document holds no dated reference rates";
        return std::nullopt;
    }
    return latest;
}

std::string ReferenceCaption(const ReferenceRates& rates) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // The day is padded to two digits, so day 5 gives "05" and the caption keeps the "DD Mon YYYY"
    // form that ReferenceCaptionDay reads back.
    std::string day = std::to_string(rates.day);
    if (day.size() < 2) day.insert(0, "0");
    const char* month = rates.month >= 1 && rates.month <= 12 ? kMonths[rates.month - 1] : "???";
    return "ECB reference rates " + day + " " + month + " " + std::to_string(rates.year);
}

std::optional<std::string> RateFault(std::string_view code, double rate, std::optional<double> previous) {
    // The messages are phrased to follow "would", as ApplyReferenceRates builds them.
    if (!std::isfinite(rate) || rate <= 0) return "get the rate " + rate_words(rate) + ", not a finite positive number";
    // 0 stands for no previous rate to compare with.
    double before = previous && std::isfinite(*previous) && *previous > 0 ? *previous : 0;
    // For a redenominated currency, a previous rate over 100 times the new one is taken to be in
    // the old unit and is not compared. For example, TRY at 400000 before and 8.5 now gives no
    // fault.
    if (fixed_rate(kRedenominated, code) && before > rate * kMostChange) before = 0;
    // Either direction counts, and a factor of exactly 100 passes. For example, 0.28 before and 40
    // now is a fault because 40 exceeds 28.
    if (before > 0 && (rate > before * kMostChange || rate * kMostChange < before))
        return "move from " + RateText(before) + " to " + RateText(rate) + ", more than a factor " +
               RateText(kMostChange);
    return std::nullopt;
}

std::optional<std::string> CurrencyCode(std::string_view name) {
    // The name is first looked up as a currency name and only then accepted as a code, so "usd"
    // gives USD when it is not itself a listed name.
    const std::string key = engine::ToUpper(engine::Trimmed(name, engine::kWhiteSpace));
    if (const auto code = engine::CurrencyCodeOf(key)) return std::string(*code);
    if (is_code(key)) return key;
    return std::nullopt;
}

std::optional<AppliedRates> ApplyReferenceRates(const RatesFileContent& current, const ReferenceRates& rates,
                                                std::string& error) {
    const auto dollar = rates.per_euro.find("USD");
    if (dollar == rates.per_euro.end()) {
        error = "the reference rates have no US dollar rate, to which the Saudi Riyal is pegged";
        return std::nullopt;
    }
    // This gives SAR per euro through the dollar peg: with 1.10 dollars to the euro, 1.10 × 3.75 =
    // 4.125.
    const double base_per_euro = dollar->second * kBasePerDollar;
    // Every rate comes out as units per SAR. With the figures above, EUR is 1/4.125 ≈ 0.2424, a
    // published USD is 1.10/4.125 ≈ 0.2667, and the pegged AED is 3.6725/3.75 ≈ 0.9793. The base,
    // the euro and the fixed tables win over a rate the source also publishes.
    const auto new_rate = [&](const std::string& code) -> std::optional<double> {
        if (code == kBaseCode) return 1.0;
        if (code == "EUR") return 1 / base_per_euro;
        if (const auto legacy = fixed_rate(kLegacyEuro, code)) return *legacy / base_per_euro;
        if (const auto pegged = fixed_rate(kDollarPegs, code)) return *pegged / kBasePerDollar;
        const auto published = rates.per_euro.find(code);
        if (published != rates.per_euro.end()) return published->second / base_per_euro;
        return std::nullopt;
    };

    // Every rate is checked before any is taken, so a faulty source changes nothing.
    std::vector<std::string> faults;
    const auto sound = [&](const std::string& name, const std::string& code, double rate,
                           std::optional<double> previous) {
        if (auto fault = RateFault(code, rate, previous)) {
            faults.push_back(name + " (" + code + ") would " + *fault);
            return false;
        }
        return true;
    };

    AppliedRates applied;
    applied.content = current;
    applied.content.caption = ReferenceCaption(rates);
    std::vector<std::string> covered;
    for (RatesEntry& entry : applied.content.entries) {
        const auto code = CurrencyCode(entry.name);
        const auto rate = code ? new_rate(*code) : std::nullopt;
        // A name that maps to no code, or a code with no new rate, leaves the entry unchanged and
        // listed as kept.
        if (!rate) {
            applied.kept.push_back(entry.name);
            continue;
        }
        // The code counts as covered even when its rate turns out faulty, so the adding below does
        // not offer it again.
        covered.push_back(*code);
        // A faulty rate leaves the entry as it was, and the fault list then makes the whole call
        // fail.
        if (!sound(entry.name, *code, *rate, entry.rate.number)) continue;
        entry.rate = platform::Field{RateText(*rate), false, *rate};
        applied.updated.push_back(entry.name);
    }
    // The source's currencies the file lacks (a blank name ends the list the loader reads, and
    // a user may have deleted lines) are added back, the euro with them.
    std::vector<std::string> published{"EUR"};
    for (const auto& [code, rate] : rates.per_euro) published.push_back(code);
    for (const std::string& code : published) {
        if (std::find(covered.begin(), covered.end(), code) != covered.end()) continue;
        covered.push_back(code);
        // This always has a value, because the euro and every published code have a rate in
        // new_rate.
        const double rate = *new_rate(code);
        const std::string name = name_of_code(code);
        // An added currency has no previous rate, so only the finite and positive check applies.
        if (!sound(name, code, rate, std::nullopt)) continue;
        applied.content.entries.push_back(RatesEntry{name, platform::Field{RateText(rate), false, rate}});
        applied.added.push_back(name);
    }
    if (!faults.empty()) {
        error = "the source's rates look wrong: " + join(faults);
        return std::nullopt;
    }
    return applied;
}

std::string UserDataFolderText() {
    // A separator is added only where the variable's value does not end with one.
    const auto under = [](const char* name, std::string_view rest) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // Only an absolute path counts. An unset or relative variable falls through to the next
        // choice, and with neither one the result is empty.
        if (value == nullptr || value[0] != '/') return std::nullopt;
        std::string folder = value;
        if (folder.back() != '/') folder += '/';
        folder += rest;
        return folder;
    };
    if (auto data_home = under("XDG_DATA_HOME", "velmora")) return std::move(*data_home);
    if (auto home = under("HOME", ".local/share/velmora")) return std::move(*home);
    return {};
}

fs::path UserDataFolder() { return UserDataFolderText(); }

fs::path RatesFolderInEffect(const RatesPlaces& places, const platform::FileSystem& files) {
    // The user folder wins only when it already holds a rates file, matched without regard to
    // case; otherwise the data folder is in effect.
    if (!places.user_folder.empty() && files.find_ignoring_case(places.user_folder, kRatesFileName))
        return places.user_folder;
    return places.data_folder;
}

RatesReport UpdateRatesFromXml(std::string_view xml, const RatesPlaces& places, platform::FileSystem& files) {
    std::string error;
    // The document is parsed and checked before any file is looked at, so a bad download touches
    // nothing.
    const auto rates = ParseReferenceRates(xml, error);
    if (!rates) return failed(error);

    const fs::path folder = RatesFolderInEffect(places, files);
    const auto previous_path = folder.empty() ? std::nullopt : files.find_ignoring_case(folder, kRatesFileName);
    if (!previous_path) {
        std::string searched = places.data_folder.string();
        if (!places.user_folder.empty()) searched = places.user_folder.string() + " or " + searched;
        return failed("there is no rates file (" + std::string(kRatesFileName) + ") to update in " + searched);
    }
    const auto previous = files.read_file(*previous_path);
    if (!previous) return failed(files.read_failure(*previous_path));
    const RatesFileContent current = ReadRatesText(*previous);
    // A file with no pairs, such as one with a short header, is not updated.
    if (current.entries.empty()) return failed(previous_path->string() + " lists no currencies");

    const auto applied = ApplyReferenceRates(current, *rates, error);
    if (!applied) return failed(error);

    // The result is written only under the user folder, never into the data folder, so without a
    // user folder nothing is written.
    if (places.user_folder.empty())
        return failed("there is no folder for the user's data (neither XDG_DATA_HOME nor HOME is set)");
    if (!files.create_folders(places.user_folder, error)) return failed(error);

    // Keeps the name the user's file already has, so no second file of another case appears.
    const fs::path target = folder == places.user_folder ? *previous_path : places.user_folder / kRatesFileName;
    const fs::path backup = fs::path(target).concat(".bak");
    // The backup holds the previous text as read, and both files are passed to replace_files in
    // one call.
    const platform::FileSystem::Replacement replacements[] = {{backup, *previous},
                                                              {target, WriteRatesText(applied->content)}};
    if (!files.replace_files(replacements, error)) return failed(error);

    RatesReport report;
    report.ok = true;
    report.caption = *applied->content.caption;
    report.updated = applied->updated;
    report.kept = applied->kept;
    report.added = applied->added;
    report.written = target;
    report.backup = backup;
    return report;
}

std::vector<std::string> DescribeRatesReport(const RatesReport& report, std::size_t width) {
    std::vector<std::string> lines;
    if (!report.ok) {
        wrap("The currency rates were not updated: " + report.error + ".", width, lines);
        wrap("The rates file is unchanged.", width, lines);
        return lines;
    }
    // Updated and added entries count as set, and kept ones join them in the total: 30 updated, 2
    // added and 3 kept give "32 of 35 currencies".
    const std::size_t set = report.updated.size() + report.added.size();
    wrap("Currency rates updated to the " + report.caption + ": " + std::to_string(set) + " of " +
             std::to_string(set + report.kept.size()) + " currencies.",
         width, lines);
    if (!report.added.empty())
        wrap("Published by the source and missing from the file, so added: " + join(report.added) + ".", width, lines);
    if (!report.kept.empty())
        wrap("Not published by the source, so kept as they were: " + join(report.kept) + ".", width, lines);
    // Only the backup's file name is shown, since it sits beside the written file.
    wrap("Written to " + report.written.string() + "; the previous file is kept as " +
             report.backup.filename().string() + ".",
         width, lines);
    return lines;
}

}  // namespace velmora::reference
