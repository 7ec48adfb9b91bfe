// The rates file loader.
#include "reference/currency_rates.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include "engine/number_text.h"
#include "platform/calendar.h"
#include "platform/display_format.h"
#include "reference/rates_file.h"
#include "reference/text_files.h"

namespace velmora::reference {
namespace {

constexpr long kOldRatesDays = 30;
constexpr std::string_view kCaptionProgram = "pelliton.exe";

// A rate the conversion can divide by: a finite positive number. Anything else becomes 0,
// which the engine never resolves, so the currency shows as a failed conversion instead of
// taking some other figure (or printing "inf").
double usable_rate(const platform::Field& field) {
    std::optional<double> value = field.number;
    if (!value && field.quoted) value = engine::StrictValue(field.text);
    if (!value || !std::isfinite(*value) || *value <= 0) return 0;
    return *value;
}

std::string days_text(long days) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, days).ptr;
    return std::string(buffer, end);
}

void warn_if_old(const std::filesystem::path& path, SharedValues& shared, platform::FileSystem& files,
                 platform::Dialogs& dialogs, platform::Launcher& launcher, const std::string& data_folder,
                 const std::function<void()>& update_now) {
    if (shared.gRatesAgeWarned) return;
    const auto modified = files.modification_time(path);
    if (!modified) return;
    const long age = platform::days_between(*modified, files.now());
    if (age <= kOldRatesDays) return;
    shared.gRatesAgeWarned = true;
    const std::string age_text = "Exchange rates in 'Currency.txt' file are " + days_text(age) + " days old.";
    const auto edit = [&] {
        open_in_editor(dialogs, launcher, files, data_folder, kRatesFileName, platform::WindowStyle::Normal);
    };
    if (update_now) {
        const std::string offer =
            "Update them now from the European Central Bank's reference rates, or edit the 'Currency.txt' file?";
        const int answer = dialogs.ask_choice(age_text + "\n" + offer, std::string(kMessageTitle),
                                              {"Update now", "Edit file", "Later"});
        if (answer == 0) update_now();
        if (answer == 1) edit();
        return;
    }
    const std::string advice = "Contact author for an update OR edit the 'Currency.txt' file.";
    if (dialogs.ask_yes_no(age_text + "\n" + advice, std::string(kMessageTitle))) edit();
}

// Writes the first pairs of content into the currency group; how many were taken.
std::size_t apply_pairs(engine::UnitTable& table, const RatesFileContent& content) {
    const std::size_t taken = std::min(content.entries.size(), static_cast<std::size_t>(kMaxRatePairs));
    for (std::size_t i = 0; i < taken; ++i) {
        const RatesEntry& entry = content.entries[i];
        table.set_unit(engine::kCurrencyGroup, static_cast<int>(i) + 1, entry.name, usable_rate(entry.rate));
    }
    return taken;
}

std::string iso_day(std::chrono::year_month_day d) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u", static_cast<int>(d.year()), static_cast<unsigned>(d.month()),
                  static_cast<unsigned>(d.day()));
    return buffer;
}

}  // namespace

RatesInUse LoadRatesInEffect(engine::UnitTable& table, const RatesPlaces& places, const platform::FileSystem& files) {
    RatesInUse in_use;
    const std::filesystem::path folder = RatesFolderInEffect(places, files);
    if (folder.empty()) return in_use;
    const auto path = files.find_ignoring_case(folder, kRatesFileName);
    if (!path) return in_use;
    std::optional<std::string> bytes = files.read_file(*path);
    if (!bytes) return in_use;
    const RatesFileContent content = ReadRatesText(std::move(*bytes));
    apply_pairs(table, content);
    in_use.source = !places.user_folder.empty() && folder == places.user_folder ? RatesInUse::Source::User
                                                                                : RatesInUse::Source::DataFolder;
    in_use.file = *path;
    in_use.caption = content.caption.value_or("");
    if (const auto modified = files.modification_time(*path))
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
    if (rates.source == RatesInUse::Source::BuiltIn) return "the built-in table";
    std::string s = rates.file.string() + " (" + std::string(RatesSourceName(rates.source)) + ")";
    if (!rates.caption.empty()) s += ", \"" + rates.caption + "\"";
    if (!rates.modified.empty()) s += ", modified " + rates.modified;
    return s;
}

void LoadCurrencyRates(engine::UnitTable& table, platform::ListBox& List2, platform::ListBox& List4,
                       SharedValues& shared, platform::FileSystem& files, platform::Dialogs& dialogs,
                       platform::Launcher& launcher, const std::string& data_folder,
                       const std::function<void()>& update_now) {
    const auto path = files.find_ignoring_case(data_folder, kRatesFileName);
    if (!path) return;
    std::optional<std::string> bytes = files.read_file(*path);
    if (!bytes) return;  // unreadable: the built-in rates and lists stay, as without a file
    const RatesFileContent content = ReadRatesText(std::move(*bytes));
    if (content.caption) shared.gRatesCaption = *content.caption;
    const std::size_t taken = apply_pairs(table, content);

    List2.clear();
    for (std::size_t i = 0; i < taken; ++i) {
        List2.add_item(content.entries[i].name);
        List4.add_item(content.entries[i].name);
    }

    warn_if_old(*path, shared, files, dialogs, launcher, data_folder, update_now);
}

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
