// velmora-cli rates.
#include "cli/rates_verb.h"

#include <filesystem>
#include <optional>
#include <string>

#include "platform/std_file_system.h"
#include "reference/rates_download.h"
#include "reference/rates_update.h"
#include "window/application.h"

namespace velmora::cli {
namespace {

constexpr std::string_view kVerb = "rates";
constexpr std::string_view kPrefix = "velmora-cli rates: ";

int report(const reference::RatesReport& result, Output& out, Output& err) {
    // Failure lines carry kPrefix, so they are wrapped narrower by its 19 characters (79 - 19 =
    // 60) and every printed line stays within 79 columns.
    const std::size_t width = 79 - (result.ok ? 0 : kPrefix.size());
    for (const std::string& line : reference::DescribeRatesReport(result, width)) {
        if (result.ok)
            out << line << '\n';
        else
            err << kPrefix << line << '\n';
    }
    return result.ok ? kSuccess : kFailed;
}

// A report holding only the reason, so a failure before any update is printed the same way a
// refused update is.
reference::RatesReport failure(std::string why) {
    reference::RatesReport result;
    result.error = std::move(why);
    return result;
}

// Where the rates are read and written; nullopt after an error when neither the user's folder
// holds a rates file nor is there a data folder.
std::optional<reference::RatesPlaces> places(const Environment& env, Output& err) {
    // The data folder is searched for from the program's own folder; the user's rates folder comes
    // from the environment.
    const std::optional<std::string> data = window::LocateDataFolder(platform::StdFileSystem(), env.program_folder);
    reference::RatesPlaces where{env.user_data_folder, data.value_or("")};
    // Without a data folder, the run can still go on if the rates file in effect is already the
    // one in the user's folder; an empty user folder never counts.
    if (data || (!where.user_folder.empty() &&
                 reference::RatesFolderInEffect(where, platform::StdFileSystem()) == where.user_folder))
        return where;
    // Called only for its error message naming the folders searched, since the data folder is
    // already known to be missing.
    RequireDataFolder(env, err);
    return std::nullopt;
}

// The words after the command word "update" or "import".
int update(const ParsedArgs& parsed, Io& io) {
    // positional[0] is "update" itself, so any second word is an extra argument.
    if (parsed.positional.size() > 1)
        return UsageError(kVerb, "update takes no argument \"" + std::string(parsed.positional[1]) + "\"", io.err);
    const auto where = places(io.env, io.err);
    if (!where) return kUsage;
    const auto source = parsed.value("--source");
    reference::RatesDownload download(source ? std::string(*source) : reference::RatesSourceSetting());
    // The download is driven by calling step until it returns true; the loop body stays empty.
    while (!download.step(200)) {
    }
    const std::optional<std::string> xml = download.body();
    if (!xml) return report(failure(download.error()), io.out, io.err);
    platform::StdFileSystem files;
    return report(reference::UpdateRatesFromXml(*xml, *where, files), io.out, io.err);
}

int import(const ParsedArgs& parsed, Io& io) {
    // --source belongs to update only, and import refuses it.
    if (parsed.has("--source")) return UsageError(kVerb, "unknown option --source", io.err);
    // positional[0] is "import", so exactly two words are needed, and the FILE word may not be
    // empty.
    if (parsed.positional.size() != 2 || parsed.positional[1].empty())
        return UsageError(kVerb, "import needs one FILE", io.err);
    const auto where = places(io.env, io.err);
    if (!where) return kUsage;
    const std::string path(parsed.positional[1]);
    std::error_code ec;
    // If the size cannot be read, the check is skipped and the read below reports the problem.
    const auto size = std::filesystem::file_size(path, ec);
    // Input that cannot be read is a status 2, as everywhere; a refused update is a 1.
    if (!ec && size > reference::kMaxRatesBytes) {
        // The report's status is ignored here: an oversized or unreadable file exits with kUsage,
        // not kFailed.
        report(failure(path + " is larger than " + std::to_string(reference::kMaxRatesBytes / 1024) + " KiB"), io.out,
               io.err);
        return kUsage;
    }
    const std::optional<std::string> xml = platform::read_whole_file(path);
    if (!xml) {
        report(failure(platform::ReadFailure(path)), io.out, io.err);
        return kUsage;
    }
    platform::StdFileSystem files;
    return report(reference::UpdateRatesFromXml(*xml, *where, files), io.out, io.err);
}

}  // namespace

int Rates(const ParsedArgs& p, Io& io) {
    if (p.positional.empty()) return UsageError(kVerb, "needs update or import", io.err);
    // The sub-command stays in positional, so update and import find their own words from index 1.
    const std::string_view sub = p.positional[0];
    if (sub == "update") return update(p, io);
    if (sub == "import") return import(p, io);
    return UsageError(kVerb, "unknown command \"" + std::string(sub) + "\"", io.err);
}

}  // namespace velmora::cli
