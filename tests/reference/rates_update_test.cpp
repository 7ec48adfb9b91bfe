// Reference rates into the rates file: the XML read, the rates set in the file's base, the
// file replaced only when everything went well.
#include "reference/rates_update.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>

#include "platform/std_file_system.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_dir.h"

namespace velmora::reference {
namespace {

namespace fs = std::filesystem;

// Tests the currency-rates update from start to end. ParseReferenceRates reads the daily XML into
// a dated map of rates per euro, and CurrencyCode maps the rates file's names to three-letter
// codes. ApplyReferenceRates sets the file's entries from those rates, and WriteRatesText and
// ReadRatesText write the file and read it back. The file's base is the riyal at 3.75 per dollar,
// so each published rate goes through the euro's dollar rate, fixed-ratio currencies keep their
// ratios, and unpublished ones keep their old rate. UpdateRatesFromXml reads the user's file or
// else the data folder's, and writes the new file and a backup into the user's folder only when
// every step succeeds.
std::string fixture(const std::string& name) {
    // A missing fixture reads as empty, which the parser refuses as not well-formed XML.
    return platform::read_whole_file(std::string(VELMORA_TEST_DATA_DIR) + "/reference/" + name).value_or("");
}

// The rates file as installed, which an update starts from when the user folder has no file yet.
std::string shipped_rates() {
    return platform::read_whole_file(std::string(VELMORA_SHIPPED_DATA_DIR) + "/Currency.txt").value_or("");
}

// The rates a file holds, by name.
std::map<std::string, double> rates_of(const std::string& text) {
    std::map<std::string, double> rates;
    // An entry whose rate is not a number maps to -1, so comparing it with a real rate fails
    // visibly.
    for (const RatesEntry& e : ReadRatesText(text).entries) rates[e.name] = e.rate.number.value_or(-1);
    return rates;
}

std::string xml_day(const std::string& date, const std::string& cubes) {
    // Builds a minimal document for one dated day: an outer Cube, a Cube with the time attribute,
    // and the given currency Cubes inside it.
    return "<Envelope><Cube><Cube time='" + date + "'>" + cubes + "</Cube></Cube></Envelope>";
}

// The fixture's US dollar: 1.08 per euro, so one euro is 1.08 x 3.75 riyal.
constexpr double kRiyalPerEuro = 1.08 * 3.75;

TEST(ReferenceRatesTest, ReadsTheDailyDocument) {
    std::string error;
    const auto rates = ParseReferenceRates(fixture("ecb_daily.xml"), error);
    ASSERT_TRUE(rates) << error;
    EXPECT_EQ(rates->year, 2026);
    EXPECT_EQ(rates->month, 12);
    EXPECT_EQ(rates->day, 4);
    EXPECT_EQ(rates->per_euro.size(), 29u);
    EXPECT_EQ(rates->per_euro.at("USD"), 1.08);
    EXPECT_EQ(rates->per_euro.at("IDR"), 17750.12);
    // The caption uses a two-digit day and an English month abbreviation, which is the form
    // ReferenceCaptionDay accepts.
    EXPECT_EQ(ReferenceCaption(*rates), "ECB reference rates 04 Dec 2026");
}

TEST(ReferenceRatesTest, TheLatestDayWins) {
    std::string error;
    const auto rates = ParseReferenceRates(
        "<Envelope><Cube><Cube time='2026-12-03'><Cube currency='USD' rate='1.1'/></Cube>"
        "<Cube time='2026-12-04'><Cube currency='USD' rate='1.2'/></Cube>"
        "<Cube time='2026-11-30'><Cube currency='USD' rate='1.3'/></Cube></Cube></Envelope>",
        error);
    ASSERT_TRUE(rates) << error;
    // The days are out of order, and the latest date is taken rather than the last day in the
    // document.
    EXPECT_EQ(rates->day, 4);
    EXPECT_EQ(rates->per_euro.at("USD"), 1.2);
}

TEST(ReferenceRatesTest, RejectsWhatIsNotAReferenceRatesDocument) {
    struct Case {
        const char* what;
        std::string xml;
        const char* says;
    };
    const Case cases[] = {
        {"cut off", fixture("ecb_truncated.xml"), "not well-formed XML"},
        {"empty", "", "not well-formed XML"},
        {"an error page", "<html><body>Service unavailable</body></html>", "no dated reference rates"},
        {"no rates that day", xml_day("2026-12-04", ""), "no dated reference rates"},
        {"not a day", xml_day("2026-02-30", "<Cube currency='USD' rate='1.1'/>"), "not a day"},
        {"negative rate", xml_day("2026-12-04", "<Cube currency='USD' rate='-1.1'/>"), "positive number"},
        {"rate with text", xml_day("2026-12-04", "<Cube currency='USD' rate='1.1x'/>"), "positive number"},
        {"no code", xml_day("2026-12-04", "<Cube rate='1.1'/>"), "currency code"},
        {"twice", xml_day("2026-12-04", "<Cube currency='USD' rate='1.1'/><Cube currency='USD' rate='1.2'/>"), "twice"},
        {"oversized", std::string(kMaxRatesBytes + 1, ' '), "larger than"},
    };
    // The oversized case is all spaces, yet its error must say "larger than" and not "not
    // well-formed", so the size is checked before any XML is read. A 30th of February is refused
    // as not a day.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(ParseReferenceRates(c.xml, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(CurrencyCodeTest, NamesOfTheRatesFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"US Dollar", "USD"},
        {"Finland Markka", "FIM"},
        {"holland guilder", "NLG"},
        {"Pound Sterling", "GBP"},
        {"Saudi Riyal", "SAR"},
        {" Euro ", "EUR"},
        {"CZK", "CZK"},
        {"Turkish Lyre", "TRY"},
    };
    // Matching ignores case and surrounding spaces, and a name that is already a code maps to
    // itself. An unknown name, or a code with extra characters, gives nullopt.
    for (const auto& [name, code] : cases) EXPECT_EQ(CurrencyCode(name), code) << name;
    EXPECT_EQ(CurrencyCode("Kroner"), std::nullopt);
    EXPECT_EQ(CurrencyCode("usd1"), std::nullopt);
}

// Applies the daily fixture to the shipped file before each test. It keeps the result as returned,
// and also as the rates read back from the written text.
class ApplyTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        const auto rates = ParseReferenceRates(fixture("ecb_daily.xml"), error);
        ASSERT_TRUE(rates) << error;
        const auto applied = ApplyReferenceRates(ReadRatesText(shipped_rates()), *rates, error);
        ASSERT_TRUE(applied) << error;
        applied_ = *applied;
        // Reading the rates back from the written text means a rate lost or garbled in writing
        // shows up as a failure here.
        after_ = rates_of(WriteRatesText(applied_.content));
    }
    AppliedRates applied_;
    std::map<std::string, double> after_;
};

// The base is pegged: the dollar is worth 3.75 riyal whatever the euro does, and each
// published currency goes through the euro's dollar rate.
TEST_F(ApplyTest, PublishedRatesGoThroughTheDollarPeg) {
    // The base currency stays exactly 1.
    EXPECT_EQ(after_.at("Saudi Riyal"), 1);
    // Rates are units of a currency per riyal. One riyal buys 1 / 3.75 ≈ 0.2667 dollars and 1 /
    // (1.08 × 3.75) = 1 / 4.05 ≈ 0.2469 euro.
    EXPECT_NEAR(after_.at("US Dollar"), 1 / 3.75, 1e-16);
    EXPECT_NEAR(after_.at("Euro"), 1 / kRiyalPerEuro, 1e-16);
    const std::pair<const char*, double> published[] = {
        {"Japanese Yen", 162.50},        {"Pound Sterling", 0.84250}, {"Swiss Franc", 0.9402},
        {"Indonesian Rupiah", 17750.12}, {"New Zealand", 1.8490},     {"Danish Kroner", 7.4610},
        {"Hong Kong Dollar", 8.4162},    {"Turkish Lyre", 45.8123},
    };
    for (const auto& [name, per_euro] : published) {
        SCOPED_TRACE(name);
        // A currency per riyal is its per-euro rate divided by 4.05 riyal per euro; for yen that
        // is 162.50 / 4.05 ≈ 40.12. Comparing the ratio with 1 makes the tolerance relative for
        // rupiah and pound alike.
        EXPECT_NEAR(after_.at(name) / (per_euro / kRiyalPerEuro), 1, 1e-15);
    }
}

// The currencies the euro replaced stand to it at their irrevocable rates, so a Markka is a
// Markka's share of a Euro whatever the day.
TEST_F(ApplyTest, LegacyEuroCurrenciesKeepTheirConversionRates) {
    const std::pair<const char*, double> legacy[] = {
        {"Austrian Schilling", 13.7603}, {"Belgium Franc", 40.3399},   {"Cyprus Pound", 0.585274},
        {"Deutsche Mark", 1.95583},      {"Finland Markka", 5.94573},  {"French Franc", 6.55957},
        {"Greek Drachma", 340.750},      {"Holland Guilder", 2.20371}, {"Irish Pound", 0.787564},
        {"Italian Lira", 1936.27},       {"Spanish Peseta", 166.386},
    };
    for (const auto& [name, per_euro] : legacy) {
        SCOPED_TRACE(name);
        // A rate divided by the euro's rate gives units per euro. For the Deutsche Mark that must
        // be 1.95583, whatever the day's dollar rate.
        EXPECT_NEAR(after_.at(name) / after_.at("Euro") / per_euro, 1, 1e-15);
    }
}

TEST_F(ApplyTest, DollarPegsHold) {
    const std::pair<const char*, double> pegs[] = {
        {"UAE Dirham", 3.6725},    {"Qatar Riyal", 3.64},      {"Omani Riyal", 0.3845},
        {"Bahraini Dinar", 0.376}, {"Jordanian Dinar", 0.709},
    };
    for (const auto& [name, per_dollar] : pegs) {
        SCOPED_TRACE(name);
        // A rate divided by the dollar's rate gives units per dollar, for example 3.6725 dirham.
        EXPECT_NEAR(after_.at(name) / after_.at("US Dollar") / per_dollar, 1, 1e-15);
    }
}

TEST_F(ApplyTest, UnpublishedCurrenciesKeepTheirRateAndAreNamed) {
    const std::vector<std::string> kept{"Bangladesh Taka", "Egyptian Pound",  "Kenyan Shilling", "Kuwaiti Dinar",
                                        "Lebanese Pound",  "Mauritius Rupee", "Morocco Dirham",  "Pakistani Rupee",
                                        "Sri Lanka Rupee", "Sudanese Pound",  "Syrian Pound",    "Tunisian Dinar",
                                        "Yemen Riyal"};
    EXPECT_EQ(applied_.kept, kept);
    // The updated and kept lists together must number 49. A currency dropped, or counted in both
    // lists, changes this sum.
    EXPECT_EQ(applied_.updated.size() + kept.size(), 49u);
    const auto before = rates_of(shipped_rates());
    // Kept rates must survive writing exactly, not merely closely.
    for (const std::string& name : kept) EXPECT_EQ(after_.at(name), before.at(name)) << name;
}

TEST_F(ApplyTest, CaptionNamesTheDayAndTheRestOfTheFileStays) {
    const RatesFileContent reread = ReadRatesText(WriteRatesText(applied_.content));
    const RatesFileContent before = ReadRatesText(shipped_rates());
    EXPECT_EQ(reread.caption, "ECB reference rates 04 Dec 2026");
    EXPECT_EQ(reread.header, before.header);
    ASSERT_EQ(reread.entries.size(), before.entries.size() + applied_.added.size());
    // The names are compared by position, so the file's existing entries keep their order and the
    // added ones only follow after them.
    for (std::size_t i = 0; i < before.entries.size(); ++i) EXPECT_EQ(reread.entries[i].name, before.entries[i].name);
}

// The fixture publishes 29 currencies; the shipped file lacks eleven of them, which are added
// at its end under their common names and at the rate of any other published currency.
TEST_F(ApplyTest, PublishedCurrenciesTheFileLacksAreAdded) {
    const std::vector<std::string> added{"Brazilian Real",    "Chinese Yuan",    "Czech Koruna", "Hungarian Forint",
                                         "Israeli Shekel",    "Icelandic Krona", "Korean Won",   "Mexican Peso",
                                         "Malaysian Ringgit", "Polish Zloty",    "Romanian Leu"};
    // The expected order follows the codes alphabetically, not the names: ILS before ISK puts
    // Israeli before Icelandic.
    EXPECT_EQ(applied_.added, added);
    std::string error;
    const auto rates = ParseReferenceRates(fixture("ecb_daily.xml"), error);
    for (const auto& [name, code] : {std::pair{"Czech Koruna", "CZK"}, std::pair{"Korean Won", "KRW"}}) {
        SCOPED_TRACE(name);
        EXPECT_NEAR(after_.at(name) / (rates->per_euro.at(code) / kRiyalPerEuro), 1, 1e-15);
        // The added name must map back to its code through CurrencyCode, so a later update finds
        // this entry instead of adding it again.
        EXPECT_EQ(CurrencyCode(name), code) << "the name reads back as its code";
    }
}

// A blank name ends the list the loader reads, so a file cut short by one (or with lines
// deleted) gets every published currency back, and the euro.
TEST(ApplyReferenceRatesTest, AFileCutShortGetsThePublishedCurrenciesBack) {
    std::string error;
    const auto rates = ParseReferenceRates(
        xml_day("2026-12-11", "<Cube currency='USD' rate='1.2'/><Cube currency='GBP' rate='0.85'/>"), error);
    ASSERT_TRUE(rates) << error;
    // Five header lines and a caption line come first. The blank line then ends the entries, so
    // only Saudi Riyal is read and the pound line after it is lost.
    const RatesFileContent cut = ReadRatesText("h1\nh2\nh3\nh4\nh5\nold\nSaudi Riyal,1\n\nPound Sterling,0.14\n");
    ASSERT_EQ(cut.entries.size(), 1u);
    const auto applied = ApplyReferenceRates(cut, *rates, error);
    ASSERT_TRUE(applied) << error;
    EXPECT_EQ(applied->added, (std::vector<std::string>{"Euro", "Pound Sterling", "US Dollar"}));
    const auto after = rates_of(WriteRatesText(applied->content));
    // 0.85 pounds per euro over 1.2 × 3.75 = 4.5 riyal per euro gives about 0.1889 pounds per
    // riyal. This replaces the file's 0.14, which was never read.
    EXPECT_NEAR(after.at("Pound Sterling"), 0.85 / (1.2 * 3.75), 1e-16);
    EXPECT_NEAR(after.at("Euro"), 1 / (1.2 * 3.75), 1e-16);
    EXPECT_NEAR(after.at("US Dollar"), 1 / 3.75, 1e-16);
}

// A source rate that is absurd, or that moves a currency more than a factor 100 from the
// file's rate, refuses the whole update and names the currency.
TEST(ApplyReferenceRatesTest, RatesThatLookWrongRefuseTheUpdate) {
    // The file holds rates per riyal, 40 yen and 0.24 euro, and these are the values against which
    // a factor-100 move is measured.
    const std::string file = "h1\nh2\nh3\nh4\nh5\nold\nUS Dollar,0.2667\nJapanese Yen,40\nEuro,0.24\n";
    struct Case {
        const char* what;
        std::string cubes;
        std::vector<const char*> named;
    };
    const Case cases[] = {
        // 1e308 x 3.75 overflows: every euro-based rate would be 0.
        {"overflowing dollar",
         "<Cube currency='USD' rate='1e308'/><Cube currency='JPY' rate='160'/>",
         {"Japanese Yen (JPY)", "Euro (EUR)", "not a finite positive number"}},
        // 160 / (1e-10 x 3.75) = 4.3e11 yen per riyal, against 40.
        {"vanishing dollar",
         "<Cube currency='USD' rate='1e-10'/><Cube currency='JPY' rate='160'/>",
         {"Japanese Yen (JPY)", "Euro (EUR)", "more than a factor 100"}},
        {"yen a thousandfold",
         "<Cube currency='USD' rate='1.08'/><Cube currency='JPY' rate='160000'/>",
         {"Japanese Yen (JPY)", "more than a factor 100"}},
        {"yen a thousandth",
         "<Cube currency='USD' rate='1.08'/><Cube currency='JPY' rate='0.16'/>",
         {"Japanese Yen (JPY)", "more than a factor 100"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        const auto rates = ParseReferenceRates(xml_day("2026-12-11", c.cubes), error);
        ASSERT_TRUE(rates) << error;
        EXPECT_FALSE(ApplyReferenceRates(ReadRatesText(file), *rates, error));
        // Every listed part must appear: each currency at fault with its code in brackets, and the
        // reason.
        for (const char* part : c.named) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
    // A factor just under 100 is a move the update takes: 40 x 99 yen per riyal.
    std::string error;
    // RateText gives the number as text the parser accepts. 40 × 99 × 4.05 = 16038 yen per euro is
    // 99 times the file's 40 yen per riyal.
    const auto rates =
        ParseReferenceRates(xml_day("2026-12-11", "<Cube currency='USD' rate='1.08'/><Cube currency='JPY' rate='" +
                                                      RateText(40 * 99 * 1.08 * 3.75) + "'/>"),
                            error);
    ASSERT_TRUE(rates) << error;
    EXPECT_TRUE(ApplyReferenceRates(ReadRatesText(file), *rates, error)) << error;
}

TEST(ApplyReferenceRatesTest, NeedsTheDollar) {
    std::string error;
    const auto rates = ParseReferenceRates(xml_day("2026-12-04", "<Cube currency='JPY' rate='160'/>"), error);
    ASSERT_TRUE(rates) << error;
    EXPECT_FALSE(ApplyReferenceRates(ReadRatesText(shipped_rates()), *rates, error));
    // Without a USD rate nothing can be set against the riyal, so the update is refused even
    // though yen is published.
    EXPECT_NE(error.find("US dollar"), std::string::npos) << error;
}

TEST(RatesTextTest, TextsThatWouldReadDifferentlyAreQuoted) {
    RatesFileContent content;
    content.header = {"a, b", " lead", "say \"hi\"", "", "h5"};
    content.caption = "Caption, dated";
    content.entries.push_back({"Dollar, US", platform::Field{"0.25", false, 0.25}});
    content.entries.push_back({"123", platform::Field{"2", false, 2.0}});
    content.entries.push_back({"Odd", platform::Field{"n/a", true, std::nullopt}});
    const RatesFileContent back = ReadRatesText(WriteRatesText(content));
    // Commas, a leading space, an empty line and a numeric-looking name all come back as written.
    // Double quotes inside a header come back as single quotes.
    EXPECT_EQ(back.header, (std::vector<std::string>{"a, b", " lead", "say 'hi'", "", "h5"}));
    EXPECT_EQ(back.caption, "Caption, dated");
    ASSERT_EQ(back.entries.size(), 3u);
    EXPECT_EQ(back.entries[0].name, "Dollar, US");
    EXPECT_EQ(back.entries[0].rate.number, 0.25);
    EXPECT_EQ(back.entries[1].name, "123");
    // A rate given as quoted text keeps its text and quoting through the round trip.
    EXPECT_TRUE(back.entries[2].rate.quoted);
    EXPECT_EQ(back.entries[2].rate.text, "n/a");
}

// The whole update through an in-memory file system: the data folder's file is read, the
// user's folder gets the new file and the previous one as Currency.txt.bak. How the real file
// system writes (beside, then renamed) is checked in the file system's own tests.
class UpdateRatesTest : public ::testing::Test {
protected:
    // Each test starts with only the shipped file in the data folder and nothing in the user's
    // folder.
    UpdateRatesTest() { files.add_file(places.data_folder / "Currency.txt", shipped_rates()); }
    std::string user_file(const std::string& name) const {
        return files.read_file(places.user_folder / name).value_or("<missing>");
    }
    test::FakeFileSystem files;
    // The user folder is given first and the data folder second.
    RatesPlaces places{"/home/a/.local/share/velmora", "/usr/share/velmora"};
};

TEST_F(UpdateRatesTest, WritesTheUsersFileAndKeepsThePreviousOne) {
    // Before an update the data folder's file is in effect; after one, the user's file is.
    EXPECT_EQ(RatesFolderInEffect(places, files), places.data_folder);
    const RatesReport report = UpdateRatesFromXml(fixture("ecb_daily.xml"), places, files);
    ASSERT_TRUE(report.ok) << report.error;
    // Only the user folder is created, and nothing is written into the data folder.
    EXPECT_EQ(files.folders_made, std::vector<fs::path>{places.user_folder});
    EXPECT_EQ(report.written, places.user_folder / "Currency.txt");
    EXPECT_EQ(report.backup, places.user_folder / "Currency.txt.bak");
    EXPECT_EQ(user_file("Currency.txt.bak"), shipped_rates());
    EXPECT_EQ(ReadRatesText(user_file("Currency.txt")).caption, "ECB reference rates 04 Dec 2026");
    EXPECT_NEAR(rates_of(user_file("Currency.txt")).at("Euro"), 1 / kRiyalPerEuro, 1e-16);
    EXPECT_EQ(files.read_file(places.data_folder / "Currency.txt"), shipped_rates()) << "data folder untouched";
    EXPECT_EQ(RatesFolderInEffect(places, files), places.user_folder);

    // The next update starts from the user's file and keeps it as the backup.
    const std::string first = user_file("Currency.txt");
    const RatesReport again = UpdateRatesFromXml(
        xml_day("2026-12-07", "<Cube currency='USD' rate='1.25'/><Cube currency='JPY' rate='170'/>"), places, files);
    ASSERT_TRUE(again.ok) << again.error;
    EXPECT_EQ(user_file("Currency.txt.bak"), first);
    const auto rates = rates_of(user_file("Currency.txt"));
    // 170 / (1.25 × 3.75) = 170 / 4.6875 ≈ 36.27 yen per riyal.
    EXPECT_NEAR(rates.at("Japanese Yen"), 170 / (1.25 * 3.75), 1e-12);
    EXPECT_EQ(rates.at("Pound Sterling"), rates_of(first).at("Pound Sterling")) << "not published that day";
}

TEST_F(UpdateRatesTest, TheUsersFileKeepsItsOwnSpelling) {
    // A user file whose name differs only in letter case is taken as the user's file and written
    // under its own spelling, and the backup follows that spelling too.
    files.add_file(places.user_folder / "currency.TXT", shipped_rates());
    const RatesReport report = UpdateRatesFromXml(fixture("ecb_daily.xml"), places, files);
    ASSERT_TRUE(report.ok) << report.error;
    EXPECT_EQ(report.written, places.user_folder / "currency.TXT");
    EXPECT_EQ(report.backup, places.user_folder / "currency.TXT.bak");
    EXPECT_FALSE(files.exists(places.user_folder / "Currency.txt")) << "no second file of another case";
}

TEST_F(UpdateRatesTest, AFailedUpdateChangesNothing) {
    // This is the user's own file, which every failure below must leave unchanged byte for byte.
    const std::string mine = "h1,h2,h3,h4,h5\n\"Mine\"\nUS Dollar,0.3\nSaudi Riyal,1\n";
    files.add_file(places.user_folder / "Currency.txt", mine);
    const std::pair<const char*, std::string> bad[] = {
        {"truncated", fixture("ecb_truncated.xml")},
        {"no dollar", xml_day("2026-12-04", "<Cube currency='JPY' rate='160'/>")},
        {"not XML", "404 page not found"},
    };
    for (const auto& [what, xml] : bad) {
        SCOPED_TRACE(what);
        const RatesReport report = UpdateRatesFromXml(xml, places, files);
        EXPECT_FALSE(report.ok);
        EXPECT_FALSE(report.error.empty());
        EXPECT_EQ(user_file("Currency.txt"), mine);
        // No backup is left either, so the previous file is moved aside only as part of a
        // successful write.
        EXPECT_FALSE(files.exists(places.user_folder / "Currency.txt.bak"));
    }
    // A write the file system refuses is reported as it is.
    files.refuse_writes = "cannot write /home/a/.local/share/velmora/.Currency.txt.X: No space left on device";
    const RatesReport full = UpdateRatesFromXml(fixture("ecb_daily.xml"), places, files);
    EXPECT_FALSE(full.ok);
    // The file system's message becomes the whole error, unchanged.
    EXPECT_EQ(full.error, *files.refuse_writes);
    EXPECT_EQ(user_file("Currency.txt"), mine);
    EXPECT_FALSE(files.exists(places.user_folder / "Currency.txt.bak"));

    // A previous file that cannot be read is reported with the reason.
    files.unreadable = places.user_folder / "Currency.txt";
    const RatesReport unreadable = UpdateRatesFromXml(fixture("ecb_daily.xml"), places, files);
    EXPECT_FALSE(unreadable.ok);
    // The user's file is the one read, since it exists and is in effect ahead of the data folder.
    EXPECT_EQ(unreadable.error, "cannot read " + files.unreadable->string() + ": Permission denied");
}

// On the real file system the user's file keeps its permission bits, and one made read-only
// refuses the update with the reason, changing nothing.
TEST(UpdateRatesOnDiskTest, PermissionsAreKeptAndAReadOnlyFileIsRefused) {
    test::TempDir dir;
    const RatesPlaces places{dir.path() / "user", dir.path() / "data"};
    fs::create_directories(places.user_folder);
    fs::create_directories(places.data_folder);
    const fs::path mine = places.user_folder / "Currency.txt";
    platform::StdFileSystem files;
    std::string error;
    const platform::FileSystem::Replacement first[] = {{mine, shipped_rates()}};
    // The user's file is created before the loop so that each case can set its mode first.
    ASSERT_TRUE(files.replace_files(first, error)) << error;
    struct Case {
        fs::perms mode;
        bool ok;
    };
    // Owner-writable modes, with or without group bits, must let the update through. A mode with
    // no write bit refuses it.
    const Case cases[] = {
        {fs::perms::owner_read | fs::perms::owner_write, true},
        {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::group_write, true},
        {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        fs::permissions(mine, c.mode);
        const std::string before = platform::read_whole_file(mine).value_or("");
        const RatesReport report = UpdateRatesFromXml(fixture("ecb_daily.xml"), places, files);
        EXPECT_EQ(report.ok, c.ok) << report.error;
        // The mode is checked in both outcomes, so a successful replace must carry the old mode
        // over to the new file.
        EXPECT_EQ(fs::status(mine).permissions(), c.mode);
        if (!c.ok) {
            EXPECT_EQ(report.error, "cannot replace " + mine.string() + ": Permission denied (the file is read-only)");
            EXPECT_EQ(platform::read_whole_file(mine), before);
        }
    }
    fs::permissions(mine, fs::perms::owner_read | fs::perms::owner_write);
}

// A user folder that cannot be made (here: a file stands in its way) is reported.
TEST_F(UpdateRatesTest, AUserFolderThatCannotBeMadeIsReported) {
    const fs::path blocker = "/home/a/blocker";
    files.add_file(blocker, "a file, not a folder");
    places.user_folder = blocker / "velmora";
    const RatesReport report = UpdateRatesFromXml(fixture("ecb_daily.xml"), places, files);
    EXPECT_FALSE(report.ok);
    EXPECT_NE(report.error.find("cannot create " + places.user_folder.string()), std::string::npos) << report.error;
    // The blocking file stays as it was, and no rates file appears under the folder that could not
    // be made.
    EXPECT_EQ(files.read_file(blocker), "a file, not a folder");
    EXPECT_FALSE(files.exists(places.user_folder / "Currency.txt"));
}

TEST_F(UpdateRatesTest, NoRatesFileAnywhere) {
    files.remove_file(places.data_folder / "Currency.txt");
    const RatesReport report = UpdateRatesFromXml(fixture("ecb_daily.xml"), places, files);
    EXPECT_FALSE(report.ok);
    EXPECT_NE(report.error.find("no rates file"), std::string::npos) << report.error;
    // With no file in either folder there is nothing to update, and no user folder is created.
    EXPECT_TRUE(files.folders_made.empty());
}

TEST(DescribeRatesReportTest, LinesFitAndNameWhatWasKept) {
    RatesReport report;
    report.ok = true;
    report.caption = "ECB reference rates 04 Dec 2026";
    report.updated = {"US Dollar", "Euro"};
    report.kept = {"Bangladesh Taka", "Egyptian Pound",  "Kenyan Shilling", "Kuwaiti Dinar",
                   "Lebanese Pound",  "Mauritius Rupee", "Morocco Dirham"};
    report.written = "/home/someone/.local/share/velmora/Currency.txt";
    report.backup = "/home/someone/.local/share/velmora/Currency.txt.bak";
    // Each line must fit in 60 characters, so the text is wrapped to this width.
    const auto lines = DescribeRatesReport(report, 60);
    std::string all;
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 60u) << line;
        all += line + ' ';
    }
    // 2 updated plus 7 kept gives 9 currencies.
    EXPECT_NE(all.find("2 of 9 currencies"), std::string::npos) << all;
    // The kept currencies are named in full, and the list ends with a full stop.
    EXPECT_NE(all.find("Mauritius Rupee, Morocco Dirham."), std::string::npos) << all;
    EXPECT_NE(all.find("Currency.txt.bak"), std::string::npos) << all;

    report.ok = false;
    report.error = "the transfer timed out";
    // Called with the default width. A failure gives two lines: the reason, and a note that the
    // file did not change.
    const auto failure = DescribeRatesReport(report);
    ASSERT_EQ(failure.size(), 2u);
    EXPECT_EQ(failure[0], "The currency rates were not updated: the transfer timed out.");
    EXPECT_EQ(failure[1], "The rates file is unchanged.");
}

TEST(UserDataFolderTest, FollowsTheXdgVariables) {
    // Both variables are saved so they can be restored at the end, since the test changes the
    // process's environment.
    const char* saved_data = std::getenv("XDG_DATA_HOME");
    const char* saved_home = std::getenv("HOME");
    const std::string data_value = saved_data ? saved_data : "";
    const std::string home_value = saved_home ? saved_home : "";
    ::setenv("XDG_DATA_HOME", "/tmp/xdg", 1);
    ::setenv("HOME", "/home/a", 1);
    EXPECT_EQ(UserDataFolder(), fs::path("/tmp/xdg/velmora"));
    EXPECT_EQ(UserDataFolderText(), "/tmp/xdg/velmora");
    ::setenv("XDG_DATA_HOME", "/tmp/xdg/", 1);  // one separator, as a path joins them
    EXPECT_EQ(UserDataFolderText(), "/tmp/xdg/velmora");
    ::setenv("XDG_DATA_HOME", "/", 1);
    // A root value gives /velmora, with no doubled separator.
    EXPECT_EQ(UserDataFolderText(), "/velmora");
    ::setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
    // The fallback is HOME with .local/share and the program's folder appended.
    EXPECT_EQ(UserDataFolder(), fs::path("/home/a/.local/share/velmora"));
    EXPECT_EQ(UserDataFolderText(), "/home/a/.local/share/velmora");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    // With neither variable set there is no folder: an empty path and empty text.
    EXPECT_EQ(UserDataFolder(), fs::path());
    EXPECT_EQ(UserDataFolderText(), "");
    // Only variables that were set before are put back; ones that were unset stay unset after the
    // unsetenv calls above.
    if (saved_data) ::setenv("XDG_DATA_HOME", data_value.c_str(), 1);
    if (saved_home) ::setenv("HOME", home_value.c_str(), 1);
}

}  // namespace
}  // namespace velmora::reference
