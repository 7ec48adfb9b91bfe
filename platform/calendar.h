// Calendar dates of points in time, in the local time zone.
#pragma once

#include <chrono>

namespace velmora::platform {

// The local calendar date of a point in time.
std::chrono::year_month_day local_date(std::chrono::system_clock::time_point when);

// How many day boundaries lie between the local dates of a and b, as a non-negative count.
long days_between(std::chrono::system_clock::time_point a, std::chrono::system_clock::time_point b);

}  // namespace velmora::platform
