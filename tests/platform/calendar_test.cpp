// Local calendar dates and day boundaries, whatever the machine's time zone.
#include <chrono>
#include <ctime>

#include <gtest/gtest.h>

#include "platform/calendar.h"

namespace velmora::platform {
namespace {

using Clock = std::chrono::system_clock;

// A local wall-clock time, as the user's calendar shows it.
Clock::time_point local_time(int year, int month, int day, int hour, int minute) {
    // Zero-initialising every field leaves seconds at 0, so each built time lands on a whole
    // minute.
    std::tm parts{};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    // A value of -1 lets mktime work out whether daylight saving applies on that date, so the wall
    // time is kept as written; a fixed 0 or 1 could shift summer or winter dates by an hour.
    parts.tm_isdst = -1;
    return Clock::from_time_t(std::mktime(&parts));
}

TEST(CalendarTest, LocalDateIsTheDateOnTheUsersCalendar) {
    using namespace std::chrono;
    // Five minutes after midnight and five before it must both give the same local day, so any UTC
    // offset leaking into local_date would push one of them onto a neighbouring date.
    EXPECT_EQ(local_date(local_time(2004, 3, 15, 0, 5)), 2004y / March / 15);
    EXPECT_EQ(local_date(local_time(2004, 3, 15, 23, 55)), 2004y / March / 15);
    EXPECT_EQ(local_date(local_time(2023, 12, 31, 23, 59)), 2023y / December / 31);
}

TEST(CalendarTest, DaysBetweenCountsDayBoundariesEitherWay) {
    struct Case {
        Clock::time_point a;
        Clock::time_point b;
        long want;
    };
    const Case cases[] = {
        {local_time(2024, 5, 1, 0, 1), local_time(2024, 5, 1, 23, 59), 0},
        {local_time(2024, 5, 1, 23, 59), local_time(2024, 5, 2, 0, 1), 1},  // two minutes apart
        {local_time(2024, 5, 2, 0, 1), local_time(2024, 5, 1, 23, 59), 1},
        {local_time(2024, 1, 15, 12, 0), local_time(2024, 2, 15, 12, 0), 31},
        {local_time(2023, 3, 1, 12, 0), local_time(2024, 3, 1, 12, 0), 366},  // over Feb 29
    };
    for (const Case& c : cases) {
        // Tags any failure with the expected count, which tells the cases apart.
        SCOPED_TRACE(c.want);
        EXPECT_EQ(days_between(c.a, c.b), c.want);
    }
}

}  // namespace
}  // namespace velmora::platform
