/*
 * Turns a currency code back into its name by scanning the shared table in order.
 */
#include "engine/currency_codes.h"

namespace velmora::engine {
std::string CurrencyNameOf(std::string_view code) {
    // A code listed under several names returns the first of them, so table order matters.
    for (const currency_detail::Named& n : currency_detail::kCurrencyNames)
        if (n.code == code) return std::string(n.name);
    return {};
}

}  // namespace velmora::engine
