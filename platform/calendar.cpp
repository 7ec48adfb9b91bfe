// Local calendar dates.
#include "platform/calendar.h"

#include <ctime>

namespace velmora::platform {

using namespace std::chrono;

year_month_day local_date(system_clock::time_point when) {
    const std::time_t t = system_clock::to_time_t(when);
    std::tm parts{};
    if (localtime_r(&t, &parts) == nullptr) {
        // Out of the C library's range: fall back to the UTC date, which is always defined.
        return year_month_day{floor<days>(when)};
    }
    return year_month_day{year{parts.tm_year + 1900}, month{static_cast<unsigned>(parts.tm_mon + 1)},
                          day{static_cast<unsigned>(parts.tm_mday)}};
}

long days_between(system_clock::time_point a, system_clock::time_point b) {
    const auto da = sys_days{local_date(a)};
    const auto db = sys_days{local_date(b)};
    const long count = static_cast<long>((db - da).count());
    return count < 0 ? -count : count;
}

}  // namespace velmora::platform
