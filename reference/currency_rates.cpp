// The rates file loader.
#include "reference/currency_rates.h"

#include <algorithm>
#include <charconv>
#include <cmath>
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

void warn_if_old(const std::filesystem::path& path, SharedValues& shared,
                 platform::FileSystem& files, platform::Dialogs& dialogs,
                 platform::Launcher& launcher, const std::string& data_folder,
                 const std::function<void()>& update_now) {
    if (shared.gRatesAgeWarned) return;
    const auto modified = files.modification_time(path);
    if (!modified) return;
    const long age = platform::days_between(*modified, files.now());
    if (age <= kOldRatesDays) return;
    shared.gRatesAgeWarned = true;
    const std::string age_text = "Exchange rates in 'Currency.txt' file are " + days_text(age) +
                                 " days old.";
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

}  // namespace

void LoadCurrencyRates(engine::UnitTable& table, platform::ListBox& List2,
                       platform::ListBox& List4, SharedValues& shared,
                       platform::FileSystem& files, platform::Dialogs& dialogs,
                       platform::Launcher& launcher, const std::string& data_folder,
                       const std::function<void()>& update_now) {
    const auto path = files.find_ignoring_case(data_folder, kRatesFileName);
    if (!path) return;
    std::optional<std::string> bytes = files.read_file(*path);
    if (!bytes) return;  // unreadable: the built-in rates and lists stay, as without a file
    const RatesFileContent content = ReadRatesText(std::move(*bytes));
    if (content.caption) shared.gRatesCaption = *content.caption;
    const std::size_t taken = std::min(content.entries.size(), static_cast<std::size_t>(kMaxRatePairs));

    List2.clear();
    for (std::size_t i = 0; i < taken; ++i) {
        const RatesEntry& entry = content.entries[i];
        List2.add_item(entry.name);
        List4.add_item(entry.name);
        table.set_unit(engine::kCurrencyGroup, static_cast<int>(i) + 1, entry.name, usable_rate(entry.rate));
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
