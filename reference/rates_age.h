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
// "ECB reference rates 11 Dec 2026, 2 days old"; "Built-in rates, 2005, 21 years old" for the
// shipped file's rates or when there is no rates file (caption nullopt or empty); another
// caption as it stands, "of unknown date".
std::string DescribeRatesAge(const std::optional<std::string>& caption, std::chrono::year_month_day today);

}  // namespace velmora::reference
