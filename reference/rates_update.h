// Bringing the rates file up to date from the European Central Bank's daily reference rates:
// the XML read, its rates turned into the file's base currency, the file replaced safely.
// The download and the import from a file both end in UpdateRatesFromXml.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services.h"
#include "reference/rates_file.h"

namespace velmora::reference {

// The most a rates document may hold; the daily file is a few kilobytes.
inline constexpr std::size_t kMaxRatesBytes = 1 << 20;

// Reference rates of one day: units of each currency (ISO 4217 code) per euro.
struct ReferenceRates {
    int year = 0;
    int month = 0;
    int day = 0;
    std::map<std::string, double> per_euro;
};

// Reads the reference-rates XML. nullopt, with error saying why, when the text is not
// well-formed XML, holds no dated set of rates, or a rate that is not a positive number. Of
// several dated sets the latest is taken.
std::optional<ReferenceRates> ParseReferenceRates(std::string_view xml, std::string& error);

// "ECB reference rates 11 Dec 2026".
std::string ReferenceCaption(const ReferenceRates& rates);

// The ISO 4217 code of a currency as the rates file names it ("Holland Guilder" -> "NLG"),
// letter case aside; a three-letter code stands for itself. nullopt for a name not known.
std::optional<std::string> CurrencyCode(std::string_view name);

// Why a currency (ISO code) may not take `rate` after `previous`: not a finite positive number,
// or more than a factor 100 away (a redenominated currency may fall by its factor); nullopt
// when it may. The text continues "<currency> would ...": "get the rate 0, not a finite
// positive number", "move from 0.29 to 1000000000000, more than a factor 100".
std::optional<std::string> RateFault(std::string_view code, double rate, std::optional<double> previous);

struct AppliedRates {
    RatesFileContent content;          // the file's pairs with the new rates and caption
    std::vector<std::string> updated;  // names whose rate was set
    std::vector<std::string> kept;     // names the source does not cover, rate unchanged
    std::vector<std::string> added;    // currencies the source publishes that the file lacked
};

// Sets each pair's rate, in units per Saudi Riyal (the file's base, 3.75 per US dollar),
// from the reference rates: published currencies through the dollar, the legacy euro
// currencies through their irrevocable euro rates, the dollar-pegged ones through their
// pegs. Other pairs keep their rate. The source's currencies the file lacks are added at its
// end. nullopt with error when the rates have no US dollar, or when a new rate is not a finite
// positive number or differs from the file's previous one by more than a factor 100 (the
// currencies named).
std::optional<AppliedRates> ApplyReferenceRates(const RatesFileContent& current, const ReferenceRates& rates,
                                                std::string& error);

// Where rates files live: updates are written to the user's folder, whose file the program
// then prefers over the data folder's (which may be read-only, as when installed).
struct RatesPlaces {
    std::filesystem::path user_folder;
    std::filesystem::path data_folder;
};

// The user's own data folder: $XDG_DATA_HOME/velmora, else $HOME/.local/share/velmora;
// empty when neither variable is set to an absolute path.
std::filesystem::path UserDataFolder();
// The same as a text, joined as a path joins ("/x/" and "velmora" give "/x/velmora"), for a
// short run that would otherwise build a path only to print it.
std::string UserDataFolderText();

// The folder whose rates file is in effect: the user's when it holds one, else the data
// folder.
std::filesystem::path RatesFolderInEffect(const RatesPlaces& places, const platform::FileSystem& files);

struct RatesReport {
    bool ok = false;
    std::string error;  // why nothing was changed
    std::string caption;
    std::vector<std::string> updated;
    std::vector<std::string> kept;
    std::vector<std::string> added;
    std::filesystem::path written;  // the new rates file
    std::filesystem::path backup;   // the previous file in effect, kept
};

// An update from a rates document, for the download and the import alike: reads xml, applies it to the rates file in
// effect and writes the result to the user's folder as Currency.txt, by a temporary file renamed over it, with the
// previous file kept beside it as Currency.txt.bak, all through files. On any failure
// nothing is written and the report says why.
RatesReport UpdateRatesFromXml(std::string_view xml, const RatesPlaces& places, platform::FileSystem& files);

// The report as lines of at most width columns, for a terminal or a message box.
std::vector<std::string> DescribeRatesReport(const RatesReport& report, std::size_t width = 79);

}  // namespace velmora::reference
