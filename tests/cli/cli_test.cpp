/*
 * Drives the velmora-cli entry point through run_cli, which hands it a string as standard input
 * and returns the exit status with the full text of standard output and standard error, so each
 * test compares exact texts. The exit statuses follow one scheme: 0 for a result (a true zero
 * included), 1 for a conversion that fails, and 2 for a usage error. CliWindowTest points the
 * program folder at a temporary directory holding a small unit file; other tests pass no folder,
 * the shipped data folder, or an empty folder. A few tests also build the window form, a sorted
 * combo box or a byte-trickling Input, to check that the command line and the window agree.
 */
#include "cli/cli.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/verbs.h"
#include "dictionary/define_term.h"
#include "engine/ascii_case.h"
#include "engine/compared_texts.h"
#include "engine/number_text.h"
#include "engine/version.h"
#include "platform/combo_box.h"
#include "platform/std_file_system.h"
#include "reference/saved_conversions.h"
#include "reference/shared_values.h"
#include "reference/unit_file.h"
#include "tests/engine/pressure_marks.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_dir.h"
#include "window/form2.h"

namespace velmora::cli {
namespace {

// Everything one call of run leaves behind: its exit status and the whole text written to each of
// the two streams.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The input string is the whole of standard input. program_folder goes to run inside Environment,
// so each test chooses which data folder the verbs search.
Outcome run_cli(std::vector<std::string_view> args, const std::string& input = "",
                const std::string& program_folder = "") {
    // With the default empty input, a verb that reads standard input meets the end of input at
    // once.
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = run(args, in, out, err, Environment{program_folder});
    return {status, out.str(), err.str()};
}

// A program folder with a small unit file.
class CliWindowTest : public ::testing::Test {
protected:
    // Four categories with two units each keep the expected lists short. Units are listed in file
    // order, so `units Length` prints m before km. Currencies is not written here, yet the
    // categories verb is expected to list it.
    void SetUp() override {
        dir.write("units.txt",
                  "#,#\n"
                  "\"Length\",\"m\",1\n\"Length\",\"km\",1\n"
                  "\"Flowrate (Mass or Volume)\",\"kg/s\",1\n\"Flowrate (Mass or Volume)\",\"Lit/s\",1\n"
                  "\"Velocity (Linear or Angular)\",\"m/s\",1\n\"Velocity (Linear or Angular)\",\"rad/s\",1\n"
                  "\"Temperature\",\"C\",1\n\"Temperature\",\"F\",1\n");
    }
    // Every verb run through cli searches this temporary folder, so its categories and units come
    // from the file written in SetUp, not from the shipped data.
    Outcome cli(std::vector<std::string_view> args) { return run_cli(std::move(args), "", dir.path().string()); }
    // A fixture member, so the folder and its unit file exist for the whole of each test.
    test::TempDir dir;
};

TEST_F(CliWindowTest, CalcShowsTheResultBoxAndTheStatusLine) {
    // status defaults to 0, so only the failing cases spell it out.
    struct Case {
        std::vector<std::string_view> args;
        const char* out;
        const char* err;
        int status = 0;
    };
    // The result box keeps three decimals, with a leading space where a minus sign would go ("
    // 1000.000" against "-40.000"). A failed conversion shows "0.000 x E+00" with status 1 and the
    // "Error !" caption on stderr; a true zero shows the same text with status 0. 1 Lit/s at 1000
    // kg/m^3 is 0.001 m^3/s x 1000 = 1 kg/s, and 1 m/s at a 2 in diameter is 1 / 0.0254 m = 39.370
    // rad/s. The density given in lb/ft^3 is still shown as 1000.00 kg/m^3.
    const Case cases[] = {
        {{"calc", "--category", "Length", "1", "km", "m"}, " 1000.000\n", ""},
        {{"calc", "--category", "Temperature", "--", "-40", "C", "F"}, "-40.000\n", ""},
        {{"calc", "--category", "Length", "--sci", "12345.678", "m", "m"}, "1.235 x E+04\n", ""},
        {{"calc", "--category", "Length", "1", "m", "kg"},
         "0.000 x E+00\n",
         "Error !\nvelmora-cli: No conversion from \"m\" to \"kg\": \"M\" and \"KG\" are in different unit groups (M: "
         "group 1 (length); KG: group 2 (mass))\n",
         1},
        {{"calc", "--category", "Length", "0", "km", "m"}, "0.000 x E+00\n", ""},  // a true zero
        {{"calc", "--category", "Flowrate (Mass or Volume)", "--density", "1000", "1", "Lit/s", "kg/s"},
         " 1.000\n",
         "Density:   1000.00  kg/m^3\n"},
        {{"calc", "--category", "Flowrate (Mass or Volume)", "--density", "62.4279605761446", "--density-unit",
          "lb/ft^3", "1", "Lit/s", "kg/s"},
         " 1.000\n",
         "Density:   1000.00  kg/m^3\n"},
        {{"calc", "--category", "Velocity (Linear or Angular)", "--diameter", "2", "--diameter-unit", "in", "1", "m/s",
          "rad/s"},
         " 39.370\n",
         "Diameter:  2  in\n"},
        // A density or diameter with no number is a usage error, not a conversion with 0.
        {{"calc", "--category", "Flowrate (Mass or Volume)", "--density", "abc", "1", "Lit/s", "kg/s"},
         "",
         "velmora-cli calc: --density needs a number, not \"abc\" (see velmora-cli calc --help)\n",
         2},
        {{"calc", "--category", "Flowrate (Mass or Volume)", "--density=1000", "1", "Lit/s", "kg/s"},
         " 1.000\n",
         "Density:   1000.00  kg/m^3\n"},
    };
    // Each case is a fresh call of run, so no case depends on an earlier one. The trace names the
    // last argument to tell failures apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args.back()));
        const Outcome o = cli(c.args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.err, c.err);
    }
}

// --digits switches the result to significant digits, with trailing zeros dropped. 1 m is 1 /
// 0.3048 = 3.28083989501312 ft, which is 3.28084 at 6 digits and 3.281 at 4.
TEST_F(CliWindowTest, CalcDigitsRoundsToSignificantDigits) {
    struct Case {
        std::vector<std::string_view> args;
        const char* out;
    };
    // 1 ft = 0.3048 m and 1 in = 2.54 cm exactly; 1 mile = 1609.344 m.
    const Case cases[] = {
        {{"calc", "--category", "Length", "--digits", "6", "1", "m", "ft"}, "3.28084\n"},
        {{"calc", "--category", "Length", "--digits", "15", "1", "m", "ft"}, "3.28083989501312\n"},
        {{"calc", "--category", "Length", "--digits", "4", "1", "m", "ft"}, "3.281\n"},
        {{"calc", "--category", "Length", "--digits", "6", "--", "-2.5", "in", "cm"}, "-6.35\n"},
        {{"calc", "--category", "Length", "--digits", "6", "1", "mm", "mile"}, "6.21371E-07\n"},
        {{"calc", "--category", "Length", "--digits", "8", "1E-7", "m", "m"}, "1E-07\n"},
        {{"calc", "--category", "Length", "--digits", "15", "123456789012345", "m", "m"}, "1.23456789012345E+14\n"},
        {{"calc", "--category", "Length", "--digits", "10", "123456789012345", "m", "m"}, "1.23456789E+14\n"},
        {{"calc", "--category", "Length", "--digits", "1", "1", "km", "m"}, "1000\n"},
        {{"calc", "--category", "Length", "--digits", "6", "--sci", "2", "mm", "in"}, "7.87402 x E-02\n"},
        {{"calc", "--category", "Flowrate (Mass or Volume)", "--digits", "10", "--density", "998.2", "1", "kg/s",
          "Lit/s"},
         "1.001803246\n"},
    };
    // Very small and very large values take an exponent. 1 mm is 0.001 / 1609.344 = 6.21371E-07
    // mile, and 123456789012345 at 10 digits rounds to 1.234567890E+14, printed as 1.23456789E+14
    // once the trailing zero is dropped. --sci keeps the " x E" form: 2 mm is 0.0787401574 in, so
    // 7.87402 x E-02. For the density case, 1 kg/s / 998.2 kg/m^3 = 0.001001803246 m^3/s =
    // 1.001803246 Lit/s.
    for (const Case& c : cases) {
        // The whole argument list, joined with spaces, names a failing case, since several cases
        // share their last argument.
        std::string trace;
        for (std::string_view a : c.args) trace += std::string(a) + " ";
        SCOPED_TRACE(trace);
        const Outcome o = cli(c.args);
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.out, c.out);
    }
    // Outside 1 to 15, or not a whole number: a usage error.
    for (std::string_view bad : {"0", "16", "six", "6.5", ""}) {
        const Outcome o = cli({"calc", "--digits", bad, "1", "m", "ft"});
        EXPECT_EQ(o.status, 2) << bad;
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find("--digits"), std::string::npos);
    }
    // An option as the last word, with no value after it, is also a usage error.
    EXPECT_EQ(cli({"calc", "1", "m", "--digits"}).status, 2);
}

TEST_F(CliWindowTest, ListsAndErrors) {
    // The names come out sorted, not in file order (Length is the first line of the file), and
    // Currencies is listed even though the unit file has no line for it.
    EXPECT_EQ(cli({"categories"}).out,
              "Currencies\nFlowrate (Mass or Volume)\nLength\nTemperature\nVelocity (Linear or Angular)\n");
    // units prints the category's units in the order of the file.
    EXPECT_EQ(cli({"units", "Length"}).out, "m\nkm\n");
    // An unknown category is a usage error (2), not a failed conversion (1), for units and for
    // calc.
    EXPECT_EQ(cli({"units", "Nowhere"}).status, 2);
    EXPECT_EQ(cli({"calc", "--category", "Nowhere", "1", "m", "ft"}).status, 2);
    // --density with no value, and calc with no TO unit, are usage errors too.
    EXPECT_EQ(cli({"calc", "--density"}).status, 2);
    EXPECT_EQ(cli({"calc", "1", "m"}).status, 2);
}

// The shipped unit file read once: the window's side list and unit lists and the
// categories verb show what the reader gives, the currencies once.
TEST(OneUnitFile, TheWindowAndTheCategoriesVerbShowTheReadersCategories) {
    // The macro names the shipped data folder. The catalog is read from it once, and both the
    // window and the categories verb are compared with that one reading.
    const std::string folder = VELMORA_SHIPPED_DATA_DIR;
    const platform::StdFileSystem disk;
    const reference::UnitCatalog catalog = reference::UnitCatalog::Read(disk, folder);
    // names is a copy, so it can be sorted below without touching the catalog. The sort is stable,
    // so names that differ only in case keep the reader's order.
    std::vector<std::string> names = catalog.names();
    // kCurrencies must appear exactly once among the reader's names. More than 20 names rules out
    // a nearly empty read passing.
    EXPECT_EQ(std::count(names.begin(), names.end(), engine::kCurrencies), 1);
    EXPECT_GT(names.size(), 20u);
    // The side list is sorted as a sorted list control sorts, without regard to case.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return engine::LessIgnoringCase(a, b); });

    // The form gets its own table, shared values and fake dialogs, screen and process control, but
    // the real disk, so Form_Load reads the same folder the catalog came from.
    engine::UnitTable table;
    reference::SharedValues shared;
    test::RecordingDialogs dialogs;
    dialogs.default_answer = true;  // corrosion rates convert in this window
    test::FakeScreen screen{19200, 14400};
    test::FakeProcessControl process;
    window::Form2 form(table, shared, window::Form2Services{dialogs, screen, process, disk}, folder);
    // Form_Load fills the side list List1 and must run before List1 is read. Its items must equal
    // the case-insensitive sort of the reader's names.
    form.Form_Load();
    EXPECT_EQ(form.List1.items(), names);

    // The categories verb, given the same folder, must print that same sorted order, one name per
    // line.
    std::string printed;
    for (const std::string& name : names) printed += name + "\n";
    EXPECT_EQ(run_cli({"categories"}, "", folder).out, printed);

    // Choosing each category in the side list must fill both unit lists with the catalog's units
    // in order. An empty unit list fails the test for that category, by name.
    for (int i = 0; i < form.List1.list_count(); ++i) {
        const std::string name = form.List1.item(i);
        if (name == engine::kCurrencies) continue;  // the rates file fills its lists
        // The unit lists are read only after the index is set, so they hold this category's units.
        form.List1.set_list_index(i);
        const std::vector<std::string> units = catalog.units(name);
        EXPECT_FALSE(units.empty()) << name;
        EXPECT_EQ(form.List2.items(), units) << name;
        EXPECT_EQ(form.List4.items(), units) << name;
    }
}

TEST_F(CliWindowTest, CategoriesMatchExactlyThenIgnoringCase) {
    // A name with no exact match is looked up ignoring case, in units, calc and convert alike.
    // "length" lists the fixture's m and km.
    const Outcome lower = cli({"units", "length"});
    EXPECT_EQ(lower.status, 0);
    EXPECT_EQ(lower.out, "m\nkm\n");
    EXPECT_EQ(cli({"calc", "--category", "TEMPERATURE", "--", "-40", "C", "F"}).out, "-40.000\n");
    // convert prints the engine's result without calc's fixed three decimals, so 1 km is " 1000".
    EXPECT_EQ(cli({"convert", "--category", "length", "1", "km", "m"}).out, " 1000\n");

    // A name that matches neither way is a usage error with stdout empty. stderr suggests the
    // nearest name, both for a misspelling ("Lenght") and for a lower-case part of a name
    // ("flow").
    const Outcome typo = cli({"units", "Lenght"});
    EXPECT_EQ(typo.status, 2);
    EXPECT_EQ(typo.out, "");
    EXPECT_NE(typo.err.find("no category \"Lenght\"; nearest: \"Length\""), std::string::npos) << typo.err;
    const Outcome part = cli({"calc", "--category", "flow", "1", "kg/s", "Lit/s"});
    EXPECT_EQ(part.status, 2);
    EXPECT_NE(part.err.find("nearest: \"Flowrate (Mass or Volume)\""), std::string::npos) << part.err;
    // batch refuses an unknown category with status 2 as well, even with no input lines.
    EXPECT_EQ(cli({"batch", "--category", "Nowhere"}).status, 2);
}

TEST(MatchCategory, ExactBeforeCaseBeforeNearest) {
    // Both "Length" and "LENGTH" are present so that an exact match can be told from a
    // case-insensitive one: "LENGTH" finds itself, while "length" is expected to give "Length".
    const std::vector<std::string> names = {"Length", "LENGTH", "Temperature", "Time", "Currencies"};
    EXPECT_EQ(MatchCategory("LENGTH", names).name, "LENGTH");
    EXPECT_EQ(MatchCategory("length", names).name, "Length");
    EXPECT_EQ(MatchCategory("currencies", names).name, "Currencies");
    // With no match, name tests false and nearest holds at most three suggestions, closest first.
    // "Tme" is one letter from "Time", and "temp" leads to "Temperature".
    const CategoryMatch none = MatchCategory("Tme", names);
    EXPECT_FALSE(none.name);
    ASSERT_FALSE(none.nearest.empty());
    EXPECT_EQ(none.nearest.front(), "Time");
    EXPECT_LE(none.nearest.size(), 3u);
    EXPECT_EQ(MatchCategory("temp", names).nearest.front(), "Temperature");
}

// Verbs that read the data folder say where they looked when there is none.
TEST(Cli, NoDataFolderIsAUsageErrorNamingTheFoldersSearched) {
    // The empty temporary folder has no data, and bin stands for the program's own folder. The
    // error must name both bin and share/velmora under the temporary folder, the places searched.
    const test::TempDir empty;
    const std::string bin = (empty.path() / "bin").string();
    // Each of these verbs reads the data folder, calc and batch with plain units included. So each
    // one is a usage error (2) with nothing on stdout.
    const std::vector<std::vector<std::string_view>> need_data = {
        {"categories"},
        {"units", "Length"},
        {"calc", "1", "km", "m"},
        {"convert", "--category", "Length", "1", "km", "m"},
        {"batch", "--category", "Length"},
    };
    for (const auto& args : need_data) {
        SCOPED_TRACE(std::string(args[0]));
        const Outcome o = run_cli(args, "", bin);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(o.err.find("no data folder"), std::string::npos) << o.err;
        EXPECT_NE(o.err.find(bin), std::string::npos) << o.err;
        EXPECT_NE(o.err.find((empty.path() / "share" / "velmora").string()), std::string::npos) << o.err;
    }
    // The engine's own table needs no data.
    EXPECT_EQ(run_cli({"convert", "1", "ft", "in"}, "", bin).status, 0);
    // define, like convert with no category, needs no data folder.
    EXPECT_EQ(run_cli({"define", "Cup"}, "", bin).status, 0);
}

TEST(Cli, DictionaryVerbs) {
    // define prints "term : definition" on one line. A term of several words is given as several
    // arguments, as "Reynolds number" and "SI Prefixes" are.
    const Outcome cup = run_cli({"define", "Cup"});
    EXPECT_EQ(cup.status, 0);
    EXPECT_EQ(cup.out, "Cup : A unit of volume. 1 cup = 8 ozf, 236.6 cc\n");
    EXPECT_EQ(run_cli({"define", "Reynolds", "number"}).status, 0);
    EXPECT_NE(run_cli({"define", "SI", "Prefixes"}).out.find("(10)yotta (Y) : 1E+24\n"), std::string::npos);
    // An unknown term is a failure (1), not a usage error. stdout stays empty and the reason goes
    // to stderr.
    const Outcome none = run_cli({"define", "nosuch"});
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_FALSE(none.err.empty());
    // terms prints 400 lines, one term each, from "a" to "Zetta".
    const Outcome terms = run_cli({"terms"});
    EXPECT_EQ(terms.out.substr(0, 2), "a\n");
    EXPECT_EQ(terms.out.substr(terms.out.size() - 6), "Zetta\n");
    EXPECT_EQ(std::count(terms.out.begin(), terms.out.end(), '\n'), 400);
    // The order of the window's sorted term box, "G" before "g" included.
    platform::ComboBox box("Combo1", platform::ComboStyle::Editable, platform::Sorting::Sorted);
    // FillTermList fills a sorted, editable combo box like the window's term box. Its item order
    // must equal the verb's output byte for byte.
    dictionary::FillTermList(box);
    std::string shown;
    for (const std::string& item : box.items()) shown += item + "\n";
    EXPECT_EQ(terms.out, shown);
}

// One reading of the words for every verb: "--help" wins over any other mistake, and an
// option a verb does not take is refused by name.
TEST(Cli, OptionsAreReadOnceForEveryVerb) {
    // Each of these has a second fault as well: an unknown option, an option with no value, a
    // subcommand, or an extra word. --help still wins, with status 0 and usage text that starts
    // with the verb's name.
    for (const std::vector<std::string_view>& args :
         std::vector<std::vector<std::string_view>>{{"convert", "--bogus", "--help"},
                                                    {"calc", "--category", "--help"},
                                                    {"rates", "--help"},
                                                    {"rates", "import", "--help"},
                                                    {"terms", "extra", "--help"}}) {
        SCOPED_TRACE(std::string(args[0]) + " " + std::string(args[1]));
        const Outcome o = run_cli(args);
        EXPECT_EQ(o.status, 0);
        // rfind at position 0 matches only at the start, so this checks that stdout begins with
        // the usage line.
        EXPECT_EQ(o.out.rfind("Usage: velmora-cli " + std::string(args[0]), 0), 0u) << o.out;
    }
    // import refuses --source by name, update refuses an extra word, and a trailing --density asks
    // for its value. All three are usage errors.
    const Outcome source = run_cli({"rates", "import", "--source", "x", "file.xml"});
    EXPECT_EQ(source.status, 2);
    EXPECT_NE(source.err.find("unknown option --source"), std::string::npos) << source.err;
    const Outcome extra = run_cli({"rates", "update", "now"});
    EXPECT_EQ(extra.status, 2);
    EXPECT_NE(extra.err.find("update takes no argument \"now\""), std::string::npos) << extra.err;
    const Outcome missing = run_cli({"calc", "--density"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("--density needs a value"), std::string::npos) << missing.err;
}

// An unknown option is named as one, wherever it stands and however it is written, with the
// nearest known option when one is near; a negative value is not an option.
TEST(Cli, UnknownOptionsAreNamedWithTheNearestAtEveryLevel) {
    struct Case {
        std::vector<std::string_view> args;
        std::string err;
    };
    // A short option (-j) and a misspelled long one (--jsn) both get --json as their nearest; -x
    // gets no suggestion. Before any verb, the message starts "velmora-cli:" and points to the
    // overall --help.
    const Case cases[] = {
        {{"convert", "-j", "5", "ft", "m"},
         "velmora-cli convert: unknown option -j; did you mean --json? (see velmora-cli convert --help)\n"},
        {{"convert", "5", "ft", "m", "-x"},
         "velmora-cli convert: unknown option -x (see velmora-cli convert --help)\n"},
        {{"convert", "--jsn", "5", "ft", "m"},
         "velmora-cli convert: unknown option --jsn; did you mean --json? (see velmora-cli convert --help)\n"},
        {{"--verison"}, "velmora-cli: unknown option --verison; did you mean --version? (see velmora-cli --help)\n"},
        {{"-x"}, "velmora-cli: unknown option -x (see velmora-cli --help)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args[0]) + " " + std::string(c.args.size() > 1 ? c.args[1] : ""));
        const Outcome o = run_cli(c.args);
        EXPECT_EQ(o.status, 2);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, c.err);
    }
    // "-40" reads as a value even with no "--" before it, because a negative number is not an
    // option. -40 C is -40 F.
    const Outcome negative = run_cli({"convert", "-40", "C", "F"});
    EXPECT_EQ(negative.status, 0) << negative.err;
    EXPECT_EQ(negative.out, "-40\n");
}

TEST(Cli, ConvertPrintsTheResultVerbatim) {
    struct Case {
        std::vector<std::string_view> args;
        const char* want;
    };
    // convert prints the engine's text as it comes: 1000 kg/m^3 is 62.4279605761446 lb/ft^3.
    // Number formats give bare digits, with no leading space.
    const Case cases[] = {
        {{"convert", "1000", "kg/m^3", "lb/ft^3"}, " 62.4279605761446\n"},
        {{"convert", "--", "-40", "C", "F"}, "-40\n"},
        {{"convert", "--category", "Number formats", "255", "Decimal", "Hexadecimal"}, "FF\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = run_cli(c.args);
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.out, c.want);
        EXPECT_EQ(o.err, "");
    }
}

TEST(Cli, ExitStatusTellsSuccessFailureAndUsage) {
    struct Case {
        std::vector<std::string_view> args;
        std::string input;
        int status;
        const char* out;
    };
    // A failed conversion still prints " 0" (or an empty line for number formats) with status 1,
    // while 0 m and 32 F give a true zero with status 0. batch without --strict ends with 0
    // however many lines fail. With --strict, one failed or malformed line makes the status 1, but
    // a zero result does not. convert does not take --strict and answers it with 2.
    const Case cases[] = {
        {{"convert", "1", "m", "kg"}, "", 1, " 0\n"},
        {{"convert", "0", "m", "ft"}, "", 0, " 0\n"},  // a true zero is a result
        {{"convert", "32", "F", "C"}, "", 0, " 0\n"},
        {{"convert", "abc", "m", "ft"}, "", 1, " 0\n"},
        {{"convert", "1", "m/s", "ft"}, "", 1, " 0\n"},
        {{"convert", "--category", "Number formats", "12", "Decimal", "Nonsense"}, "", 1, "\n"},
        {{"define", "nosuch"}, "", 1, ""},
        {{"batch"}, "1\tft\tin\n1\tm\tkg\nshort\n", 0, " 12\n 0\n\n"},
        {{"batch", "--strict"}, "1\tft\tin\n1\tm\tkg\n", 1, " 12\n 0\n"},
        {{"batch", "--strict"}, "1\tft\tin\nshort\n", 1, " 12\n\n"},
        {{"batch", "--strict"}, "1\tft\tin\n0\tkm\tm\n", 0, " 12\n 0\n"},
        {{"convert", "--strict", "1", "ft", "in"}, "", 2, ""},
        {{"define"}, "", 2, ""},
        {{"terms", "extra"}, "", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args[0]) + " " + std::string(c.args.back()));
        const Outcome o = run_cli(c.args, c.input);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
    }
}

// A value read only in part keeps its result and says on stderr what was ignored.
TEST(Cli, PartReadValuesWarnOnStderr) {
    struct Case {
        const char* value;
        const char* same_as;
        const char* warning;
    };
    // Only the leading number is kept and the rest is reported. "12abc" ft reads as 12 ft, the
    // same 144 in as a plain 12, with status 0 and a warning naming the text that was dropped.
    const Case cases[] = {
        {"1.5.5", "1.5", "velmora-cli: value \"1.5.5\": Read as 1.5 (\".5\" ignored)\n"},
        {"12abc", "12", "velmora-cli: value \"12abc\": Read as 12 (\"abc\" ignored)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Outcome part = run_cli({"convert", c.value, "ft", "in"});
        const Outcome whole = run_cli({"convert", c.same_as, "ft", "in"});
        EXPECT_EQ(part.out, whole.out);
        EXPECT_EQ(part.status, 0);
        EXPECT_EQ(part.err, c.warning);
        EXPECT_EQ(whole.err, "");
    }
    // In batch the warning carries the input line's number; "2x" ft gives 24 in.
    const Outcome batch = run_cli({"batch"}, "1\tft\tin\n2x\tft\tin\n");
    EXPECT_EQ(batch.out, " 12\n 24\n");
    EXPECT_EQ(batch.err, "velmora-cli: line 2: value \"2x\": Read as 2 (\"x\" ignored)\n");
    // Number formats read digits of their own base: "FF" is a whole value there.
    EXPECT_EQ(run_cli({"convert", "--category", "Number formats", "FF", "Hexadecimal", "Decimal"}).err, "");
}

// Values as written and results in several units; expected texts from the definitions
// (1 ft = 12 in, 1 in = 25.4 mm, 1 h = 60 min).
TEST(Cli, ValuesAsWrittenAndResultsInSeveralUnits) {
    struct Case {
        std::vector<std::string_view> args;
        const char* out;
        int status;
        const char* err;
    };
    // A value written with its units stands for VALUE FROM: 4'-8 3/8" is 48 + 8.375 = 56.375 in,
    // and 1:30:00 h is 1.5 h = 90 min. A list TO splits the result: 1.75 m is 68.8976 in = 5 ft
    // 8.8976 in, 2.3 h is 2 h 18 min, and -0.3556 m is -14 in = -1 ft 2 in. "2,5" without the
    // decimal comma fails (1). A mixed value whose units do not convert is a usage error (2) with
    // two lines.
    const Case cases[] = {
        {{"convert", "5 ft 3 in", "cm"}, " 160.02\n", 0, ""},  // 63 x 2.54
        {{"convert", "5'3\"", "cm"}, " 160.02\n", 0, ""},
        {{"convert", "4'-8 3/8\"", "in"}, " 56.375\n", 0, ""},
        {{"convert", "2 h 30 min", "min"}, " 150\n", 0, ""},
        {{"convert", "1:30:00", "h", "min"}, " 90\n", 0, ""},
        {{"convert", "3/8", "in", "mm"}, " 9.525\n", 0, ""},
        {{"convert", "1 1/2", "in", "mm"}, " 38.1\n", 0, ""},
        {{"convert", "1,000", "psi", "psi"}, " 1000\n", 0, ""},
        {{"convert", "1.75", "m", "ft;in"}, "5 ft 8.8976 in\n", 0, ""},  // 68.8976377952756 in
        {{"convert", "2.3", "h", "h;min"}, "2 h 18 min\n", 0, ""},
        {{"convert", "--", "-0.3556", "m", "ft+in"}, "-1 ft 2 in\n", 0, ""},
        {{"convert", "--fraction", "64", "7.5", "mm", "in"}, "\u2248 19/64 in (+0.0016 in)\n", 0, ""},
        {{"convert", "--fraction", "64", "25.4", "mm", "in"}, "1 in\n", 0, ""},
        {{"convert", "--fraction", "16", "68.99", "in", "ft;in"}, "\u2248 5 ft 9 in (+0.0100 in)\n", 0, ""},
        {{"convert", "--decimal-comma", "2,5", "ft", "in"}, " 30\n", 0, ""},
        {{"convert", "--decimal-comma", "1.234,5", "m", "cm"}, " 123450\n", 0, ""},
        {{"convert", "--decimal-comma", "1,25", "ft", "in"}, " 15\n", 0, ""},
        {{"convert", "--decimal-comma", "1", "in", "ft"}, " ,0833333333333333\n", 0, ""},
        {{"convert", "2,5", "bar", "bar"},
         " 0\n",
         1,
         "velmora-cli: value \"2,5\": 2,5: write 2.5, or choose the decimal comma (View > Number format)\n"},
        {{"convert", "5 ft 3 kg", "cm"},
         "",
         2,
         "velmora-cli: value \"5 ft 3 kg\": 5 ft 3 kg: ft and kg do not convert to one another\n"
         "velmora-cli convert: needs VALUE FROM TO; only a VALUE written with its units (\"5 ft 3 in\") stands for "
         "VALUE FROM (see velmora-cli convert --help)\n"},
        {{"convert", "--fraction", "3", "1", "in", "in"},
         "",
         2,
         "velmora-cli convert: --fraction needs 2, 4, 8, 16, 32 or 64 (see velmora-cli convert --help)\n"},
    };
    // --fraction 64 rounds to 64ths: 7.5 mm is 0.29528 in and 19/64 is 0.296875, so the note reads
    // +0.0016 in after the ≈ sign. 25.4 mm is exactly 1 in and gets neither. With --decimal-comma,
    // "," is the decimal mark and "." groups thousands: 1.234,5 m is 123450 cm, and 1 in is
    // ",0833333333333333" ft.
    for (const Case& c : cases) {
        std::string trace;
        for (std::string_view a : c.args) trace += std::string(a) + " ";
        SCOPED_TRACE(trace);
        const Outcome o = run_cli(c.args);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.err, c.err);
    }
    const Outcome batch = run_cli({"batch"}, "5 ft 3 in\tcm\n2,5\tbar\tbar\n1.75\tm\tft;in\n5 ft 3 in\tm\tcm\n");
    // 5 ft 3 in = 63 in = 63 x 2.54 cm = 160.02 cm, from the value's own units as the window reads it.
    EXPECT_EQ(batch.out, " 160.02\n 0\n5 ft 8.8976 in\n 160.02\n");
    EXPECT_EQ(batch.err,
              "velmora-cli: line 2: value \"2,5\": 2,5: write 2.5, or choose the decimal comma (View > Number format)\n"
              "velmora-cli: line 4: value \"5 ft 3 in\": it carries its own units (ft;in), which take the place of "
              "the from-unit \"m\"\n");
    // With --decimal-comma, batch reads every line that way: 2,5 ft is 30 in.
    const Outcome comma = run_cli({"batch", "--decimal-comma"}, "2,5\tft\tin\n1\tin\tft\n");
    EXPECT_EQ(comma.out, " 30\n ,0833333333333333\n");
}

// One rule for convert and calc, the window's: a value written with its own units converts from
// them, and a FROM given too is not used. It converts (status 0) or fails (status 1), and
// stderr never says otherwise.
TEST(Cli, AValueWithItsOwnUnitsConvertsFromThemInConvertAndCalc) {
    // The shipped folder supplies the Length category that calc is asked for here.
    const std::string shipped = VELMORA_SHIPPED_DATA_DIR;
    struct Case {
        std::vector<std::string_view> args;
        const char* out;
        int status;
        std::vector<const char*> err_has;
    };
    // Both verbs must give the same warning, naming the units taken and the FROM set aside.
    const char* const taken = "it carries its own units (ft;in), which take the place of the from-unit \"m\"";
    const char* const kg = "it carries its own units (kg), which take the place of the from-unit \"m\"";
    // 5 ft 3 in = 63 x 2.54 cm = 160.02 cm.
    const Case cases[] = {
        {{"convert", "5 ft 3 in", "m", "cm"}, " 160.02\n", 0, {taken}},
        {{"calc", "--category", "Length", "5 ft 3 in", "m", "cm"}, " 160.020\n", 0, {taken}},
        {{"convert", "12.5 kg", "m", "ft"}, " 0\n", 1, {kg, "velmora-cli: "}},
        // A value on a scale goes into the from box as one with units does: 4/0 AWG is 0.46 in.
        {{"calc", "4/0 AWG", "mm"}, " 11.684\n", 0, {}},
        {{"calc", "--category", "Length", "12.5 kg", "m", "ft"},
         "0.000 x E+00\n",
         1,
         {kg, "Error !\n", "velmora-cli: No conversion from \"kg\" to \"ft\""}},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (std::string_view a : c.args) trace += std::string(a) + " ";
        SCOPED_TRACE(trace);
        const Outcome o = run_cli(c.args, "", shipped);
        EXPECT_EQ(o.out, c.out);
        EXPECT_EQ(o.status, c.status);
        for (const char* part : c.err_has) EXPECT_NE(o.err.find(part), std::string::npos) << o.err;
        // Whether the conversion works or not, stderr must never say "no result" or "ignored",
        // either of which would contradict the status. 12.5 kg to ft fails on kg against ft, the
        // value's own unit, not on m.
        EXPECT_EQ(o.err.find("no result"), std::string::npos) << o.err;
        EXPECT_EQ(o.err.find("ignored"), std::string::npos) << o.err;
    }
}

// calc says why a conversion failed in a category with a density or diameter road: the
// unknown name with the nearest names, the two dimensions, or the parameter still needed.
TEST(Cli, CalcSaysTheTrueReasonOfAFailure) {
    const std::string shipped = VELMORA_SHIPPED_DATA_DIR;
    struct Case {
        std::vector<std::string_view> args;
        const char* reason;
    };
    // Each case fails (1). An unknown unit gives FURLONG as the nearest name. ft against kg stays
    // a mismatch of dimensions even with a density given. Only the flow case, which lacks its
    // density, asks for one.
    const Case cases[] = {
        {{"calc", "--category", "Viscosity", "10", "ft", "furlongz"}, "FURLONG"},
        {{"calc", "--category", "Viscosity", "10", "ft", "kg"}, "different dimensions"},
        {{"calc", "--category", "Viscosity", "--density", "1000", "10", "ft", "kg"}, "different dimensions"},
        {{"calc", "--category", "Flowrate (Mass or Volume)", "1", "Lit/s", "kg/s"}, "needs a density"},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (std::string_view a : c.args) trace += std::string(a) + " ";
        SCOPED_TRACE(trace);
        const Outcome o = run_cli(c.args, "", shipped);
        EXPECT_EQ(o.status, 1);
        // The reason is searched only after "velmora-cli: No ", so text on an earlier line of
        // stderr does not count.
        const std::size_t at = o.err.find("velmora-cli: No ");
        ASSERT_NE(at, std::string::npos) << o.err;
        EXPECT_NE(o.err.find(c.reason, at), std::string::npos) << o.err;
        // Every other case must not mention a density anywhere on stderr, since a density cannot
        // fix a mismatch of dimensions.
        if (std::string_view(c.reason) != "needs a density") {
            EXPECT_EQ(o.err.find("needs a density"), std::string::npos) << o.err;
        }
    }
}

// With --json an outcome the verb has no object for still gives one JSON object on stdout,
// with the exit status and what was said on stderr; the status itself does not change.
TEST(Cli, JsonErrorsAreOneObjectToo) {
    struct Case {
        std::vector<std::string_view> args;
        int status;
    };
    // Each of these stops before any conversion: a bad unit for all, a missing TO, an unknown
    // option, a missing term, and "--json=yes" followed by a missing TO. So the status is 2 while
    // --json still shapes the output.
    const Case cases[] = {
        {{"all", "--json", "1", "zzz"}, 2},
        {{"convert", "--json", "5", "ft"}, 2},
        {{"convert", "--json", "-x", "5", "ft", "m"}, 2},
        {{"define", "--json"}, 2},
        {{"convert", "--json=yes", "5", "ft"}, 2},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (std::string_view a : c.args) trace += std::string(a) + " ";
        SCOPED_TRACE(trace);
        const Outcome o = run_cli(c.args);
        EXPECT_EQ(o.status, c.status);
        // Exactly one newline means the object sits on one line. The errors array, joined with a
        // newline after each entry, must equal stderr byte for byte, so every stderr line appears
        // once and in order.
        ASSERT_EQ(std::count(o.out.begin(), o.out.end(), '\n'), 1) << o.out;
        const auto j = nlohmann::json::parse(o.out);
        EXPECT_EQ(j["ok"], false);
        EXPECT_EQ(j["status"], c.status);
        ASSERT_FALSE(j["errors"].empty());
        std::string said;
        for (const auto& line : j["errors"]) said += line.get<std::string>() + "\n";
        EXPECT_EQ(said, o.err);
    }
    // A failed conversion keeps its own object; without --json nothing is added.
    EXPECT_EQ(nlohmann::json::parse(run_cli({"convert", "--json", "5", "zzz", "m"}).out)["input"]["from"], "zzz");
    // Without --json, all with an unknown unit leaves stdout empty.
    EXPECT_EQ(run_cli({"all", "1", "zzz"}).out, "");
}

TEST(Cli, JsonIsOneObjectPerCommand) {
    // "1x" is echoed as written in input.value and read as 1. result is the printed text and
    // number the double. The part-read warning lands in warnings without the "velmora-cli:"
    // prefix.
    const Outcome ok = run_cli({"convert", "--json", "1x", "km", "m"});
    EXPECT_EQ(ok.status, 0);
    ASSERT_EQ(std::count(ok.out.begin(), ok.out.end(), '\n'), 1);
    const auto j = nlohmann::json::parse(ok.out);
    EXPECT_EQ(j["input"]["value"], "1x");
    EXPECT_EQ(j["input"]["from"], "km");
    EXPECT_EQ(j["result"], " 1000");
    EXPECT_EQ(j["number"], 1000.0);
    EXPECT_EQ(j["ok"], true);
    EXPECT_EQ(j["explanation"].size(), 1u);
    EXPECT_EQ(j["warnings"][0], "Read as 1 (\"x\" ignored)");

    // A failed conversion gives ok false and a null number but keeps the " 0" text. The
    // explanation says why: the m^3 of the FROM finds no power ^3 in the TO.
    const Outcome failed = run_cli({"convert", "--json", "1", "kg/m^3", "lb/gal-s"});
    EXPECT_EQ(failed.status, 1);
    const auto f = nlohmann::json::parse(failed.out);
    EXPECT_EQ(f["ok"], false);
    EXPECT_TRUE(f["number"].is_null());
    EXPECT_EQ(f["result"], " 0");
    EXPECT_NE(f["explanation"].dump().find("no matching power ^3"), std::string::npos);

    // definition is the printed line without its newline. A missing term echoes its words joined
    // with one space ("no such") and gives a null definition.
    const auto d = nlohmann::json::parse(run_cli({"define", "--json", "Cup"}).out);
    EXPECT_EQ(d["ok"], true);
    EXPECT_EQ(d["definition"].get<std::string>() + "\n", run_cli({"define", "Cup"}).out);
    const Outcome none = run_cli({"define", "--json", "no", "such"});
    EXPECT_EQ(none.status, 1);
    const auto n = nlohmann::json::parse(none.out);
    EXPECT_EQ(n["input"]["term"], "no such");
    EXPECT_TRUE(n["definition"].is_null());

    // Bytes that are not UTF-8 still give valid JSON.
    const Outcome bytes = run_cli({"convert", "--json", "1", "ft", "\xff"});
    EXPECT_EQ(bytes.status, 1);
    EXPECT_EQ(nlohmann::json::parse(bytes.out)["input"]["to"], "\xEF\xBF\xBD");
}

// Reciprocal dimensions give k / value and say so on stderr and in --json; 1 mi =
// 1609.344 m, 1 US gal = 3.785411784 L: 8 L/100 km is 29.4018229166667 mpg.
TEST(Cli, ReciprocalConversionsSaySo) {
    // 20 ms is 0.02 s, and 1 / 0.02 = 50 Hz. The reciprocal note goes to stderr even on success.
    const Outcome c = run_cli({"convert", "20", "ms", "Hz"});
    EXPECT_EQ(c.status, 0);
    EXPECT_EQ(c.out, " 50\n");
    EXPECT_EQ(c.err, "velmora-cli: reciprocal conversion\n");

    // 8 L per 100 km is 8 / 3.785411784 gal per 100000 / 1609.344 mi, and mpg is the second over
    // the first. --json adds reciprocal true and leaves the key out of a direct conversion.
    const auto j = nlohmann::json::parse(run_cli({"convert", "--json", "8", "L/100 km", "mpg"}).out);
    EXPECT_EQ(j["reciprocal"], true);
    EXPECT_NEAR(j["number"].get<double>(), (100000 / 1609.344) / (8 / 3.785411784), 1E-12);
    EXPECT_FALSE(nlohmann::json::parse(run_cli({"convert", "--json", "1", "km", "m"}).out).contains("reciprocal"));

    // In batch the note carries the line number. 5 min/km is 60 / 5 = 12 km/h.
    const Outcome b = run_cli({"batch"}, "20\tms\tHz\n1\tkm\tm\n5\tmin/km\tkm/h\n");
    EXPECT_EQ(b.out, " 50\n 1000\n 12\n");
    EXPECT_EQ(b.err, "velmora-cli: line 1: reciprocal conversion\nvelmora-cli: line 3: reciprocal conversion\n");

    // Zero has no reciprocal, so 0 L/100 km is a failure (1), not a zero result.
    const Outcome zero = run_cli({"convert", "0", "L/100 km", "mpg"});
    EXPECT_EQ(zero.status, 1);
    EXPECT_NE(zero.err.find("0 has no reciprocal"), std::string::npos) << zero.err;
}

// Two number formats convert as radices in every category: digits, no number in --json.
TEST(Cli, NumberFormatsAreRadicesInAnyCategory) {
    // The radix formats convert without --category: 255 is FF in base 16, and 10 is 1010 in base
    // 2. batch also reaches Roman, where 2024 is MMXXIV.
    EXPECT_EQ(run_cli({"convert", "255", "Decimal", "Hexadecimal"}).out, "FF\n");
    EXPECT_EQ(run_cli({"convert", "10", "Decimal", "Binary"}).out, "1010\n");
    EXPECT_EQ(run_cli({"batch"}, "255\tDecimal\tHexadecimal\n2024\tDecimal\tRoman\n").out, "FF\nMMXXIV\n");
    // A format's result is text only, so number is null. A format against a unit such as m is
    // refused as a failure, not as a usage error.
    const auto j = nlohmann::json::parse(run_cli({"convert", "--json", "255", "Decimal", "Hexadecimal"}).out);
    EXPECT_EQ(j["result"], "FF");
    EXPECT_TRUE(j["number"].is_null());
    const Outcome refused = run_cli({"convert", "255", "Decimal", "m"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("\"Decimal\" is a number format"), std::string::npos) << refused.err;
}

// In JSON the calc status line becomes status, and the density input is reported with its unit.
TEST_F(CliWindowTest, CalcJsonCarriesTheStatusCaption) {
    const Outcome o =
        cli({"calc", "--json", "--category", "Flowrate (Mass or Volume)", "--density", "1000", "1", "Lit/s", "kg/s"});
    EXPECT_EQ(o.status, 0);
    const auto j = nlohmann::json::parse(o.out);
    EXPECT_EQ(j["result"], " 1.000");
    EXPECT_EQ(j["number"], 1.0);
    EXPECT_EQ(j["ok"], true);
    EXPECT_EQ(j["status"], "Density:   1000.00  kg/m^3");
    EXPECT_EQ(j["input"]["density"]["unit"], "kg/m^3");

    // With --sci, number is 12350, read back from the rounded text 1.235 x E+04, not the 12345.678
    // that was converted.
    const auto sci =
        nlohmann::json::parse(cli({"calc", "--json", "--category", "Length", "--sci", "12345.678", "m", "m"}).out);
    EXPECT_EQ(sci["result"], "1.235 x E+04");
    EXPECT_DOUBLE_EQ(sci["number"].get<double>(), 12350);

    // A failed calc keeps the "Error !" caption as its status and gives a null number.
    const Outcome failed = cli({"calc", "--json", "--category", "Length", "1", "m", "kg"});
    EXPECT_EQ(failed.status, 1);
    const auto f = nlohmann::json::parse(failed.out);
    EXPECT_EQ(f["ok"], false);
    EXPECT_EQ(f["status"], "Error !");
    EXPECT_TRUE(f["number"].is_null());
}

// Every verb the overall help lists answers --help with its own usage.
TEST(Cli, EveryVerbHasHelpAndEveryHelpLineFits) {
    // The overall help is scanned for lines that begin "  velmora-cli " (14 characters). The word
    // at position 14 counts as a verb unless it starts with "-" or is the VERB placeholder. It
    // runs to the next space, or to the end of the line when find returns npos.
    const Outcome all = run_cli({"--help"});
    std::istringstream lines(all.out);
    std::vector<std::string> verbs;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("  velmora-cli ", 0) == 0 && line[14] != '-' && line.compare(14, 4, "VERB") != 0)
            verbs.push_back(line.substr(14, line.find(' ', 14) - 14));
    // At least seven verbs must be found, so a help layout the scan cannot read fails here instead
    // of passing with none.
    EXPECT_GE(verbs.size(), 7u);
    for (const std::string& verb : verbs) {
        SCOPED_TRACE(verb);
        const Outcome o = run_cli({verb, "--help"});
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.out.rfind("Usage: velmora-cli " + verb, 0), 0u) << o.out;
        EXPECT_EQ(o.err, "");
    }
    // Every line of every help text must fit in 79 characters.
    for (const std::string_view text : HelpTexts()) {
        std::istringstream in{std::string(text)};
        for (std::string line; std::getline(in, line);) EXPECT_LE(line.size(), 79u) << line;
    }
    // After "--", "--help" is a word like any other.
    EXPECT_EQ(run_cli({"define", "--", "--help"}).status, 1);
}

TEST(Cli, VersionIsTheProjectVersion) {
    const Outcome o = run_cli({"--version"});
    EXPECT_EQ(o.status, 0);
    // The version line is the program name and kVersion, with nothing else.
    EXPECT_EQ(o.out, std::string("velmora-cli ") + kVersion + "\n");
}

// 12000 is above the Roman limit. The engine's message and the failure both go to stderr, stdout
// gets an empty line, and the status is 1.
TEST(Cli, RomanLimitMessageGoesToStderr) {
    const Outcome o = run_cli({"convert", "--category", "Number formats", "12000", "Decimal", "Roman"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "\n");
    EXPECT_EQ(o.err,
              "message: Number should be integer, and less than 9999\n"
              "velmora-cli: the value \"12000\" does not convert from DECIMAL to ROMAN\n");
}

// --explain gives each step on stderr: the numerator's kg converts to lb, while the denominator's
// m^3 finds no cube in the TO, so the result stays " 0".
TEST(Cli, ExplainTellsWhyOnStderr) {
    const Outcome o = run_cli({"convert", "--explain", "1", "kg/m^3", "lb/gal-s"});
    EXPECT_EQ(o.out, " 0\n");
    EXPECT_NE(o.err.find("numerator 1: KG -> LB: KG -> LB in group 2 (mass)"), std::string::npos) << o.err;
    EXPECT_NE(o.err.find("denominator 1: M^3 -> GAL: the to-token has no matching power ^3"), std::string::npos)
        << o.err;
}

TEST(Cli, BatchKeepsOneLinePerInputLine) {
    const Outcome o = run_cli({"batch"}, "1\tft\tin\nbroken\n3\tkm\tm\r\n\n-1\tC\tF\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, " 12\n\n 3000\n\n 30.2\n");
    EXPECT_NE(o.err.find("line 2"), std::string::npos);
    EXPECT_NE(o.err.find("line 4"), std::string::npos);
    EXPECT_EQ(o.err.find("line 3"), std::string::npos);

    // In batch, number formats read each value in its FROM base: FF in hexadecimal is 255.
    const Outcome nf =
        run_cli({"batch", "--category", "Number formats"}, "10\tDecimal\tBinary\nFF\tHexadecimal\tDecimal\n");
    EXPECT_EQ(nf.out, "1010\n255\n");
}

// Input handed out as a pipe or a terminal hands it out: a few bytes a read, then reads that
// give nothing (or fail).
class TrickleInput final : public Input {
public:
    // step is the most bytes one read hands out. fails_at_end makes a read at the end of the text
    // also mark the input as bad.
    TrickleInput(std::string text, std::size_t step, bool fails_at_end = false)
        : text_(std::move(text)), step_(step), fails_at_end_(fails_at_end) {}
    std::size_t read(char* into, std::size_t size) override {
        // pos_ never passes text_.size(), so the subtraction cannot wrap. n is 0 once the text is
        // used up, or when size or step is 0.
        const std::size_t n = std::min({size, step_, text_.size() - pos_});
        // Each read at the end is counted, so the test can check that run stops after the first
        // empty read.
        if (n == 0) {
            ++reads_at_end;
            failed_ = fails_at_end_;
            return 0;
        }
        // Copies n bytes from pos_ into the caller's buffer, with no terminator added.
        text_.copy(into, n, pos_);
        pos_ += n;
        return n;
    }
    // Once a read at the end has set failed_ from fails_at_end_, it keeps that value.
    bool bad() const override { return failed_; }

    // Public so the test can read it after run returns.
    int reads_at_end = 0;

private:
    std::string text_;
    std::size_t pos_ = 0;
    std::size_t step_;
    bool fails_at_end_;
    bool failed_ = false;
};

TEST(Cli, BatchReadsLinesHandedOutAFewBytesAtATime) {
    const std::vector<std::string_view> args{"batch"};
    // Steps of 1, 2 and 5 bytes split lines and the CRLF pair across reads. 64 bytes is more than
    // the 23-byte text, so it comes in a single read.
    for (const std::size_t step : {1, 2, 5, 64}) {
        // The last line has no line end; after the end of the input nothing is read again,
        // as a terminal would wait for another end.
        TrickleInput in("1\tft\tin\n3\tkm\tm\r\n-1\tC\tF", step);
        StringOutput out, err;
        EXPECT_EQ(run(args, in, out, err, Environment{}), 0) << step;
        EXPECT_EQ(out.str(), " 12\n 3000\n 30.2\n") << step;
        EXPECT_EQ(err.str(), "") << step;
        // Exactly one read at the end is allowed; a second one would wait on a terminal.
        EXPECT_EQ(in.reads_at_end, 1) << step;
    }
    // A failed read ends the input: what was read before it is converted, and the status says so.
    TrickleInput broken("1\tft\tin\n", 3, true);
    StringOutput out, err;
    EXPECT_EQ(run(args, broken, out, err, Environment{}), 2);
    EXPECT_EQ(out.str(), " 12\n");
    EXPECT_NE(err.str().find("velmora-cli batch: error reading standard input\n"), std::string::npos) << err.str();
}

TEST(Cli, UsageErrorsExitNonZero) {
    // No verb, an unknown verb, a missing TO, a --category with no value, an unknown option, and
    // an extra batch word: each gives status 2, a message, and nothing on stdout.
    const std::vector<std::vector<std::string_view>> bad = {
        {},
        {"frobnicate"},
        {"convert", "1", "m"},
        {"convert", "--category"},
        {"convert", "--bogus", "1", "m", "ft"},
        {"batch", "extra"},
    };
    for (const auto& args : bad) {
        const Outcome o = run_cli(args);
        EXPECT_EQ(o.status, 2);
        EXPECT_FALSE(o.err.empty());
        EXPECT_EQ(o.out, "");
    }
    // Help is not an error: it ends with 0, and its text must hold that compound unit name.
    const Outcome help = run_cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("milli_g/deci_m^2-day"), std::string::npos);
}

TEST(Cli, OptionsAsScriptsWriteThem) {
    struct Case {
        std::vector<std::string_view> args;
        int status;
        const char* out;  // stdout, exactly
        const char* err;  // a part of stderr ("" for none at all)
    };
    // A null out accepts any non-empty stdout, as for the JSON and help texts. Boolean options
    // take =yes, =no, =1, =0 or nothing. "--category=" with nothing after it is a missing value. A
    // mistyped verb is matched to the nearest known one.
    const Case cases[] = {
        {{"convert", "--json=1", "1", "ft", "in"}, 0, nullptr, ""},
        {{"convert", "--json=no", "1", "ft", "in"}, 0, " 12\n", ""},
        {{"convert", "--explain=yes", "1", "ft", "in"}, 0, " 12\n", "FT -> IN in group 1"},
        {{"convert", "--category=Number formats", "255", "Decimal", "Hexadecimal"}, 0, "FF\n", ""},
        {{"convert", "--json=maybe", "1", "ft", "in"}, 2, "", "--json takes no value, or one of yes, no, 1, 0"},
        {{"convert", "--jsno", "1", "ft", "in"}, 2, "", "unknown option --jsno; did you mean --json?"},
        {{"convert", "--category=", "1", "ft", "in"}, 2, "", "--category needs a value"},
        {{"convrt", "1", "ft", "in"}, 2, "", "unknown verb \"convrt\"; did you mean \"convert\"?"},
        {{"zzzzzzzzzz"}, 2, "", "unknown verb \"zzzzzzzzzz\" (see"},
        {{"calc", "--digits=x", "1", "ft", "in"}, 2, "", "--digits needs a whole number from 1 to 15"},
        {{"calc", "--diameter", "two", "1", "m/s", "rad/s"}, 2, "", "--diameter needs a number, not \"two\""},
        {{"define", "--help=1"}, 0, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args.front()) + " " + std::string(c.args.size() > 1 ? c.args[1] : ""));
        const Outcome o = run_cli(c.args);
        EXPECT_EQ(o.status, c.status);
        if (c.out)
            EXPECT_EQ(o.out, c.out);
        else
            EXPECT_FALSE(o.out.empty());
        // *c.err is the first character, so an empty err selects the empty-stderr check.
        if (*c.err)
            EXPECT_NE(o.err.find(c.err), std::string::npos) << o.err;
        else
            EXPECT_EQ(o.err, "");
    }
}

TEST(Cli, ValuesAsTheyComeWarnWithTheirReason) {
    // bom holds the three-byte mark that may start a text. A value that begins with it reads as
    // the plain number, with no warning.
    const std::string bom = "\xEF\xBB\xBF";
    const std::string bom_value = bom + "1";
    struct Case {
        std::vector<std::string_view> args;
        int status;
        const char* out;
        const char* warning;  // a part of stderr, "" for none
    };
    // An empty value fails (1) with its own reason. 1e400 and -1e400 lie outside the double range,
    // so they fail with " 0" as well.
    const Case cases[] = {
        {{"convert", bom_value, "ft", "in"}, 0, " 12\n", ""},
        {{"convert", "", "m", "ft"}, 1, " 0\n", "empty: there is no number to convert"},
        {{"convert", "1e400", "m", "ft"}, 1, " 0\n", "beyond the number range"},
        {{"convert", "--", "-1e400", "m", "ft"}, 1, " 0\n", "beyond the number range"},
    };
    for (const Case& c : cases) {
        const Outcome o = run_cli(c.args);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.out, c.out);
        if (*c.warning)
            EXPECT_NE(o.err.find(c.warning), std::string::npos) << o.err;
        else
            EXPECT_EQ(o.err, "");
    }
    // Only the first line of batch input may start with the mark; the rest read as they are.
    const Outcome batch = run_cli({"batch"}, bom + "1\tft\tin\n2\tft\tin\n");
    EXPECT_EQ(batch.out, " 12\n 24\n");
    EXPECT_EQ(batch.err, "");
}

}  // namespace
}  // namespace velmora::cli

namespace velmora::cli {
namespace {

// all converts the value into every unit of the FROM unit's category, one "unit<TAB>result" line
// each, in file order, with calc's three decimals: 2 km is 2000 m.
TEST_F(CliWindowTest, AllShowsTheValueInEveryUnitOfItsCategory) {
    // 1 km = 1000 m by the prefix's definition; -40 degrees is the same in C and F.
    Outcome o = cli({"all", "2", "km"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "m\t 2000.000\nkm\t 2.000\n");
    o = cli({"all", "--category", "temperature", "--", "-40", "C"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "C\t-40.000\nF\t-40.000\n");

    // Upper-case KM still finds km. The JSON names the category and gives each row its unit,
    // number and full text, with a null note.
    o = cli({"all", "--json", "2", "KM"});
    ASSERT_EQ(o.status, 0) << o.err;
    const auto j = nlohmann::json::parse(o.out);
    EXPECT_EQ(j["input"]["category"], "Length");
    ASSERT_EQ(j["rows"].size(), 2u);
    EXPECT_EQ(j["rows"][0]["unit"], "m");
    EXPECT_EQ(j["rows"][0]["number"], 2000.0);
    EXPECT_EQ(j["rows"][1]["full"], " 2");
    EXPECT_TRUE(j["note"].is_null());

    // An unknown unit, or no FROM at all, is a usage error for all.
    EXPECT_EQ(cli({"all", "1", "furlong-per-fortnight"}).status, 2);
    EXPECT_EQ(cli({"all", "1"}).status, 2);
}

TEST(Cli, AllListsEveryNumberFormat) {
    test::TempDir dir;
    // The test writes its own unit file with the four formats, and the rows follow its lines in
    // order.
    dir.write("units.txt",
              "#,#\n\"Number formats\",\"Decimal\",1\n\"Number formats\",\"Binary\",1\n"
              "\"Number formats\",\"Hexadecimal\",1\n\"Number formats\",\"Roman\",1\n");
    const Outcome o = run_cli({"all", "--category", "Number formats", "255", "Decimal"}, "", dir.path().string());
    EXPECT_EQ(o.status, 0) << o.err;
    // 255 = 2^8 - 1 = 0xFF = CC + L + V.
    EXPECT_EQ(o.out, "Decimal\t255\nBinary\t11111111\nHexadecimal\tFF\nRoman\tCCLV\n");
}

TEST_F(CliWindowTest, LogAppendsOneCsvLinePerResult) {
    // The log lives in the fixture's temporary folder, so every call appends to the same file.
    const std::string log = (dir.path() / "log.csv").string();
    EXPECT_EQ(cli({"convert", "--log", log, "1", "ft", "in"}).out, " 12\n");
    EXPECT_EQ(cli({"calc", "--log", log, "--category", "Length", "3", "km", "m"}).out, " 3000.000\n");
    // A failed conversion is no result: nothing is logged.
    EXPECT_EQ(cli({"convert", "--log", log, "1", "ft", "kg"}).status, 1);
    EXPECT_EQ(cli({"calc", "--log", log, "--category", "Flowrate (Mass or Volume)", "--density", "1000", "1", "kg/s",
                   "Lit/s"})
                  .status,
              0);
    // A missing file reads as empty text, so the comparison below fails instead of crashing.
    std::istringstream lines(platform::read_whole_file(log).value_or(""));
    std::vector<std::string> got;
    // Every line must end in a carriage return before its newline. A data line's leading time
    // field changes from run to run, so it is cut off at the first comma. The header, which starts
    // with "time,", is kept whole.
    for (std::string line; std::getline(lines, line);) {
        ASSERT_FALSE(line.empty());
        ASSERT_EQ(line.back(), '\r');
        line.pop_back();
        // The time leads each line; the rest is fixed.
        got.push_back(line.rfind("time,", 0) == 0 ? line : line.substr(line.find(',') + 1));
    }
    // The convert line has an empty category field, and the calc lines keep calc's three decimals.
    // The density line adds the parameter's name, value and unit. The failed kg line is absent.
    const std::vector<std::string> want = {
        std::string(reference::kLogHeader),
        ",1,ft,in,,,,12,",
        "Length,3,km,m,,,,3000.000,",
        "Flowrate (Mass or Volume),1,kg/s,Lit/s,Density,1000,kg/m^3,1.000,",
    };
    EXPECT_EQ(got, want);

    // A log that cannot be written is no silent success; the result still shows.
    const Outcome o = cli({"convert", "--log", (dir.path() / "missing" / "log.csv").string(), "1", "ft", "in"});
    // A log inside a folder that does not exist gives status 2, yet the result is still printed.
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, " 12\n");
    EXPECT_NE(o.err.find("--log"), std::string::npos);
}

}  // namespace
}  // namespace velmora::cli

namespace velmora::cli {
namespace {

// Scales through the verbs: 100 psig is 100 x 6894.757... Pa + 101325 Pa; against 95 kPa,
// 784.4757... kPa. 500 SCFM of air: 500/60 x 1.19529 mol/s x 28.9647 g/mol = 0.288510 kg/s.
TEST(Cli, ScalesConvertAndSayWhyTheyRefuse) {
    struct Case {
        std::vector<std::string_view> args;
        int status;
        const char* out_prefix;  // the start of stdout
        const char* err_part;    // a phrase of stderr, "" for an empty stderr
    };
    // 100 psig is 100 x 6894.757293 Pa + 101325 Pa = 790.800729 kPa. Against a 95 kPa atmosphere
    // (a bare 95 gives the same) it is 689.475729 + 95 = 784.475729 kPa. 4/0 AWG is 0.46 in x 25.4
    // = 11.684 mm, and 35 API is SG 141.5 / (131.5 + 35) = 0.8498. Out-of-range or gas-less values
    // fail (1). A bad --atmosphere, --gas or --impedance is a usage error (2), in batch too.
    const Case cases[] = {
        {{"convert", "100", "psig", "kPa"}, 0, " 790.800729316", ""},
        {{"convert", "--atmosphere", "95 kPa", "100", "psig", "kPa"}, 0, " 784.475729316", ""},
        {{"convert", "--atmosphere", "95", "100", "psig", "kPa"}, 0, " 784.475729316", ""},
        {{"convert", "--gas", "air", "500", "SCFM", "kg/s"}, 0, " .2885104", ""},
        {{"convert", "4/0", "AWG", "mm"}, 0, " 11.684", ""},
        // A value written with its scale stands for VALUE FROM, as a value with its units does.
        // 4/0 AWG is 0.46 in (ASTM B258); 35 degrees API is SG 141.5 / 166.5 at 60 F.
        {{"convert", "4/0 AWG", "mm"}, 0, " 11.684", ""},
        {{"convert", "35 API", "SG"}, 0, " .84984984984", ""},
        {{"convert", "41", "AWG", "mm"}, 1, " 0\n", "velmora-cli: AWG runs from 4/0 (also 0000 or -3) to 40"},
        {{"convert", "500", "SCFM", "kg/s"}, 1, " 0\n", "with a gas: pick one in the density prompt (--gas)"},
        {{"convert", "--atmosphere", "-1 kPa", "1", "psig", "kPa"}, 2, "", "--atmosphere needs a pressure above 0"},
        {{"convert", "--gas", "steam", "1", "SCF", "kg"}, 2, "", "--gas needs a gas name"},
        {{"batch", "--atmosphere", "nothing"}, 2, "", "--atmosphere needs a pressure above 0"},
        // P = V^2 / R: 1 mW into 50 ohms is sqrt(0.05) V; 1 V into 50 ohms 20 mW, 10 lg 20 dBm.
        {{"convert", "--impedance", "50", "0", "dBm", "V"}, 0, " .223606797", ""},
        {{"convert", "--impedance", "50 ohm", "1", "V", "dBm"}, 0, " 13.0102999", ""},
        {{"convert", "0", "dBm", "V"}, 1, " 0\n", "a power and a voltage meet only through an impedance"},
        {{"convert", "--impedance", "0", "0", "dBm", "V"}, 2, "", "--impedance needs a resistance above 0"},
        {{"batch", "--impedance", "x"}, 2, "", "--impedance needs a resistance above 0"},
    };
    // Only the start of stdout is compared, so long decimal tails need not match. 0 dBm is 1 mW,
    // and into 50 ohms that is sqrt(0.001 x 50) = 0.2236 V. 1 V gives 1/50 W = 20 mW, and 10 log10
    // 20 = 13.0103 dBm.
    for (const Case& c : cases) {
        const Outcome o = run_cli(c.args);
        std::string what;
        for (std::string_view a : c.args) what += std::string(a) + " ";
        EXPECT_EQ(o.status, c.status) << what << o.err;
        EXPECT_TRUE(o.out.starts_with(c.out_prefix)) << what << o.out;
        // An empty err_part requires an empty stderr; otherwise the phrase must appear in it.
        if (*c.err_part == '\0')
            EXPECT_EQ(o.err, "") << what;
        else
            EXPECT_NE(o.err.find(c.err_part), std::string::npos) << what << o.err;
    }
}

TEST_F(CliWindowTest, CalcTakesAPipeAndScaleOptions) {
    // The pipe table is copied from the shipped folder into the fixture's folder, because cli
    // searches only that folder.
    std::ifstream shipped(std::string(VELMORA_SHIPPED_DATA_DIR) + "/pipe-sizes.tsv");
    std::ostringstream table;
    table << shipped.rdbuf();
    dir.write("pipe-sizes.tsv", table.str());
    // 1 m/s at the rim of NPS 2 Sch 40 (52.48 mm inside, ASME B36.10M): 2 / 0.05248 rad/s.
    const Outcome pipe =
        cli({"calc", "--category", "Velocity (Linear or Angular)", "--pipe", "NPS 2 Sch 40", "1", "m/s", "rad/s"});
    // NPS 2 Sch 40 is 52.48 mm inside, so 1 m/s at the rim is 1 / 0.02624 m = 38.109 rad/s. The
    // status line shows the diameter used.
    EXPECT_EQ(pipe.status, 0);
    EXPECT_EQ(pipe.out, " 38.109\n");
    EXPECT_EQ(pipe.err, "Diameter:  52.48  mm\n");
    const Outcome unknown = cli({"calc", "--pipe", "NPS 2 Sch 41", "1", "m/s", "rad/s"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("--pipe names no size"), std::string::npos);
    // Where the category asks for a density, a refused scale keeps the caption that opens
    // the prompt; a gas typed there makes the standard flow a mass flow (0.288510 kg/s).
    const Outcome no_gas = cli({"calc", "--category", "Flowrate (Mass or Volume)", "500", "SCFM", "kg/s"});
    // Without a density, the caption shows 0 kg/m^3 and the failure asks for a density. With air
    // as the density, 500 SCFM becomes a mass flow of 0.2885 kg/s.
    EXPECT_EQ(no_gas.status, 1);
    EXPECT_EQ(no_gas.err,
              "Density:  0  kg/m^3\n"
              "velmora-cli: No result: this conversion needs a density; click the status label to enter one\n");
    const Outcome air =
        cli({"calc", "--category", "Flowrate (Mass or Volume)", "--density", "air", "500", "SCFM", "kg/s"});
    EXPECT_EQ(air.status, 0);
    EXPECT_EQ(air.out, " .2885\n");
    EXPECT_EQ(air.err, "SCFM at 60 °F and 14.696 psia, ideal gas; mass with air\n");
    // A gauge pressure against another atmosphere, stated on the status line.
    const Outcome gauge = cli({"calc", "--atmosphere", "95 kPa", "0", "barg", "kPa"});
    // 0 barg against a 95 kPa atmosphere is the atmosphere alone, 95.000 kPa.
    EXPECT_EQ(gauge.status, 0);
    EXPECT_EQ(gauge.out, " 95.000\n");
    EXPECT_EQ(gauge.err, "gauge, against 95 kPa\n");
}

TEST(Cli, BatchNamesTheLineOfARefusedScale) {
    // The refused line prints " 0", but without --strict the status stays 0. 12 AWG gives 2.0525
    // mm, and 1 ft gives 12 in.
    const Outcome o = run_cli({"batch"}, "12\tAWG\tmm\n96\tBrix\tSG\n1\tft\tin\n");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, " 2.05252538849395\n 0\n 12\n");
    EXPECT_EQ(o.err, "velmora-cli: line 2: Brix runs from 0 to 95 °Bx in the NIST table; 96 is outside it\n");
}

}  // namespace
}  // namespace velmora::cli

namespace velmora::cli {
namespace {

// A failed conversion keeps " 0" and exit 1 on stdout and says why in one line on stderr;
// batch says it for each failed line, with the line's number.
TEST(Cli, AFailureSaysWhy) {
    struct Case {
        const char* from;
        const char* to;
        const char* err;
    };
    // Each reason names both units with their dimensions in SI base units, or the nearest known
    // name for an unknown unit. C reads two ways, and both readings are named.
    const Case cases[] = {
        {"mph", "kg", "velmora-cli: \"mph\" is m s^-1 and \"kg\" is kg: different dimensions\n"},
        {"kg", "L", "velmora-cli: \"kg\" is kg and \"L\" is m^3: converting them needs a density\n"},
        {"m/s", "rad/s",
         "velmora-cli: \"m/s\" is m s^-1 and \"rad/s\" is s^-1 rad: converting them needs a diameter\n"},
        {"furlongz", "m", "velmora-cli: unknown unit \"furlongz\" (nearest: FURLONG)\n"},
        {"C", "kg",
         "velmora-cli: \"C\" is K and \"kg\" is kg: different dimensions, whatever the reading (C reads as "
         "temperature interval (K) or electric charge (s A))\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        const Outcome o = run_cli({"convert", "1", c.from, c.to});
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.out, " 0\n");
        // stderr must start with the reason and hold one newline, so the reason is all of stderr,
        // on one line.
        EXPECT_EQ(o.err.rfind(c.err, 0), 0u) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1);
    }
    // 60 mph is 60 x 1.609344 = 96.56064 km/h, and success leaves stderr empty.
    const Outcome ok = run_cli({"convert", "60", "mph", "km/h"});
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.err, "");
    // A value written in several units is a length like its units: against a speed the reason
    // names the two dimensions, not the unit list.
    const Outcome mixed = run_cli({"convert", "5 ft 3 in", "km/h"});
    EXPECT_EQ(mixed.status, 1);
    EXPECT_EQ(mixed.out, " 0\n");
    // The reason gives the mixed value's length through its last unit, "in", as m.
    EXPECT_EQ(mixed.err.rfind("velmora-cli: \"in\" is m and \"km/h\" is m s^-1: different dimensions", 0), 0u)
        << mixed.err;

    // Each failed batch line prints " 0" and one reason, and the status stays 0 without --strict.
    const Outcome batch = run_cli({"batch"}, "1\tft\tin\n1\tkg\tL\n60\tmph\tkm/h\nabc\tmph\tkm/h\n");
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.out, " 12\n 0\n 96.56064\n 0\n");
    EXPECT_EQ(batch.err,
              "velmora-cli: line 2: \"kg\" is kg and \"L\" is m^3: converting them needs a density\n"
              // The value's warning says why line 4 fails: no second line for it.
              "velmora-cli: line 4: value \"abc\": No number at the start: read as 0\n");
}

}  // namespace
}  // namespace velmora::cli

namespace velmora::cli {
namespace {

// psia and bara, which the dimensions read too, and the other marked pressures: the number
// and the scale's note the engine and the window give (tests/engine/pressure_marks.h).
TEST(Cli, MarkedPressuresGiveTheScalesNumberAndNote) {
    namespace pm = test::pressure_marks;
    // Every mark is converted to every plain pressure unit. The number must equal the ratio of
    // their pascal values within one part in 10^12.
    for (const pm::Mark& m : pm::kMarks)
        for (const pm::Plain& p : pm::kPlain) {
            SCOPED_TRACE(std::string(m.name) + " -> " + std::string(p.name));
            const double want = m.pascal / p.pascal;
            const Outcome plain = run_cli({"convert", pm::kValue, m.name, p.name});
            EXPECT_EQ(plain.status, 0);
            EXPECT_EQ(plain.err, "");
            // LeadingNumber reads the number at the start of the plain stdout text.
            EXPECT_NEAR(engine::LeadingNumber(plain.out), want, want * 1E-12);
            const Outcome json = run_cli({"convert", "--json", pm::kValue, m.name, p.name});
            const auto j = nlohmann::json::parse(json.out);
            // The JSON result plus a newline must equal the plain stdout, and the scale key must
            // equal the mark's note. value() gives an empty string where the key is absent.
            EXPECT_EQ(j["result"].get<std::string>() + "\n", plain.out);
            EXPECT_EQ(j.value("scale", std::string()), m.note);
            // The explanation names the road even where no basis is stated.
            EXPECT_EQ(j["explanation"], nlohmann::json::array({"scale: " + std::string(m.path)}));
        }
    // A scale's refusal is the reason, said once.
    const Outcome vacuum = run_cli({"convert", "--", "-10", "psia", "kPa"});
    // -10 psia is below zero absolute. The scale refuses it with one reason line and status 1.
    EXPECT_EQ(vacuum.status, 1);
    EXPECT_EQ(vacuum.err, "velmora-cli: below a perfect vacuum\n");
}

}  // namespace
}  // namespace velmora::cli
