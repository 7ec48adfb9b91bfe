// The rates' own date and age.
#include "reference/rates_age.h"

#include <array>
#include <charconv>
#include <ctime>

namespace velmora::reference {
namespace {

// A caption counts as dated only when it begins with exactly this text, which is the form
// ReferenceCaption writes.
constexpr std::string_view kReferencePrefix = "ECB reference rates ";
// The shipped file's caption; its rates are those of the built-in table.
constexpr std::string_view kShippedCaption = "Built-in default rates";
// Dated from the rates themselves (see RatesDayOf).
constexpr std::chrono::year_month_day kBuiltInDay{std::chrono::year{2001}, std::chrono::December, std::chrono::day{1}};
constexpr std::string_view kBuiltInText = "about Dec 2001";

constexpr std::array<std::string_view, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The whole text must be one int, so "" and "1 " fail. A leading zero is accepted, so "05" gives
// 5.
std::optional<int> whole_number(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::string counted(long long n, std::string_view unit) {
    return std::to_string(n) + " " + std::string(unit) + (n == 1 ? "" : "s") + " old";
}

// "from today", "3 days old", "5 months old", "21 years old"; "dated after today" for a day
// still to come (a wrong clock or a wrong source).
std::string age(std::chrono::year_month_day day, std::chrono::year_month_day today) {
    const long long days = (std::chrono::sys_days{today} - std::chrono::sys_days{day}).count();
    if (days < 0) return "dated after today";
    if (days == 0) return "from today";
    // Under 61 days the age is given in days; from there it counts calendar months.
    if (days < 61) return counted(days, "day");
    int months = (static_cast<int>(today.year()) - static_cast<int>(day.year())) * 12 +
                 static_cast<int>(static_cast<unsigned>(today.month())) -
                 static_cast<int>(static_cast<unsigned>(day.month()));
    // A month counts only once its day of the month is reached. For example, 10 Jan to 9 Apr is 89
    // days and 3 months by calendar, which becomes 2 after this step.
    if (today.day() < day.day()) --months;
    if (months < 24) return counted(months, "month");
    // From 24 months on the age is given in whole years: 1 Dec 2001 to 13 Dec 2026 is 300 months,
    // "25 years old".
    return counted(months / 12, "year");
}

}  // namespace

std::optional<std::chrono::year_month_day> ReferenceCaptionDay(std::string_view caption) {
    if (!caption.starts_with(kReferencePrefix)) return std::nullopt;
    caption.remove_prefix(kReferencePrefix.size());
    // "DD Mon YYYY"
    if (caption.size() != 11 || caption[2] != ' ' || caption[6] != ' ') return std::nullopt;
    const auto day = whole_number(caption.substr(0, 2));
    const auto year = whole_number(caption.substr(7, 4));
    unsigned month = 0;
    for (unsigned i = 0; i < kMonths.size(); ++i)
        if (kMonths[i] == caption.substr(3, 3)) month = i + 1;
    if (!day || !year || month == 0 || *day <= 0) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{month},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    if (!date.ok()) return std::nullopt;
    return date;
}

std::string DescribeRatesAge(const std::optional<std::string>& caption, std::chrono::year_month_day today) {
    if (!caption || caption->empty() || *caption == kShippedCaption)
        return "Built-in rates of " + std::string(kBuiltInText) + ", " + age(kBuiltInDay, today);
    // A dated caption is shown as written, keeping its leading zero, followed by its age.
    if (const auto day = ReferenceCaptionDay(*caption)) return *caption + ", " + age(*day, today);
    return *caption + ", of unknown date";
}

std::optional<RatesDay> RatesDayOf(const std::optional<std::string>& caption) {
    if (!caption || caption->empty() || *caption == kShippedCaption)
        return RatesDay{kBuiltInDay, std::string(kBuiltInText)};
    if (const auto day = ReferenceCaptionDay(*caption)) {
        // "11 Dec 2026", without the leading zero of an update's caption.
        const unsigned d = static_cast<unsigned>(day->day());
        return RatesDay{*day, std::to_string(d) + " " + std::string(kMonths[static_cast<unsigned>(day->month()) - 1]) +
                                  " " + std::to_string(static_cast<int>(day->year()))};
    }
    // Any other caption has no known day, and OldRatesNote then gives no note.
    return std::nullopt;
}

std::string OldRatesNote(const std::optional<std::string>& caption, std::chrono::year_month_day today) {
    const std::optional<RatesDay> d = RatesDayOf(caption);
    if (!d) return {};
    const long long days = (std::chrono::sys_days{today} - std::chrono::sys_days{d->day}).count();
    // A day still to come gives a negative count and no note. Exactly 8 days old is the first age
    // that gets one.
    if (days < kOldRatesDays) return {};
    return "rates of " + d->text + ", " + age(d->day, today) + ": File > Update currency rates";
}

std::chrono::year_month_day LocalDay(std::chrono::system_clock::time_point t) {
    const std::time_t s = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    // localtime_r fills tm in the local time zone. tm_year counts from 1900 and tm_mon from 0,
    // hence the corrections below.
    localtime_r(&s, &local);
    return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

}  // namespace velmora::reference
