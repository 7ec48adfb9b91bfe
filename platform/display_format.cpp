// Display patterns, built on std::to_chars so the point is always ".".
#include "platform/display_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace velmora::platform {

std::string format_scientific(double value) {
    // Infinities and NaN are written as zero, which gives the zero form.
    if (!std::isfinite(value) || value == 0) value = 0;  // also turns -0 into 0
    std::array<char, 64> buf{};
    // Precision 3 gives one integer digit and three rounded decimals. When the mantissa rounds up
    // to 10, to_chars raises the exponent itself: 12345.678 writes "1.235e+04".
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::scientific, 3);
    const std::string_view written(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));
    const std::size_t e = written.find('e');
    const std::string_view mantissa = written.substr(0, e);
    // The exponent from to_chars always carries a sign right after 'e', so its digits start two
    // places past it.
    const char sign = written[e + 1];
    const std::string_view digits = written.substr(e + 2);

    std::string out;
    out.reserve(mantissa.size() + 10);
    out.append(mantissa);
    out.append(" x E");
    out.push_back(sign);
    // The exponent gets at least two digits; a three-digit exponent such as 308 is kept whole.
    if (digits.size() < 2) out.push_back('0');
    out.append(digits);
    return out;
}

std::string format_four_decimals(double value) {
    if (!std::isfinite(value)) value = 0;
    // Room for the largest double written out in full, with four decimals.
    std::array<char, 400> buf{};
    // Rounding to four decimals: 0.00004 writes "0.0000", which trims below to an empty whole part
    // and fraction, the zero form.
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, 4);
    std::string_view written(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));

    const bool negative = !written.empty() && written.front() == '-';
    if (negative) written.remove_prefix(1);
    const std::size_t point = written.find('.');
    std::string_view whole = written.substr(0, point);
    std::string_view fraction = written.substr(point + 1);
    while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
    // Dropping a lone 0 turns 0.5 into ".5".
    if (whole == "0") whole = {};

    std::string out;
    // A value that rounds to zero shows no sign: "-." would read as a fault.
    if (negative && !(whole.empty() && fraction.empty())) out.push_back('-');
    out.append(whole);
    out.push_back('.');
    out.append(fraction);
    return out;
}

std::string format_month_year(std::chrono::year_month_day date) {
    static constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Guards the month index used below.
    if (!date.month().ok()) return {};
    const int year = static_cast<int>(date.year());
    // Year -44 gives magnitude 44 and the text "Mar -0044".
    const unsigned magnitude = static_cast<unsigned>(year < 0 ? -year : year);

    std::array<char, 16> digits{};
    const auto r = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude);
    const std::string_view written(digits.data(), static_cast<std::size_t>(r.ptr - digits.data()));

    std::string out(kMonths[static_cast<unsigned>(date.month()) - 1]);
    out.push_back(' ');
    if (year < 0) out.push_back('-');
    // Pads to four digits: year 33 gives "0033".
    if (written.size() < 4) out.append(4 - written.size(), '0');
    out.append(written);
    return out;
}

}  // namespace velmora::platform
