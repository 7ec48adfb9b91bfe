// What the verbs of velmora-cli share: their input and output, option reading, the data
// folder and category names. Each verb is one function in the table of cli.cpp.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "cli/json_output.h"
#include "cli/output.h"
#include "engine/scales.h"
#include "engine/unit_table.h"
#include "reference/currency_rates.h"
#include "reference/saved_conversions.h"

namespace velmora::engine {
class Converter;
}
#include "engine/converter.h"
#include "engine/value_text.h"

namespace velmora::cli {

using Args = std::span<const std::string_view>;

struct Io {
    Input& in;
    Output& out;
    Output& err;
    const Environment& env;
};

// Exit statuses, the same for every verb.
inline constexpr int kSuccess = 0;
inline constexpr int kFailed = 1;  // a conversion failed, a term has no definition
inline constexpr int kUsage = 2;   // bad usage, unreadable input, no data folder

struct OptionSpec {
    std::string_view name;  // with its dashes: "--category"
    bool takes_value = false;
};

struct ParsedArgs {
    std::vector<std::pair<std::string_view, std::string_view>> options;  // name, value ("" for a flag)
    std::vector<std::string_view> positional;
    bool help = false;  // "--help" among the options

    bool has(std::string_view name) const;
    std::optional<std::string_view> value(std::string_view name) const;  // the last one given
};

// The one reading of a verb's words. Words starting with "--" are options until
// a lone "--"; every other word (a negative value "-40" too) is positional.
// "--help" is an option of every verb and wins over any error in the other
// words, also where an option's value would stand. nullopt after a usage error
// on err.
std::optional<ParsedArgs> ParseArgs(std::string_view verb, Args args, std::span<const OptionSpec> specs, Output& err);

// How values are read and results written, as --decimal-comma and --fraction ask.
struct ValueOptions {
    engine::NumberOptions number;
    int inch_fraction = 0;
};

// --decimal-comma and --fraction N; nullopt after a usage error.
std::optional<ValueOptions> ReadValueOptions(std::string_view verb, const ParsedArgs& p, Output& err);

// What a verb says on stderr about a value text read from `from`: a part left
// unread, a form refused, units that leave FROM unused; empty when all is read.
std::string ValueWarning(const engine::ConversionResult& result, std::string_view value, std::string_view from);

// The verbs, each given its words as ParseArgs read them with the verb's options.
int Convert(const ParsedArgs& p, Io& io);
int Batch(const ParsedArgs& p, Io& io);
int Calc(const ParsedArgs& p, Io& io);
int Categories(const ParsedArgs& p, Io& io);
int Units(const ParsedArgs& p, Io& io);
int Define(const ParsedArgs& p, Io& io);
int Terms(const ParsedArgs& p, Io& io);
int All(const ParsedArgs& p, Io& io);

// Appends c to the CSV log at path (--log); false after a line on err saying why.
bool AppendLog(std::string_view path, const reference::SavedConversion& c, Output& err);

// Drops a UTF-8 byte order mark at the start of a text, as editors on some systems write it.
void SkipByteOrderMark(std::string& text);
std::string_view WithoutByteOrderMark(std::string_view text);

// Writes "velmora-cli VERB: TEXT (see velmora-cli VERB --help)" and returns kUsage.
int UsageError(std::string_view verb, std::string_view text, Output& err);

// The scale options (--atmosphere, --gas) read into settings; nullopt after a usage error.
std::optional<engine::ScaleSettings> ReadScaleOptions(std::string_view verb, const ParsedArgs& p,
                                                      engine::Converter& converter, Output& err);

// The data folder, or nullopt after an error naming every folder searched.
std::optional<std::string> RequireDataFolder(const Environment& env, Output& err);

// The category names the side list shows, read from the data folder's unit file.
std::vector<std::string> ReadCategoryNames(const std::string& data_folder);

// Reads the rates in effect into table, as the window does at start-up: the user's rates file,
// else the data folder's, else the built-in rates stay.
reference::RatesInUse LoadRates(engine::UnitTable& table, const Environment& env, Output& err);
// Each line of the rates files that could not be used, on stderr.
void SayRatesProblems(const reference::RatesInUse& rates, Output& err);

// The rates as a JSON object: "source" ("user", "data folder", "built-in"), "file", "caption"
// and "modified" (the file's day, "YYYY-MM-DD"); the last three null for the built-in table.
nlohmann::ordered_json RatesJson(const reference::RatesInUse& rates);
// "velmora-cli: rates of ..., 25 years old: File > Update currency rates" for rates older than a
// week, for stderr after a result that used them; empty otherwise.
std::string OldRatesLine(const reference::RatesInUse& rates);

struct CategoryMatch {
    std::optional<std::string> name;   // the category meant
    std::vector<std::string> nearest;  // when none: the closest names, best first
};

// An exact name first, then one that differs only in letter case.
CategoryMatch MatchCategory(std::string_view wanted, const std::vector<std::string>& names);

// The category meant by `wanted`, or nullopt after an error listing the nearest names.
std::optional<std::string> ResolveCategory(std::string_view verb, std::string_view wanted,
                                           const std::vector<std::string>& names, Output& err);

}  // namespace velmora::cli
