// velmora-cli rates: update from a server on 127.0.0.1 inside the test, import from a file,
// and the exit statuses.
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/std_file_system.h"
#include "reference/rates_file.h"
#include "reference/rates_update.h"
#include "tests/support/loopback_http.h"
#include "tests/support/temp_dir.h"

namespace velmora::cli {
namespace {

using Answer = test::LoopbackHttpServer::Answer;

// Gives "<missing>" when the file cannot be read, so tests can compare against that text to assert
// that no file was written.
std::string read(const std::filesystem::path& path) { return platform::read_whole_file(path).value_or("<missing>"); }

// Fixtures come from the reference subfolder of the test data folder that the build passes in as
// VELMORA_TEST_DATA_DIR.
std::string fixture(const std::string& name) { return read(std::string(VELMORA_TEST_DATA_DIR) + "/reference/" + name); }

// The report as one line: wrapped lines joined, the program's prefix dropped.
std::string flat(std::string text) {
    const std::string prefix = "velmora-cli rates: ";
    // Each pass searches from the start and erases one prefix, wherever it stands, so the prefixes
    // on wrapped lines go too. For example, "velmora-cli rates: a\nvelmora-cli rates: b" ends as
    // "a b" once the newline becomes a space.
    for (std::size_t at; (at = text.find(prefix)) != std::string::npos;) text.erase(at, prefix.size());
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

// One run's exit status with everything it wrote to stdout and stderr.
struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// A program folder with units.txt and the shipped rates file, and a user folder.
class RatesVerbTest : public ::testing::Test {
protected:
    // With units.txt present the program folder counts as a data folder; NoDataFolderIsAUsageError
    // removes it to show the opposite. Currency.txt is a byte copy of the shipped file, so rate
    // checks run against real shipped data.
    RatesVerbTest() {
        program.write("units.txt", "#,#\n\"Length\",\"m\",1\n");
        program.write("Currency.txt", read(std::string(VELMORA_SHIPPED_DATA_DIR) + "/Currency.txt"));
    }
    // The vector is taken by value, so putting "rates" in front changes only this copy and each
    // test lists just the subverb and its arguments.
    Outcome cli(std::vector<std::string_view> args) {
        args.insert(args.begin(), "rates");
        std::istringstream in;
        std::ostringstream out, err;
        const int status =
            run(args, in, out, err, Environment{program.path().string(), (user.path() / "velmora").string()});
        return {status, out.str(), err.str()};
    }
    // Gives "<missing>" until some run writes the user's file.
    std::string users_rates() const { return read(user.path() / "velmora" / "Currency.txt"); }

    test::TempDir program;
    test::TempDir user;
};

TEST_F(RatesVerbTest, UpdateFetchesAndWritesTheUsersFile) {
    test::LoopbackHttpServer server;
    server.serve("/eurofxref-daily.xml", Answer{200, fixture("ecb_daily.xml")});
    const Outcome o = cli({"update", "--source", server.url("/eurofxref-daily.xml")});
    // On failure, stderr is printed to show why.
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_NE(flat(o.out).find("ECB reference rates 04 Dec 2026: 47 of 60 currencies."), std::string::npos) << o.out;
    EXPECT_NE(flat(o.out).find("missing from the file, so added: Brazilian Real, Chinese Yuan,"), std::string::npos)
        << o.out;
    EXPECT_NE(flat(o.out).find("kept as they were: Bangladesh Taka, Egyptian Pound,"), std::string::npos) << o.out;
    // The caption read back from the written file must carry the source's date, so the file itself
    // holds the fetched rates.
    EXPECT_EQ(reference::ReadRatesText(users_rates()).caption, "ECB reference rates 04 Dec 2026");
    std::istringstream lines(o.out);
    // Every report line stays within 79 characters.
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
}

TEST_F(RatesVerbTest, FailedUpdatesExitOneAndChangeNothing) {
    test::LoopbackHttpServer server;
    server.serve("/malformed.xml", Answer{200, fixture("ecb_truncated.xml")});
    server.serve("/error-page", Answer{200, "<html><body>Maintenance</body></html>"});
    // The first two paths answer 200 but carry a body that is refused. "/nothing-here" is never
    // served, and the test expects HTTP status 404 for it.
    const std::pair<std::string, const char*> cases[] = {
        {server.url("/malformed.xml"), "not well-formed XML"},
        {server.url("/error-page"), "no dated reference rates"},
        {server.url("/nothing-here"), "HTTP status 404"},
    };
    for (const auto& [url, says] : cases) {
        SCOPED_TRACE(url);
        const Outcome o = cli({"update", "--source", url});
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.out, "");
        EXPECT_NE(flat(o.err).find(says), std::string::npos) << o.err;
        EXPECT_NE(flat(o.err).find("The rates file is unchanged."), std::string::npos) << o.err;
        // A failed update must not even create the user's velmora folder.
        EXPECT_FALSE(std::filesystem::exists(user.path() / "velmora"));
    }
}

TEST_F(RatesVerbTest, ImportReadsTheSameXmlFromAFile) {
    const auto file = program.write("rates.xml", fixture("ecb_daily.xml"));
    const Outcome o = cli({"import", file.string()});
    EXPECT_EQ(o.status, 0) << o.err;
    // The first import finds no user file, so the .bak it leaves must hold the program's shipped
    // file.
    EXPECT_EQ(read(user.path() / "velmora" / "Currency.txt.bak"), read(program.path() / "Currency.txt"));

    // Ten bytes past kMaxRatesBytes, so the size limit refuses the file before any XML is parsed.
    const auto big = program.write("big.xml", std::string(reference::kMaxRatesBytes + 10, ' '));
    // Input that cannot be read is status 2; a document read but refused is a failed update, 1.
    const struct {
        std::string path;
        const char* says;
        int status;
    } failures[] = {
        {(program.path() / "absent.xml").string(), "absent.xml: No such file or directory", 2},
        {program.path().string(), ": Is a directory", 2},
        {big.string(), "larger than 1024 KiB", 2},
        {program.write("bad.xml", fixture("ecb_truncated.xml")).string(), "not well-formed XML", 1},
    };
    // This is the file the successful import wrote; each failure below must leave it byte for byte
    // the same.
    const std::string written = users_rates();
    for (const auto& [path, says, status] : failures) {
        SCOPED_TRACE(path);
        const Outcome bad = cli({"import", path});
        EXPECT_EQ(bad.status, status);
        EXPECT_NE(flat(bad.err).find(says), std::string::npos) << bad.err;
        EXPECT_EQ(users_rates(), written);
    }
}

// A source whose rates look wrong, a user's file cut short by a blank name line and a user's
// file made read-only: each named in the report, with exit 1 when nothing was written.
TEST_F(RatesVerbTest, UpdatesThatWouldLeaveWrongRates) {
    // Wraps cube elements in the smallest envelope that has one dated day.
    const auto day = [](const std::string& cubes) {
        return "<Envelope><Cube><Cube time='2026-12-11'>" + cubes + "</Cube></Cube></Envelope>";
    };
    const std::pair<std::string, std::vector<const char*>> refused[] = {
        // 1e308 dollars per euro: the riyal's euro rate overflows and every euro-based rate is 0.
        {day("<Cube currency='USD' rate='1e308'/><Cube currency='JPY' rate='160'/>"),
         {"Euro (EUR) would get the rate 0, not a finite positive number", "Japanese Yen (JPY)"}},
        // 1e-10 dollars per euro: a yen rate of 4.3e11 per riyal against the file's 2005 rate.
        {day("<Cube currency='USD' rate='1e-10'/><Cube currency='JPY' rate='160'/>"),
         {"Japanese Yen (JPY) would move from", "more than a factor 100"}},
    };
    // The program's shipped file is a snapshot to check that a refused import never writes into
    // the program folder.
    const std::string before = read(program.path() / "Currency.txt");
    for (const auto& [xml, says] : refused) {
        const auto file = program.write("rates.xml", xml);
        const Outcome o = cli({"import", file.string()});
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.out, "");
        for (const char* part : says) EXPECT_NE(flat(o.err).find(part), std::string::npos) << o.err;
        // A refused import writes no user file at all.
        EXPECT_EQ(users_rates(), "<missing>");
        EXPECT_EQ(read(program.path() / "Currency.txt"), before);
    }
}

TEST_F(RatesVerbTest, AUsersFileCutShortGetsThePublishedCurrenciesBack) {
    // The shipped file with a blank line after "Euro": the loader reads the currencies before it.
    std::string cut = read(program.path() / "Currency.txt");
    // The search starts at the newline before "Euro," so it matches a whole line that begins with
    // that name.
    const std::size_t euro = cut.find("\nEuro,");
    ASSERT_NE(euro, std::string::npos);
    // The first find gives the end of the Euro line; one past it is where the next line starts,
    // and the blank line goes in there.
    cut.insert(cut.find('\n', euro + 1) + 1, "\n");
    std::filesystem::create_directories(user.path() / "velmora");
    platform::StdFileSystem files;
    std::string error;
    const platform::FileSystem::Replacement mine[] = {{user.path() / "velmora" / "Currency.txt", cut}};
    ASSERT_TRUE(files.replace_files(mine, error)) << error;
    // The blank line stops the loader after 11 entries, which are the currencies up to Euro.
    ASSERT_EQ(reference::ReadRatesText(cut).entries.size(), 11u);

    const Outcome o = cli({"import", program.write("rates.xml", fixture("ecb_daily.xml")).string()});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_NE(flat(o.out).find("so added:"), std::string::npos) << o.out;
    std::map<std::string, double> rates;
    // A rate with no number reads as -1, so any such currency fails the checks below.
    for (const auto& e : reference::ReadRatesText(users_rates()).entries) rates[e.name] = e.rate.number.value_or(-1);
    // Every published currency has the source's rate: 0.84250 pounds and 1.08 dollars per euro,
    // 3.75 riyal per dollar.
    EXPECT_NEAR(rates.at("Pound Sterling"), 0.84250 / (1.08 * 3.75), 1e-16);
    EXPECT_NEAR(rates.at("Japanese Yen"), 162.50 / (1.08 * 3.75), 1e-13);
    EXPECT_NEAR(rates.at("US Dollar"), 1 / 3.75, 1e-16);
}

TEST_F(RatesVerbTest, AReadOnlyUsersFileRefusesTheUpdate) {
    namespace fs = std::filesystem;
    fs::create_directories(user.path() / "velmora");
    const fs::path mine = user.path() / "velmora" / "Currency.txt";
    platform::StdFileSystem files;
    std::string error;
    const platform::FileSystem::Replacement first[] = {{mine, read(program.path() / "Currency.txt")}};
    ASSERT_TRUE(files.replace_files(first, error)) << error;
    const auto xml = program.write("rates.xml", fixture("ecb_daily.xml"));

    // Without owner_write the file is read-only to its owner, so the import has to refuse it.
    fs::permissions(mine, fs::perms::owner_read | fs::perms::group_read);
    const Outcome o = cli({"import", xml.string()});
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(flat(o.err).find("cannot replace " + mine.string() + ": Permission denied (the file is read-only)"),
              std::string::npos)
        << o.err;
    // The refusal leaves the permission bits as they were and writes no backup.
    EXPECT_EQ(fs::status(mine).permissions(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_FALSE(fs::exists(mine.string() + ".bak"));

    // A writable file keeps its own bits, here private to its owner.
    fs::permissions(mine, fs::perms::owner_read | fs::perms::owner_write);
    // After the owner's bits become read and write, the import succeeds and the replaced file
    // keeps those bits.
    EXPECT_EQ(cli({"import", xml.string()}).status, 0);
    EXPECT_EQ(fs::status(mine).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(RatesVerbTest, UsageErrorsExitTwo) {
    // The cases are no subverb, an unknown subverb, --source without a URL, a stray argument, and
    // import with zero or two paths.
    const std::vector<std::vector<std::string_view>> cases = {
        {}, {"fetch"}, {"update", "--source"}, {"update", "extra"}, {"import"}, {"import", "a", "b"},
    };
    for (const auto& args : cases) {
        const Outcome o = cli(args);
        // The first argument labels the failing case; for the empty case the label is empty.
        EXPECT_EQ(o.status, 2) << (args.empty() ? "" : args[0]);
        EXPECT_NE(o.err.find("see velmora-cli rates --help"), std::string::npos) << o.err;
    }
}

// Without a data folder there is no rates file to start from, unless the user has one.
TEST_F(RatesVerbTest, NoDataFolderIsAUsageError) {
    // With units.txt gone there is no data folder to find, so there is no rates file to start
    // from.
    std::filesystem::remove(program.path() / "units.txt");
    const auto file = program.write("rates.xml", fixture("ecb_daily.xml"));
    const Outcome o = cli({"import", file.string()});
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("no data folder"), std::string::npos) << o.err;
    // The message must name the program folder among the folders it searched.
    EXPECT_NE(o.err.find(program.path().string()), std::string::npos) << "names the folders searched: " << o.err;
    EXPECT_EQ(users_rates(), "<missing>");
}

TEST_F(RatesVerbTest, HelpFitsAndTellsTheExitStatuses) {
    // The help for the verb and the help for each subverb must all state the same exit statuses.
    for (const auto& args : {std::vector<std::string_view>{"--help"}, {"update", "--help"}, {"import", "--help"}}) {
        const Outcome o = cli(args);
        EXPECT_EQ(o.status, 0);
        EXPECT_NE(flat(o.out).find("Exit status: 0 rates updated, 1 the update failed, 2 bad usage or no data "
                                   "folder."),
                  std::string::npos);
        std::istringstream lines(o.out);
        // Like the update report, every line of help fits in 79 characters.
        for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 79u) << line;
    }
}

}  // namespace
}  // namespace velmora::cli
