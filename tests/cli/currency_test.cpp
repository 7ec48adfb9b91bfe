// Currencies by ISO 4217 code through convert, batch and calc, and the one source of rates
// every front end reads: the user's rates file, else the data folder's, else the built-in table.
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/std_file_system.h"
#include "reference/rates_age.h"
#include "tests/support/temp_dir.h"

namespace velmora::cli {
namespace {

std::string read(const std::filesystem::path& path) { return platform::read_whole_file(path).value_or("<missing>"); }

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The irrevocable conversion rates of the currencies the euro replaced, units per euro
// (Council Regulations 2866/98 and after).
constexpr double kDem = 1.95583;
constexpr double kFrf = 6.55957;
constexpr double kItl = 1936.27;
constexpr double kNlg = 2.20371;
constexpr double kAts = 13.7603;
constexpr double kEsp = 166.386;

// A rates file of round rates, in units per Saudi Riyal, with the legacy currencies at their
// euro rates. Written in the file's own layout.
std::string round_rates(double usd) {
    const double eur = 0.25;
    std::ostringstream s;
    s.precision(17);
    s << "\"h1\",\"h2\",\"h3\",\"h4\",\"h5\"\n\"Round test rates\"\n"
      << "US Dollar," << usd << "\nEuro," << eur << "\nPound Sterling,0.2\nJapanese Yen,40\nSwiss Franc,0.25\n"
      << "Deutsche Mark," << kDem * eur << "\nFrench Franc," << kFrf * eur << "\nItalian Lira," << kItl * eur
      << "\nHolland Guilder," << kNlg * eur << "\nAustrian Schilling," << kAts * eur << "\nSpanish Peseta,"
      << kEsp * eur << "\nSaudi Riyal,1\n";
    return s.str();
}

class CurrencyTest : public ::testing::Test {
protected:
    CurrencyTest() { program.write("units.txt", read(std::string(VELMORA_SHIPPED_DATA_DIR) + "/units.txt")); }
    Outcome cli(std::vector<std::string_view> args, const std::string& input = "") {
        std::istringstream in(input);
        std::ostringstream out, err;
        const int status =
            run(args, in, out, err, Environment{program.path().string(), (user.path() / "velmora").string()});
        return {status, out.str(), err.str()};
    }
    // The number convert or calc --digits 15 printed.
    double number(std::vector<std::string_view> args) {
        const Outcome o = cli(std::move(args));
        EXPECT_EQ(o.status, 0) << o.out << o.err;
        return std::strtod(o.out.c_str(), nullptr);
    }
    void write_user_rates(const std::string& text) {
        std::filesystem::create_directories(user.path() / "velmora");
        std::ofstream(user.path() / "velmora" / "Currency.txt", std::ios::binary) << text;
    }

    test::TempDir program;
    test::TempDir user;
};

struct Request {
    const char* value;
    const char* from;
    const char* to;
    double want;
};

// With the round rates: 1 SAR = 0.25 USD = 0.25 EUR = 0.2 GBP = 40 JPY = 0.25 CHF.
const Request kRoundRequests[] = {
    {"100", "USD", "EUR", 100},
    {"100", "usd", "eur", 100},
    {"100", "Usd", "Euro", 100},
    {"100", "US Dollar", "eur", 100},
    {"100", "GBP", "JPY", 100 * 40 / 0.2},
    {"100", "gbp", "Japanese Yen", 100 * 40 / 0.2},
    {"250", "CHF", "SAR", 1000},
    {"1", "SAR", "chf", 0.25},
    {"1000", "JPY", "usd", 1000 * 0.25 / 40},
    // The legacy euro currencies, through their irrevocable rates whatever the euro's rate.
    {"100", "DEM", "EUR", 100 / kDem},
    {"1", "EUR", "FRF", kFrf},
    {"1", "eur", "frf", kFrf},
    {"1000", "ITL", "DEM", 1000 * kDem / kItl},
    {"100", "NLG", "Deutsche Mark", 100 * kDem / kNlg},
    {"100", "ATS", "ESP", 100 * kEsp / kAts},
    {"10", "Holland Guilder", "ats", 10 * kAts / kNlg},
    {"1", "FRF", "ITL", kItl / kFrf},
};

TEST_F(CurrencyTest, CodesConvertAsTheirNamesThroughConvertBatchAndCalc) {
    program.write("Currency.txt", round_rates(0.25));
    std::string batch_input;
    for (const Request& r : kRoundRequests) {
        SCOPED_TRACE(std::string(r.value) + " " + r.from + " -> " + r.to);
        EXPECT_NEAR(number({"convert", r.value, r.from, r.to}), r.want, r.want * 1e-12);
        // calc in the category start-up selects, as the window shows it at fifteen digits.
        EXPECT_NEAR(number({"calc", "--digits", "15", r.value, r.from, r.to}), r.want, r.want * 1e-12);
        EXPECT_NEAR(number({"calc", "--digits", "15", "--category", "Currencies", r.value, r.from, r.to}), r.want,
                    r.want * 1e-12);
        batch_input += std::string(r.value) + '\t' + r.from + '\t' + r.to + '\n';
    }
    const Outcome batch = cli({"batch"}, batch_input);
    std::istringstream lines(batch.out);
    std::string line;
    for (const Request& r : kRoundRequests) {
        ASSERT_TRUE(std::getline(lines, line));
        EXPECT_NEAR(std::strtod(line.c_str(), nullptr), r.want, r.want * 1e-12) << r.from << " -> " << r.to;
    }
}

// Rates older than a week say so on stderr after the result, in convert and calc, and --json
// carries the day they are of; fresh rates and rates of unknown date say nothing.
TEST_F(CurrencyTest, OldRatesSayTheirAge) {
    const auto say = [this](const char* verb) {
        if (std::string_view(verb) == "calc") return cli({"calc", "--category", "Currencies", "100", "USD", "EUR"});
        return cli({"convert", "100", "USD", "EUR"});
    };
    const char* const verbs[] = {"convert", "calc"};
    // The built-in table, dated from its own rates.
    for (const char* verb : verbs) {
        SCOPED_TRACE(verb);
        const Outcome o = say(verb);
        EXPECT_EQ(o.status, 0);
        EXPECT_NE(o.err.find("velmora-cli: rates of about Dec 2001, "), std::string::npos) << o.err;
        EXPECT_NE(o.err.find(" years old: File > Update currency rates\n"), std::string::npos) << o.err;
    }
    const auto json = nlohmann::json::parse(cli({"convert", "--json", "100", "USD", "EUR"}).out);
    EXPECT_EQ(json["rates"]["date"], "2001-12-01");
    // A length says nothing of rates.
    EXPECT_EQ(cli({"convert", "1", "m", "ft"}).err, "");

    write_user_rates(
        "\"h1\",\"h2\",\"h3\",\"h4\",\"h5\"\n\"ECB reference rates 02 Jan 2001\"\nUS Dollar,0.25\nEuro,0.25\n");
    for (const char* verb : verbs) {
        SCOPED_TRACE(verb);
        EXPECT_NE(say(verb).err.find("velmora-cli: rates of 2 Jan 2001, "), std::string::npos);
    }
    // Today's rates are not old.
    const std::chrono::year_month_day today = reference::LocalDay(std::chrono::system_clock::now());
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char caption[64];
    std::snprintf(caption, sizeof caption, "ECB reference rates %02u %s %d", static_cast<unsigned>(today.day()),
                  months[static_cast<unsigned>(today.month()) - 1], static_cast<int>(today.year()));
    write_user_rates("\"h1\",\"h2\",\"h3\",\"h4\",\"h5\"\n\"" + std::string(caption) +
                     "\"\nUS Dollar,0.25\nEuro,0.25\n");
    for (const char* verb : verbs) {
        SCOPED_TRACE(verb);
        EXPECT_EQ(say(verb).err.find("rates of"), std::string::npos);
    }
    const auto fresh = nlohmann::json::parse(cli({"convert", "--json", "100", "USD", "EUR"}).out);
    char day[16];
    std::snprintf(day, sizeof day, "%04d-%02u-%02u", static_cast<int>(today.year()),
                  static_cast<unsigned>(today.month()), static_cast<unsigned>(today.day()));
    EXPECT_EQ(fresh["rates"]["date"], day);
}

TEST_F(CurrencyTest, TheBuiltInTableKnowsEveryCodeOfItsCurrencies) {
    // No rates file anywhere: the built-in rates, in riyal per unit (US Dollar 3.755, Euro 3.3607).
    const Request cases[] = {
        {"100", "USD", "EUR", 100 * 3.755 / 3.3607},
        {"100", "DEM", "EUR", 100 / kDem},
        {"1", "EUR", "FRF", kFrf},
        {"1", "GBP", "SAR", 5.414},
        {"1", "KWD", "SAR", 12.2349},
        {"1", "BHD", "SAR", 9.963},
        {"1", "AED", "SAR", 1.0218},
        {"1", "CYP", "EUR", 1 / 0.585274},
        {"1", "IEP", "EUR", 1 / 0.787564},
        {"1", "GRD", "EUR", 1 / 340.750},
        {"1", "FIM", "EUR", 1 / 5.94573},
        {"1", "BEF", "EUR", 1 / 40.3399},
    };
    for (const Request& r : cases) {
        SCOPED_TRACE(std::string(r.from) + " -> " + r.to);
        EXPECT_NEAR(number({"convert", r.value, r.from, r.to}), r.want, r.want * 1e-12);
    }
    // Every code of the table's 49 currencies resolves.
    for (const char* code : {"AUD", "ATS", "BHD", "BDT", "BEF", "CAD", "CYP", "DKK", "DEM", "EGP", "EUR", "FIM", "FRF",
                             "GRD", "NLG", "HKD", "INR", "IDR", "IEP", "ITL", "JPY", "JOD", "KES", "KWD", "LBP", "MUR",
                             "MAD", "NZD", "NOK", "OMR", "PKR", "PHP", "GBP", "QAR", "ZAR", "SGD", "ESP", "LKR", "SDG",
                             "SEK", "CHF", "SYP", "THB", "TND", "TRY", "AED", "USD", "YER", "SAR"}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(cli({"convert", "1", code, "SAR"}).status, 0);
    }
    const Outcome unknown = cli({"convert", "1", "XYZ", "SAR"});
    EXPECT_EQ(unknown.status, 1);
}

// Which rates: 1 SAR = 0.25 USD in the data folder's file and 0.2 USD in the user's.
TEST_F(CurrencyTest, EveryFrontEndReadsTheSameRates) {
    struct Setup {
        const char* name;
        bool data_file;
        bool user_file;
        double usd_in_sar;
        const char* source;
    };
    const Setup setups[] = {
        {"built-in", false, false, 3.755, "built-in"},
        {"data folder", true, false, 4, "data folder"},
        {"user", true, true, 5, "user"},
        {"user without a data folder file", false, true, 5, "user"},
    };
    for (const Setup& s : setups) {
        SCOPED_TRACE(s.name);
        std::filesystem::remove(program.path() / "Currency.txt");
        std::filesystem::remove_all(user.path() / "velmora");
        if (s.data_file) program.write("Currency.txt", round_rates(0.25));
        if (s.user_file) write_user_rates(round_rates(0.2));
        const double want = 100 * s.usd_in_sar;
        EXPECT_NEAR(number({"convert", "100", "USD", "SAR"}), want, want * 1e-12);
        EXPECT_NEAR(number({"calc", "--digits", "15", "100", "USD", "SAR"}), want, want * 1e-12);
        EXPECT_NEAR(number({"calc", "--digits", "15", "--category", "Currencies", "100", "US Dollar", "Saudi Riyal"}),
                    want, want * 1e-12);
        EXPECT_NEAR(std::strtod(cli({"batch"}, "100\tUSD\tSAR\n").out.c_str(), nullptr), want, want * 1e-12);

        const auto convert_json = nlohmann::json::parse(cli({"convert", "--json", "100", "USD", "SAR"}).out);
        const auto calc_json = nlohmann::json::parse(cli({"calc", "--json", "100", "USD", "SAR"}).out);
        for (const auto& j : {convert_json, calc_json}) {
            EXPECT_EQ(j["rates"]["source"], s.source);
            if (s.data_file || s.user_file) {
                EXPECT_EQ(j["rates"]["caption"], "Round test rates");
                EXPECT_NE(j["rates"]["file"].get<std::string>().find("Currency.txt"), std::string::npos);
                EXPECT_EQ(j["rates"]["modified"].get<std::string>().size(), 10u);  // YYYY-MM-DD
            } else {
                EXPECT_TRUE(j["rates"]["file"].is_null());
                EXPECT_TRUE(j["rates"]["modified"].is_null());
            }
        }
        const Outcome explained = cli({"convert", "--explain", "100", "USD", "SAR"});
        // The explanation's line naming the rates (the note on their age follows it).
        const std::size_t rates_at = explained.err.find("rates: ");
        const std::string rates_line =
            explained.err.substr(rates_at, explained.err.find('\n', rates_at) + 1 - rates_at);
        if (s.user_file)
            EXPECT_NE(rates_line.find((user.path() / "velmora").string()), std::string::npos) << rates_line;
        else if (s.data_file)
            EXPECT_NE(rates_line.find(program.path().string()), std::string::npos) << rates_line;
        else
            EXPECT_EQ(rates_line, "rates: the built-in table\n");
    }
    // A conversion without currencies names no rates in its explanation.
    EXPECT_EQ(cli({"convert", "--explain", "1", "ft", "in"}).err.find("rates: "), std::string::npos);
}

// A damaged user rates file through the tool: each line it cannot use is said once on stderr
// (file:line: reason), that currency takes the data folder's rate, a file with no usable line
// gives way whole, and --json names the source used. The data folder's dollar is 4 riyal.
TEST_F(CurrencyTest, DamagedUserRatesAreSaidAndTheNextSourceServes) {
    const std::string head = "h1\nh2\nh3\nh4\nh5\n\"Hand edited\"\n";
    struct Case {
        const char* label;
        std::string user;
        std::string said;   // after "<user file>", once; empty: nothing said
        double usd_in_sar;  // 0: not checked
        const char* source;
    };
    const std::string fallback = "; the data folder's rate is used";
    const Case cases[] = {
        {"zero", head + "Euro,0.2\nUS Dollar,0\n",
         ":8: US Dollar: the rate 0 is not a finite positive number" + fallback, 4, "user"},
        {"text", head + "Euro,0.2\nUS Dollar,abc\n", ":8: US Dollar: the rate \"abc\" is not a number" + fallback, 4,
         "user"},
        {"1e12", head + "Euro,0.2\nUS Dollar,1e12\n",
         ":8: US Dollar: the rate 1e12 is more than a factor 100 from the data folder's rate 0.25" + fallback, 4,
         "user"},
        {"empty file", "", ": unreadable: the file is empty; the data folder's rates are used", 4, "data folder"},
        {"three lines", "h1\nh2\nh3\n",
         ": unreadable: it ends before the list of currencies (five header lines and a caption come first); the "
         "data folder's rates are used",
         4, "data folder"},
        {"blank line", head + "Euro,0.2\n\nUS Dollar,0.2\n", ":8: lines after line 8 are not read: blank line", 0,
         "user"},
        {"byte order mark", "\xEF\xBB\xBF" + head + "Euro,0.2\nUS Dollar,0.2\n", "", 5, "user"},
        {"CR LF", "h1\r\nh2\r\nh3\r\nh4\r\nh5\r\n\"Hand edited\"\r\nEuro,0.2\r\nUS Dollar,0\r\n",
         ":8: US Dollar: the rate 0 is not a finite positive number" + fallback, 4, "user"},
    };
    program.write("Currency.txt", round_rates(0.25));
    const std::string file = (user.path() / "velmora" / "Currency.txt").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        write_user_rates(c.user);
        const std::string said = c.said.empty() ? "" : "velmora-cli: " + file + c.said + "\n";
        for (const std::vector<std::string_view>& args : {std::vector<std::string_view>{"convert", "100", "USD", "SAR"},
                                                          {"calc", "--digits", "15", "100", "USD", "SAR"}}) {
            const Outcome o = cli(args);
            EXPECT_EQ(o.status, 0) << o.err;
            EXPECT_EQ(o.err, said);
            if (c.usd_in_sar > 0) {
                EXPECT_NEAR(std::strtod(o.out.c_str(), nullptr), 100 * c.usd_in_sar, 1e-9);
            }
        }
        const Outcome listed = cli({"units", "Currencies"});
        EXPECT_EQ(listed.err, said);
        EXPECT_NE(listed.out.find("Euro\n"), std::string::npos);
        const Outcome json = cli({"convert", "--json", "100", "USD", "SAR"});
        EXPECT_EQ(nlohmann::json::parse(json.out)["rates"]["source"], c.source);
        EXPECT_EQ(read(file), c.user);  // never written back
    }
}

// The rates are read for the conversions that reach a currency: a currency that only the
// user's file names converts at its rate, and a damaged file is said for a currency but not
// for a length, which converts as without it.
TEST_F(CurrencyTest, RatesAreReadWhenAConversionReachesACurrency) {
    const std::string head = "h1\nh2\nh3\nh4\nh5\n\"Hand edited\"\n";
    // 1 Saudi Riyal = 0.001 Testcoin, so 2 Testcoin = 2000 Saudi Riyal.
    write_user_rates(head + "Saudi Riyal,1\nTestcoin,0.001\n");
    const Outcome coin = cli({"convert", "2", "Testcoin", "Saudi Riyal"});
    EXPECT_EQ(coin.status, 0) << coin.err;
    EXPECT_NEAR(std::strtod(coin.out.c_str(), nullptr), 2000, 2000 * 1e-12);
    EXPECT_EQ(cli({"convert", "2", "Testcoin", "km"}).status, 1);

    write_user_rates(head + "Saudi Riyal,1\nUS Dollar,abc\n");
    const std::string said = "velmora-cli: " + (user.path() / "velmora" / "Currency.txt").string() +
                             ":8: US Dollar: the rate \"abc\" is not a number; the built-in rate is used\n";
    EXPECT_EQ(cli({"convert", "100", "USD", "SAR"}).err.substr(0, said.size()), said);
    const Outcome length = cli({"convert", "1", "km", "m"});
    EXPECT_EQ(length.status, 0);
    EXPECT_NEAR(std::strtod(length.out.c_str(), nullptr), 1000, 1e-9);
    EXPECT_EQ(length.err, "");
    // Asked for by name, the rates are read and their problems said.
    EXPECT_EQ(cli({"convert", "--explain", "1", "km", "m"}).err.substr(0, said.size()), said);
}

// After an update the codes still name the currencies, now at the reference rates: units per
// euro, USD 1.0800, JPY 162.50, GBP 0.84250, CHF 0.9402 in the test document.
TEST_F(CurrencyTest, CodesSurviveAnUpdateAndEveryFrontEndUsesIt) {
    program.write("Currency.txt", read(std::string(VELMORA_SHIPPED_DATA_DIR) + "/Currency.txt"));
    const auto xml = program.write("rates.xml", read(std::string(VELMORA_TEST_DATA_DIR) + "/reference/ecb_daily.xml"));
    ASSERT_EQ(cli({"rates", "import", xml.string()}).status, 0);
    const Request cases[] = {
        {"100", "USD", "EUR", 100 / 1.08},          {"100", "GBP", "JPY", 100 * 162.50 / 0.84250},
        {"100", "chf", "usd", 100 * 1.08 / 0.9402}, {"100", "DEM", "USD", 100 / kDem * 1.08},
        {"100", "US Dollar", "EUR", 100 / 1.08},
    };
    for (const Request& r : cases) {
        SCOPED_TRACE(std::string(r.from) + " -> " + r.to);
        EXPECT_NEAR(number({"convert", r.value, r.from, r.to}), r.want, r.want * 1e-12);
        EXPECT_NEAR(number({"calc", "--digits", "15", r.value, r.from, r.to}), r.want, r.want * 1e-12);
        EXPECT_NEAR(
            std::strtod(cli({"batch"}, std::string(r.value) + '\t' + r.from + '\t' + r.to + '\n').out.c_str(), nullptr),
            r.want, r.want * 1e-12);
    }
}

}  // namespace
}  // namespace velmora::cli
