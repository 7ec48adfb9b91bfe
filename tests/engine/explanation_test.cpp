// The explanation is the conversion's own record: it tells of a failure exactly when
// the conversion gives no result, and names the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/converter.h"
#include "engine/explain.h"
#include "engine/grammar.h"
#include "engine/unit_table.h"
#include "fuzz/fuzz_input.h"

namespace velmora::engine {
namespace {

std::string lines_of(const UnitTable& table, const Explanation& e) {
    std::string s;
    for (const std::string& line : ExplanationLines(table, e)) s += line + "\n";
    return s;
}

// One conversion, plain and recorded, must agree with its record both ways.
void expect_agreement(const UnitTable& table, const std::string& value, const std::string& from, const std::string& to,
                      const std::string& category) {
    FixedContext context(category);
    context.set_texts(value, from, to);
    Converter converter(table, context);
    const ConversionResult plain = converter.Convert(value, from, to);
    Explanation e;
    const ConversionResult traced = converter.Convert(value, from, to, &e);
    EXPECT_EQ(traced.text, plain.text);
    EXPECT_EQ(traced.ok, plain.ok);
    EXPECT_EQ(e.ok, plain.ok);
    EXPECT_EQ(e.gives_failure(), !plain.ok) << lines_of(table, e);
}

std::vector<std::filesystem::path> corpus_files() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VELMORA_FUZZ_CORPUS_DIR))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Every saved fuzz input, whatever target it was written for, read both as the
// conversion's four lines (value, from, to, category) and as the explanation's
// three (from, to, category) with the value 1.
TEST(Explanation, TellsOfAFailureExactlyWhenTheConversionFailsOnEveryCorpusInput) {
    const UnitTable table;
    const std::vector<std::filesystem::path> files = corpus_files();
    ASSERT_FALSE(files.empty()) << "no corpus under " << VELMORA_FUZZ_CORPUS_DIR;
    bool saw_failure = false;
    bool saw_result = false;
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        const auto four = fuzz::split_fields(data, bytes.size(), 4);
        expect_agreement(table, four[0], four[1], four[2], four[3]);
        const auto three = fuzz::split_fields(data, bytes.size(), 3);
        expect_agreement(table, "1", three[0], three[1], three[2]);

        const bool ok = ExplainConversion(table, four[3], four[0], four[1], four[2]).ok;
        saw_failure = saw_failure || !ok;
        saw_result = saw_result || ok;
    }
    // The corpora hold both kinds, so neither direction is checked vacuously.
    EXPECT_TRUE(saw_failure);
    EXPECT_TRUE(saw_result);
}

TEST(Explanation, NamesTheReasonsThatAreNoSinglePair) {
    const UnitTable table;
    const std::string long_token(kMaxScanChars + 1, 'x');
    struct Case {
        std::string value, from, to, category, says;
    };
    const Case cases[] = {
        // The first token runs past the scan: no from-unit at all, the result " 0".
        {"1", long_token, "m", "Length", "runs past the 100-character scan"},
        {"1", long_token + "-m", "m", "Length", "runs past the 100-character scan"},
        {"abc", "m", "ft", "Length", "the value has no number at its start"},
        {"1E+999", "m", "ft", "Length", "the value is beyond the number range"},
        {"", "C", "F", "Temperature", "the value has no number at its start"},
        {"1E+300", "LY-LY", "MM-MM", "Length", "the result leaves the number range"},
        {"1E+300", "C", "F", "Temperature", "the result leaves the single-precision range"},
        {"1", "m", "ft-s", "Length", "more numerator units (2) than the from-expression (1)"},
        {"GG", "Hexadecimal", "Decimal", "Number formats", "the value \"GG\" does not convert from HEXADECIMAL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value + " " + c.from.substr(0, 20) + " -> " + c.to);
        FixedContext context(c.category);
        context.set_texts(c.value, c.from, c.to);
        Converter converter(table, context);
        Explanation e;
        const ConversionResult r = converter.Convert(c.value, c.from, c.to, &e);
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(e.ok);
        EXPECT_NE(lines_of(table, e).find(c.says), std::string::npos) << lines_of(table, e);
    }
}

TEST(Explanation, ListsEveryPairEvenAfterOneFails) {
    const UnitTable table;
    // The numerator fails and the denominator cancels: both are told, as the window's tip shows them.
    const Explanation e = ExplainConversion(table, "Length", "kg/qq", "m/qq");
    ASSERT_EQ(e.pairs.size(), 2u);
    EXPECT_TRUE(e.pairs[0].fails);
    EXPECT_TRUE(e.pairs[1].cancelled);
    EXPECT_FALSE(e.pairs[1].fails);
    EXPECT_FALSE(e.ok);
    // A temperature takes no pairs: only the path taken is told.
    const Explanation t = ExplainConversion(table, "Temperature", "-40", "C", "F");
    EXPECT_TRUE(t.ok);
    EXPECT_EQ(lines_of(table, t), "absolute temperature C -> F, single precision\n");
}

}  // namespace
}  // namespace velmora::engine
