// Option reading, the data folder and category names, shared by the verbs.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>

#include "cli/verbs.h"
#include "engine/ascii_case.h"
#include "engine/compared_texts.h"
#include "engine/converter.h"
#include "engine/notation.h"
#include "engine/number_text.h"
#include "engine/text_match.h"
#include "engine/value_reading.h"
#include "platform/std_file_system.h"
#include "reference/rates_age.h"
#include "reference/unit_file.h"
#include "window/application.h"

namespace velmora::cli {
namespace {

// Removed from the start of each positional argument and of text read in, so a leading byte order
// mark never becomes part of a value or unit name.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A flag written as --flag=VALUE: yes or no in the usual spellings, nullopt for anything else.
std::optional<bool> flag_value(std::string_view v) {
    // Case-insensitive, so "YES" and "Off" are read too. Any other text, "maybe" or an empty
    // value, gives nullopt, which callers treat as an error or a default as they choose.
    const std::string l = engine::ToLower(v);
    if (l == "1" || l == "true" || l == "yes" || l == "on") return true;
    if (l == "0" || l == "false" || l == "no" || l == "off") return false;
    return std::nullopt;
}

// The suggestions are drawn only from --help and this verb's option table, so an option valid for
// another verb is still unknown here.
std::string unknown_option(std::string_view name, std::span<const OptionSpec> specs) {
    std::vector<std::string> names{"--help"};
    for (const OptionSpec& s : specs) names.emplace_back(s.name);
    std::string text = "unknown option " + std::string(name);
    std::vector<std::string> near;
    // For a short option such as "-e", the letter is compared with the first letter after "--" of
    // each name. In convert "-e" finds only --explain and suggests it; in calc "-d" finds
    // --density, --diameter, --digits and others, so nothing is suggested.
    if (name.size() == 2 && name[0] == '-') {
        // A short option: the one long option starting with its letter, if only one does.
        for (const std::string& n : names)
            if (n.size() > 2 && n[2] == name[1]) near.push_back(n);
        if (near.size() > 1) near.clear();
    } else {
        near = engine::NearestNames(name, names, 1, 3);
    }
    if (!near.empty()) text += "; did you mean " + near.front() + "?";
    return text;
}

// "-j", "-x": an option, not a value ("-40", "-.5", "-inf") nor "-" alone.
bool short_option(std::string_view a) {
    // Only a dash followed by a letter can be a short option, and StrictValue rejecting the word
    // keeps a letter-led value such as "-inf" a positional. "-40" and "-.5" fail the letter test
    // already.
    return a.size() > 1 && a[0] == '-' && a[1] != '-' &&
           ((a[1] >= 'a' && a[1] <= 'z') || (a[1] >= 'A' && a[1] <= 'Z')) && !engine::StrictValue(a).has_value();
}

}  // namespace

// True for any occurrence, including a flag, which is stored with an empty value.
bool ParsedArgs::has(std::string_view name) const {
    return std::any_of(options.begin(), options.end(), [&](const auto& o) { return o.first == name; });
}

// The last occurrence wins: "--category A --category B" gives B. A flag that is present gives an
// empty view, not nullopt.
std::optional<std::string_view> ParsedArgs::value(std::string_view name) const {
    std::optional<std::string_view> found;
    for (const auto& [n, v] : options)
        if (n == name) found = v;
    return found;
}

// Makes one pass over the arguments, keeping only the first error but reading to the end, so a
// --help after a bad option still asks for help.
std::optional<ParsedArgs> ParseArgs(std::string_view verb, Args args, std::span<const OptionSpec> specs, Output& err) {
    constexpr std::string_view kHelpOption = "--help";
    ParsedArgs parsed;
    std::string error;  // the first one; reported unless help was asked for
    bool options_done = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        // A short option is caught before the positional test. With an attached value such as
        // "-j=1", only "-j" is named in the error.
        if (!options_done && short_option(a)) {
            if (error.empty()) error = unknown_option(a.substr(0, a.find('=')), specs);
            continue;
        }
        // After "--", every word is positional, whatever its form. Before it, any word that does
        // not start with "--" is positional, "-" and "-40" included.
        if (options_done || a.substr(0, 2) != "--") {
            parsed.positional.push_back(WithoutByteOrderMark(a));
            continue;
        }
        if (a == "--") {
            options_done = true;
            continue;
        }
        if (a == kHelpOption) {
            parsed.help = true;
            continue;
        }
        // --name=VALUE is the same as --name VALUE; for a flag, VALUE says yes or no.
        const std::size_t eq = a.find('=');
        const std::string_view name = a.substr(0, eq);
        const std::optional<std::string_view> attached =
            eq == std::string_view::npos ? std::nullopt : std::optional(a.substr(eq + 1));
        // "--help=no" turns help off, while any value flag_value cannot read, "--help=x", still
        // counts as asking for help.
        if (name == kHelpOption) {
            parsed.help = !attached || flag_value(*attached).value_or(true);
            continue;
        }
        const auto spec = std::find_if(specs.begin(), specs.end(), [&](const OptionSpec& s) { return s.name == name; });
        if (spec == specs.end()) {
            if (error.empty()) error = unknown_option(name, specs);
        } else if (!spec->takes_value) {
            // For a flag, "--json=no" records nothing at all, so has("--json") stays false; an
            // unreadable value is an error.
            const std::optional<bool> on = attached ? flag_value(*attached) : std::optional(true);
            if (!on) {
                if (error.empty()) error = std::string(name) + " takes no value, or one of yes, no, 1, 0";
            } else if (*on) {
                parsed.options.emplace_back(name, std::string_view());
            }
        } else if (attached && !attached->empty()) {
            parsed.options.emplace_back(name, *attached);
        } else if (attached) {
            if (error.empty()) error = std::string(name) + " needs a value";
        } else if (i + 1 < args.size() && args[i + 1] != kHelpOption) {
            parsed.options.emplace_back(name, args[++i]);
        } else if (error.empty()) {
            error = std::string(name) + " needs a value";
        }
    }
    // An error is reported only when help was not asked for. When both occur, the caller gets help
    // set and no error.
    if (!parsed.help && !error.empty()) {
        UsageError(verb, error, err);
        return std::nullopt;
    }
    return parsed;
}

// Edits the owned string in place. WithoutByteOrderMark below returns a view into the same storage
// instead.
void SkipByteOrderMark(std::string& text) {
    if (text.starts_with(kByteOrderMark)) text.erase(0, kByteOrderMark.size());
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    return text;
}

// Always returns kUsage, so a verb can write "return UsageError(...)".
int UsageError(std::string_view verb, std::string_view text, Output& err) {
    err << "velmora-cli " << verb << ": " << text << " (see velmora-cli " << verb << " --help)\n";
    return kUsage;
}

// Each option is read only if given; fields not given keep the ScaleSettings defaults. The first
// option that cannot be read ends the call with a usage message and nullopt, and the later options
// are not checked. The atmosphere is read through converter so that it accepts pressure units.
std::optional<engine::ScaleSettings> ReadScaleOptions(std::string_view verb, const ParsedArgs& p,
                                                      engine::Converter& converter, Output& err) {
    engine::ScaleSettings settings;
    if (const auto atmosphere = p.value("--atmosphere")) {
        const std::optional<double> pa = engine::ReadAtmosphere(converter, *atmosphere);
        if (!pa) {
            UsageError(verb, "--atmosphere needs a pressure above 0, as \"95 kPa\" or \"14.2 psi\"", err);
            return std::nullopt;
        }
        settings.atmosphere = *pa;
    }
    if (const auto gas = p.value("--gas")) {
        const std::optional<engine::Gas> g = engine::ReadGas(*gas);
        if (!g) {
            UsageError(verb, "--gas needs a gas name or a specific gravity against air", err);
            return std::nullopt;
        }
        settings.gas = g->name;
        settings.gas_molar_mass = g->molar_mass;
    }
    if (const auto impedance = p.value("--impedance")) {
        const std::optional<double> ohms = engine::ReadImpedance(*impedance);
        if (!ohms) {
            UsageError(verb, "--impedance needs a resistance above 0, as \"50\" or \"600 ohm\"", err);
            return std::nullopt;
        }
        settings.impedance = *ohms;
    }
    return settings;
}

// On failure, every folder that was searched is listed, and an empty candidate is shown as ".".
std::optional<std::string> RequireDataFolder(const Environment& env, Output& err) {
    if (auto folder = window::LocateDataFolder(platform::StdFileSystem(), env.program_folder)) return folder;
    err << "velmora-cli: no data folder: units.txt is in none of the folders searched:\n";
    for (const std::string& folder : window::DataFolderCandidates(env.program_folder))
        err << "  " << (folder.empty() ? "." : folder) << '\n';
    return std::nullopt;
}

std::vector<std::string> ReadCategoryNames(const std::string& data_folder) {
    // Reads the unit catalogue file each time it is called, and keeps only the category names, in
    // catalogue order.
    return reference::UnitCatalog::Read(platform::StdFileSystem(), data_folder).names();
}

// A missing data folder becomes an empty path rather than a failure, and the user folder is listed
// before it. Problems are printed on err, but the rates loaded are still returned.
reference::RatesInUse LoadRates(engine::UnitTable& table, const Environment& env, Output& err) {
    const platform::StdFileSystem files;
    const std::string data = window::LocateDataFolder(files, env.program_folder).value_or("");
    reference::RatesInUse rates = reference::LoadRatesInEffect(table, {env.user_data_folder, data}, files);
    SayRatesProblems(rates, err);
    return rates;
}

void SayRatesProblems(const reference::RatesInUse& rates, Output& err) {
    for (const std::string& problem : rates.problems) err << "velmora-cli: " << problem << '\n';
}

namespace {

// The caption the rates' day is read from; none for the built-in table.
std::optional<std::string> rates_caption(const reference::RatesInUse& rates) {
    // Built-in rates, or a file with an empty caption, give no caption, and so later no day.
    if (rates.source == reference::RatesInUse::Source::BuiltIn || rates.caption.empty()) return std::nullopt;
    return rates.caption;
}

}  // namespace

// file, caption and modified are null for the built-in table or when empty. date is read from the
// caption, not taken from the file's modification time.
nlohmann::ordered_json RatesJson(const reference::RatesInUse& rates) {
    const bool file = rates.source != reference::RatesInUse::Source::BuiltIn;
    const auto text_or_null = [&](const std::string& text) {
        return file && !text.empty() ? nlohmann::ordered_json(text) : nlohmann::ordered_json(nullptr);
    };
    // The day the rates are of, read from their caption (not the file's date); null when unknown.
    nlohmann::ordered_json date = nullptr;
    if (const auto day = reference::RatesDayOf(rates_caption(rates))) {
        // The day is written as a zero-padded year-month-day, so JSON readers get one fixed form.
        char text[16];
        std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day->day.year()),
                      static_cast<unsigned>(day->day.month()), static_cast<unsigned>(day->day.day()));
        date = text;
    }
    return {{"source", reference::RatesSourceName(rates.source)},
            {"file", text_or_null(rates.file.string())},
            {"caption", text_or_null(rates.caption)},
            {"modified", text_or_null(rates.modified)},
            {"date", date}};
}

std::string OldRatesLine(const reference::RatesInUse& rates) {
    // The note is computed against today's local day. An empty note is returned as is, so callers
    // can test for empty, and a non-empty one gets the program prefix.
    const std::string note =
        reference::OldRatesNote(rates_caption(rates), reference::LocalDay(std::chrono::system_clock::now()));
    return note.empty() ? note : "velmora-cli: " + note;
}

// An exact name wins. Otherwise the first name in list order that is equal ignoring letter case is
// taken. With neither, name stays empty and only the nearest names are filled in.
CategoryMatch MatchCategory(std::string_view wanted, const std::vector<std::string>& names) {
    if (std::find(names.begin(), names.end(), wanted) != names.end()) return {std::string(wanted), {}};
    const std::string key = engine::ToLower(wanted);
    for (const std::string& n : names)
        if (engine::ToLower(n) == key) return {n, {}};

    CategoryMatch match;
    match.nearest = engine::NearestNames(wanted, names, 3);
    return match;
}

// On failure, names the category asked for, the nearest names found, and the categories verb, all
// on one stderr line.
std::optional<std::string> ResolveCategory(std::string_view verb, std::string_view wanted,
                                           const std::vector<std::string>& names, Output& err) {
    CategoryMatch match = MatchCategory(wanted, names);
    if (match.name) return std::move(match.name);
    err << "velmora-cli " << verb << ": no category \"" << wanted << "\"";
    for (std::size_t i = 0; i < match.nearest.size(); ++i)
        err << (i == 0 ? "; nearest: \"" : ", \"") << match.nearest[i] << '"';
    err << " (see velmora-cli categories)\n";
    return std::nullopt;
}

}  // namespace velmora::cli

namespace velmora::cli {

// Passes the log file's error text to stderr. The caller decides the exit status from the result
// returned.
bool AppendLog(std::string_view path, const reference::SavedConversion& c, Output& err) {
    std::string error;
    platform::StdFileSystem files;
    if (reference::AppendToLog(files, std::filesystem::path(std::string(path)), c, error)) return true;
    err << "velmora-cli: --log: " << error << '\n';
    return false;
}

}  // namespace velmora::cli
