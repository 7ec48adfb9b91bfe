#include "engine/currency_codes.h"

namespace velmora::engine {
namespace {

struct Named {
    std::string_view name;  // upper case
    std::string_view code;
};

constexpr Named kNames[] = {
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

}  // namespace

std::optional<std::string_view> CurrencyCodeOf(std::string_view name_upper) {
    for (const Named& n : kNames)
        if (n.name == name_upper) return n.code;
    return std::nullopt;
}

std::string CurrencyNameOf(std::string_view code) {
    for (const Named& n : kNames)
        if (n.code == code) return std::string(n.name);
    return {};
}

}  // namespace velmora::engine
