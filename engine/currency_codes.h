// ISO 4217 codes of the currencies, by the names the rates file and the table use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velmora::engine {

// The code of a currency name, upper case ("HOLLAND GUILDER" -> "NLG"), for the names of the
// built-in table, of the shipped rates file and common names of the other currencies; the
// currencies the euro replaced keep their own codes. nullopt for a name not known.
std::optional<std::string_view> CurrencyCodeOf(std::string_view name_upper);

// The first name of a currency code in that table, upper case ("CZK" -> "CZECH KORUNA"); empty
// for a code not in it.
std::string CurrencyNameOf(std::string_view code);

}  // namespace velmora::engine
