// The rates file loader.
#include "reference/currency_rates.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ascii_case.h"
#include "engine/number_text.h"
#include "platform/calendar.h"
#include "platform/display_format.h"
#include "reference/rates_file.h"
#include "reference/text_files.h"

namespace velmora::reference {
namespace {

// Only ages above this warn: 30 days is still quiet, 31 asks.
constexpr long kOldRatesDays = 30;
constexpr std::string_view kCaptionProgram = "pelliton.exe";

// std::to_chars writes the decimal digits and any sign; 24 chars hold every long.
std::string days_text(long days) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, days).ptr;
    return std::string(buffer, end);
}

// Asks at most once per run, since the flag is set before any dialog, so Later still silences
// later calls; a file whose modification time cannot be read is never reported.
void warn_if_old(const std::filesystem::path& path, SharedValues& shared, platform::FileSystem& files,
                 platform::Dialogs& dialogs, platform::Launcher& launcher, const std::string& data_folder,
                 const std::function<void()>& update_now) {
    if (shared.gRatesAgeWarned) return;
    const auto modified = files.modification_time(path);
    if (!modified) return;
    // For example an age of 45 passes the check and the message reads "... are 45 days old."
    const long age = platform::days_between(*modified, files.now());
    if (age <= kOldRatesDays) return;
    shared.gRatesAgeWarned = true;
    const std::string age_text = "Exchange rates in 'Currency.txt' file are " + days_text(age) + " days old.";
    const auto edit = [&] {
        open_in_editor(dialogs, launcher, files, data_folder, kRatesFileName, platform::WindowStyle::Normal);
    };
    // An empty update_now means there is nothing to update from, so the three-way choice gives way
    // to a Yes/No that can only open the editor.
    if (update_now) {
        const std::string offer =
            "Update them now from the European Central Bank's reference rates, or edit the 'Currency.txt' file?";
        const int answer = dialogs.ask_choice(age_text + "\n" + offer, std::string(kMessageTitle),
                                              {"Update now", "Edit file", "Later"});
        // ask_choice gives the index of the button pressed: 0 updates, 1 edits, and any other
        // answer such as Later does nothing.
        if (answer == 0) update_now();
        if (answer == 1) edit();
        return;
    }
    const std::string advice = "Contact author for an update OR edit the 'Currency.txt' file.";
    if (dialogs.ask_yes_no(age_text + "\n" + advice, std::string(kMessageTitle))) edit();
}

// The rate a field gives, when it is a number at all.
std::optional<double> rate_number(const platform::Field& field) {
    // A field already parsed as a number is used as it is; a quoted field is parsed strictly from
    // its text; an unquoted non-number gives nullopt.
    std::optional<double> value = field.number;
    if (!value && field.quoted) value = engine::StrictValue(field.text);
    return value;
}

// A rate another source holds for a currency, and whose it is ("the data folder's").
struct Fallback {
    double rate = 0;
    std::string whose;
};
using FallbackOf = std::function<std::optional<Fallback>(const std::string& name)>;

// The lookup uses the upper-cased name, so a lower-case name finds the same entry; a missing or
// non-positive built-in rate gives no fallback.
std::optional<Fallback> built_in_rate(const std::string& name) {
    const std::optional<double> rate = engine::BuiltInCurrencyRate(engine::ToUpper(name));
    if (rate && *rate > 0) return Fallback{*rate, "built-in"};
    return std::nullopt;
}

// A rates file with every line it cannot use said (file:line: reason) and those currencies
// taken from the next source; the file itself is never changed.
struct CheckedRates {
    std::optional<std::string> caption;
    std::vector<std::pair<std::string, double>> pairs;  // at most kMaxRatePairs
    std::vector<std::string> problems;
    std::string unusable;  // why no line is usable; empty when the file is used
};

// Only the first kMaxRatePairs entries are checked, each against its fallback. Empty bytes are
// rejected before parsing. The file counts as unusable only when no entry has a good rate of its
// own, even if fallbacks filled every slot.
CheckedRates check_rates(const std::filesystem::path& path, std::string bytes, const FallbackOf& fallback) {
    CheckedRates out;
    const std::string where = path.string() + ":";
    // Where a problem is, "file:line: name: "; made only for a line that has one.
    const auto at = [&where](const RatesEntry& entry) {
        return where + std::to_string(entry.line) + ": " + entry.name + ": ";
    };
    if (bytes.empty()) {
        out.unusable = "the file is empty";
        return out;
    }
    const RatesFileContent content = ReadRatesText(std::move(bytes));
    out.caption = content.caption;
    // Entries past the limit are dropped without a problem line: 120 entries give at most 100
    // pairs.
    const std::size_t taken = std::min(content.entries.size(), static_cast<std::size_t>(kMaxRatePairs));
    std::size_t good = 0;
    for (std::size_t i = 0; i < taken; ++i) {
        const RatesEntry& entry = content.entries[i];
        const std::optional<double> number = rate_number(entry.rate);
        // The fallback is looked up for good lines too, because RateFault compares the file's rate
        // with it.
        const std::optional<Fallback> other = fallback(entry.name);
        std::string fault;
        // Only an unquoted empty field means no rate was written; a quoted empty field is judged
        // by rate_number instead.
        if (entry.rate.text.empty() && !entry.rate.quoted)
            fault = "no rate";
        else if (!number)
            fault = "the rate \"" + entry.rate.text + "\" is not a number";
        else
            fault = RateFault(CurrencyCode(entry.name).value_or(""), *number,
                              other ? std::optional<double>(other->rate) : std::nullopt)
                        .value_or("");
        // RateFault's wording is replaced by text built from the file's raw rate: a fault starting
        // "get the rate " becomes the finite-positive message, and one starting "move from "
        // becomes the factor-100 message naming the fallback's source and rate.
        if (!fault.empty() && fault.starts_with("get the rate "))
            fault = "the rate " + entry.rate.text + " is not a finite positive number";
        else if (!fault.empty() && fault.starts_with("move from "))
            fault = "the rate " + entry.rate.text + " is more than a factor 100 from the " + other->whose + " rate " +
                    RateText(other->rate);
        // A good line keeps its own rate and counts as good. A bad line takes the fallback rate.
        // With no fallback it is left out, so every later pair moves up one slot.
        if (fault.empty()) {
            out.pairs.emplace_back(entry.name, *number);
            ++good;
        } else if (other) {
            out.pairs.emplace_back(entry.name, other->rate);
            out.problems.push_back(at(entry) + fault + "; the " + other->whose + " rate is used");
        } else {
            out.problems.push_back(at(entry) + fault + "; no other source has a rate for it, so it is left out");
        }
    }
    if (content.cut_at_line > 0) {
        const std::string line = std::to_string(content.cut_at_line);
        out.problems.push_back(where + line + ": lines after line " + line + " are not read: blank line");
    }
    // The reason follows how far the file got: too few header lines or no caption first, then no
    // entries, then entries none of which was good.
    if (good == 0) {
        if (static_cast<int>(content.header.size()) < 5 || !content.caption)
            out.unusable = "it ends before the list of currencies (five header lines and a caption come first)";
        else if (content.entries.empty())
            out.unusable = "it lists no currencies";
        else
            out.unusable = "no line has a usable rate";
    }
    return out;
}

// Writes the pairs into the currency group slot by slot.
void apply_pairs(engine::UnitTable& table, const CheckedRates& checked) {
    // Pair i goes to slot i+1, so slots 1 to pairs.size() are rewritten and higher slots keep what
    // they held.
    for (std::size_t i = 0; i < checked.pairs.size(); ++i)
        table.set_unit(engine::kCurrencyGroup, static_cast<int>(i) + 1, checked.pairs[i].first,
                       checked.pairs[i].second);
}

// One source of rates in the chain user file, data folder file, built-in table.
struct ChainLink {
    RatesInUse::Source source;
    std::filesystem::path file;
    std::string whose;  // "user", "data folder"
};

// The rates of the first usable source of `chain`; each file checked against the sources after
// it. Problems of every file read are collected in order.
struct ChainResult {
    std::optional<std::size_t> used;  // index into chain; nullopt: the built-in table
    CheckedRates checked;
    std::vector<std::string> problems;
};

// Runs in two passes. The first checks files from last to first, so each file's fallback is the
// nearest later usable file, else the built-in table. The second picks the first usable file in
// chain order and reports each earlier unusable one with what replaces it.
ChainResult read_chain(const std::vector<ChainLink>& chain, const platform::FileSystem& files) {
    // Checked from the end, so each file's fallback is the checked file after it.
    std::vector<std::optional<CheckedRates>> checked(chain.size());
    std::vector<std::string> unusable(chain.size());
    std::vector<bool> read(chain.size(), false);
    // k-- > 0 walks from size-1 down to 0 and does nothing for an empty chain.
    for (std::size_t k = chain.size(); k-- > 0;) {
        std::optional<std::string> bytes = files.read_file(chain[k].file);
        read[k] = true;
        if (!bytes) {
            unusable[k] = files.read_failure(chain[k].file);
            continue;
        }
        // Unreadable or unusable later files are skipped: with three files and the middle one
        // unusable, the first is checked against the third.
        const std::optional<CheckedRates>* next = nullptr;
        for (std::size_t n = k + 1; n < chain.size(); ++n)
            if (checked[n]) {
                next = &checked[n];
                break;
            }
        // The pointer difference gives that file's index in chain, so its owner can be named, as
        // in "data folder's".
        const std::string whose = next ? chain[static_cast<std::size_t>(next - checked.data())].whose + "'s" : "";
        // next and whose are captured by reference; check_rates finishes within this iteration,
        // while both still live.
        const FallbackOf fallback = [&](const std::string& name) -> std::optional<Fallback> {
            if (next)
                for (const auto& [n, rate] : (*next)->pairs)
                    if (engine::EqualIgnoringCase(n, name)) return Fallback{rate, whose};
            // A name the later file lacks still falls through to the built-in table.
            return built_in_rate(name);
        };
        CheckedRates c = check_rates(chain[k].file, std::move(*bytes), fallback);
        if (c.unusable.empty())
            checked[k] = std::move(c);
        else {
            unusable[k] = c.unusable;
            checked[k].reset();
            // Its line problems still tell what is wrong.
            for (std::string& p : c.problems) unusable[k] += "\n" + p;
        }
    }
    ChainResult result;
    for (std::size_t k = 0; k < chain.size(); ++k) {
        // The first usable file wins; its own line problems follow the reports for any earlier
        // files.
        if (checked[k]) {
            result.used = k;
            result.checked = *checked[k];
            for (const std::string& p : checked[k]->problems) result.problems.push_back(p);
            return result;
        }
        // Said for the file in effect and any after it that would have served.
        std::string reason = unusable[k];
        std::string lines;
        if (const auto cut = reason.find('\n'); cut != std::string::npos) {
            lines = reason.substr(cut + 1);
            reason.resize(cut);
        }
        // Names what takes over: the next usable file, else the built-in rates.
        std::size_t n = k + 1;
        while (n < chain.size() && !checked[n]) ++n;
        const std::string instead = n < chain.size() ? "the " + chain[n].whose + "'s rates" : "the built-in rates";
        result.problems.push_back(chain[k].file.string() + ": unreadable: " + reason + "; " + instead + " are used");
        std::size_t start = 0;
        // Splits the packed lines on newlines; once start passes lines.size() the loop ends, and
        // empty lines add nothing.
        while (!lines.empty() && start <= lines.size()) {
            const std::size_t end = std::min(lines.find('\n', start), lines.size());
            result.problems.push_back(lines.substr(start, end - start));
            start = end + 1;
        }
    }
    return result;
}

// The user folder's file comes first, so it takes precedence. A data folder equal to the user
// folder is skipped so one file is not checked against itself. A folder without the file adds no
// link.
std::vector<ChainLink> rates_chain(const RatesPlaces& places, const platform::FileSystem& files) {
    std::vector<ChainLink> chain;
    if (!places.user_folder.empty())
        if (const auto path = files.find_ignoring_case(places.user_folder, kRatesFileName))
            chain.push_back({RatesInUse::Source::User, *path, "user"});
    if (!places.data_folder.empty() && places.data_folder != places.user_folder)
        if (const auto path = files.find_ignoring_case(places.data_folder, kRatesFileName))
            chain.push_back({RatesInUse::Source::DataFolder, *path, "data folder"});
    return chain;
}

std::string iso_day(std::chrono::year_month_day d) {
    char buffer[16];
    // Zero-padded: a four-digit year and two-digit month and day, well inside the 16-byte buffer.
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()));
    return buffer;
}

}  // namespace

RatesInUse LoadRatesInEffect(engine::UnitTable& table, const RatesPlaces& places, const platform::FileSystem& files) {
    RatesInUse in_use;
    const std::vector<ChainLink> chain = rates_chain(places, files);
    ChainResult read = read_chain(chain, files);
    in_use.problems = std::move(read.problems);
    // Without a usable file the table is untouched and in_use keeps the built-in source, still
    // carrying the problems.
    if (!read.used) return in_use;
    const ChainLink& link = chain[*read.used];
    // Only the chosen file's pairs are written, including the fallback rates put in for its bad
    // lines.
    apply_pairs(table, read.checked);
    in_use.source = link.source;
    in_use.file = link.file;
    in_use.caption = read.checked.caption.value_or("");
    // A modification time that cannot be read leaves modified empty.
    if (const auto modified = files.modification_time(link.file))
        in_use.modified = iso_day(platform::local_date(*modified));
    return in_use;
}

std::string_view RatesSourceName(RatesInUse::Source source) {
    switch (source) {
        case RatesInUse::Source::User: return "user";
        case RatesInUse::Source::DataFolder: return "data folder";
        case RatesInUse::Source::BuiltIn: break;
    }
    return "built-in";
}

std::string DescribeRatesInUse(const RatesInUse& rates) {
    // Only file sources are described further; caption and day are added only when non-empty.
    if (rates.source == RatesInUse::Source::BuiltIn) return "the built-in table";
    std::string s = rates.file.string() + " (" + std::string(RatesSourceName(rates.source)) + ")";
    if (!rates.caption.empty()) s += ", \"" + rates.caption + "\"";
    if (!rates.modified.empty()) s += ", modified " + rates.modified;
    return s;
}

std::vector<std::string> LoadCurrencyRates(engine::UnitTable& table, platform::ListBox& List2, platform::ListBox& List4,
                                           SharedValues& shared, platform::FileSystem& files,
                                           platform::Dialogs& dialogs, platform::Launcher& launcher,
                                           const std::string& data_folder, const std::function<void()>& update_now,
                                           const std::string& next_folder) {
    // Without a rates file in data_folder nothing is read, changed or asked, and no problems are
    // returned.
    const auto path = files.find_ignoring_case(data_folder, kRatesFileName);
    if (!path) return {};
    // The data_folder file heads this chain. next_folder's file, when it is a different folder and
    // the file is there, is its only fallback before the built-in table.
    std::vector<ChainLink> chain{{RatesInUse::Source::User, *path, "user"}};
    if (!next_folder.empty() && next_folder != data_folder)
        if (const auto next = files.find_ignoring_case(next_folder, kRatesFileName))
            chain.push_back({RatesInUse::Source::DataFolder, *next, "data folder"});
    ChainResult read = read_chain(chain, files);
    if (read.used) {
        const CheckedRates& checked = read.checked;
        // Without a caption in the file, gRatesCaption keeps its earlier value.
        if (checked.caption) shared.gRatesCaption = *checked.caption;
        apply_pairs(table, checked);
        // List2 is cleared but List4 is only appended to, so List4 keeps whatever it held before.
        List2.clear();
        for (const auto& [name, rate] : checked.pairs) {
            List2.add_item(name);
            List4.add_item(name);
        }
    }
    // Unusable throughout: the built-in rates and lists stay, as without a file. The age is
    // asked about only for the file whose rates are in use.
    if (read.used == std::size_t{0}) warn_if_old(*path, shared, files, dialogs, launcher, data_folder, update_now);
    return std::move(read.problems);
}

// Returns empty at each missing step: no such file, no modification time, or an empty month-year
// text.
std::string RatesCaptionFallback(platform::FileSystem& files, const std::string& data_folder) {
    const auto path = files.find_ignoring_case(data_folder, kCaptionProgram);
    if (!path) return {};
    const auto modified = files.modification_time(*path);
    if (!modified) return {};
    const std::string month_year = platform::format_month_year(platform::local_date(*modified));
    if (month_year.empty()) return {};
    return month_year + " Rates";
}

}  // namespace velmora::reference
