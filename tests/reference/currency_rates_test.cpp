// The rates file loader against small rates files held in a fake file system.
#include "reference/currency_rates.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/number_text.h"
#include "platform/std_file_system.h"
#include "tests/support/fake_services.h"

namespace velmora::reference {
namespace {

using namespace std::chrono;
using engine::kCurrencyGroup;

// The folder name holds a space, and every path built from it must keep that space intact.
const std::string kFolder = "/opt/velmora data";
// The fake file system's "now"; the age of a rates file is counted from it.
const auto kNow = sys_days{2024y / March / 20} + 12h;

// Reads a file from the test data folder; on failure it records the failure and returns an empty
// string, so the test goes on with an empty file.
std::string fixture(const std::string& name) {
    auto bytes = platform::read_whole_file(std::string(VELMORA_TEST_DATA_DIR) + "/reference/" + name);
    EXPECT_TRUE(bytes.has_value()) << name;
    return bytes.value_or("");
}

// A rates file of count pairs "Currency <i>" with rate i.
std::string numbered_pairs(int count) {
    // The loader skips five leading fields and takes the sixth, "Numbered", as the caption; the
    // damaged-lines test shows the five may also sit on lines of their own.
    std::string text = "h1,h2,h3,h4,h5\n\"Numbered\"\n";
    // For count 3 this adds "Currency 1,1", "Currency 2,2" and "Currency 3,3".
    for (int i = 1; i <= count; ++i) {
        text += "Currency " + std::to_string(i) + "," + std::to_string(i) + "\n";
    }
    return text;
}

class CurrencyRatesTest : public ::testing::Test {
protected:
    // Both lists start with one item, so tests can see whether the loader clears a list or appends
    // to it.
    CurrencyRatesTest() {
        files.set_now(kNow);
        List2.add_item("Built-in list");
        List4.add_item("Built-in list");
    }

    // Replaces any file of that name, dated noon of the given day; the default is ten days before
    // kNow, too recent for the age question.
    void add_rates(std::string content, const std::string& name = "Currency.txt",
                   sys_days modified = sys_days{2024y / March / 10}) {
        files.add_file(kFolder + "/" + name, std::move(content), modified + 12h);
    }

    // Loads from kFolder using the fixture's own file system, dialogs and launcher.
    void load() { LoadCurrencyRates(table, List2, List4, shared, files, dialogs, launcher, kFolder); }

    // What one unit of from is worth in to, by the loaded table.
    double convert(const std::string& from, const std::string& to) {
        engine::FixedContext context;
        engine::Converter converter(table, context);
        // Converts one unit; the result comes back as text, and its leading number is read.
        const std::string text = converter.GetResult(1.0, from, to);
        // "inf" in the text would mean an infinite result, which the refused rates must never
        // produce.
        EXPECT_EQ(text.find("inf"), std::string::npos) << text;
        // The tests read 0 here for names the table does not know.
        return engine::LeadingNumber(text);
    }

    // The table under test; builtin stays as constructed and serves as the reference for slots the
    // file leaves alone.
    engine::UnitTable table;
    const engine::UnitTable builtin;
    platform::ListBox List2{"List2"};
    platform::ListBox List4{"List4"};
    SharedValues shared;
    test::FakeFileSystem files;
    test::RecordingDialogs dialogs;
    test::FakeLauncher launcher;
};

// The three pairs of rates_three.txt replace currency slots 1 to 3.
TEST_F(CurrencyRatesTest, ThreePairsRewriteTheFirstSlots) {
    add_rates(fixture("rates_three.txt"));
    load();
    EXPECT_EQ(shared.gRatesCaption, "Rates of the test fixture");
    const std::vector<std::string> names{"US Dollar", "euro", "Pound, Sterling"};
    EXPECT_EQ(List2.items(), names);
    // List4 keeps "Built-in list" and gets the file's names appended after it.
    EXPECT_EQ(List4.items(), (std::vector<std::string>{"Built-in list", "US Dollar", "euro", "Pound, Sterling"}))
        << "the to-list is appended to, not cleared";

    struct Slot {
        int slot;
        const char* name;
        double factor;
    };
    // The table stores names in upper case, while the lists keep the file's spelling.
    const Slot slots[] = {{1, "US DOLLAR", 0.25}, {2, "EURO", 0.2}, {3, "POUND, STERLING", 0.1}};
    for (const auto& s : slots) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(table.name(kCurrencyGroup, s.slot), s.name);
        EXPECT_EQ(table.factor(kCurrencyGroup, s.slot), s.factor);
    }
    // From slot 4 on the built-in currencies stay, and convert against the new ones.
    for (int slot = 4; slot <= builtin.group_size(kCurrencyGroup); ++slot) {
        EXPECT_EQ(table.name(kCurrencyGroup, slot), builtin.name(kCurrencyGroup, slot));
        EXPECT_EQ(table.factor(kCurrencyGroup, slot), builtin.factor(kCurrencyGroup, slot));
    }
    EXPECT_EQ(table.name(kCurrencyGroup, 4), "BANGLADESH TAKA");
    // A conversion divides the target's factor by the source's: 0.2 / 0.25 = 0.8 euro per dollar.
    EXPECT_DOUBLE_EQ(convert("US Dollar", "Euro"), 0.8);
    // The lookup ignores case; the riyal's factor is 1, so 1 / 0.25 = 4.
    EXPECT_DOUBLE_EQ(convert("us dollar", "Saudi Riyal"), 4);
    // The names the file replaced no longer convert.
    EXPECT_EQ(convert("Australian Dollar", "Saudi Riyal"), 0);
}

TEST_F(CurrencyRatesTest, FileNameIsFoundInAnyLetterCase) {
    // Each spelling is added, loaded and removed again before the next, so only one file matches
    // at a time.
    for (const char* name : {"Currency.txt", "currency.txt", "CURRENCY.TXT", "cUrReNcY.tXt"}) {
        SCOPED_TRACE(name);
        // Table and list are reset, so each pass starts from the built-in state.
        table.InitUnitTable();
        List2.clear();
        add_rates(fixture("rates_three.txt"), name);
        load();
        files.remove_file(kFolder + "/" + name);
        EXPECT_EQ(List2.list_count(), 3);
        EXPECT_EQ(table.name(kCurrencyGroup, 2), "EURO");
    }
}

TEST_F(CurrencyRatesTest, LineEndsDoNotMatter) {
    std::string crlf;
    // Puts a CR before each LF, giving the fixture CR LF line ends.
    for (const char c : fixture("rates_three.txt")) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    add_rates(crlf);
    load();
    EXPECT_EQ(shared.gRatesCaption, "Rates of the test fixture");
    EXPECT_EQ(List2.items(), (std::vector<std::string>{"US Dollar", "euro", "Pound, Sterling"}));
    // The third rate still parses as 0.1: the CR is not taken as part of the number.
    EXPECT_EQ(table.factor(kCurrencyGroup, 3), 0.1);
}

// Of 101 or 150 pairs, the first hundred take effect; the rest is neither listed nor stored.
TEST_F(CurrencyRatesTest, AtMostAHundredPairs) {
    // 100 is exactly the limit; 101 and 150 check that the excess is dropped.
    for (int count : {100, 101, 150}) {
        SCOPED_TRACE(count);
        table.InitUnitTable();
        List2.clear();
        add_rates(numbered_pairs(count));
        load();
        // item(99) is the hundredth entry, since list indexes count from 0 and table slots from 1.
        ASSERT_EQ(List2.list_count(), 100);
        EXPECT_EQ(List2.item(99), "Currency 100");
        EXPECT_EQ(table.name(kCurrencyGroup, 100), "CURRENCY 100");
        EXPECT_EQ(table.factor(kCurrencyGroup, 100), 100);
        // places() is empty for a name that got no slot: currency 101 was not stored.
        EXPECT_TRUE(table.places("CURRENCY 101").empty());
        // The factors equal the rates, so 100 / 2 = 50.
        EXPECT_DOUBLE_EQ(convert("Currency 2", "Currency 100"), 50);
    }
}

// Loading the same file twice must neither list a name twice in List2 nor store a currency twice.
TEST_F(CurrencyRatesTest, LoadingTwiceListsEachNameOnce) {
    add_rates(fixture("rates_three.txt"));
    load();
    load();
    EXPECT_EQ(List2.items(), (std::vector<std::string>{"US Dollar", "euro", "Pound, Sterling"}));
    EXPECT_EQ(table.places("POUND, STERLING").size(), 1u);
}

// A shorter file after a longer one rewrites only its own slots.
TEST_F(CurrencyRatesTest, ShorterFileLeavesLaterSlots) {
    // Five pairs, then two: slots 3 to 5 keep the first file's names, and from slot 6 on the
    // built-ins stay.
    add_rates(numbered_pairs(5));
    load();
    add_rates(numbered_pairs(2));
    load();
    // The list shows only the two pairs of the file loaded last.
    EXPECT_EQ(List2.list_count(), 2);
    EXPECT_EQ(table.name(kCurrencyGroup, 5), "CURRENCY 5");
    EXPECT_EQ(table.name(kCurrencyGroup, 6), builtin.name(kCurrencyGroup, 6));
}

// A file that is listed but cannot be read.
class UnreadableFiles : public test::FakeFileSystem {
public:
    // Only read_file is overridden, so the file can still be found by name; only reading it fails.
    std::optional<std::string> read_file(const std::filesystem::path&) const override { return std::nullopt; }
};

// Three loads: with no file at all, with right-named files in the wrong place or wrong-named ones
// in the right place, and with a file present but unreadable.
TEST_F(CurrencyRatesTest, MissingOrUnreadableFileChangesNothing) {
    shared.gRatesCaption = "Old caption";
    load();
    // The .bak file has the wrong name and /elsewhere is a different folder, so neither may be
    // loaded.
    files.add_file(kFolder + "/Currency.txt.bak", numbered_pairs(3));
    files.add_file("/elsewhere/Currency.txt", numbered_pairs(3));
    load();
    UnreadableFiles unreadable;
    // 100 days old, so reading it would raise the age question; no dialog may appear.
    unreadable.add_file(kFolder + "/Currency.txt", numbered_pairs(3), kNow - days{100});
    LoadCurrencyRates(table, List2, List4, shared, unreadable, dialogs, launcher, kFolder);
    EXPECT_EQ(List2.items(), std::vector<std::string>{"Built-in list"});
    EXPECT_EQ(List4.items(), std::vector<std::string>{"Built-in list"});
    EXPECT_EQ(shared.gRatesCaption, "Old caption");
    for (int slot = 1; slot <= builtin.group_size(kCurrencyGroup); ++slot)
        EXPECT_EQ(table.name(kCurrencyGroup, slot), builtin.name(kCurrencyGroup, slot));
    // No dialog at all: neither an age question nor an error message.
    EXPECT_TRUE(dialogs.calls.empty());
}

// A file that holds no usable pair is unreadable: it is said, with the reason, and the
// built-in rates, lists and caption stay.
TEST_F(CurrencyRatesTest, FilesWithoutPairs) {
    struct Case {
        const char* label;
        std::string content;
        const char* reason;
    };
    // The cases fail at different stages: no bytes, too few fields, no currency after the caption,
    // and pairs whose every rate is refused.
    const Case cases[] = {
        {"empty", "", "the file is empty"},
        {"five fields", "h1,h2,h3,h4,h5\n", "it ends before the list of currencies"},
        {"three fields", fixture("rates_short.txt"), "it ends before the list of currencies"},
        {"caption only", "h1,h2,h3,h4,h5,Only a caption\n", "it lists no currencies"},
        {"empty seventh field", fixture("rates_empty_name.txt"), "it lists no currencies"},
        {"no usable rate", "h1,h2,h3,h4,h5,Cap\nZero Rate,0\nWord Rate,abc\n", "no line has a usable rate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        shared.gRatesCaption = "Old caption";
        add_rates(c.content);
        // The returned texts are what was said; the first one carries the reason.
        const std::vector<std::string> said =
            LoadCurrencyRates(table, List2, List4, shared, files, dialogs, launcher, kFolder);
        ASSERT_FALSE(said.empty());
        // The message starts with the file's path, then "unreadable", then the reason.
        EXPECT_EQ(said.front().rfind(kFolder + "/Currency.txt: unreadable: " + c.reason, 0), 0U) << said.front();
        EXPECT_NE(said.front().find("the built-in rates are used"), std::string::npos);
        EXPECT_EQ(List2.items(), std::vector<std::string>{"Built-in list"});
        EXPECT_EQ(shared.gRatesCaption, "Old caption");
        for (int slot = 1; slot <= builtin.group_size(kCurrencyGroup); ++slot) {
            EXPECT_EQ(table.name(kCurrencyGroup, slot), builtin.name(kCurrencyGroup, slot));
            EXPECT_EQ(table.factor(kCurrencyGroup, slot), builtin.factor(kCurrencyGroup, slot));
        }
    }
}

// Rates that are not finite positive numbers, or missing, are refused line by line; a
// currency no other source knows is left out, so nothing converts with a borrowed or
// infinite figure.
TEST_F(CurrencyRatesTest, BadRatesAreRefusedAndSaid) {
    // rates_bad.txt mixes usable pairs with a word, a zero, a negative and a missing rate.
    add_rates(fixture("rates_bad.txt"));
    const std::vector<std::string> said =
        LoadCurrencyRates(table, List2, List4, shared, files, dialogs, launcher, kFolder);
    // Only the three names with a usable rate are listed, in file order.
    EXPECT_EQ(List2.items(), (std::vector<std::string>{"Good Dollar", "Quoted Rate", "Złoty Polski"}));
    const std::string file = kFolder + "/Currency.txt:";
    const std::string left_out = "; no other source has a rate for it, so it is left out";
    // Each message gives the file and its line, the currency and the reason; with no other source,
    // the currency is left out.
    EXPECT_EQ(said, (std::vector<std::string>{
                        file + "4: Word Rate: the rate \"abc\" is not a number" + left_out,
                        file + "5: Zero Rate: the rate 0 is not a finite positive number" + left_out,
                        file + "6: Negative Rate: the rate -2 is not a finite positive number" + left_out,
                        file + "9: Lonely Name: no rate" + left_out,
                    }));
    struct Case {
        const char* name;
        double in_good_dollars;
    };
    // A factor of 0 marks a currency that must not convert in either direction.
    const Case cases[] = {
        {"Word Rate", 0},   {"Zero Rate", 0},        {"Negative Rate", 0},    {"Lonely Name", 0},
        {"Quoted Rate", 2}, {"Złoty Polski", 0.625}, {"ZłOTY POLSKI", 0.625}, {"złoty polski", 0.625},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_DOUBLE_EQ(convert(c.name, "Good Dollar"), c.in_good_dollars);
        if (c.in_good_dollars == 0) {
            EXPECT_EQ(convert("Good Dollar", c.name), 0);
        }
    }
    // Upper-casing changed only the ASCII letters, so the "ł" stays as it is.
    EXPECT_EQ(table.name(kCurrencyGroup, 3), "ZłOTY POLSKI");
}

// Each damage a hand-edited file can carry: what is said (file:line: reason) and which rate
// the Euro then has. The update refuses the same rates (not finite and positive, or a factor
// 100 from the rate before); the built-in Euro is 1/3.3607 riyal... per riyal 0.2976.
TEST_F(CurrencyRatesTest, DamagedLinesAreSaidAndTakeTheNextSource) {
    // Five header lines, the caption and the yen come first, so the Euro pair is the file's eighth
    // line, the number the messages carry.
    const std::string head = "h1\nh2\nh3\nh4\nh5\n\"Hand edited\"\nJapanese Yen,35\n";
    // 1 / 3.3607 ≈ 0.29756, the figure quoted in full in the "1e12" message.
    const double built_in_euro = 1 / 3.3607;
    const std::string file = kFolder + "/Currency.txt:";
    struct Case {
        const char* label;
        std::string content;
        std::string said;  // the first text said; empty: nothing
        double euro;
    };
    // Only the first problem said is checked; when it is empty, nothing may have been said.
    const Case cases[] = {
        {"zero", head + "Euro,0\n",
         file + "8: Euro: the rate 0 is not a finite positive number; the built-in rate is used", built_in_euro},
        {"text", head + "Euro,abc\n", file + "8: Euro: the rate \"abc\" is not a number; the built-in rate is used",
         built_in_euro},
        {"1e12", head + "Euro,1e12\n",
         file + "8: Euro: the rate 1e12 is more than a factor 100 from the built-in rate 0.29755705656559645" +
             "; the built-in rate is used",
         built_in_euro},
        {"blank line", head + "\nEuro,0.3\n", file + "8: lines after line 8 are not read: blank line", built_in_euro},
        {"byte order mark", "\xEF\xBB\xBF" + head + "Euro,0.3\n", "", 0.3},
        {"CR LF", "h1\r\nh2\r\nh3\r\nh4\r\nh5\r\n\"Hand edited\"\r\nJapanese Yen,35\r\nEuro,0\r\nEuro2,x\r\n",
         file + "8: Euro: the rate 0 is not a finite positive number; the built-in rate is used", built_in_euro},
        {"a sound file", head + "Euro,0.3\n", "", 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The window's loader.
        engine::UnitTable window_table;
        add_rates(c.content);
        const std::vector<std::string> said =
            LoadCurrencyRates(window_table, List2, List4, shared, files, dialogs, launcher, kFolder);
        EXPECT_EQ(said.empty() ? std::string() : said.front(), c.said);
        // The loader of every other front end says the same.
        engine::UnitTable cli_table;
        // The first folder is empty, so the rates come from kFolder alone.
        const RatesInUse in_use = LoadRatesInEffect(cli_table, {"", kFolder}, files);
        // Both loaders report the same problems, in the same order.
        EXPECT_EQ(in_use.problems, said);
        EXPECT_EQ(in_use.source, RatesInUse::Source::DataFolder);
        for (const engine::UnitTable* t : {&window_table, &cli_table}) {
            // The Euro is found by name, and its first place gives the factor.
            const auto places = t->places("EURO");
            ASSERT_FALSE(places.empty());
            EXPECT_DOUBLE_EQ(t->factor(places.front().first, places.front().second), c.euro);
        }
        // Nothing is written back.
        EXPECT_EQ(files.read_file(kFolder + "/Currency.txt"), c.content);
    }
}

// The user's file gives way line by line, or whole, to the data folder's, and the source named
// is the one used.
TEST_F(CurrencyRatesTest, AUsersDamagedFileFallsBackToTheDataFolder) {
    const std::string head = "h1\nh2\nh3\nh4\nh5\n\"Caption\"\n";
    // The user's file has a refused Euro and a good yen; the data folder's file has a good Euro.
    files.add_file("/user/Currency.txt", head + "Euro,0\nJapanese Yen,36\n", kNow);
    files.add_file(kFolder + "/Currency.txt", head + "Euro,0.31\n", kNow);
    RatesInUse in_use = LoadRatesInEffect(table, {"/user", kFolder}, files);
    // The user's file stays the source, with only its Euro taken from the data folder.
    EXPECT_EQ(in_use.source, RatesInUse::Source::User);
    EXPECT_EQ(in_use.problems, std::vector<std::string>{"/user/Currency.txt:7: Euro: the rate 0 is not a finite "
                                                        "positive number; the data folder's rate is used"});
    // The Euro is the user file's first pair, so slot 1 gets the data folder's rate, 0.31.
    EXPECT_DOUBLE_EQ(table.factor(kCurrencyGroup, 1), 0.31);

    // Now the user's file is empty, so the whole of the data folder's file is used instead.
    files.add_file("/user/Currency.txt", "", kNow);
    engine::UnitTable other;
    in_use = LoadRatesInEffect(other, {"/user", kFolder}, files);
    EXPECT_EQ(in_use.source, RatesInUse::Source::DataFolder);
    EXPECT_EQ(in_use.problems, std::vector<std::string>{"/user/Currency.txt: unreadable: the file is empty; the "
                                                        "data folder's rates are used"});
}

TEST_F(CurrencyRatesTest, LargeFileLoadsTheFirstHundred) {
    // 100 numbered pairs, then filler up to at least 5 MiB; loading must stop after the hundredth
    // pair.
    std::string text = numbered_pairs(100);
    const std::string filler = "Filler currency with a long name,1.5\n";
    while (text.size() < 5 * 1024 * 1024) text += filler;
    add_rates(std::move(text));
    load();
    EXPECT_EQ(List2.list_count(), 100);
    EXPECT_EQ(table.name(kCurrencyGroup, 100), "CURRENCY 100");
    // The filler name never gets a slot.
    EXPECT_TRUE(table.places("FILLER CURRENCY WITH A LONG NAME").empty());
}

TEST_F(CurrencyRatesTest, OldRatesAreReportedOncePerRun) {
    // A lower-case file name, dated 48 days before kNow, past the 30-day limit.
    add_rates(fixture("rates_three.txt"), "currency.txt", sys_days{2024y / February / 1});
    // The scripted answer is Yes.
    dialogs.script({true});
    load();
    ASSERT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(dialogs.calls[0].kind, test::RecordingDialogs::Kind::YesNo);
    EXPECT_EQ(dialogs.calls[0].text,
              "Exchange rates in 'Currency.txt' file are 48 days old.\n"
              "Contact author for an update OR edit the 'Currency.txt' file.");
    // This flag keeps a second load in the same run from asking again.
    EXPECT_TRUE(shared.gRatesAgeWarned);
    // Yes opens the file as it is spelled on disk.
    ASSERT_EQ(launcher.opened.size(), 1u);
    // The path opened uses the file's own spelling on disk.
    EXPECT_EQ(launcher.opened[0], kFolder + "/currency.txt");
    EXPECT_EQ(List2.list_count(), 3) << "the rates load all the same";

    // A second load with the same shared values: no new question, and nothing opened.
    load();
    EXPECT_EQ(dialogs.calls.size(), 1u);
    EXPECT_EQ(launcher.opened.size(), 1u);
}

// Where the program can fetch rates, the question offers that first.
TEST_F(CurrencyRatesTest, OldRatesOfferUpdateNow) {
    struct Case {
        int answer;
        int updates;
        std::size_t opened;
    };
    // Choice 0, "Update now", calls the update callback; 1, "Edit file", opens the file; 2,
    // "Later", and -1 do neither.
    const Case cases[] = {{0, 1, 0}, {1, 0, 1}, {2, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        test::RecordingDialogs answers;
        answers.script_choices({c.answer});
        launcher.opened.clear();
        shared.gRatesAgeWarned = false;
        // Dated 60 days before kNow.
        add_rates(numbered_pairs(2), "Currency.txt", sys_days{2024y / January / 20});
        int updates = 0;
        // Passing an update callback turns the Yes/No question into a choice of three.
        LoadCurrencyRates(table, List2, List4, shared, files, answers, launcher, kFolder, [&] { ++updates; });
        ASSERT_EQ(answers.calls.size(), 1u);
        EXPECT_EQ(answers.calls[0].kind, test::RecordingDialogs::Kind::Choice);
        EXPECT_EQ(answers.calls[0].text,
                  "Exchange rates in 'Currency.txt' file are 60 days old.\n"
                  "Update them now from the European Central Bank's reference rates, or edit the "
                  "'Currency.txt' file?");
        EXPECT_EQ(answers.offered.at(0), (std::vector<std::string>{"Update now", "Edit file", "Later"}));
        EXPECT_EQ(updates, c.updates);
        EXPECT_EQ(launcher.opened.size(), c.opened);
        // Two currencies are listed even when an update was chosen, because the rates load before
        // the question.
        EXPECT_EQ(List2.list_count(), 2) << "the rates load before the question";
    }
}

TEST_F(CurrencyRatesTest, RatesAgeQuestion) {
    struct Case {
        sys_days modified;
        bool answer;
        std::size_t questions;
        std::size_t opened;
    };
    // Exactly 30 days does not ask, 31 does, a date after kNow asks, and so does a year-old file.
    const Case cases[] = {
        {sys_days{2024y / February / 19}, true, 0, 0},   // 30 days: not yet old
        {sys_days{2024y / February / 18}, false, 1, 0},  // 31 days, answered No
        {sys_days{2024y / April / 30}, true, 1, 1},      // in the future counts as well
        {sys_days{2023y / March / 20}, true, 1, 1},
    };
    for (const auto& c : cases) {
        // Traces the day count since the clock's epoch.
        SCOPED_TRACE(static_cast<int>(c.modified.time_since_epoch().count()));
        test::RecordingDialogs answers;
        answers.script({c.answer});
        launcher.opened.clear();
        shared.gRatesAgeWarned = false;
        add_rates(numbered_pairs(1), "Currency.txt", c.modified);
        LoadCurrencyRates(table, List2, List4, shared, files, answers, launcher, kFolder);
        EXPECT_EQ(answers.calls.size(), c.questions);
        EXPECT_EQ(launcher.opened.size(), c.opened);
        // The flag is set exactly when a question was asked.
        EXPECT_EQ(shared.gRatesAgeWarned, c.questions == 1);
    }
}

// Builds a caption from the month and year of the sibling program's modification time.
TEST_F(CurrencyRatesTest, CaptionFallbackFromTheSiblingProgramsDate) {
    // No such program exists yet, so the caption is empty.
    EXPECT_EQ(RatesCaptionFallback(files, kFolder), "");
    files.add_file(kFolder + "/Pelliton.EXE", "", sys_days{2004y / March / 15} + 12h);
    EXPECT_EQ(RatesCaptionFallback(files, kFolder), "Mar 2004 Rates");
    // Two files now match when case is ignored; the exactly spelled one gives the date.
    files.add_file(kFolder + "/pelliton.exe", "", sys_days{2011y / December / 15} + 12h);
    EXPECT_EQ(RatesCaptionFallback(files, kFolder), "Dec 2011 Rates") << "the exact name wins";
    files.remove_file(kFolder + "/pelliton.exe");
    files.remove_file(kFolder + "/Pelliton.EXE");
    files.add_file(kFolder + "/pelliton.exe", "");  // no readable date
    // The caption is empty, as it is with no program at all.
    EXPECT_EQ(RatesCaptionFallback(files, kFolder), "");
}

}  // namespace
}  // namespace velmora::reference
