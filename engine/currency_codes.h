// ISO 4217 codes of the currencies, by the names the rates file and the table use.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/inline_text.h"

namespace velmora::engine {
namespace currency_detail {

struct Named {
    InlineText<24> name;  // upper case
    InlineText<3> code;
};

inline constexpr Named kCurrencyNames[] = {
    {"AUSTRALIAN DOLLAR", "AUD"},
    {"AUSTRIAN SCHILLING", "ATS"},
    {"BAHRAINI DINAR", "BHD"},
    {"BANGLADESH TAKA", "BDT"},
    {"BELGIUM FRANC", "BEF"},
    {"BELGIAN FRANC", "BEF"},
    {"CANADIAN DOLLAR", "CAD"},
    {"CYPRUS POUND", "CYP"},
    {"DANISH KRONER", "DKK"},
    {"DANISH KRONE", "DKK"},
    {"DEUTSCHE MARK", "DEM"},
    {"EGYPTIAN POUND", "EGP"},
    {"EURO", "EUR"},
    {"FINLAND MARKKA", "FIM"},
    {"FINNISH MARKKA", "FIM"},
    {"FRENCH FRANC", "FRF"},
    {"GREEK DRACHMA", "GRD"},
    {"HOLLAND GUILDER", "NLG"},
    {"DUTCH GUILDER", "NLG"},
    {"HONG KONG DOLLAR", "HKD"},
    {"INDIAN RUPEE", "INR"},
    {"INDONESIAN RUPIAH", "IDR"},
    {"IRISH POUND", "IEP"},
    {"ITALIAN LIRA", "ITL"},
    {"JAPANESE YEN", "JPY"},
    {"JORDANIAN DINAR", "JOD"},
    {"KENYAN SHILLING", "KES"},
    {"KUWAITI DINAR", "KWD"},
    {"LEBANESE POUND", "LBP"},
    {"MAURITIUS RUPEE", "MUR"},
    {"MOROCCO DIRHAM", "MAD"},
    {"NEW ZEALAND", "NZD"},
    {"NEW ZEALAND DOLLAR", "NZD"},
    {"NORWEGIAN KRONER", "NOK"},
    {"NORWEGIAN KRONE", "NOK"},
    {"OMANI RIYAL", "OMR"},
    {"PAKISTANI RUPEE", "PKR"},
    {"PHILIPPINES PESO", "PHP"},
    {"PHILIPPINE PESO", "PHP"},
    {"POUND STERLING", "GBP"},
    {"QATAR RIYAL", "QAR"},
    {"SOUTH AFRICAN RAND", "ZAR"},
    {"SINGAPORE DOLLAR", "SGD"},
    {"SPANISH PESETA", "ESP"},
    {"SRI LANKA RUPEE", "LKR"},
    {"SUDANESE POUND", "SDG"},
    {"SWEDISH KRONA", "SEK"},
    {"SWISS FRANC", "CHF"},
    {"SYRIAN POUND", "SYP"},
    {"THAILAND BAHT", "THB"},
    {"THAI BAHT", "THB"},
    {"TUNISIAN DINAR", "TND"},
    {"TURKISH LYRE", "TRY"},
    {"TURKISH LIRA", "TRY"},
    {"UAE DIRHAM", "AED"},
    {"US DOLLAR", "USD"},
    {"YEMEN RIYAL", "YER"},
    {"SAUDI RIYAL", "SAR"},
    {"PORTUGUESE ESCUDO", "PTE"},
    {"LUXEMBOURG FRANC", "LUF"},
    {"BULGARIAN LEV", "BGN"},
    {"BRAZILIAN REAL", "BRL"},
    {"CHINESE YUAN", "CNY"},
    {"CZECH KORUNA", "CZK"},
    {"HUNGARIAN FORINT", "HUF"},
    {"ICELANDIC KRONA", "ISK"},
    {"ISRAELI SHEKEL", "ILS"},
    {"KOREAN WON", "KRW"},
    {"MALAYSIAN RINGGIT", "MYR"},
    {"MEXICAN PESO", "MXN"},
    {"POLISH ZLOTY", "PLN"},
    {"ROMANIAN LEU", "RON"},
};

}  // namespace currency_detail

// The code of a currency name, upper case ("HOLLAND GUILDER" -> "NLG"), for the names of the
// built-in table, of the shipped rates file and common names of the other currencies; the
// currencies the euro replaced keep their own codes. nullopt for a name not known.
// Constant, so the unit table's built-in name index holds the codes from compile time.
constexpr std::optional<std::string_view> CurrencyCodeOf(std::string_view name_upper) {
    for (const currency_detail::Named& n : currency_detail::kCurrencyNames)
        if (n.name == name_upper) return n.code;
    return std::nullopt;
}

// The first name of a currency code in that table, upper case ("CZK" -> "CZECH KORUNA"); empty
// for a code not in it.
std::string CurrencyNameOf(std::string_view code);

}  // namespace velmora::engine
