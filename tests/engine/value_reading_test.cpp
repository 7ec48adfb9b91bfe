/*
 * Checks two text helpers. PartialReadingNote is empty when the text is wholly a number or blank,
 * and otherwise names the ignored tail, a missing number, or a comma used as a decimal.
 * PlainNumber writes doubles for display.
 */
#include "engine/value_reading.h"

#include <gtest/gtest.h>

namespace velmora::engine {
namespace {

TEST(PartialReadingNote, NamesWhatTheLeadingNumberRuleIgnored) {
    struct Case {
        const char* text;
        const char* note;
    };
    const Case cases[] = {
        {"1.5", ""},
        {" -2e3 ", ""},
        {"1 000", ""},  // blanks between digits belong to the number
        {"", ""},
        {"   ", ""},
        {"1,5", "1,5: write 1.5, or choose the decimal comma (View > Number format)"},
        {"1.5.5", "Read as 1.5 (\".5\" ignored)"},
        {"12abc", "Read as 12 (\"abc\" ignored)"},
        {"12.5 km", "Read as 12.5 (\"km\" ignored)"},
        {"3e", "Read as 3 (\"e\" ignored)"},
        {"abc", "No number at the start: read as 0"},
        {",5", "No number at the start: read as 0"},
        {"3/8", ""},
        {"1,000", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PartialReadingNote(c.text), c.note);
    }
}

TEST(PlainNumber, WritesNumbersForPeople) {
    EXPECT_EQ(PlainNumber(0.001), "0.001");
    EXPECT_EQ(PlainNumber(-40), "-40");
    // Shown to 15 significant digits, so 62.42795644724206 becomes 62.4279564472421.
    EXPECT_EQ(PlainNumber(62.42795644724206), "62.4279564472421");
    EXPECT_EQ(PlainNumber(1e300), "1e+300");
}

}  // namespace
}  // namespace velmora::engine
