// The help file as sections: the shipped one and small texts that show the rules.
#include "reference/help_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace velmora::reference {
namespace {

// Checks how ParseHelpText splits a help text into a heading, an introduction and numbered
// sections, and how HelpTopicFor and FindHelpSection lead a control to one of them. A section
// starts only where a line of the form number, dot, title is followed by an underline line, and
// the underline need not match the title's length. A text with no such line is a heading and an
// introduction only, and CRLF endings are read as line breaks. The shipped help file must give
// each listed control a section whose title holds the expected word, and an empty or unknown topic
// gives -1.
TEST(HelpTextTest, NumberedUnderlinedTitlesStartSections) {
    const HelpText h = ParseHelpText(
        "TITLE\n=====\n\nIntro line.\n\n1. FIRST\n--------\n\nBody one.\n2. Not a title\n\n"
        "12. SECOND PART\n---\nBody two.\n\n");
    EXPECT_EQ(h.heading, "TITLE");
    EXPECT_EQ(h.intro, "Intro line.");
    ASSERT_EQ(h.sections.size(), 2u);
    EXPECT_EQ(h.sections[0].number, "1");
    EXPECT_EQ(h.sections[0].title, "FIRST");
    // This line starts with a number and a dot but has no underline below it, so it stays in
    // section one's body.
    EXPECT_EQ(h.sections[0].body, "Body one.\n2. Not a title");
    EXPECT_EQ(h.sections[1].number, "12");
    EXPECT_EQ(h.sections[1].title, "SECOND PART");
    EXPECT_EQ(h.sections[1].body, "Body two.");
}

TEST(HelpTextTest, ATextWithoutSectionsIsAllIntroduction) {
    const HelpText h = ParseHelpText("Just a note\r\nwith two lines\r\n");
    EXPECT_TRUE(h.sections.empty());
    EXPECT_EQ(h.heading, "Just a note");
    EXPECT_EQ(h.intro, "with two lines");
    EXPECT_TRUE(ParseHelpText("").sections.empty());
}

TEST(HelpTextTest, EveryControlTopicHasASectionOfTheShippedHelp) {
    // Opened in binary mode, so the parser gets the file's own line endings, which the CRLF case
    // above shows it reads.
    std::ifstream in(std::string(VELMORA_SHIPPED_DATA_DIR) + "/help.txt", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    const HelpText h = ParseHelpText(s.str());
    ASSERT_GE(h.sections.size(), 8u);
    struct Case {
        const char* control;
        const char* category;
        bool dictionary;
        const char* title_word;
    };
    const Case cases[] = {
        {"Text1", "Length", false, "CONVERTING"},
        {"Text2", "Length", false, "UNIT EXPRESSIONS"},
        {"Combo8", "Length", false, "UNIT EXPRESSIONS"},
        {"List2", "Currencies", false, "CURRENCIES"},
        {"Text1", "Number formats", false, "NUMBER FORMATS"},
        {"Text4", "Temperature", false, "TEMPERATURES"},
        {"Label1", "Viscosity", false, "DENSITY"},
        {"Combo1", "Length", true, "DICTIONARY"},
        {"List1", "Length", true, "DICTIONARY"},
        {"Label4", "Length", false, "FINDING"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        const int i = FindHelpSection(h, HelpTopicFor(c.control, c.category, c.dictionary));
        ASSERT_GE(i, 0);
        EXPECT_NE(h.sections[static_cast<std::size_t>(i)].title.find(c.title_word), std::string::npos)
            << h.sections[static_cast<std::size_t>(i)].title;
    }
    // A control without a help topic gives an empty topic, and an empty topic finds no section.
    EXPECT_EQ(HelpTopicFor("Line1(2)", "Length", false), "");
    EXPECT_EQ(FindHelpSection(h, ""), -1);
    EXPECT_EQ(FindHelpSection(h, "no such words"), -1);
}

}  // namespace
}  // namespace velmora::reference
