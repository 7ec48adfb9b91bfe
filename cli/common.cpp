// Option reading, the data folder and category names, shared by the verbs.
#include <algorithm>
#include <ostream>

#include "cli/verbs.h"
#include "engine/ascii_case.h"
#include "engine/compared_texts.h"
#include "engine/converter.h"
#include "platform/std_file_system.h"
#include "window/application.h"
#include "window/unit_file.h"

namespace velmora::cli {
namespace {

std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

bool ParsedArgs::has(std::string_view name) const {
    return std::any_of(options.begin(), options.end(), [&](const auto& o) { return o.first == name; });
}

std::optional<std::string_view> ParsedArgs::value(std::string_view name) const {
    std::optional<std::string_view> found;
    for (const auto& [n, v] : options)
        if (n == name) found = v;
    return found;
}

std::optional<ParsedArgs> ParseArgs(std::string_view verb, Args args, std::span<const OptionSpec> specs,
                                    std::ostream& err) {
    constexpr std::string_view kHelpOption = "--help";
    ParsedArgs parsed;
    std::string error;  // the first one; reported unless help was asked for
    bool options_done = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (options_done || a.substr(0, 2) != "--") {
            parsed.positional.push_back(a);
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
        const auto spec = std::find_if(specs.begin(), specs.end(), [&](const OptionSpec& s) { return s.name == a; });
        if (spec == specs.end()) {
            if (error.empty()) error = "unknown option " + std::string(a);
        } else if (!spec->takes_value) {
            parsed.options.emplace_back(a, std::string_view());
        } else if (i + 1 < args.size() && args[i + 1] != kHelpOption) {
            parsed.options.emplace_back(a, args[++i]);
        } else if (error.empty()) {
            error = std::string(a) + " needs a value";
        }
    }
    if (!parsed.help && !error.empty()) {
        UsageError(verb, error, err);
        return std::nullopt;
    }
    return parsed;
}

int UsageError(std::string_view verb, std::string_view text, std::ostream& err) {
    err << "velmora-cli " << verb << ": " << text << " (see velmora-cli " << verb << " --help)\n";
    return kUsage;
}

std::optional<engine::ScaleSettings> ReadScaleOptions(std::string_view verb, const ParsedArgs& p,
                                                      engine::Converter& converter, std::ostream& err) {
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
    return settings;
}

std::optional<std::string> RequireDataFolder(const Environment& env, std::ostream& err) {
    if (auto folder = window::LocateDataFolder(platform::StdFileSystem(), env.program_folder)) return folder;
    err << "velmora-cli: no data folder: units.txt is in none of the folders searched:\n";
    for (const std::string& folder : window::DataFolderCandidates(env.program_folder))
        err << "  " << (folder.empty() ? "." : folder) << '\n';
    return std::nullopt;
}

std::vector<std::string> ReadCategoryNames(const std::string& data_folder) {
    const platform::StdFileSystem files;
    window::UnitFileReader reader(files, window::UnitFilePath(files, data_folder));
    std::vector<std::string> names = window::ReadUnitFileCategories(reader);
    names.emplace_back(engine::kCurrencies);  // start-up adds it after the unit file's categories
    return names;
}

CategoryMatch MatchCategory(std::string_view wanted, const std::vector<std::string>& names) {
    if (std::find(names.begin(), names.end(), wanted) != names.end()) return {std::string(wanted), {}};
    const std::string key = engine::ToLower(wanted);
    for (const std::string& n : names)
        if (engine::ToLower(n) == key) return {n, {}};

    // Nearest: fewest edits, a name holding the typed text counting as close.
    std::vector<std::pair<std::size_t, std::string>> ranked;
    for (const std::string& n : names) {
        const std::string l = engine::ToLower(n);
        const std::size_t d = !key.empty() && l.find(key) != std::string::npos ? 0 : edit_distance(key, l);
        ranked.emplace_back(d, n);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    CategoryMatch match;
    for (std::size_t i = 0; i < ranked.size() && i < 3; ++i) match.nearest.push_back(ranked[i].second);
    return match;
}

std::optional<std::string> ResolveCategory(std::string_view verb, std::string_view wanted,
                                           const std::vector<std::string>& names, std::ostream& err) {
    CategoryMatch match = MatchCategory(wanted, names);
    if (match.name) return std::move(match.name);
    err << "velmora-cli " << verb << ": no category \"" << wanted << "\"";
    for (std::size_t i = 0; i < match.nearest.size(); ++i)
        err << (i == 0 ? "; nearest: \"" : ", \"") << match.nearest[i] << '"';
    err << " (see velmora-cli categories)\n";
    return std::nullopt;
}

}  // namespace velmora::cli
