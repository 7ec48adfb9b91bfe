// One failure, one row of the wording table: the same requests through Calculate (the
// window's status line), velmora-cli's calc (the same window, headless) and its convert (the
// command line's words) give the kind the row names and that row's words for each reader.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "engine/text_match.h"
#include "engine/wording.h"
#include "tests/support/fake_services.h"
#include "tests/support/temp_dir.h"
#include "tests/window/window_fixture.h"
#include "window/application.h"
#include "window/status_line.h"

namespace velmora::test {
namespace {

using engine::Audience;
using engine::FailureKind;

struct Request {
    const char* value;
    const char* from;
    const char* to;
    FailureKind kind;
    // The reason each reader gives in the engine's words, empty where the row's words are all
    // there is: the window's from the walk's explanation, the command line's from the last
    // step it took (by dimension, which reads the names its own way).
    const char* reason;
    const char* cli_reason;
};

const Request kRequests[] = {
    {"", "m", "ft", FailureKind::NoValue, "", ""},
    {"   ", "km", "mile", FailureKind::NoValue, "", ""},
    {"abc", "m", "ft", FailureKind::NoNumber, "", ""},
    {"1e999", "m", "ft", FailureKind::ValueBeyondRange, "", ""},
    {"1,5", "m", "ft", FailureKind::ValueRefused, "1,5: write 1.5, or choose the decimal comma",
     "1,5: write 1.5, or choose the decimal comma"},
    {"1", "m", "furlongx", FailureKind::Units, "unknown unit name \"FURLONGX\"", "unknown unit \"furlongx\""},
    {"1", "m", "kg", FailureKind::Units, "\"M\" and \"KG\" are in different unit groups", "different dimensions"},
    {"1", "m", "", FailureKind::NoUnitTo, "", ""},
    // The units convert by their dimensions, the value does not: the walk's reading of the
    // pair ("unknown unit name "MPG"") is no reason.
    {"0", "L/100 km", "mpg", FailureKind::ValueRefused, "the dimensions are reciprocals, and 0 has no reciprocal",
     "the dimensions are reciprocals, and 0 has no reciprocal"},
    {"1E308", "m", "pm", FailureKind::OutOfRange, "", "the result leaves the number range"},
};

struct CliRun {
    int status;
    std::string err;
};

class WordingTest : public ::testing::Test, protected FakeDesktop {
protected:
    void SetUp() override {
        files.add_file("/data/units.txt", std::string(kSmallUnitFile));
        app = std::make_unique<window::Application>(services(), "/data");
        app->start();
        if (f().compact_layout()) f().mnuCompact.click();
        f().List1.set_list_index(index_of("Length"));
        folder.write("units.txt", std::string(kSmallUnitFile));
    }
    window::Form2& f() { return app->main(); }
    int index_of(std::string_view item) {
        for (int i = 0; i < f().List1.list_count(); ++i)
            if (f().List1.item(i) == item) return i;
        ADD_FAILURE() << "no category " << item;
        return -1;
    }
    void calculate(const Request& r) {
        f().Text1.set_text(r.value);
        f().Text2.set_text(r.from);
        f().Text4.set_text(r.to);
        f().Command1.press();
    }
    CliRun cli(std::vector<std::string_view> args) {
        std::istringstream in;
        std::ostringstream out;
        std::ostringstream err;
        const int status = cli::run(args, in, out, err, cli::Environment{folder.path().string()});
        return {status, err.str()};
    }
    static engine::FailureDetails details_of(const Request& r) {
        engine::FailureDetails d;
        d.value = engine::Trimmed(r.value);
        d.from = r.from;
        d.to = r.to;
        return d;
    }

    std::unique_ptr<window::Application> app;
    TempDir folder;
};

TEST_F(WordingTest, EveryKindHasOneRowAndWordsForTheStatusLine) {
    for (const engine::FailureWords& row : engine::FailureTable()) {
        EXPECT_EQ(&engine::WordsOf(row.kind), &row) << row.name;
        if (row.kind != FailureKind::None) {
            EXPECT_FALSE(row.status_line.empty()) << row.name;
        }
    }
}

TEST_F(WordingTest, EachReaderSaysTheRowOfTheKind) {
    for (const Request& r : kRequests) {
        const std::string request = std::string("\"") + r.value + "\" " + r.from + " -> " + r.to;
        const engine::FailureDetails details = details_of(r);

        // Calculate: the kind, and the status line's words of its row.
        calculate(r);
        const std::string status = app->presenter().StatusText.caption();
        EXPECT_EQ(window::ReadFailure(f().last_calculation(), app->shared()), r.kind) << request;
        // The same kind the conversion's own outcome reports.
        EXPECT_EQ(f().last_calculation().outcome.failure_kind, r.kind) << request;
        if (*r.reason == '\0') {
            EXPECT_EQ(status, engine::WordFailure(r.kind, Audience::StatusLine, details)) << request;
        } else {
            // "No conversion from "m" to "furlongx": unknown unit name "FURLONGX"; nearest: ..."
            engine::FailureDetails no_reason = details;
            const std::string before = engine::WordFailure(r.kind, Audience::StatusLine, no_reason);
            EXPECT_EQ(status.rfind(before, 0), 0U) << request << ": " << status;
            EXPECT_NE(status.find(r.reason), std::string::npos) << request << ": " << status;
        }

        // calc runs the same Calculate and says the status line's sentence on stderr.
        const CliRun calc = cli({"calc", "--category", "Length", "--", r.value, r.from, r.to});
        EXPECT_EQ(calc.status, 1) << request;
        EXPECT_NE(calc.err.find("velmora-cli: " + status + "\n"), std::string::npos) << request << ": " << calc.err;

        // convert says the command line's words of the same row: its own where the row has
        // them, else the engine's reason.
        const CliRun convert = cli({"convert", "--", r.value, r.from, r.to});
        EXPECT_EQ(convert.status, 1) << request;
        const std::string own = engine::WordFailure(r.kind, Audience::Cli, details);
        if (*r.cli_reason != '\0') {
            EXPECT_NE(convert.err.find(r.cli_reason), std::string::npos) << request << ": " << convert.err;
        } else if (!own.empty()) {
            EXPECT_NE(convert.err.find(own), std::string::npos) << request << ": " << convert.err;
        }
    }
}

// Where the two readers have words of their own for one kind, both come from its row.
TEST_F(WordingTest, TheWindowAndTheCommandLineSayNoValueEachInTheirOwnWords) {
    const engine::FailureWords& row = engine::WordsOf(FailureKind::NoValue);
    EXPECT_EQ(row.status_line, "No result: there is no value to convert");
    EXPECT_EQ(row.cli, "empty: there is no number to convert");
    const CliRun convert = cli({"convert", "--", "", "m", "ft"});
    EXPECT_EQ(convert.err.rfind("velmora-cli: value \"\": empty: there is no number to convert\n", 0), 0U)
        << convert.err;
}

}  // namespace
}  // namespace velmora::test
