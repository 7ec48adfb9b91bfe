// The rates' own date and age, for a given day: no clock is read.
#include "reference/rates_age.h"

#include <gtest/gtest.h>

namespace velmora::reference {
namespace {

using namespace std::chrono;

// Checks the text that tells how old the currency rates are, with today's day passed in so the
// results never depend on the clock. DescribeRatesAge reads a day from a caption of one fixed form
// and gives the distance to today in days, months or years, depending on how far back that day is.
// A missing, empty or built-in caption falls back to the built-in rates' month. OldRatesNote uses
// the same age but stays empty until the rates are more than seven days old. ReferenceCaptionDay
// reads the caption's day and needs a two-digit day and an English month abbreviation.
TEST(RatesAgeTest, SaysTheRatesOwnDateSourceAndAge) {
    const year_month_day today = 2026y / December / 13d;
    struct Case {
        std::optional<std::string> caption;
        year_month_day today;
        const char* says;
    };
    // A caption three months back reads in months, and one that is one day short of two years
    // still reads as 23 months. Whole months are counted before years take over, and a day after
    // today gives no negative age.
    const Case cases[] = {
        {"ECB reference rates 13 Dec 2026", today, "ECB reference rates 13 Dec 2026, from today"},
        {"ECB reference rates 12 Dec 2026", today, "ECB reference rates 12 Dec 2026, 1 day old"},
        {"ECB reference rates 11 Dec 2026", today, "ECB reference rates 11 Dec 2026, 2 days old"},
        // Across a year's end and a leap day: 2028-02-29 to 2028-03-01 is one day.
        {"ECB reference rates 29 Feb 2028", 2028y / March / 1d, "ECB reference rates 29 Feb 2028, 1 day old"},
        {"ECB reference rates 31 Dec 2026", 2027y / January / 1d, "ECB reference rates 31 Dec 2026, 1 day old"},
        {"ECB reference rates 13 Sep 2026", today, "ECB reference rates 13 Sep 2026, 3 months old"},
        {"ECB reference rates 14 Dec 2024", today, "ECB reference rates 14 Dec 2024, 23 months old"},
        {"ECB reference rates 01 Jan 2020", today, "ECB reference rates 01 Jan 2020, 6 years old"},
        {"ECB reference rates 14 Dec 2026", today, "ECB reference rates 14 Dec 2026, dated after today"},
        {"Built-in default rates", today, "Built-in rates of about Dec 2001, 25 years old"},
        {std::nullopt, today, "Built-in rates of about Dec 2001, 25 years old"},
        {"", 2003y / January / 1d, "Built-in rates of about Dec 2001, 13 months old"},
        {"Rates of 1 March 2026", today, "Rates of 1 March 2026, of unknown date"},
        {"ECB reference rates 31 Feb 2026", today, "ECB reference rates 31 Feb 2026, of unknown date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.value_or("<none>"));
        // Captions in another wording, or that name a day that does not exist, both give "of
        // unknown date" rather than an age.
        EXPECT_EQ(DescribeRatesAge(c.caption, c.today), c.says);
    }
}

TEST(RatesAgeTest, OldRatesSayHowOldAfterAWeek) {
    const year_month_day today = 2026y / December / 13d;
    struct Case {
        std::optional<std::string> caption;
        const char* says;
    };
    const Case cases[] = {
        {"ECB reference rates 13 Dec 2026", ""},
        {"ECB reference rates 06 Dec 2026", ""},  // 7 days: not yet old
        {"ECB reference rates 05 Dec 2026", "rates of 5 Dec 2026, 8 days old: File > Update currency rates"},
        {"ECB reference rates 02 Jan 2001", "rates of 2 Jan 2001, 25 years old: File > Update currency rates"},
        {"Built-in default rates", "rates of about Dec 2001, 25 years old: File > Update currency rates"},
        {std::nullopt, "rates of about Dec 2001, 25 years old: File > Update currency rates"},
        {"Rates of 1 March 2026", ""},  // a date that cannot be read claims no age
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.value_or("<none>"));
        // The note writes the day without a leading zero, unlike the caption it was read from.
        EXPECT_EQ(OldRatesNote(c.caption, today), c.says);
    }
}

TEST(RatesAgeTest, ReadsTheDayOfAnUpdatesCaption) {
    EXPECT_EQ(ReferenceCaptionDay("ECB reference rates 04 Dec 2026"), 2026y / December / 4d);
    // A one-digit day or a month name in another language is not read, so these captions give no
    // day.
    EXPECT_EQ(ReferenceCaptionDay("ECB reference rates 4 Dec 2026"), std::nullopt);
    EXPECT_EQ(ReferenceCaptionDay("ECB reference rates 04 Dez 2026"), std::nullopt);
    EXPECT_EQ(ReferenceCaptionDay("Built-in default rates"), std::nullopt);
}

}  // namespace
}  // namespace velmora::reference
