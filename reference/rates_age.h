// What the rates in use are and how old: their own date and source, read from the caption,
// not the file's modification date (a copy made today of 20-year-old rates is not fresh).
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace velmora::reference {

// The day a caption written by an update names ("ECB reference rates 11 Dec 2026");
// nullopt for any other caption.
std::optional<std::chrono::year_month_day> ReferenceCaptionDay(std::string_view caption);

// The rates in use for the About window, today being the day to count their age from:
// "ECB reference rates 11 Dec 2026, 2 days old"; "Built-in rates of about Dec 2001, 25 years
// old" for the shipped file's rates or when there is no rates file (caption nullopt or empty);
// another caption as it stands, "of unknown date".
std::string DescribeRatesAge(const std::optional<std::string>& caption, std::chrono::year_month_day today);

// The day the rates of a caption are of, as DescribeRatesAge reads it; nullopt when unknown.
// The built-in rates were never dated by their maker: their cross rates (a euro of about 0.90
// US dollar, 133 yen and 1.60 Canadian dollars to the dollar, the euro's forerunners still
// listed) place them at the end of 2001, so they count from 1 Dec 2001, "about Dec 2001".
struct RatesDay {
    std::chrono::year_month_day day;
    std::string text;  // "11 Dec 2026", "about Dec 2001"
};
std::optional<RatesDay> RatesDayOf(const std::optional<std::string>& caption);

// Rates this many days old or older are old: a result that used them says so.
inline constexpr int kOldRatesDays = 8;

// "rates of 2 Jan 2001, 25 years old: File > Update currency rates" for old rates, else empty.
std::string OldRatesNote(const std::optional<std::string>& caption, std::chrono::year_month_day today);

// Today's date by the local clock of t.
std::chrono::year_month_day LocalDay(std::chrono::system_clock::time_point t);

}  // namespace velmora::reference
