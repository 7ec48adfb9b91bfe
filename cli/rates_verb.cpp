// velmora-cli rates.
#include "cli/rates_verb.h"

#include <optional>
#include <ostream>
#include <string>

#include "platform/std_file_system.h"
#include "reference/rates_download.h"
#include "reference/rates_update.h"
#include "window/application.h"

namespace velmora::cli {
namespace {

constexpr std::string_view kRatesHelp = R"(Usage:
  velmora-cli rates update [--source URL]
  velmora-cli rates import FILE

Brings the currency rates up to date from the European Central Bank's daily
reference rates (eurofxref-daily.xml). "update" downloads them from URL, else
from $VELMORA_RATES_URL, else from the bank's published address; "import"
reads the same XML from FILE.

Rates are set in units per Saudi Riyal, which is held at 3.75 per US dollar;
the currencies the euro replaced take their irrevocable euro rates, and the
dollar-pegged Gulf currencies and Jordanian Dinar their pegs. Currencies the
source does not publish keep their rate and are named.

The new Currency.txt is written to $XDG_DATA_HOME/velmora, else to
~/.local/share/velmora, and is read from then on in place of the data
folder's. The previous file is kept beside it as Currency.txt.bak. A failed,
cut-off, malformed or oversized download changes nothing and says why.

Exit status: 0 rates updated, 1 the update failed, 2 usage error.
)";

int usage(std::ostream& err, std::string_view problem) {
    err << "velmora-cli: " << problem << " (see velmora-cli rates --help)\n";
    return 2;
}

bool wants_help(std::span<const std::string_view> args) {
    for (std::string_view a : args) {
        if (a == "--") return false;
        if (a == "--help" || a == "-h") return true;
    }
    return false;
}

int report(const reference::RatesReport& result, std::ostream& out, std::ostream& err) {
    for (const std::string& line : reference::DescribeRatesReport(result, 79 - (result.ok ? 0 : 13)))
        (result.ok ? out : err) << (result.ok ? "" : "velmora-cli: ") << line << '\n';
    return result.ok ? 0 : 1;
}

reference::RatesPlaces places(const Environment& env) {
    return {env.user_data_folder, window::FindDataFolder(env.program_folder)};
}

reference::RatesReport failure(std::string why) {
    reference::RatesReport result;
    result.error = std::move(why);
    return result;
}

int update(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, const Environment& env) {
    std::optional<std::string> source;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--source" && i + 1 < args.size()) source = std::string(args[++i]);
        else if (args[i] == "--source") return usage(err, "--source needs a URL");
        else return usage(err, "rates update takes no argument \"" + std::string(args[i]) + "\"");
    }
    reference::RatesDownload download(source.value_or(reference::RatesSourceSetting()));
    while (!download.step(200)) {
    }
    const std::optional<std::string> xml = download.body();
    if (!xml) return report(failure(download.error()), out, err);
    return report(reference::UpdateRatesFromXml(*xml, places(env)), out, err);
}

int import(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, const Environment& env) {
    if (!args.empty() && args[0] == "--") args = args.subspan(1);
    if (args.size() != 1 || args[0].empty()) return usage(err, "rates import needs one FILE");
    const std::string path(args[0]);
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (!ec && size > reference::kMaxRatesBytes)
        return report(failure(path + " is larger than " + std::to_string(reference::kMaxRatesBytes / 1024) + " KiB"),
                      out, err);
    const std::optional<std::string> xml = platform::read_whole_file(path);
    if (!xml) return report(failure("cannot read " + path), out, err);
    return report(reference::UpdateRatesFromXml(*xml, places(env)), out, err);
}

}  // namespace

int rates(std::span<const std::string_view> args, std::ostream& out, std::ostream& err, const Environment& env) {
    if (args.empty()) return usage(err, "rates needs update or import");
    if (wants_help(args)) {
        out << kRatesHelp;
        return 0;
    }
    const std::string_view sub = args[0];
    if (sub == "update") return update(args.subspan(1), out, err, env);
    if (sub == "import") return import(args.subspan(1), out, err, env);
    return usage(err, "unknown rates command \"" + std::string(sub) + "\"");
}

}  // namespace velmora::cli
